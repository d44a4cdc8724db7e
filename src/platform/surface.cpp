#include "platform/surface.h"

namespace qel {

Surface::Surface(int width, int height, Colour fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

Colour Surface::At(int x, int y) const { return bounds().Contains({x, y}) ? pixels_[Index(x, y)] : 0; }

void Surface::Set(int x, int y, Colour colour) {
    if (bounds().Contains({x, y})) pixels_[Index(x, y)] = colour;
}

void Surface::Resize(int width, int height, Colour fill) {
    Surface resized{width, height, fill};
    resized.Copy(*this, {0, 0});
    *this = std::move(resized);
}

void Surface::Fill(Colour colour) { std::fill(pixels_.begin(), pixels_.end(), colour); }

void Surface::Fill(Rect area, Colour colour) {
    area = Intersection(area, bounds());
    if (area.empty()) return;
    for (int y = area.top; y < area.bottom; ++y) {
        std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(Index(area.left, y)), area.width(), colour);
    }
}

void Surface::Copy(const Surface& source, Rect from, Point to) {
    from = Intersection(from, source.bounds());
    // Clip the destination, moving the source's corner along with it.
    const Rect wanted = Rect::At(to, {from.width(), from.height()});
    const Rect target = Intersection(wanted, bounds());
    if (from.empty() || target.empty()) return;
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
