/*
 * Checks the ordering of list rows and the text of ranks on values made by hand, with no game
 * running. Rows() derives text and comment from a short id, so Order() can show a sequence as one
 * string and a test can tell whether a whole row moved or only its key.
 */
#include "intermission/list_rows.h"

#include <gtest/gtest.h>

namespace qel::InterMission {
namespace {

std::vector<ListRow> Rows(std::initializer_list<std::pair<const char16_t*, RowKey>> rows) {
    std::vector<ListRow> result;
    for (const auto& [id, key] : rows) result.push_back({Text{id} + u"の行", id, false, Text{id} + u"の説明", key});
    return result;
}

Text Order(const std::vector<ListRow>& rows) {
    Text order;
    for (const ListRow& row : rows) order += row.id;
    return order;
}

TEST(SortRows, SwapsWholeRowsSoEqualKeysNeedNotKeepTheirOrder) {
    // a, b, c with 5, 5, 7: c is swapped with a, and b stays ahead of the a that now follows it.
    auto rows = Rows({{u"a", RowKey::Number(5)}, {u"b", RowKey::Number(5)}, {u"c", RowKey::Number(7)}});
    // Disabled on a alone, so the flag has to travel with it from index 0 to 2.
    rows[0].disabled = true;
    SortRows(rows, 0);
    EXPECT_EQ(Order(rows), u"cba");
    EXPECT_EQ(rows[2].text, u"aの行");
    EXPECT_EQ(rows[2].comment, u"aの説明");
    EXPECT_TRUE(rows[2].disabled);
    EXPECT_FALSE(rows[0].disabled);
}

TEST(SortRows, LeavesTheRowsBeforeTheFirstAlone) {
    auto rows = Rows({{u"s", RowKey::Number(0)}, {u"a", RowKey::Number(1)}, {u"b", RowKey::Number(9)}});
    SortRows(rows, 1);
    // Numbers go largest first: s with 0 would sink to the end if it took part.
    EXPECT_EQ(Order(rows), u"sba");
    SortRows(rows, 5);  // past the end: nothing to do
    EXPECT_EQ(Order(rows), u"sba");
}

TEST(SortRows, ReadingsAreSmallestFirstWhateverTheLetterCase) {
    auto rows = Rows({{u"1", RowKey::Reading(u"beta")},
                      {u"2", RowKey::Reading(u"ALPHA")},
                      {u"3", RowKey::Reading(u"Alpha")},
                      {u"4", RowKey::Reading(u"あ")}});
    SortRows(rows, 0);
    // ALPHA and Alpha count as equal, and both come before beta.
    EXPECT_EQ(Order(rows), u"2314");
}

TEST(RankText, BelowTenIsOneFullWidthDigit) {
    EXPECT_EQ(RankText(0), u"０");
    EXPECT_EQ(RankText(3), u"３");
    // From ten on the digits are half-width, so every rank up to 99 fills the same two columns.
    EXPECT_EQ(RankText(12), u"12");
}

}  // namespace
}  // namespace qel::InterMission
