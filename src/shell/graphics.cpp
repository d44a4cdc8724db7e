/*
 * Changes pictures pixel by pixel, builds masks, and computes the frames of fades from and to a
 * plain colour. The colour filters share ForEachPixel, which can pass over pixels of
 * GUI::TransparentColor, so that global has to be set before they are called. Fade does its costly
 * work once, in the constructor, reducing the picture to indices into 256 colours; a frame then
 * needs just a new palette.
 */
#include "shell/graphics.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "base/dice.h"
#include "base/numbers.h"
#include "platform/drawing.h"

namespace qel::Graphics {
namespace {

constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kBlack = Rgb(0, 0, 0);

int Nearest(double value) { return static_cast<int>(RoundHalfEven(value)); }

// The weights add up to 1, so white stays 255 and grey keeps its value; pure red gives 76.
int Luminance(Colour c) { return Nearest(0.299 * RedOf(c) + 0.587 * GreenOf(c) + 0.114 * BlueOf(c)); }

/// Runs `change` on every pixel, or on every pixel not of the transparent colour.
template <typename Change>
void ForEachPixel(Surface& picture, Keep keep, Change change) {
    const Colour transparent = GUI::TransparentColor;
    const bool keepTransparent = keep == Keep::Transparent;
    for (Colour& pixel : picture.pixels()) {
        if (keepTransparent && pixel == transparent) continue;
        pixel = change(pixel);
    }
}

// Turns a square picture clockwise by 90 degrees, or by 270 for any other value. Source x is taken
// from y and the reverse, so unequal sides would read outside the picture. The copy is needed
// because pixels are overwritten before they have all been read.
void ExchangeQuarterTurn(Surface& picture, int degrees) {
    const Surface backup = picture;
    const int w = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < w; ++x) {
            const Colour c = degrees == 90 ? backup.At(y, w - 1 - x) : backup.At(picture.height() - 1 - y, x);
            picture.Set(x, y, c);
        }
    }
}

// Reversing the whole run of pixels moves the first to the last place, which is a half turn for
// any width and height.
void Turn180(Surface& picture) { std::reverse(picture.pixels().begin(), picture.pixels().end()); }

// Goes through the destination and looks up the source of each pixel, so no holes appear. The size
// stays the same: corners turned outside are lost, and places with no source get the see-through
// colour.
void SampledRotation(Surface& picture, int degrees) {
    const Surface backup = picture;
    // Measured from 90, so the cosine here is the sine of the turn. At 0 degrees the sine is 1 and
    // the cosine nearly 0, and each pixel finds itself.
    const double theta = (90 - degrees) * 3.14159265 / 180;
    const double cosine = std::cos(theta);
    const double sine = std::sin(theta);
    const double cx = (picture.width() - 1) / 2.0;
    const double cy = (picture.height() - 1) / 2.0;
    const Colour transparent = GUI::TransparentColor;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int sx = Nearest(cx + (y - cy) * cosine + (x - cx) * sine);
            const int sy = Nearest(cy + (y - cy) * sine - (x - cx) * cosine);
            const bool inside = backup.bounds().Contains({sx, sy});
            picture.Set(x, y, inside ? backup.At(sx, sy) : transparent);
        }
    }
}

}  // namespace

// Integer halves, so repeated calls go 255, 127, 63.
void Dark(Surface& picture, Keep keep) {
    ForEachPixel(picture, keep, [](Colour c) { return Rgb(RedOf(c) / 2, GreenOf(c) / 2, BlueOf(c) / 2); });
}

void Monotone(Surface& picture, Keep keep) {
    ForEachPixel(picture, keep, [](Colour c) {
        const int l = Luminance(c);
        return Rgb(l, l, l);
    });
}

void Sepia(Surface& picture, Keep keep) {
    ForEachPixel(picture, keep, [](Colour c) {
        const int l = Luminance(c);
        // Only red can pass the limit (1.1 × 255 = 280.5); the other factors are below 1.
        return Rgb(std::min(Nearest(1.1 * l), 255), Nearest(0.9 * l), Nearest(0.7 * l));
    });
}

void SunsetFilter(Surface& picture, Keep keep) {
    ForEachPixel(picture, keep, [](Colour c) {
        const int l = Luminance(c);
        // Red can reach 1.5 × 255 and needs the cap, while green and blue stay at or below 0.6 and
        // 0.4 of 255.
        return Rgb(std::min(Nearest(0.2 * RedOf(c) + 1.3 * l), 255), Nearest(0.2 * GreenOf(c) + 0.4 * l),
                   Nearest(0.2 * BlueOf(c) + 0.2 * l));
    });
}

void WaterFilter(Surface& picture, Keep keep) {
    ForEachPixel(picture, keep, [](Colour c) {
        const int l = Luminance(c);
        return Rgb(Nearest(0.6 * l), Nearest(0.8 * l), l);
    });
}

void NegPosReverse(Surface& picture, Keep keep) {
    ForEachPixel(picture, keep, [](Colour c) { return Rgb(255 - RedOf(c), 255 - GreenOf(c), 255 - BlueOf(c)); });
}

void Bright(Surface& picture, Keep keep) {
    // Kept pixels must not turn into the transparent colour, so no channel reaches 255 here.
    const auto lighter = keep == Keep::Transparent ? [](int c) { return c == 255 ? 255 : std::min(c + 80, 254); }
                                                   : [](int c) { return std::min(c + 80, 255); };
    ForEachPixel(picture, keep,
                 [&](Colour c) { return Rgb(lighter(RedOf(c)), lighter(GreenOf(c)), lighter(BlueOf(c))); });
}

// Blends every pixel towards `colour`. The ratio is rounded to whole percent: 0 leaves the picture
// alone, 100 replaces each filtered pixel by the colour.
void ColorFilter(Surface& picture, Colour colour, double ratio, Keep keep) {
    const int p = std::clamp(Nearest(100 * ratio), 0, 100);
    if (p == 0) return;
    int channels[3] = {RedOf(colour), GreenOf(colour), BlueOf(colour)};
    if (keep == Keep::Transparent && colour == GUI::TransparentColor) {
        // Filtered pixels must stay visible.
        for (int& channel : channels) {
            // Lowering one channel is enough to differ: a white filter becomes 254, 255, 255.
            if (channel == 255) {
                channel = 254;
                break;
            }
        }
    }
    // Whole-number blend, rounded down: 200 towards 100 at 50 percent gives (10000 + 5000) / 100 =
    // 150.
    const auto mix = [p](int c, int f) { return (c * (100 - p) + p * f) / 100; };
    ForEachPixel(picture, keep, [&](Colour c) {
        return Rgb(mix(RedOf(c), channels[0]), mix(GreenOf(c), channels[1]), mix(BlueOf(c), channels[2]));
    });
}

// Always reads the see-through colour, with no Keep choice: those pixels become white and all
// others black.
void Silhouette(Surface& picture) {
    const Colour transparent = GUI::TransparentColor;
    for (Colour& pixel : picture.pixels()) pixel = pixel == transparent ? kWhite : kBlack;
}

void HReverse(Surface& picture) {
    for (int y = 0; y < picture.height(); ++y) std::reverse(picture.Row(y).begin(), picture.Row(y).end());
}

void VReverse(Surface& picture) {
    // Stops at half the height, since going on would swap the rows back; an odd middle row stays.
    for (int y = 0; y < picture.height() / 2; ++y) {
        std::swap_ranges(picture.Row(y).begin(), picture.Row(y).end(), picture.Row(picture.height() - 1 - y).begin());
    }
}

// Takes any angle, negative ones included: -90 becomes 270. With `general` set, even 0, 90 and 180
// go through sampling. A quarter turn of a picture that is not square is sampled too, as the exact
// way needs equal sides.
void Rotate(Surface& picture, int degrees, bool general) {
    degrees %= 360;
    if (degrees < 0) degrees += 360;
    const bool square = picture.width() == picture.height();
    if (!general) {
        if (degrees == 0) return;
        if (degrees == 180) return Turn180(picture);
        if (square && (degrees == 90 || degrees == 270)) return ExchangeQuarterTurn(picture, degrees);
    }
    SampledRotation(picture, degrees);
}

Surface MakeMaskBitmap(const Surface& picture, Colour transparent) {
    Surface mask{picture.width(), picture.height()};
    std::transform(picture.pixels().begin(), picture.pixels().end(), mask.pixels().begin(),
                   [transparent](Colour c) { return c == transparent ? kWhite : kBlack; });
    return mask;
}

namespace {

// Seven levels each of green and blue with four of red make 7 × 7 × 4 = 196 fixed colours.
constexpr int kLevels[] = {0, 40, 95, 130, 180, 220, 255};
constexpr int kRedLevels[] = {0, 85, 170, 255};

int SquaredDistance(Colour a, Colour b) {
    const int r = RedOf(a) - RedOf(b);
    const int g = GreenOf(a) - GreenOf(b);
    const int bl = BlueOf(a) - BlueOf(b);
    return r * r + g * g + bl * bl;
}

}  // namespace

// Builds the 256-colour table, then stores the nearest entry for each pixel. A negative number of
// frames counts as 0.
Fade::Fade(const Surface& picture, int frames, bool fromWhite, Colour drawColour)
    : frames_(std::max(frames, 0)), fromWhite_(fromWhite), size_(picture.size()) {
    int count = 0;
    for (int green : kLevels) {
        for (int blue : kLevels) {
            for (int red : kRedLevels) colours_[static_cast<std::size_t>(count++)] = Rgb(red, green, blue);
        }
    }
    // Colours of the picture itself, drawn with the saved dice so that a replay fades alike.
    const auto takeFromPicture = [&](int upTo) {
        // Gives up after 101 tries, so a mostly black picture may yield fewer colours than asked
        // for. Every try uses two dice, x before y; changing their number or order would shift all
        // later saved rolls.
        for (int tries = 0; tries < 101 && count < upTo; ++tries) {
            const int x = Dice(picture.width()) - 1;
            const int y = Dice(picture.height()) - 1;
            const Colour c = picture.At(x, y);
            if (c != kBlack) colours_[static_cast<std::size_t>(count++)] = c;
        }
    };
    // An empty picture has no pixel to pick, so no dice are thrown for it.
    if (!picture.empty()) {
        takeFromPicture(221);
        takeFromPicture(255);
    }
    // `count` is at most 255 here, so the draw colour still fits as the last entry.
    colours_[static_cast<std::size_t>(count)] = drawColour;

    // Remembers the answer for each distinct colour, so the search through 256 entries is not
    // repeated for every pixel.
    std::unordered_map<Colour, std::uint8_t> nearest;
    indices_.reserve(picture.pixels().size());
    for (const Colour c : picture.pixels()) {
        auto [entry, added] = nearest.try_emplace(c, 0);
        if (added) {
            int best = 0;
            for (int i = 1; i < 256; ++i) {
                // The strict comparison keeps the lower index when two entries are equally near.
                if (SquaredDistance(c, colours_[static_cast<std::size_t>(i)]) <
                    SquaredDistance(c, colours_[static_cast<std::size_t>(best)])) {
                    best = i;
                }
            }
            entry->second = static_cast<std::uint8_t>(best);
        }
        indices_.push_back(entry->second);
    }
}

Fade::Palette Fade::FramePalette(int frame) const {
    // A fade of no steps has only its last frame: the picture itself.
    if (frames_ == 0) return colours_;
    const int n = frames_;
    // Multiplies before dividing to keep precision. For c = 200, frame 1 of 4 gives 50 from black
    // and 200 + 55 × 3 / 4 = 241 from white; frame 0 is the plain colour and frame n the full one.
    const auto channel = [&](int c) { return fromWhite_ ? c + (255 - c) * (n - frame) / n : frame * c / n; };
    Palette palette{};
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const Colour c = colours_[i];
        palette[i] = Rgb(channel(RedOf(c)), channel(GreenOf(c)), channel(BlueOf(c)));
    }
    return palette;
}

// Frames run from 0 to frames_ inclusive; outside that nothing is drawn and 0 is returned.
// Otherwise the result is the height of the fade's own picture, even when it is stretched to
// another size.
int Fade::DrawFrame(Surface& picture, int frame) const {
    if (frame < 0 || frame > frames_) return 0;
    const Palette palette = FramePalette(frame);
    Surface image{size_.width, size_.height};
    std::transform(indices_.begin(), indices_.end(), image.pixels().begin(),
                   [&](std::uint8_t index) { return palette[index]; });
    if (image.size() == picture.size()) {
        picture.Copy(image, {0, 0});
    } else {
        Stretch(picture, picture.bounds(), image, image.bounds());
    }
    return image.height();
}

}  // namespace qel::Graphics

namespace qel::GUI {

// Sets every second pixel from x + 1 on: up to x + 31 for a full line, x + 15 for a half one.
void DrawDottedLine(Surface& view, int x, int y, bool half) {
    const int dots = half ? 8 : 16;
    for (int i = 0; i < dots; ++i) view.Set(x + 1 + 2 * i, y, Rgb(0, 0, 0));
}

}  // namespace qel::GUI
