/*
 * Builds, assigns, fills and copies pixel buffers, clipping each drawing call so that coordinates
 * outside the buffer never index the pixels. Drawing reports its area through Touch, which grows
 * one pending rectangle until TakeTouched hands it over and starts an empty one. Assignments
 * replace the whole picture, so they mark the full bounds and take a new identity.
 */
#include "platform/surface.h"

#include <atomic>
#include <utility>

namespace qel {

// A negative size counts as 0. The width is widened before the multiplication, so the pixel count
// is not computed in int; the sizes must stay declared ahead of the members built from them.
Surface::Surface(int width, int height, Colour fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill),
      touched_(bounds()) {}

// The copy takes its own identity, and its counts of takes and writes start at 0, through the
// defaults in the class.
Surface::Surface(const Surface& other)
    : width_(other.width_), height_(other.height_), pixels_(other.pixels_), touched_(bounds()) {}

Surface::Surface(Surface&& other) noexcept
    : width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      pixels_(std::move(other.pixels_)),
      touched_(bounds()) {
    // A moved-from vector has unspecified contents; clearing it makes it agree with the 0 by 0
    // size set above.
    other.pixels_.clear();
    other.identity_ = NewIdentity();
    other.touched_ = {};
}

Surface& Surface::operator=(const Surface& other) {
    if (this == &other) return *this;
    width_ = other.width_;
    height_ = other.height_;
    pixels_ = other.pixels_;
    identity_ = NewIdentity();
    touched_ = bounds();
    return *this;
}

Surface& Surface::operator=(Surface&& other) noexcept {
    // Without this test, a surface moved onto itself would keep its size but lose its pixels at
    // the clear below.
    if (this == &other) return *this;
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    pixels_ = std::move(other.pixels_);
    other.pixels_.clear();
    identity_ = NewIdentity();
    touched_ = bounds();
    other.identity_ = NewIdentity();
    other.touched_ = {};
    return *this;
}

std::uint64_t Surface::NewIdentity() {
    // Counting up before returning makes the first name 1; the atomic keeps names distinct when
    // several threads make surfaces.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

Rect Surface::TakeTouched() const {
    ++takes_;
    return std::exchange(touched_, Rect{});
}

Colour Surface::At(int x, int y) const { return bounds().Contains({x, y}) ? pixels_[Index(x, y)] : 0; }

void Surface::Set(int x, int y, Colour colour) {
    if (!bounds().Contains({x, y})) return;
    pixels_[Index(x, y)] = colour;
    Touch({x, y, x + 1, y + 1});
}

void Surface::Resize(int width, int height, Colour fill) {
    // An equal size keeps pixels, identity and marks, and `fill` goes unused. Otherwise the move
    // assignment at the end gives a new identity and marks everything.
    if (Size{width, height} == size()) return;
    Surface resized{width, height, fill};
    resized.Copy(*this, {0, 0});
    *this = std::move(resized);
}

void Surface::Fill(Colour colour) {
    std::fill(pixels_.begin(), pixels_.end(), colour);
    Touch(bounds());
}

void Surface::Fill(Rect area, Colour colour) {
    area = Intersection(area, bounds());
    if (area.empty()) return;
    Touch(area);
    for (int y = area.top; y < area.bottom; ++y) {
        std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(Index(area.left, y)), area.width(), colour);
    }
}

void Surface::Copy(const Surface& source, Rect from, Point to) {
    from = Intersection(from, source.bounds());
    // Clip the destination, moving the source's corner along with it.
    const Rect wanted = Rect::At(to, {from.width(), from.height()});
    // What is cut off at the left or top must be skipped in the source too. With `from` at {0, 0,
    // 4, 4} and `to` at {-1, 2}, `wanted` is {-1, 2, 3, 6}, `target` is {0, 2, 3, 6}, and reading
    // starts at source column 1.
    const Rect target = Intersection(wanted, bounds());
    if (from.empty() || target.empty()) return;
    Touch(target);
    const int sourceLeft = from.left + (target.left - wanted.left);
    const int sourceTop = from.top + (target.top - wanted.top);
    const auto copyRow = [&](int row) {
        const auto begin =
            source.pixels_.begin() + static_cast<std::ptrdiff_t>(source.Index(sourceLeft, sourceTop + row));
        // std::copy_n would be wrong for a row that overlaps itself to the right.
        std::copy_backward(
            begin, begin + target.width(),
            pixels_.begin() + static_cast<std::ptrdiff_t>(Index(target.left, target.top + row)) + target.width());
    };
    const auto copyRowForward = [&](int row) {
        const auto begin =
            source.pixels_.begin() + static_cast<std::ptrdiff_t>(source.Index(sourceLeft, sourceTop + row));
        std::copy_n(begin, target.width(),
                    pixels_.begin() + static_cast<std::ptrdiff_t>(Index(target.left, target.top + row)));
    };
    const bool self = &source == this;
    // Within one surface, a row must be read before it is overwritten. Moving three rows from 0 to
    // 1 therefore copies row 2 first, then 1, then 0.
    const bool downwards = self && target.top > sourceTop;
    const bool rightwards = self && target.left > sourceLeft;
    for (int i = 0; i < target.height(); ++i) {
        const int row = downwards ? target.height() - 1 - i : i;
        if (rightwards) {
            copyRow(row);
        } else {
            copyRowForward(row);
        }
    }
}

}  // namespace qel
