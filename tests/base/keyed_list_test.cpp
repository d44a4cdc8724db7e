#include "base/keyed_list.h"

#include "harness/printers.h"

namespace qel {
namespace {

std::vector<int> Values(const KeyedList<int>& list) {
    std::vector<int> values;
    for (const int value : list) values.push_back(value);
    return values;
}

TEST(KeyedList, ValuesAreReachedByPositionOrByKeyInAnyLetterCase) {
    KeyedList<int> list;
    list.Add(u"Alpha", 1);
    list.Add(u"ベータ", 2);
    list.Add(u"ＧＡＭＭＡ", 3);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(*list.Find(u"ALPHA"), 1);
    EXPECT_EQ(*list.Find(u"ｇａｍｍａ"), 3);
    EXPECT_EQ(list.Find(u"ベエタ"), nullptr);
    EXPECT_TRUE(list.Contains(u"alpha"));
    EXPECT_EQ(list.PositionOf(u"ベータ"), 2);
    EXPECT_EQ(list.PositionOf(u"x"), 0);
    EXPECT_EQ(list.At(3), 3);
    EXPECT_EQ(list.KeyAt(1), u"Alpha");
    EXPECT_THROW(list.At(0), RangeError);
    EXPECT_THROW(list.At(4), RangeError);
}

TEST(KeyedList, ATakenKeyKeepsItsFirstValue) {
    KeyedList<int> list;
    list.Add(u"a", 1);
    list.Add(u"A", 2);
    EXPECT_EQ(*list.Find(u"a"), 1);
    EXPECT_EQ(list.At(2), 2);
    list.RemoveAt(2);
    EXPECT_EQ(*list.Find(u"a"), 1);
    EXPECT_TRUE(list.Remove(u"A"));
    EXPECT_FALSE(list.Remove(u"a"));
    EXPECT_EQ(list.Count(), 0);
}

// A position remembered from before the list changed: FindAt gives what Find gives, or nothing
// when the entry there is not the one the key reaches.
TEST(KeyedList, FindAtAgreesWithFindOrGivesNothing) {
    KeyedList<int> list;
    list.Add(u"a", 1);
    list.Add(u"b", 2);
    list.Add(u"A", 3);
    EXPECT_EQ(list.FindAt(u"a", 1), list.Find(u"a"));
    EXPECT_EQ(list.FindAt(u"b", 2), list.Find(u"b"));
    // Under a taken key, by another spelling, at another position or out of range.
    EXPECT_EQ(list.FindAt(u"A", 3), nullptr);
    EXPECT_EQ(list.FindAt(u"B", 2), nullptr);
    EXPECT_EQ(list.FindAt(u"b", 1), nullptr);
    EXPECT_EQ(list.FindAt(u"a", 0), nullptr);
    EXPECT_EQ(list.FindAt(u"a", 4), nullptr);
    // The first "a" gone, its key reaches nothing, not the entry that was added under it later.
    list.RemoveAt(1);
    EXPECT_EQ(list.Find(u"A"), nullptr);
    EXPECT_EQ(list.FindAt(u"A", 2), nullptr);
    EXPECT_EQ(list.FindAt(u"b", 1), list.Find(u"b"));
    list.Add(u"A", 4);
    EXPECT_EQ(*list.FindAt(u"A", 3), 4);
}

TEST(KeyedList, ValuesKeepTheirAddressesAndPositionsCloseUp) {
    KeyedList<int> list;
    int* first = &list.Add(u"a", 1);
    for (int i = 2; i <= 100; ++i) list.Add(ToText(i), i);
    EXPECT_EQ(first, list.Find(u"a"));
    list.Remove(u"50");
    EXPECT_EQ(list.At(50), 51);
    EXPECT_EQ(list.PositionOf(u"51"), 50);
    EXPECT_EQ(first, &list.At(1));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Find(u"a"), nullptr);
}

TEST(KeyedList, AWalkSurvivesRemovalsAndAdditions) {
    KeyedList<int> list;
    for (int i = 1; i <= 5; ++i) list.Add(ToText(i), i);
    std::vector<int> seen;
    for (const int value : list) {
        seen.push_back(value);
        if (value == 2) {
            list.Remove(u"2");  // the value being visited
            list.Remove(u"4");  // one still to come
        }
        if (value == 5) list.Add(u"6", 6);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 5, 6}));
    EXPECT_EQ(Values(list), (std::vector<int>{1, 3, 5, 6}));

    std::vector<int> again;
    for (const int value : list) {
        again.push_back(value);
        if (value == 3) list.Clear();
    }
    EXPECT_EQ(again, (std::vector<int>{1, 3}));
}

}  // namespace
}  // namespace qel
