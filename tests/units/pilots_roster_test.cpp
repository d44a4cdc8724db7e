/*
 * The roster is tested as the owner of pilots: how it names, revives, finds and drops them, and
 * how it writes them to records and reads them back. Loading takes several passes over the same
 * section, the first creating the pilots and the later ones filling in links and the rest, so each
 * pass gets a fresh reader at the start of the text. The save tests write, clear, load and write
 * again, and ask for identical bytes. Bad input has two outcomes: suspend data raises RecordError,
 * while an undefined name in the intermission section ends the program.
 */
#include <gtest/gtest.h>

#include "base/errors.h"
#include "base/records.h"
#include "harness/printers.h"
#include "pilot_fixture.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::units_tests {
namespace {

using PilotsRosterTest = PilotTest;

TEST_F(PilotsRosterTest, IdentifiersOfGenericAndGivenPilotsAreMadeUnique) {
    Define(u"兵士(ザコ)");
    // The number tried first is the roster's size plus one, so an empty roster gives 1, and one
    // and two pilots give 2 and 3.
    EXPECT_EQ(Pilots::Add(u"兵士(ザコ)", 1, Side::Enemy)->ID, u"兵士(ザコ)_1");
    EXPECT_EQ(Pilots::Add(u"兵士(ザコ)", 1, Side::Enemy)->ID, u"兵士(ザコ)_2");
    EXPECT_EQ(Pilots::Add(u"兵士(ザコ)", 1, Side::Enemy)->ID, u"兵士(ザコ)_3");

    Define(u"ケン");
    // A given identifier is kept as it stands while it is free; a clash appends a serial that
    // starts at 2.
    EXPECT_EQ(Pilots::Add(u"ケン", 1, Side::Ally, u"X")->ID, u"X");
    EXPECT_EQ(Pilots::Add(u"ケン", 1, Side::Ally, u"X")->ID, u"X:2");
    EXPECT_EQ(Pilots::Add(u"ケン", 1, Side::Ally, u"X")->ID, u"X:3");
    // With six pilots in the roster, the next generic number tried is seven.
    EXPECT_EQ(Pilots::Add(u"兵士(ザコ)", 1, Side::Enemy)->ID, u"兵士(ザコ)_7");
}

TEST_F(PilotsRosterTest, ANamedPilotIsRevivedButNeverAddedTwice) {
    Pilot& pilot = Make(u"ケン", 3);
    // The refusal shows in three places: a null result, a message to the player and an unchanged
    // count. Callers have to check the pointer.
    EXPECT_EQ(Pilots::Add(u"ケン", 5, Side::Ally), nullptr);
    EXPECT_EQ(view.errors.back(), u"ケンというパイロットは既に登録されています");
    EXPECT_EQ(Pilots::Count(), 1);

    pilot.Alive = false;
    // Reviving hands back the same object, so references to it stay valid, but level and side are
    // taken from the new call.
    EXPECT_EQ(Pilots::Add(u"ケン", 5, Side::Npc), &pilot);
    EXPECT_TRUE(pilot.Alive);
    EXPECT_EQ(pilot.Level(), 5);
    EXPECT_EQ(pilot.Party, Side::Npc);
}

TEST_F(PilotsRosterTest, LookUpsPreferTheLivingAndFallBackToNicknames) {
    Define(u"ケン").SetNickname(u"ケンちゃん");
    Pilot& ken = *Pilots::Add(u"ケン", 1, Side::Ally);
    EXPECT_EQ(Pilots::Item(u"ケンちゃん"), &ken);
    EXPECT_EQ(Pilots::Item(1), &ken);

    // A dead pilot is still found by its own name, through Item and Item2, but no longer by its
    // nickname, and IsDefined denies it.
    ken.Alive = false;
    EXPECT_EQ(Pilots::Item(u"ケン"), &ken);
    EXPECT_FALSE(Pilots::IsDefined(u"ケン"));
    EXPECT_EQ(Pilots::Item(u"ケンちゃん"), nullptr);
    EXPECT_EQ(Pilots::Item2(u"ケン"), &ken);
    EXPECT_EQ(Pilots::Item(u"誰か"), nullptr);
}

TEST_F(PilotsRosterTest, TheEndOfAStageKeepsOnlyTheLivingAllies) {
    Make(u"ケン");
    Define(u"リョウ");
    Pilots::Add(u"リョウ", 1, Side::Enemy);
    // Each of the pilots other than ケン fails one condition: リョウ is an enemy, ジョウ is dead, ユウ is an
    // additional pilot.
    Pilot& dead = Make(u"ジョウ");
    dead.Alive = false;
    Pilot& extra = Make(u"ユウ");
    extra.IsAdditionalPilot = true;
    Pilots::Update();
    // A wrong count stops the test here, before At(1) is asked for a pilot that might not exist.
    ASSERT_EQ(Pilots::Count(), 1);
    EXPECT_EQ(Pilots::At(1).Name(), u"ケン");
}

class PilotSaveTest : public PilotTest {
protected:
    // Five pilots cover the cases that a save must tell apart: experience, absence, an identifier
    // unlike the name, an additional pilot and a seat in a unit. The additional pilot is left out
    // of both kinds of section, which is why four come back.
    static void Populate() {
        Pilot& ken = Make(u"ケン", 12);
        ken.SetExp(ken.Exp() + 250);
        Pilot& away = Make(u"リョウ", 3);
        away.Away = true;
        Define(u"ジョウ");
        Pilots::Add(u"ジョウ", 7, Side::Ally, u"影");
        Pilot& extra = Make(u"ユウ");
        extra.IsAdditionalPilot = true;
        Pilot& seated = Make(u"ミナ", 20);
        Seat(u"ジム", seated);
    }
};

TEST_F(PilotSaveTest, TheIntermissionSectionReadsBackToTheSameBytes) {
    Populate();
    RecordWriter first;
    Pilots::Save(first);
    EXPECT_EQ(first.text().substr(0, 3), u"4\r\n");

    // The identifier is noted because the link is checked by looking the unit up again. The units
    // themselves are not cleared, so the loaded pilot has something to be tied to.
    const Text units = Units::At(1).ID;
    Pilots::Clear();
    RecordReader records{first.text()};
    Pilots::Load(records);
    RecordReader links{first.text()};
    Pilots::LoadLinkInfo(links);

    ASSERT_EQ(Pilots::Count(), 4);
    EXPECT_EQ(Pilots::Item(u"影")->Name(), u"ジョウ");
    EXPECT_TRUE(Pilots::Item(u"リョウ")->Away);
    EXPECT_EQ(Pilots::Item(u"ミナ")->Unit, Units::Item(units));
    RecordWriter second;
    Pilots::Save(second);
    EXPECT_EQ(second.text(), first.text());
}

TEST_F(PilotSaveTest, SuspendDataReadsBackToTheSameBytes) {
    Populate();
    RecordWriter first;
    Pilots::Dump(first);

    Pilots::Clear();
    // The order matters: Restore creates the pilots that the two later passes look up and
    // complete.
    for (auto pass : {&Pilots::Restore, &Pilots::RestoreLinkInfo, &Pilots::RestoreParameter}) {
        RecordReader reader{first.text()};
        pass(reader);
    }
    ASSERT_EQ(Pilots::Count(), 4);
    EXPECT_EQ(Pilots::Item(u"ケン")->Exp(), 250);
    RecordWriter second;
    Pilots::Dump(second);
    EXPECT_EQ(second.text(), first.text());
}

TEST_F(PilotSaveTest, ADamagedSectionIsALoadErrorAndNeverAWildRead) {
    Populate();
    RecordWriter good;
    Pilots::Dump(good);
    const Text& text = good.text();
    // The intact section begins with the count 4 and a line end, three characters, so substr(3)
    // puts a false count in front of good records. The last two sections are well formed but name
    // an undefined pilot and an unknown side.
    const Text damaged[] = {
        Text{u"999999999\r\n"} + text.substr(3),  // a count beyond the file
        Text{u"-1\r\n"},                          // a negative count
        text.substr(0, text.size() / 2),          // an early end
        Concat(u"1\r\n\"誰でもない\",\"誰でもない\",\"味方\"\r\n1,0\r\n0,100,0\r\n#TRUE#,#FALSE#,0\r\n\"-\"\r\n"),
        Concat(u"1\r\n\"ケン\",\"ケン\",\"宇宙人\"\r\n1,0\r\n0,100,0\r\n#TRUE#,#FALSE#,0\r\n\"-\"\r\n"),
    };
    for (const Text& section : damaged) {
        RecordReader reader{section};
        EXPECT_THROW(Pilots::Restore(reader), RecordError) << ToUtf8(section.substr(0, 40));
    }
    // The link pass has to guard its own count as well: nine entries are announced and none
    // follows.
    RecordReader shortLinks{u"9\r\n"};
    EXPECT_THROW(Pilots::RestoreLinkInfo(shortLinks), RecordError);
}

TEST_F(PilotSaveTest, AnUndefinedNameInTheIntermissionSaveEndsTheProgram) {
    RecordReader reader{u"1\r\n\"誰でもない\"\r\n1,0\r\n\"-\"\r\n"};
    // The message reaches the player before the exit is thrown, so it can be read from the view
    // afterwards.
    EXPECT_THROW(Pilots::Load(reader), ProgramExit);
    EXPECT_EQ(view.errors.back(), u"誰でもないのデータが定義されていません");
}

}  // namespace
}  // namespace qel::units_tests
