/*
 * Builds the small world in which the ability tests run and takes it down again. The text tables
 * hold the definitions of units, pilots, terrain and items; they are put together and loaded once
 * for the whole process, while rosters, variables and map are reset before and after each test.
 * Tests then place units through Crewed or Unmanned, act on them, and read the result from the
 * units or from the recorded narration. Definitions are therefore shared by all tests, but units
 * and pilots live for one test only.
 */
#include "ability_fixture.h"

#include "base/dice.h"
#include "data/data_file.h"
#include "data/item_data.h"
#include "data/pilot_data_list.h"
#include "data/terrain.h"
#include "data/unit_data.h"
#include "map/map_grid.h"
#include "script/expression.h"
#include "script/variables.h"
#include "shell/message_window.h"
#include "support/game_state.h"
#include "support/settings.h"
#include "support/transcript.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/units_roster.h"

namespace qel::ability_tests {
namespace {

// Abilities: name, effects, range, uses, EN, morale, attributes.
constexpr TextView kSupportAbilities =
    u"修理装置, 回復Lv1, 1, -, -, -, -\n"
    u"補給装置, 補給Lv1, 1, -, -, -, -\n"
    u"治療, 治癒, 1, -, -, -, -\n"
    u"解毒, 治癒=\"毒 麻痺\", 1, -, -, -, -\n"
    u"回復呪文, 回復Lv1, 1, -, 10, -, 術\n"
    u"難修理, 回復Lv1, 1, -, -, -, 難L10\n"
    u"捨身修理, 回復Lv1, 1, -, -, -, 自\n"
    u"全装填, 装填, 1, -, -, -, -\n"
    u"実弾装填, 装填=実, 1, -, -, -, -\n"
    u"加速, 状態=運動性ＵＰ, 1, -, -, -, -\n"
    u"耐火付与, 付加Lv2=耐性Lv1=火, 1, -, -, -, 術\n"
    u"召喚術, 召喚=使い魔, 0, -, -, -, -\n"
    u"変身光線, 変身Lv2=変身後, 1, -, -, -, -\n"
    u"自己変身, 変身=変身後, 0, -, -, -, -\n"
    u"再動, 再行動, 1, -, -, -, -\n"
    u"霊力注入, 霊力回復Lv1, 1, -, -, -, -\n"
    u"激励, 気力増加Lv1, 1, -, -, -, -\n"
    u"対三, 回復Lv1, 1, -, -, -, 対L3\n"
    u"対零, 回復Lv1, 1, -, -, -, 対L0.4\n"
    u"共有修理, 回復Lv1, 1, 2, -, -, 共L1\n"
    u"能力複写, 能力コピー, 1, -, -, -, -\n"
    u"厳格複写, 能力コピー=サイズ制限強, 1, -, -, -, -\n"
    u"充填修理, 回復Lv1, 1, -, -, -, Ｃ\n"
    u"禁術, 回復Lv1, 1, -, -, -, 禁\n"
    u"遠隔修理, 回復Lv1, 3, -, -, -, -\n"
    u"近接修理, 回復Lv1, 1, -, -, -, Ｑ\n"
    u"自己修理, 回復Lv1, 0, -, -, -, -\n"
    u"一斉修理, 回復Lv1, 1, 4, -, -, 斉\n"
    u"予備修理, 回復Lv1, 1, 4, -, -, -\n"
    u"消耗修理, 回復Lv1, 1, -, 10, -, 失L2消\n"
    u"吸収, 回復Lv-1 補給Lv-1, 1, -, -, -, -\n"
    u"修理治療, 回復Lv1 治癒, 1, -, -, -, -\n"
    u"変身修理, 変身=変身後 回復Lv1, 1, -, -, -, -\n"
    u"強化術, 強化=修理Lv1, 1, -, -, -, -\n"
    u"多重召喚, 召喚Lv2.5=使い魔, 0, -, -, -, -\n"
    u"援護修理, 回復Lv1, 1, -, -, -, 援\n"
    u"光修理, 回復Lv1, 1, -, -, -, 光\n"
    u"精神注入, ＳＰ回復Lv2, 1, -, -, -, -\n"
    u"精神吸収, ＳＰ回復Lv-2, 1, -, -, -, -\n"
    u"精霊召喚, 召喚=精霊, 0, -, -, -, -\n"
    u"未定義召喚, 召喚=幻, 0, -, -, -, -\n"
    u"捨身難修理, 回復Lv1, 1, -, -, -, 難L10自\n"
    u"変形修理, 回復Lv1, 1, -, -, -, 変\n"
    u"癒しの杖, 回復Lv1, 1, -, -, -, 術\n"
    u"癒しの歌, 回復Lv1, 1, -, -, -, -\n"
    u"癒しの踊り, 回復Lv1, 1, -, -, -, -\n"
    u"守護付与, 付加=守護, 1, -, -, -, -\n"
    u"射撃強化, 強化=射撃, 1, -, -, -, -\n"
    u"霊力修理, 回復Lv1, 1, -, -, -, 霊L1.1\n"
    u"霊力呪文, 霊力回復Lv1, 1, -, -, -, 術\n"
    u"霊力吸収, 霊力回復Lv-1, 1, -, -, -, -\n"
    u"激励呪文, 気力増加Lv1, 1, -, -, -, 術\n"
    u"精神呪文, ＳＰ回復Lv2, 1, -, -, -, 術\n"
    u"補給呪文, 補給Lv1, 1, -, -, -, 術\n"
    u"対負三, 回復Lv1, 1, -, -, -, 対L-3\n";

// Weapons: name, power, ranges, precision, bullets, EN, morale, adaption, critical, attributes.
constexpr TextView kTargetWeapons =
    u"ミサイル, 1000, 1, 3, +0, 4, -, -, AAAA, +0, 実\n"
    u"共有砲, 1000, 1, 3, +0, 2, -, -, AAAA, +0, 共L1\n"
    u"共有弾, 1000, 1, 3, +0, 2, -, -, AAAA, +0, 実共L1\n"
    u"光線, 1000, 1, 3, +0, 2, -, -, AAAA, +0, Ｂ\n";

// Abilities of 術機, for the figures of one use: name, effects, range, uses, EN, morale, attributes.
constexpr TextView kCasterAbilities =
    u"火球, 回復Lv1, 1, -, 20, -, 術\n"
    u"小火, 回復Lv1, 1, -, 4, -, 術\n"
    u"中火, 回復Lv1, 1, -, 6, -, 術\n"
    u"奥義, 回復Lv1, 1, -, 20, -, 術技\n"
    u"豪火, 回復Lv1, 1, -, 25, -, 術\n"
    u"修理, 回復Lv1, 1, 5, 20, -, -\n"
    u"予備, 回復Lv1, 1, 3, -, -, -\n"
    u"近寄らず, 回復Lv1, 2, -, -, -, 小L2\n"
    u"半歩, 回復Lv1, 5, -, -, -, 小L1.5\n"
    u"遠慮, 回復Lv1, 3, -, -, -, 小L5\n"
    u"難題, 回復Lv1, 1, -, -, -, 難L3弱術L2\n"
    u"壊れ, 回復Lv1, 1, -, -, -, 難Lx\n";

// Builds one unit record, with 3000 HP and 100 EN for each unit. `features` must bring its own
// heading line or say 特殊能力なし, and `armament` holds weapons, then a line of ===, then abilities. A
// unit with abilities but no weapons must therefore begin with the ===.
Text Definition(TextView name, TextView size, TextView features, TextView armament, TextView moves = u"陸",
                int seats = 1) {
    return Concat(name, u"\n", name, u", ", name, u", 汎用, ", seats, u", 2\n", moves, u", 3, ", size, u", 1000, 100\n",
                  features, u"\n3000, 100, 1000, 60\nAAAA, ", name, u".bmp\n", armament, u"\n");
}

Text UnitDefinitions() {
    // The ability 共有修理 shares 共L1 with two of the weapons, so a reload of those weapons can be
    // seen to refill it too.
    const Text targetArmament = Concat(kTargetWeapons, u"===\n共有修理, 回復Lv1, 1, 2, -, -, 共L1\n");
    // The order of kSupportAbilities fixes the numbers in the enum Ability. A new ability belongs
    // at the end of both, or each later name would point at the wrong line.
    return Concat(Definition(u"支援機", u"M", u"特殊能力なし", Concat(kTargetWeapons, u"===\n", kSupportAbilities)),
                  Definition(u"標的機", u"M", u"特殊能力なし", targetArmament),
                  Definition(u"大型機", u"L", u"特殊能力なし", targetArmament),
                  Definition(u"巨大機", u"LL", u"特殊能力なし", targetArmament),
                  Definition(u"複座機", u"M", u"特殊能力なし", targetArmament, u"陸", 2),
                  // Its extra support names a pilot that nobody defined.
                  Definition(u"幻支援機", u"M", u"特殊能力\n追加サポート=幻の支援者", targetArmament),
                  Definition(u"変身後", u"M", u"特殊能力なし", kTargetWeapons),
                  Definition(u"光無効機", u"M", u"特殊能力\n無効化=光", kTargetWeapons),
                  Definition(u"修理不可機", u"M", u"特殊能力\n修理不可=修理不可 修理装置", kTargetWeapons),
                  Definition(u"分離機", u"M", u"特殊能力\nパーツ分離=分離 分離後", kTargetWeapons),
                  Definition(u"分離後", u"M", u"特殊能力なし", kTargetWeapons),
                  Definition(u"使い魔", u"S", u"特殊能力\n追加パイロット=使い魔(ザコ)\n制限時間=3", kTargetWeapons),
                  Definition(u"精霊", u"S", u"特殊能力\n追加パイロット=精霊\n召喚ユニット=召喚 ＮＰＣ", kTargetWeapons),
                  Definition(u"術機", u"M", u"特殊能力なし", Concat(u"===\n", kCasterAbilities)),
                  Definition(u"省エネ機", u"M", u"特殊能力\nＥＮ消費減少Lv3", Concat(u"===\n", kCasterAbilities)),
                  Definition(u"超省エネ機", u"M", u"特殊能力\nＥＮ消費減少Lv6\nＥＮ消費減少Lv6",
                             Concat(u"===\n", kCasterAbilities)));
}

// Builds one pilot record. As with units, `skills` carries its own heading line; the blank line at
// the end separates it from the next record.
Text PilotDefinition(TextView name, TextView skills, TextView personality = u"普通") {
    return Concat(name, u"\n", name, u", ", name, u", 男性, 汎用, AAAA, 10\n", skills, u"\n",
                  u"100, 100, 100, 100, 100, 100, ", personality, u"\nＳＰ, 40\n", name, u".bmp, -\n\n");
}

Text PilotDefinitions() {
    // The tests rest on differences between these pilots. 兵士(ザコ) has no skills and gives the plain
    // figures, 技師 adds 修理Lv2 and 補給Lv1, and 名手 differs from 巧者 only by 不得手=術, so comparing the two
    // shows the effect of a weak kind by itself.
    return Concat(
        PilotDefinition(u"技師", u"特殊能力\n修理Lv2, 1\n補給Lv1, 1"), PilotDefinition(u"兵士(ザコ)", u"特殊能力なし"),
        PilotDefinition(u"名手", u"特殊能力\n得意技=術, 1\n不得手=術, 1"),
        PilotDefinition(u"巧者", u"特殊能力\n得意技=術, 1"), PilotDefinition(u"機械兵", u"特殊能力なし", u"機械"),
        PilotDefinition(u"使い魔(ザコ)", u"特殊能力なし"), PilotDefinition(u"精霊", u"特殊能力なし"),
        PilotDefinition(u"霊媒", u"特殊能力\n霊力Lv10, 1"), PilotDefinition(u"見習(ザコ)", u"特殊能力\n術Lv2, 1"),
        PilotDefinition(u"術士(ザコ)", u"特殊能力\n術Lv4, 1\n技Lv2, 1"),
        PilotDefinition(u"半端(ザコ)", u"特殊能力\n術Lv2.5, 1"),
        PilotDefinition(u"大魔導(ザコ)", u"特殊能力\n術Lv10, 1"));
}

// An item that brings an ability of its own, with a single use; as in the unit records, the
// ability follows the ===.
constexpr TextView kItems =
    u"修理キット\n修理キット, しゅうりきっと, 汎用, アイテム\n特殊能力なし\n0, 0, 0, 0, 0\n===\n"
    u"応急修理, 回復Lv1, 1, 1, -, -, 修(アイテム)\n";

// The leading numbers are what a map square stores as its terrain: 0 is plain land and 2 is sea.
constexpr TextView kTerrain = u"0\n平地, plain\n陸, 1, 0, 0\n\n2\n海, sea\n水, 1, 0, 0\n\n";

// Turns any complaint of the loader into a test failure, so a slip in the tables shows at once and
// not as an ability that behaves oddly.
class Quiet : public DataReporter {
public:
    void Warn(const DataProblem& problem) override { ADD_FAILURE() << ToUtf8(problem.message); }
};

void LoadOnce() {
    // A local static is initialised on the first call only, so later tests reuse the definitions.
    // A test that changed one would change it for the tests after it.
    static const bool loaded = [] {
        Quiet quiet;
        Qel::UnitDefList().LoadText(u"ability_units.txt", UnitDefinitions(), quiet);
        Qel::PilotDefList().LoadText(u"ability_pilots.txt", PilotDefinitions(), quiet);
        Qel::TerrainList().LoadText(u"terrain.txt", Text{kTerrain}, quiet);
        Qel::ItemDefList().LoadText(u"ability_items.txt", Text{kItems}, quiet);
        return true;
    }();
    (void)loaded;
}

// Puts the global state back to a fixed start. Any Unit or Pilot reference a test still holds is
// invalid afterwards.
void ResetWorld() {
    Units::Clear();
    Units::ReleaseRetired();
    // Counting from 0 again gives units the same numbers whichever tests ran before.
    Units::IDCount = 0;
    Pilots::Clear();
    Pilots::ReleaseRetired();
    Event::GlobalVariableList.Clear();
    Map::SetMapSize(10, 10);
    // Column 10 becomes the strip of sea; the other nine columns are left as land.
    for (int y = 1; y <= 10; ++y) Map::MapData(10, y).terrain = 2;
    Map::MapFileName = u"test.map";
    Qel::Phase = u"味方";
    Qel::Money = 0;
    // These point at units that have just been removed, so they must not be carried over.
    Commands::SelectedUnit = nullptr;
    Commands::SelectedTarget = nullptr;
}

}  // namespace

// The transcript is cleared after the reset and watched from then on, so Narrated starts with the
// first message of the test itself. A MessageWait of 0 keeps the messages from pausing the run.
AbilityTest::AbilityTest() {
    LoadOnce();
    ResetWorld();
    GUI::MessageWait = 0;
    Transcript::Clear();
    Transcript::Watch(true);
}

AbilityTest::~AbilityTest() {
    // An empty function takes away the face set by FixDice, which would otherwise outlast the
    // test.
    LoadDice({});
    Transcript::Watch(false);
    ResetWorld();
    // This has to come after ResetWorld, which sets the name to test.map.
    Map::MapFileName.clear();
}

Unit& AbilityTest::Unmanned(TextView name, int x, int y, Side side) {
    Unit* unit = Units::Add(name, 0, side);
    // A misspelt name ends the test here with the name in the message, and no null pointer is
    // followed.
    if (!unit) throw RangeError{Concat(u"no unit ", name)};
    unit->StandBy(x, y);
    return *unit;
}

void AbilityTest::Seat(Unit& unit, TextView pilotName, int level) {
    // The pilot takes the side of the unit, so the two cannot disagree about who is friend or foe.
    Pilot* pilot = Pilots::Add(pilotName, level, unit.Party0());
    if (!pilot) throw RangeError{Concat(u"no pilot ", pilotName)};
    pilot->Ride(unit);
    // Overwrites what the definition and the level gave, so the level does not disturb the
    // figures. With Shooting at 100 a spell heals its plain amount, 500 at level 1.
    pilot->Infight = pilot->Shooting = pilot->Hit = pilot->Dodge = pilot->Intuition = pilot->Technique = 100;
    pilot->SetMoraleRaw(100);
}

Unit& AbilityTest::Crewed(TextView name, TextView pilot, int x, int y, Side side, int level) {
    // The unit is on the map before its pilot boards, so a test can rely on both as soon as this
    // returns.
    Unit& unit = Unmanned(name, x, y, side);
    Seat(unit, pilot, level);
    return unit;
}

// An option is a global variable named Option(...), so the next reset removes it along with the
// others.
void AbilityTest::DefineOption(TextView name) { Expression::DefineGlobalVariable(Concat(u"Option(", name, u")")); }

std::vector<Text> AbilityTest::Narrated() {
    std::vector<Text> said;
    for (const Transcript::Entry& entry : Transcript::Entries()) {
        // The transcript holds other channels too; only what was said is kept. The result is a
        // copy, so it has to be fetched again after each further use.
        if (entry.channel == Transcript::Channel::Said) said.push_back(entry.text);
    }
    return said;
}

void AbilityTest::FixDice(int face) {
    // A die cannot show more than its sides: with a face of 10, a die of six gives 6. The face is
    // copied into the function, which stays in place until the fixture is destroyed.
    LoadDice([face](int sides) { return std::min(face, sides); });
}

}  // namespace qel::ability_tests
