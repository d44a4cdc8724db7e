// The picture cache: a fixed number of slots holding loaded pictures, cut-outs, transformed and
// stretched copies and masks, evicted least recently used under a byte budget.
#pragma once

#include <cstdint>
#include <optional>

#include "base/text.h"
#include "platform/surface.h"

namespace qel::GUI {

/// -1000 as a position means centred and as a size the picture's own.
inline constexpr int kDefaultSize = -1000;

/// What a drawing asks for: the file, its option keys, the drawn size and the cut of the file.
struct PictureKey {
    Text file;
    Text colourKey;
    Text shapeKey;
    int drawnWidth = kDefaultSize;
    int drawnHeight = kDefaultSize;
    int sourceX = 0;
    int sourceY = 0;
    /// 0 means the whole file.
    int sourceWidth = 0;
    int sourceHeight = 0;
    bool mask = false;
    friend bool operator==(const PictureKey&, const PictureKey&) = default;
};

struct PictureSlot {
    Surface picture;
    /// Empty for a free slot.
    PictureKey key;
    /// The usage counter's value at the last use; 0 for a slot never used.
    std::uint32_t usage = 0;
    std::int64_t bytes = 0;
};

/// Each pixel of a cached picture costs this much of the budget.
inline constexpr int kBytesPerPixel = 4;

/// Creates the slots, Qel::ImageBufferNum of them (at least 5).
void InitPicBuf();
int PicBufCount();
PictureSlot& PicBuf(int slot);
/// Makes room for `bytes` under Qel::MaxImageBufferSize, always keeping four used slots, and
/// answers the slot to fill, stamped and counted at that size.
int GetPicBuf(std::int64_t bytes);
void UpdatePicBufUsage(int slot);
/// Frees a slot: no name, no bytes, an empty 32 × 32 picture.
void ClearPicBuf(int slot);
/// The first slot holding exactly this key, stamped as used; nullopt when none does.
std::optional<int> FindPicBuf(const PictureKey& key);
/// The bytes held by every slot together.
std::int64_t PicBufBytes();

}  // namespace qel::GUI
