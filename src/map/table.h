// A rectangle of values addressed by (x, y) within bounds chosen when it is made.
#pragma once

#include <algorithm>
#include <vector>

#include "base/errors.h"

namespace qel::Map {

/// Columns lowX..highX and rows lowY..highY. Reading or writing outside them throws RangeError,
/// so that a stale position never reaches a neighbouring row.
template <class T>
class Table {
public:
    Table() = default;

    void Reset(int lowX, int highX, int lowY, int highY, T fill) {
        lowX_ = lowX;
        lowY_ = lowY;
        width_ = highX >= lowX ? highX - lowX + 1 : 0;
        height_ = highY >= lowY ? highY - lowY + 1 : 0;
        values_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill);
    }
    void Fill(T value) { std::fill(values_.begin(), values_.end(), value); }

    bool Contains(int x, int y) const { return x >= lowX_ && x < lowX_ + width_ && y >= lowY_ && y < lowY_ + height_; }
    T& operator()(int x, int y) {
        Check(x, y);
        return values_[Index(x, y)];
    }
    const T& operator()(int x, int y) const {
        Check(x, y);
        return values_[Index(x, y)];
    }

    int lowX() const { return lowX_; }
    int lowY() const { return lowY_; }
    int highX() const { return lowX_ + width_ - 1; }
    int highY() const { return lowY_ + height_ - 1; }

    // For the searches, whose loops keep to the bounds already: the values column by column.
    int stride() const { return height_; }
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(x - lowX_) * static_cast<std::size_t>(height_) +
               static_cast<std::size_t>(y - lowY_);
    }
    T* data() { return values_.data(); }
    const T* data() const { return values_.data(); }

private:
    void Check(int x, int y) const {
        if (!Contains(x, y)) throw RangeError{u"a square outside the map table"};
    }

    int lowX_ = 1;
    int lowY_ = 1;
    int width_ = 0;
    int height_ = 0;
    std::vector<T> values_;
};

}  // namespace qel::Map
