// How definition lists and their sub-lists are indexed: by a 1-based position or by a key.
#pragma once

#include <variant>

#include "base/keyed_list.h"
#include "base/text.h"

namespace qel {

/// A 1-based position or a key, as callers write either.
class KeyOrPosition {
public:
    KeyOrPosition(int position) : value_(position) {}
    KeyOrPosition(TextView key) : value_(key) {}
    KeyOrPosition(const Text& key) : value_(TextView{key}) {}
    KeyOrPosition(const char16_t* key) : value_(TextView{key}) {}

    bool IsPosition() const { return std::holds_alternative<int>(value_); }
    int Position() const { return std::get<int>(value_); }
    TextView Key() const { return std::get<TextView>(value_); }
    /// The key, or the position written as a number.
    Text AsText() const { return IsPosition() ? ToText(Position()) : Text{Key()}; }

    /// The value at the index, or null.
    template <class T>
    T* In(const KeyedList<T>& list) const {
        if (!IsPosition()) return list.Find(Key());
        const int position = Position();
        return position >= 1 && position <= list.Count() ? &list.At(position) : nullptr;
    }

private:
    std::variant<int, TextView> value_;
};

}  // namespace qel
