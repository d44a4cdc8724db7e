/*
 * Checks that units survive being written to records and read back, both for a resumption (Dump,
 * then Restore, RestoreLinkInfo and RestoreParameter) and for the intermission save (Save, then
 * Load and LoadLinkInfo). Most tests dump the units, read the text back and dump again: equal
 * texts show that nothing written was lost or changed, and single values are then checked on units
 * looked up anew. Other tests edit the text first, to stand for older, plain or damaged files. The
 * rosters and the save version are shared state, which the reading passes depend on.
 */
#include <gtest/gtest.h>

#include "base/errors.h"
#include "base/records.h"
#include "forms_fixture.h"
#include "harness/printers.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/units_roster.h"

namespace qel::units_tests {
namespace {

class UnitSaveTest : public FormsTest {
protected:
    static Text Dumped() {
        RecordWriter writer;
        Units::Dump(writer);
        return writer.text();
    }
    /// The three passes over one section, as a resumption reads it.
    static void Resume(const Text& section, QuoteStyle style = QuoteStyle::Escaped) {
        // Each pass reads the same section from its start, hence the rewind before the second and
        // third. Restore goes first because the later passes fill in links and values of units
        // that must already exist.
        RecordReader reader{section, style};
        Units::Restore(reader);
        for (auto pass : {&Units::RestoreLinkInfo, &Units::RestoreParameter}) {
            reader.Rewind();
            pass(reader);
        }
    }
};

TEST_F(UnitSaveTest, ResumingChangesNothing) {
    LoadMap();
    Unit& master = Deployed(u"変身前", u"新兵", 2, 2);
    Unit& slave = Deployed(u"ジム", u"古兵", 3, 2, Side::Enemy);
    // The link is set from both sides, the slave's Master and the master's list, because the list
    // is later expected to be rebuilt from the masters.
    slave.Master = &master;
    slave.AddCondition(u"魅了", 3);
    master.AddSlave(slave);
    master.SetMode(u"待機");
    master.AddCondition(u"恐怖", 2);
    // The commas and quotes in the data are also the marks that divide a record, so this fails if
    // they are not escaped on writing and restored on reading.
    master.AddCondition(u"装甲劣化", -1, 1.5, u"a, b, \"c\"");
    master.SetBullet(1, 3);
    master.SetHP(1234);

    const Text first = Dumped();
    Resume(first);
    // Equal dumps alone would not reveal a value missing from both texts, so the checks below read
    // the restored unit itself.
    EXPECT_EQ(Dumped(), first);

    Unit& back = *Units::Item(u"変身前");
    EXPECT_EQ(back.StoredMode(), u"待機") << "not the 逃亡 of a passing fear";
    EXPECT_EQ(back.ConditionLevel(u"装甲劣化"), 1.5);
    EXPECT_EQ(back.ConditionData(u"装甲劣化"), u"a, b, \"c\"");
    EXPECT_EQ(back.Bullet(1), 3);
    EXPECT_EQ(back.HP(), 1234);
    ASSERT_EQ(back.CountSlave(), 1) << "the slave list comes back from the slaves' masters";
    EXPECT_EQ(back.Slave(1)->Master, &back);
}

// An area that a script named freely keeps its word through a resumption, beside one of the six.
TEST_F(UnitSaveTest, AnAreaOfAnyWordComesBackAsItWasNamed) {
    LoadMap();
    Unit& above = Deployed(u"ジム", u"新兵", 2, 2);
    above.Area = UnitArea::FromWord(u"雲の上");
    // The IDs are copied as text, since both units have the same name and must be told apart after
    // the resumption.
    const Text aboveID = above.ID;
    const Text groundID = Deployed(u"ジム", u"古兵", 3, 2).ID;

    const Text first = Dumped();
    Resume(first);
    EXPECT_EQ(Dumped(), first);
    EXPECT_EQ(Units::Item(aboveID)->Area, UnitArea::FromWord(u"雲の上"));
    EXPECT_EQ(Units::Item(groundID)->Area, Area::Ground);
}

TEST_F(UnitSaveTest, AUnitThatNobodySitsInSavesNoAdditionalSupport) {
    LoadMap();
    Unit& unit = Deployed(u"補佐付機", u"新兵", 2, 2);
    ASSERT_NE(unit.AdditionalSupport(), nullptr);
    // The pilot's name is in the dump while someone is seated, which gives the later search for
    // its absence a meaning.
    EXPECT_NE(Dumped().find(u"機械兵"), Text::npos);
    unit.DeletePilot(1);
    const Text first = Dumped();
    EXPECT_EQ(first.find(u"機械兵"), Text::npos) << "nobody seated: no additional support";
    Resume(first);
    EXPECT_EQ(Dumped(), first);
}

TEST_F(UnitSaveTest, PilotsAndUnitsComeBackTogether) {
    LoadMap();
    Unit& unit = Deployed(u"変身前", u"新兵", 2, 2);
    unit.MainPilot()->SetMorale(123);
    const auto dumpAll = [] {
        RecordWriter writer;
        Pilots::Dump(writer);
        Units::Dump(writer);
        return writer.text();
    };
    const Text first = dumpAll();
    RecordReader reader{first};
    Pilots::Restore(reader);
    // Pilots and units share one text. The position after the pilots' first pass is where the
    // units' section begins, and every later unit pass must rewind to it, while the pilot passes
    // rewind to the very start.
    const std::size_t units = reader.position();
    Units::Restore(reader);
    for (auto [pilotPass, unitPass] : {std::pair{&Pilots::RestoreLinkInfo, &Units::RestoreLinkInfo},
                                       std::pair{&Pilots::RestoreParameter, &Units::RestoreParameter}}) {
        // In each pass the pilots go before the units, in the order in which they were dumped.
        reader.Rewind();
        pilotPass(reader);
        reader.Rewind(units);
        unitPass(reader);
    }
    EXPECT_EQ(dumpAll(), first);
    Unit& back = *Units::Item(u"変身前");
    ASSERT_EQ(back.CountPilot(), 1);
    EXPECT_EQ(back.Pilot(1).Morale(), 123);
    // The seat and the pilot's own link must name the same restored unit.
    EXPECT_EQ(back.Pilot(1).Unit, &back);
}

TEST_F(UnitSaveTest, TheIntermissionSaveKeepsThePartyAndItsLinks) {
    Unit& unit = Crewed(u"変身前", u"新兵");
    const Text pilotID = unit.Pilot(1).ID;
    RecordWriter writer;
    Units::Save(writer);
    const Text saved = writer.text();
    Units::Clear();
    RecordReader reader{saved};
    Units::Load(reader);
    // The intermission save is read in two passes over the same text: the units first, then the
    // links to pilots and other forms.
    reader.Rewind();
    Units::LoadLinkInfo(reader);
    Unit& back = *Units::Item(unit.ID);
    ASSERT_EQ(back.CountPilot(), 1);
    EXPECT_EQ(back.Pilot(1).ID, pilotID);
    EXPECT_EQ(back.CountOtherForm(), 1);
    RecordWriter again;
    Units::Save(again);
    EXPECT_EQ(again.text(), saved);
}

TEST_F(UnitSaveTest, TheIntermissionSaveRefusesTwoUnitsOfOneID) {
    const Text first = Units::Add(u"ジム", 0, Side::Ally)->ID;
    const Text second = Units::Add(u"ジム", 0, Side::Ally)->ID;
    RecordWriter writer;
    Units::Save(writer);
    Text saved = writer.text();
    // The search includes the quotes so that only a whole field matches, and the 2 added to the
    // length covers them. The second unit's record then carries the first one's ID.
    saved.replace(saved.find(Concat(u"\"", second, u"\"")), second.size() + 2, Concat(u"\"", first, u"\""));
    Units::Clear();
    RecordReader reader{saved};
    EXPECT_THROW(Units::Load(reader), RecordError);
}

TEST_F(UnitSaveTest, OldFilesLackTheAdditionalSupportAndMayDropBorrowedSkills) {
    Unit& unit = Crewed(u"ジム", u"新兵");
    unit.AddCondition(u"底力付加", -1, kDefaultLevel, u"x パイロット能力付加 y");
    Text section = Dumped();
    // Files up to this version were written without the additional support's line.
    section.erase(section.find(u"\r\n\"\"\r\n") + 2, 4);
    // The same text is read under both versions. At 10740 a condition whose data mentions
    // パイロット能力付加 is dropped; at 10741 it is kept.
    for (const int version : {10740, 10741}) {
        SCOPED_TRACE(version);
        Qel::SaveDataVersion = version;
        Resume(section);
        EXPECT_EQ(Units::Item(u"ジム")->IsConditionSatisfied(u"底力付加"), version > 10740);
    }
    // The version is global and would otherwise stay at 10741 for whatever runs next.
    Qel::SaveDataVersion = Qel::kVersionNumber;
}

TEST_F(UnitSaveTest, AConditionsDataInAPlainFileKeepsEveryQuoteBetweenTheOuterTwo) {
    Crewed(u"ジム", u"新兵").AddCondition(u"装甲劣化", -1, 1, u"DATA");
    Text section = Dumped();
    const std::size_t data = section.find(u"\"DATA\"");
    ASSERT_NE(data, Text::npos);
    // The 6 characters replaced are DATA and its two quotes. The new field has a comma, single
    // quotes and a doubled quote inside; in the plain style only the outermost pair is removed, so
    // a""b keeps both its quotes.
    section.replace(data, 6, u"\"say \"no\", a\"\"b\"");
    Resume(section, QuoteStyle::Plain);
    EXPECT_EQ(Units::Item(u"ジム")->ConditionData(u"装甲劣化"), u"say \"no\", a\"\"b");
}

TEST_F(UnitSaveTest, ADamagedSectionIsALoadError) {
    Crewed(u"変身前", u"新兵");
    const Text good = Dumped();
    // The three texts fail at different points: at the count, somewhere inside the records, and at
    // the lookup of a unit's name. Each must surface as a RecordError and not as some other
    // failure.
    const Text cases[] = {
        Text{u"99999999\r\n"},                                  // a count no text could hold
        good.substr(0, good.size() / 2),                        // an early end
        Concat(u"1\r\n\"どこにもない\",\"x:1\",\"味方\"\r\n"),  // an undefined name
    };
    for (int i = 0; i < 3; ++i) {
        const Text& section = cases[i];
        SCOPED_TRACE(i);
        EXPECT_THROW(Resume(section), RecordError);
    }
}

}  // namespace
}  // namespace qel::units_tests
