#pragma once

#include <cstddef>
#include <optional>

#include "base/text.h"

namespace qel {

/// The enumerator whose word this is, for a table that lists the words in the enum's order.
template <class Enum, std::size_t N>
constexpr std::optional<Enum> FindWord(const TextView (&words)[N], TextView word) {
    for (std::size_t i = 0; i < N; ++i) {
        if (words[i] == word) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

}  // namespace qel
