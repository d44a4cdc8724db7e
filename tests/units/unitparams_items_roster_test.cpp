// The item roster: identifiers, look-ups that pass over items that left the game, and its sections
// of the two saves.
#include "base/records.h"
#include "unitparams_fixture.h"
#include "units/item.h"
#include "units/items_roster.h"
#include "units/units_roster.h"

namespace qel::units_tests {
namespace {

using ItemsRoster = UnitParamsTest;

// The number counts items of all names together: after three 小パーツ the first 盾 is 盾_4. A name
// without a definition yields null and leaves the roster at 4.
TEST_F(ItemsRoster, IdentifiersShareOneCounter) {
    for (int i = 0; i < 3; ++i) NewItem(u"小パーツ");
    EXPECT_EQ(NewItem(u"盾").ID, u"盾_4");
    EXPECT_EQ(Items::At(3).ID, u"小パーツ_3");
    EXPECT_EQ(Items::Add(u"存在しない"), nullptr);
    EXPECT_EQ(Items::Count(), 4);
}

TEST_F(ItemsRoster, LookUpsPassOverItemsThatLeft) {
    Item& first = NewItem(u"小パーツ");
    Item& second = NewItem(u"小パーツ");
    EXPECT_EQ(Items::Item(u"小パーツ"), &first);
    first.Exist = false;
    // Only a name finds another item: an identifier names one item.
    EXPECT_EQ(Items::Item(u"小パーツ"), &second);
    EXPECT_EQ(Items::Item(u"小パーツ_1"), nullptr);
    second.Exist = false;
    EXPECT_EQ(Items::Item(u"小パーツ"), nullptr);
    // An item whose Exist is false is hidden from Item but still known to IsDefined2. It leaves
    // the roster with Update, after which the count is 0.
    EXPECT_TRUE(Items::IsDefined2(u"小パーツ_1"));
    Items::Update();
    EXPECT_EQ(Items::Count(), 0);
}

TEST_F(ItemsRoster, TheIntermissionSectionReadsBackAsWritten) {
    Unit& unit = Make(u"試作機");
    unit.AddItem(NewItem(u"小パーツ"));
    NewItem(u"盾");
    // This item takes number 3 and then leaves, so that the counter and the number of saved items
    // differ below.
    NewItem(u"剣").Exist = false;
    RecordWriter first;
    Items::Save(first);
    // The section opens with the counter, 3, and the number of items written, 2. Each item then
    // has a record with its name and one with its identifier and carrier, "-" standing for no
    // carrier.
    EXPECT_EQ(first.text(), Concat(u"3", kNewLine, u"2", kNewLine, u"\"小パーツ\"", kNewLine, u"\"小パーツ_1\",\"",
                                   unit.ID, u"\"", kNewLine, u"\"盾\"", kNewLine, u"\"盾_2\",\"-\"", kNewLine));

    Items::Clear();
    // Zeroed by hand, so the 3 found after loading can come only from the section.
    Items::IDCount = 0;
    RecordReader reader{first.text()};
    Items::Load(reader);
    EXPECT_EQ(Items::Count(), 2);
    EXPECT_EQ(Items::IDCount, 3);
    // The link pass reads the same section from its start with a reader of its own. It has to
    // consume the section exactly, or whatever follows in a save would be read from the wrong
    // record.
    RecordReader links{first.text()};
    Items::LoadLinkInfo(links);
    EXPECT_TRUE(links.AtEnd());

    RecordWriter again;
    Items::Save(again);
    EXPECT_EQ(Items::At(1).ID, u"小パーツ_1");
    // The carrier comes back with the units' own links, so here nobody carries the item.
    EXPECT_EQ(Items::At(1).Unit, nullptr);

    // With no records at all Load neither throws nor empties the roster: the two items stay.
    RecordReader ended{Text{}};
    Items::Load(ended);
    EXPECT_EQ(Items::Count(), 2);
}

TEST_F(ItemsRoster, BrokenIntermissionSectionsAreLoadErrors) {
    // In turn: a negative item count, a count of 5 with one name following, a name without its
    // identifier record, and a counter that is no number.
    for (const TextView broken : {u"0\n-1\n", u"0\n5\n\"盾\"\n", u"0\n1\n\"盾\"\n", u"x\n"}) {
        Items::Clear();
        RecordReader reader{Text{broken}};
        EXPECT_THROW(Items::Load(reader), RecordError) << ToUtf8(broken);
    }
    // This section is well formed but names an item without a definition, which ends the program
    // with a message instead of raising a RecordError.
    RecordReader undefined{Text{u"0\n1\n\"存在しない\"\n\"存在しない_1\",\"-\"\n"}};
    EXPECT_THROW(Items::Load(undefined), ProgramExit);
    EXPECT_EQ(view.errors.back(), u"存在しないのデータが定義されていません");
}

TEST_F(ItemsRoster, SuspendDataKeepsCarriersAndFlags) {
    Unit& unit = Make(u"試作機");
    unit.AddItem(NewItem(u"小パーツ"));
    NewItem(u"盾");
    NewItem(u"剣").Exist = false;
    RecordWriter writer;
    Items::Dump(writer);
    // Every item is written, in roster order, the one that no longer exists too.
    EXPECT_EQ(writer.text(), Concat(u"3", kNewLine, u"\"小パーツ\",\"小パーツ_1\",#TRUE#", kNewLine, u"\"", unit.ID,
                                    u"\"", kNewLine, u"\"盾\",\"盾_2\",#TRUE#", kNewLine, u"\"-\"", kNewLine,
                                    u"\"剣\",\"剣_3\",#FALSE#", kNewLine, u"\"-\"", kNewLine));

    // Only the items are cleared. The unit stays in its roster, so the carrier's saved identifier
    // can still be resolved by the link pass.
    Items::Clear();
    const Text saved = writer.text();
    RecordReader records{saved};
    // Restoring takes three passes over the same text: the items, then their carriers, then the
    // parameters. Each gets a fresh reader, and the last one must end exactly at the end of the
    // text.
    Items::Restore(records);
    RecordReader links{saved};
    Items::RestoreLinkInfo(links);
    RecordReader parameters{saved};
    Items::RestoreParameter(parameters);
    EXPECT_TRUE(parameters.AtEnd());
    ASSERT_EQ(Items::Count(), 3);
    EXPECT_EQ(Items::At(1).Unit, &unit);
    EXPECT_EQ(Items::At(2).Unit, nullptr);
    EXPECT_TRUE(Items::At(2).Exist);
    EXPECT_FALSE(Items::At(3).Exist);

    // Unlike Load above, Restore answers an undefined name with a RecordError, not with the end of
    // the program.
    RecordReader wrong{Text{u"1\n\"存在しない\",\"x_1\",#TRUE#\n\"-\"\n"}};
    EXPECT_THROW(Items::Restore(wrong), RecordError);
}

}  // namespace
}  // namespace qel::units_tests
