// Makes failed expectations show Japanese text instead of escape codes. Include it in every test
// that compares texts.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "base/square.h"
#include "base/text.h"
#include "data/vocabulary.h"

template <>
class testing::internal::UniversalPrinter<qel::TextView> {
public:
    static void Print(qel::TextView text, std::ostream* out) { *out << '"' << qel::ToUtf8(text) << '"'; }
};

template <>
class testing::internal::UniversalPrinter<qel::Text> : public UniversalPrinter<qel::TextView> {};

template <std::size_t N>
class testing::internal::UniversalPrinter<char16_t[N]> : public UniversalPrinter<qel::TextView> {};

namespace qel {
inline void PrintTo(Square square, std::ostream* out) { *out << '(' << square.x << ", " << square.y << ')'; }
inline void PrintTo(const UnitArea& area, std::ostream* out) { *out << '"' << ToUtf8(area.Word()) << '"'; }
}  // namespace qel
