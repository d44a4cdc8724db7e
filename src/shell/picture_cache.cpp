/*
 * Keeps loaded pictures in numbered slots that share one usage counter, whose stamps decide which
 * picture goes first. FindPicBuf looks a key up and renews its stamp; GetPicBuf makes room and
 * hands out a slot for a new picture. It sets just the size and the stamp, so whoever fills the
 * slot must write the key and the picture.
 */
#include "shell/picture_cache.h"

#include <algorithm>
#include <vector>

#include "support/settings.h"

namespace qel::GUI {
namespace {

struct Cache {
    std::vector<PictureSlot> slots;
    std::uint32_t counter = 0;
};

Cache& TheCache() {
    static Cache cache;
    // Lets the cache work even if it is used before InitPicBuf.
    if (cache.slots.empty()) cache.slots.resize(static_cast<std::size_t>(std::max(Qel::ImageBufferNum, 5)));
    return cache;
}

bool IsUsed(const PictureSlot& slot) { return !slot.key.file.empty(); }

/// The slot with the smallest stamp, the lowest number on a tie; only used slots when asked.
int LeastRecentlyUsed(bool usedOnly) {
    const auto& slots = TheCache().slots;
    int best = -1;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        const PictureSlot& slot = slots[static_cast<std::size_t>(i)];
        if (usedOnly && !IsUsed(slot)) continue;
        if (best < 0 || slot.usage < slots[static_cast<std::size_t>(best)].usage) best = i;
    }
    return best;
}

/// Releases the least recently used pictures while `total` is over the budget, always keeping four.
void MakeRoom(std::int64_t total) {
    const auto& slots = TheCache().slots;
    int used = static_cast<int>(std::count_if(slots.begin(), slots.end(), IsUsed));
    // With a budget of 100 and six pictures of 30, a request for 30 makes 210. Two go, leaving
    // 150, and the loop stops at four although still over budget.
    while (total > Qel::MaxImageBufferSize && used > 4) {
        const int victim = LeastRecentlyUsed(true);
        if (victim < 0) break;
        total -= PicBuf(victim).bytes;
        ClearPicBuf(victim);
        --used;
    }
}

}  // namespace

void InitPicBuf() {
    Cache& cache = TheCache();
    cache.slots.assign(static_cast<std::size_t>(std::max(Qel::ImageBufferNum, 5)), PictureSlot{});
    cache.counter = 0;
}

int PicBufCount() { return static_cast<int>(TheCache().slots.size()); }

PictureSlot& PicBuf(int slot) { return TheCache().slots.at(static_cast<std::size_t>(slot)); }

std::int64_t PicBufBytes() {
    std::int64_t total = 0;
    for (const PictureSlot& slot : TheCache().slots) total += slot.bytes;
    return total;
}

int GetPicBuf(std::int64_t bytes) {
    MakeRoom(bytes + PicBufBytes());
    // Free slots compete by stamp too. If the slot chosen is in use, its old key and picture
    // remain until overwritten.
    const int chosen = LeastRecentlyUsed(false);
    PicBuf(chosen).bytes = bytes;
    UpdatePicBufUsage(chosen);
    return chosen;
}

void UpdatePicBufUsage(int slot) { PicBuf(slot).usage = ++TheCache().counter; }

void ClearPicBuf(int slot) {
    PictureSlot& entry = PicBuf(slot);
    // The stamp is left alone, so a freed slot still counts as old and is soon chosen again.
    entry.key = PictureKey{};
    entry.bytes = 0;
    entry.picture = Surface{32, 32};
}

std::optional<int> FindPicBuf(const PictureKey& key) {
    const auto& slots = TheCache().slots;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        // Without the first test, a key with no file could match a free slot.
        if (IsUsed(slots[static_cast<std::size_t>(i)]) && slots[static_cast<std::size_t>(i)].key == key) {
            UpdatePicBufUsage(i);
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace qel::GUI
