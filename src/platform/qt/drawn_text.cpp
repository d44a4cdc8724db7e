/*
 * Spares repeated text drawing by keeping the pixels of a line's reach from before and after it
 * was drawn. A caller tries Reuse first: a hit copies the kept result onto the surface, a miss
 * fills Before. After a miss the caller draws the line and passes that same Before to Remember
 * while the surface still shows the result. A hash picks a short list of candidates and a full
 * comparison decides among them.
 */
#include "platform/qt/drawn_text.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string_view>

namespace qel::qt {
namespace {

/// The most pixels kept, before and after together: 16 MB. Past it, everything is forgotten at once.
constexpr std::size_t kMostKeptPixels = std::size_t{4} << 20;

// Rows are packed without gaps, the layout that SamePixels and the copy in Reuse rely on. The area
// must lie inside the surface, since a negative left would turn into a huge offset.
std::vector<Colour> PixelsOf(const Surface& surface, Rect area) {
    std::vector<Colour> pixels;
    pixels.reserve(static_cast<std::size_t>(area.width()) * static_cast<std::size_t>(area.height()));
    for (int y = area.top; y < area.bottom; ++y) {
        const auto row = surface.Row(y).subspan(static_cast<std::size_t>(area.left), area.width());
        pixels.insert(pixels.end(), row.begin(), row.end());
    }
    return pixels;
}

void Mix(std::uint64_t& hash, std::uint64_t value) {
    hash ^= value + 0x9E3779B97F4A7C15ULL + (hash << 6) + (hash >> 2);
}

constexpr int kHashedRowStep = 4;
/// The most lines kept with the same hash: the same line over backgrounds that differ only between
/// the hashed rows.
constexpr std::size_t kMostAlike = 4;

/// Only finds the candidates: an entry is taken only when everything in it is equal.
std::uint64_t HashOf(const DrawnLine& line, const Surface& surface) {
    std::uint64_t hash = std::hash<TextView>{}(line.text);
    Mix(hash, std::hash<TextView>{}(line.font.name));
    Mix(hash, std::hash<double>{}(line.font.points));
    Mix(hash, static_cast<std::uint64_t>(line.colour));
    // Both coordinates go through 32 unsigned bits: a negative y widened directly would fill the
    // upper half with ones and wipe out x.
    Mix(hash, (static_cast<std::uint64_t>(static_cast<std::uint32_t>(line.at.x)) << 32) |
                  static_cast<std::uint32_t>(line.at.y));
    // Every fourth row is enough to tell most backgrounds apart; the comparison checks them all.
    for (int y = line.reach.top; y < line.reach.bottom; y += kHashedRowStep) {
        const auto row = surface.Row(y).subspan(static_cast<std::size_t>(line.reach.left), line.reach.width());
        Mix(hash, std::hash<std::string_view>{}({reinterpret_cast<const char*>(row.data()), row.size_bytes()}));
    }
    return hash;
}

/// The pixels of `area` are those kept in `pixels`, row after row.
bool SamePixels(const Surface& surface, Rect area, const std::vector<Colour>& pixels) {
    const std::size_t width = static_cast<std::size_t>(area.width());
    // Comes first so that the row offsets below cannot run past the end of the kept pixels.
    if (pixels.size() != width * static_cast<std::size_t>(area.height())) return false;
    for (int y = area.top; y < area.bottom; ++y) {
        const Colour* kept = pixels.data() + width * static_cast<std::size_t>(y - area.top);
        if (std::memcmp(surface.Row(y).data() + area.left, kept, width * sizeof(Colour)) != 0) return false;
    }
    return true;
}

}  // namespace

bool DrawnLines::Matches(const Entry& entry, const DrawnLine& line, const Surface& surface) const {
    return entry.text == line.text && entry.font == line.font && entry.colour == line.colour && entry.at == line.at &&
           entry.clip == line.clip && SamePixels(surface, line.reach, entry.before);
}

bool DrawnLines::Reuse(Surface& surface, const DrawnLine& line, Before& before) {
    before.hash = HashOf(line, surface);
    const auto bucket = entries_.find(before.hash);
    const Entry* entry = nullptr;
    if (bucket != entries_.end()) {
        for (const Entry& candidate : bucket->second) {
            if (!Matches(candidate, line, surface)) continue;
            entry = &candidate;
            break;
        }
    }
    if (entry == nullptr) {
        // Copied now because the caller's drawing will overwrite them.
        before.pixels = PixelsOf(surface, line.reach);
        return false;
    }
    const std::size_t width = static_cast<std::size_t>(line.reach.width());
    for (int y = line.reach.top; y < line.reach.bottom; ++y) {
        const Colour* kept = entry->after.data() + width * static_cast<std::size_t>(y - line.reach.top);
        std::copy_n(kept, width, surface.Row(y).begin() + line.reach.left);
    }
    ++reused_;
    return true;
}

void DrawnLines::Remember(const Surface& surface, const DrawnLine& line, Before before) {
    std::vector<Colour> after = PixelsOf(surface, line.reach);
    const std::size_t pixels = before.pixels.size() + after.size();
    // A line whose two copies alone pass the limit of 4,194,304 pixels, a reach of more than
    // 2,097,152, is not kept, and the other entries stay.
    if (pixels > kMostKeptPixels) return;
    if (keptPixels_ + pixels > kMostKeptPixels) Forget();
    // Looked up only after Forget, which would leave this reference dangling. The hash must be the
    // one from Reuse: the surface now holds the drawn line and would hash differently.
    std::vector<Entry>& alike = entries_[before.hash];
    if (alike.size() >= kMostAlike) {
        // New entries go to the back, so the front one is the oldest. Its two copies leave the
        // count while their sizes can still be read.
        keptPixels_ -= alike.front().before.size() + alike.front().after.size();
        alike.erase(alike.begin());
    }
    keptPixels_ += pixels;
    alike.push_back(
        Entry{Text{line.text}, line.font, line.colour, line.at, line.clip, std::move(before.pixels), std::move(after)});
}

// The entries and their pixel count must go together; the tally of reused lines runs on.
void DrawnLines::Forget() {
    entries_.clear();
    keptPixels_ = 0;
}

DrawnLines& LinesDrawn() {
    static DrawnLines lines;
    return lines;
}

}  // namespace qel::qt
