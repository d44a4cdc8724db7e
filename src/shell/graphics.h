// Pixel filters: the colour tones of the map's draw modes and of picture options, reversal,
// rotation, silhouettes, transparency masks and the palette fades of the screen.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/surface.h"

namespace qel {

namespace GUI {
/// Pixels of this colour are see-through; white unless a drawing says otherwise.
inline Colour TransparentColor = Rgb(255, 255, 255);
}  // namespace GUI

namespace Graphics {

/// Whether a filter leaves pixels of GUI::TransparentColor as they are.
enum class Keep : bool { Nothing = false, Transparent = true };

// The colour filters. Each reads every pixel once and writes it in place.
void Dark(Surface& picture, Keep keep);
void Monotone(Surface& picture, Keep keep);
void Sepia(Surface& picture, Keep keep);
void SunsetFilter(Surface& picture, Keep keep);
void WaterFilter(Surface& picture, Keep keep);
void NegPosReverse(Surface& picture, Keep keep);
void Bright(Surface& picture, Keep keep);
/// Mixes `colour` in at `ratio` (0 to 1, a hundredth at a time).
void ColorFilter(Surface& picture, Colour colour, double ratio, Keep keep);

/// Transparent pixels become white and all others black.
void Silhouette(Surface& picture);
void HReverse(Surface& picture);
void VReverse(Surface& picture);
/// Rotates clockwise about the centre by `degrees`. Quarter turns of a square picture move pixels
/// exactly; other angles, and every angle with `general`, sample the picture, and what comes from
/// outside it is transparent.
void Rotate(Surface& picture, int degrees, bool general);

/// White where the picture has `transparent`, black elsewhere.
Surface MakeMaskBitmap(const Surface& picture, Colour transparent);

/// A fade of a picture in n + 1 frames, from black or white (frame 0) to the picture (frame n),
/// through a palette of 256 colours of which some are chosen from the picture with the dice and
/// one is the scripts' drawing colour.
class Fade {
public:
    Fade(const Surface& picture, int frames, bool fromWhite, Colour drawColour);
    int frames() const { return frames_; }
    /// Draws frame m over the whole picture and answers the rows drawn: 0 for a frame outside 0 to n.
    int DrawFrame(Surface& picture, int frame) const;

private:
    using Palette = std::array<Colour, 256>;
    Palette FramePalette(int frame) const;

    int frames_;
    bool fromWhite_;
    Palette colours_{};
    /// Each pixel of the picture as its nearest palette entry.
    std::vector<std::uint8_t> indices_;
    Size size_;
};

}  // namespace Graphics

namespace GUI {
/// Single black pixels at (x + 1, y), (x + 3, y), …: 16 of them, or 8 for half a square.
void DrawDottedLine(Surface& view, int x, int y, bool half);
}  // namespace GUI

}  // namespace qel
