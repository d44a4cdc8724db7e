// Pixel buffers that the engine owns and draws on. Nothing here smooths or blends.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace qel {

/// A colour with red in the low byte, then green and blue; the high byte is always 0.
using Colour = std::uint32_t;

constexpr Colour Rgb(int red, int green, int blue) {
    return static_cast<Colour>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}
constexpr int RedOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Colour c) { return static_cast<int>(c >> 8 & 0xFF); }
constexpr int BlueOf(Colour c) { return static_cast<int>(c >> 16 & 0xFF); }

struct Point {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(Size, Size) = default;
};

/// Left and top inside, right and bottom outside.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool empty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    static constexpr Rect At(Point p, Size s) { return {p.x, p.y, p.x + s.width, p.y + s.height}; }
    friend constexpr bool operator==(Rect, Rect) = default;
};

constexpr Rect Intersection(Rect a, Rect b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}
/// The smallest rectangle holding both; an empty one adds nothing.
constexpr Rect Union(Rect a, Rect b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

/// Rows from the top, each `width` pixels; 32 bits a pixel.
///
/// A surface remembers the rectangle that its writes have touched since a window last took it
/// (TakeTouched), so that a window can look for changes there alone. Every way of writing marks:
/// the drawing calls mark what they draw, a row taken for writing marks the row, and the whole
/// pixel span or an assignment marks everything.
class Surface {
public:
    Surface() = default;
    Surface(int width, int height, Colour fill = 0);
    Surface(const Surface& other);
    Surface(Surface&& other) noexcept;
    Surface& operator=(const Surface& other);
    Surface& operator=(Surface&& other) noexcept;
    ~Surface() = default;

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {width_, height_}; }
    Rect bounds() const { return {0, 0, width_, height_}; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    std::span<Colour> pixels() {
        Touch(bounds());
        return pixels_;
    }
    std::span<const Colour> pixels() const { return pixels_; }
    std::span<Colour> Row(int y) {
        Touch({0, y, width_, y + 1});
        return std::span<Colour>{pixels_}.subspan(Index(0, y), width_);
    }
    std::span<const Colour> Row(int y) const { return std::span<const Colour>{pixels_}.subspan(Index(0, y), width_); }
    /// The first pixel, for a writer that touches only `area` (marked here) through it.
    Colour* DataTouching(Rect area) {
        Touch(area);
        return pixels_.data();
    }

    /// Outside the surface, reads give 0 and writes do nothing.
    Colour At(int x, int y) const;
    void Set(int x, int y, Colour colour);

    /// Keeps what fits at the top left; the rest becomes `fill`.
    void Resize(int width, int height, Colour fill = 0);
    void Fill(Colour colour);
    /// Clipped to the surface.
    void Fill(Rect area, Colour colour);
    /// Copies `from` (clipped to the source) with its top left at `to` (clipped to this surface).
    /// The source may be this surface; overlapping areas copy as if through a buffer.
    void Copy(const Surface& source, Rect from, Point to);
    void Copy(const Surface& source, Point to) { Copy(source, source.bounds(), to); }

    /// Marks `area` (clipped) as written.
    void Touch(Rect area) const {
        touched_ = Union(touched_, Intersection(area, bounds()));
        ++writes_;
    }
    /// Names this surface among all others while it lives; an assignment gives it a new name.
    std::uint64_t identity() const { return identity_; }
    /// How often the touched rectangle was taken: a window that took it last knows the count.
    std::uint64_t takes() const { return takes_; }
    /// How many writes have touched it: a drawer that finds the count where it left it knows that its
    /// pixels are still there.
    std::uint64_t writes() const { return writes_; }
    /// The rectangle written since the last take, which starts a new one.
    Rect TakeTouched() const;

    friend bool operator==(const Surface& a, const Surface& b) {
        return a.width_ == b.width_ && a.height_ == b.height_ && a.pixels_ == b.pixels_;
    }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    static std::uint64_t NewIdentity();

    int width_ = 0;
    int height_ = 0;
    std::vector<Colour> pixels_;
    // What a window needs to know of the writes; reading the surface leaves them as they are, so
    // a window that presents a surface it may only read takes them all the same.
    std::uint64_t identity_ = NewIdentity();
    mutable std::uint64_t takes_ = 0;
    mutable Rect touched_;
    mutable std::uint64_t writes_ = 0;
};

}  // namespace qel
