// The units' answers to the definitions: a pilot variant's shown name, and the acting pilot of the
// ability phrases.
#include <gtest/gtest.h>

#include "data/non_pilot_data.h"
#include "pilot_fixture.h"
#include "units/acting_pilot_phrases.h"
#include "units/pilot.h"
#include "units/pilot_naming.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::units_tests {
namespace {

using UnitDataPortsTest = PilotTest;

TEST_F(UnitDataPortsTest, AVariantOfAPilotTakesTheNameThatTheCommandedUnitGivesIt) {
    UnitPilotNaming naming;
    SetPilotNamingPort(&naming);
    NonPilotData speaker;
    speaker.Name = u"ケン(笑顔)";
    speaker.SetNickname(u"ケン");

    EXPECT_EQ(speaker.Nickname(), u"ケン");  // no such pilot yet
    Pilot& ken = Make(u"ケン");
    EXPECT_EQ(speaker.Nickname(), u"ケン");  // riding nothing
    Unit& plain = Seat(u"ジム", ken);
    EXPECT_EQ(speaker.Nickname(), u"ケン");  // the unit gives no name
    plain.DeletePilot(1);
    ken.Unit = nullptr;
    Seat(u"愛称機", ken);
    EXPECT_EQ(speaker.Nickname(), u"ケン隊長");

    // Only the pilot in command is renamed.
    Pilot& rin = Make(u"リン");
    ken.Unit->AddPilot(rin);
    rin.Unit = ken.Unit;
    speaker.Name = u"リン(怒り)";
    speaker.SetNickname(u"リン");
    EXPECT_EQ(speaker.Nickname(), u"リン");
    SetPilotNamingPort(nullptr);
}

// The help texts, which name attribute codes, lie above the units.
class Phrases final : public ActingPilotPhrases {
public:
    Text AttributeName(TextView code, bool) const override { return Text{code}; }
};

TEST_F(UnitDataPortsTest, ThePhrasesAskTheMainPilotOfTheSelectedUnit) {
    const Phrases phrases;
    Commands::SelectedUnit = nullptr;
    EXPECT_FALSE(phrases.HasPilot());
    EXPECT_FALSE(phrases.HasWeaponNicknamed(u"ビーム"));

    Pilot& ken = Make(u"ケン", 1, 40, {{u"修理", 2}, {u"得意技", kDefaultLevel, u"格闘"}});
    Unit& unit = Seat(u"ジム", ken);
    Commands::SelectedUnit = &unit;
    ASSERT_TRUE(phrases.HasPilot());
    EXPECT_TRUE(phrases.PilotHasSkill(u"得意技"));
    EXPECT_FALSE(phrases.PilotHasSkill(u"補給"));
    EXPECT_EQ(phrases.PilotSkillData(u"得意技"), u"格闘");
    EXPECT_EQ(phrases.PilotSkillLevel(u"修理"), 2);
    EXPECT_EQ(phrases.PilotSkillLevel(u"補給"), 0);
    EXPECT_EQ(phrases.PilotShooting(), ken.Shooting);
    // The unit's conditions speak for its lead pilot.
    unit.AddCondition(u"補給付加", UnitCondition::kPermanent, 3);
    EXPECT_EQ(phrases.PilotSkillLevel(u"補給"), 3);
    Commands::SelectedUnit = nullptr;
}

}  // namespace
}  // namespace qel::units_tests
