/*
 * Checks names that compare by their text whether they come from a literal at compile time or are
 * interned at run time, and an index that finds their positions, counted from 0.
 */
#include "base/symbol.h"

#include "harness/printers.h"

namespace qel {
namespace {

TEST(Symbol, InternedNamesEqualLiteralsOfTheSameText) {
    constexpr Symbol literal = u"バリア";
    const Text text = u"バリア";
    const Symbol interned{text};
    EXPECT_EQ(interned, literal);
    EXPECT_EQ(interned.text(), u"バリア");
    // Interning equal text twice gives the same stored characters, not a second copy.
    EXPECT_EQ(Symbol{TextView{text}}.text().data(), interned.text().data());
    EXPECT_NE(Symbol{u"バリアー"}, literal);
    EXPECT_TRUE(Symbol{}.empty());
    EXPECT_EQ(Symbol{Text{}}, Symbol{});
}

TEST(Symbol, CaseIsIgnoredOnlyWhenAsked) {
    const Symbol upper{Text{u"HP回復"}};
    constexpr Symbol lower = u"hp回復";
    // The hash ignores case although equality does not, so names differing in case can be looked
    // up by one hash.
    EXPECT_EQ(upper.hash(), lower.hash());
    EXPECT_NE(upper, lower);
    EXPECT_TRUE(upper.MatchesIgnoringCase(lower));
    EXPECT_FALSE(upper.MatchesIgnoringCase(Symbol{u"hp回"}));
}

TEST(SymbolIndex, FindsTheFirstPositionOfAName) {
    SymbolIndex index;
    const Symbol names[] = {u"飛行", u"ビーム吸収", u"Shield", u"飛行"};
    for (const Symbol name : names) index.Add(name);
    EXPECT_EQ(index.Find(u"飛行"), 0);
    EXPECT_EQ(index.Find(Symbol{Text{u"Shield"}}), 2);
    EXPECT_EQ(index.Find(u"shield"), SymbolIndex::kAbsent);
    EXPECT_EQ(index.FindIgnoringCase(u"SHIELD"), 2);
    EXPECT_EQ(index.Find(u"水中"), SymbolIndex::kAbsent);
    // MayContain may say yes to an absent name; this fails if Find then gives it a position as
    // well.
    EXPECT_FALSE(index.MayContain(Symbol{}) && index.Find(Symbol{}) != SymbolIndex::kAbsent);
    index.Clear();
    EXPECT_EQ(index.Find(u"飛行"), SymbolIndex::kAbsent);
}

}  // namespace
}  // namespace qel
