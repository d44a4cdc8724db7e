/*
 * Pins the exact order that a swapping sort leaves among equal keys, and checks an empty vector
 * and a descending comparison.
 */
#include "base/exchange_sort.h"

#include <utility>
#include <vector>

#include "harness/printers.h"

namespace qel {
namespace {

TEST(ExchangeSort, TiesComeOutInTheOrderOfTheSwaps) {
    using Entry = std::pair<int, char>;
    // Trading 'b' with 'a' gives b a c d, then trading 'd' with 'a' gives b d c a.
    std::vector<Entry> entries = {{1, 'a'}, {0, 'b'}, {1, 'c'}, {0, 'd'}};
    ExchangeSort(entries, [](const Entry& x, const Entry& y) { return x.first < y.first; });
    // Not stable: 'a' was swapped behind 'c'.
    EXPECT_EQ(entries, (std::vector<Entry>{{0, 'b'}, {0, 'd'}, {1, 'c'}, {1, 'a'}}));

    std::vector<int> none;
    ExchangeSort(none, std::less<>{});
    std::vector<int> numbers = {5, 3, 9, 1, 1, 7};
    ExchangeSort(numbers, std::greater<>{});
    EXPECT_EQ(numbers, (std::vector<int>{9, 7, 5, 3, 1, 1}));
}

}  // namespace
}  // namespace qel
