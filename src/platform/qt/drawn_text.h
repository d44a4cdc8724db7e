// Lines of text drawn before, with the pixels they were drawn over and what those became. The same
// line in the same font and colour, at the same place and clip, over the same pixels, comes out the
// same, so the pixels kept from last time are copied in. Panels and message windows draw
// the same labels and values over the same paper again and again.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/text.h"
#include "platform/fonts.h"
#include "platform/surface.h"

namespace qel::qt {

/// Everything that decides what a line leaves on the pixels of `reach`, but those pixels.
struct DrawnLine {
    TextView text;
    const Font& font;
    Colour colour;
    Point at;
    Rect clip;
    /// The pixels the line may touch, inside `clip`.
    Rect reach;
};

class DrawnLines {
public:
    /// The pixels of `line.reach` as they are before the line is drawn.
    struct Before {
        std::uint64_t hash = 0;
        std::vector<Colour> pixels;
    };

    /// Shows `line` on `surface` when it was drawn over the same pixels before, and answers true.
    /// Otherwise answers false and fills `before` for Remember.
    bool Reuse(Surface& surface, const DrawnLine& line, Before& before);
    /// Keeps what drawing `line` made of `before`.
    void Remember(const Surface& surface, const DrawnLine& line, Before before);
    void Forget();

    /// How many lines were copied from what was kept, since the program started.
    std::int64_t reused() const { return reused_; }

private:
    struct Entry {
        Text text;
        Font font;
        Colour colour;
        Point at;
        Rect clip;
        std::vector<Colour> before;
        std::vector<Colour> after;
    };
    bool Matches(const Entry& entry, const DrawnLine& line, const Surface& surface) const;

    std::unordered_map<std::uint64_t, std::vector<Entry>> entries_;
    std::size_t keptPixels_ = 0;
    std::int64_t reused_ = 0;
};

/// The program's one memory of drawn lines.
DrawnLines& LinesDrawn();

}  // namespace qel::qt
