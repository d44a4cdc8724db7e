/*
 * Builds the small world in which the map attack tests run and reads back what an attack leaves in
 * it. The definitions are written as data-file text and loaded once per process, while the
 * rosters, map, money and selections are reset before and after each test. Tests then place manned
 * units through Make, run an attack, and look at the units, at the area mask through AreaSquares
 * or at the messages through Said. The names and the order of the weapons in the texts are part of
 * the contract, since tests pick weapons by number.
 */
#include "map_attack_fixture.h"

#include "base/dice.h"
#include "data/data_file.h"
#include "data/item_data.h"
#include "data/pilot_data_list.h"
#include "data/special_power.h"
#include "data/terrain.h"
#include "data/unit_data.h"
#include "map/map_grid.h"
#include "script/expression.h"
#include "script/variables.h"
#include "shell/message_window.h"
#include "support/game_state.h"
#include "support/settings.h"
#include "support/transcript.h"
#include "units/items_roster.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/units_roster.h"

namespace qel::map_attack_tests {
namespace {

// Name, power, min and max range, precision, bullets, EN, morale, adaption, critical, attributes;
// in the order of the Weapon enumeration.
constexpr TextView kGunnerWeapons =
    u"直線砲, 2000, 1, 3, +0, -, -, -, AAAA, +0, Ｍ直\n"
    u"拡散砲, 2000, 1, 3, +0, -, -, -, AAAA, +0, Ｍ拡\n"
    u"扇砲, 2000, 1, 3, +0, -, -, -, AAAA, +0, Ｍ扇L2\n"
    u"投擲弾, 2000, 1, 4, +0, -, -, -, AAAA, +0, Ｍ投L2\n"
    u"全周砲, 2000, 1, 2, +0, -, -, -, AAAA, +0, Ｍ全\n"
    u"識別砲, 2000, 1, 2, +0, -, -, -, AAAA, +0, Ｍ全識\n"
    u"連携砲, 2000, 1, 2, +0, -, 10, -, AAAA, +0, Ｍ全合失L5\n"
    u"線砲, 2000, 1, 4, +0, -, -, -, AAAA, +0, Ｍ線\n";

// Name, effects, range, uses, EN, morale, attributes; in the order of the Ability enumeration.
constexpr TextView kHealerAbilities =
    u"全域修理, 回復Lv1, 2, -, -, -, Ｍ全\n"
    u"周囲修理, 回復Lv1, 2, -, -, -, Ｍ全援\n"
    u"難域修理, 回復Lv1, 2, -, -, -, Ｍ全難L10\n";

// Fills one unit entry, with 3000 HP and 100 EN for each unit and only the value differing. The
// features must bring their own heading and no closing line break, as it is added here. The weapon
// lines end with their own break, so the last one added leaves the blank line that parts this
// entry from the next.
Text Definition(TextView name, int value, TextView features, TextView weapons) {
    return Concat(name, u"\n", name, u", ", name, u", 汎用, 1, 2\n陸, 3, M, ", value, u", 100\n", features,
                  u"\n3000, 100, 500, 60\nAAAA, ", name, u".bmp\n", weapons, u"\n");
}

Text UnitDefinitions() {
    constexpr TextView plain = u"射撃砲, 1000, 1, 1, +0, -, -, -, AAAA, +0, 射\n";
    // A weapon's number is its place in these lines: 失変連携砲 stands second in 失変砲機 and is fired as
    // 2, so a line put before it would make the test use another weapon. Names inside the feature
    // lines have to match a weapon or a unit defined here.
    return Concat(
        Definition(u"広域機", 1000, u"特殊能力\n合体技=連携砲 僚機", kGunnerWeapons),
        Definition(u"的機", 1000, u"特殊能力なし", plain), Definition(u"高価機", 3001, u"特殊能力なし", plain),
        Definition(u"変形砲機", 1000, u"特殊能力\n変形=変形 変形後機",
                   u"全周砲, 2000, 1, 2, +0, -, -, -, AAAA, +0, Ｍ全\n"),
        Definition(u"変形後機", 1000, u"特殊能力なし", plain),
        Definition(u"修理機", 1000, u"特殊能力なし", Concat(plain, u"===\n", kHealerAbilities)),
        Definition(u"僚機", 1000, u"特殊能力なし", u"連携砲, 2000, 1, 2, +0, 2, -, -, AAAA, +0, Ｍ全合\n"),
        Definition(u"捨身僚機", 1000, u"特殊能力なし", u"連携砲, 2000, 1, 2, +0, -, -, -, AAAA, +0, Ｍ全合自\n"),
        // Weapons that cost HP and change the form of whoever is left standing.
        Definition(u"失変僚機", 1000, u"特殊能力\n変形技=連携砲 変形後機",
                   u"連携砲, 2000, 1, 2, +0, -, -, -, AAAA, +0, Ｍ全合失L5変\n"),
        Definition(u"復帰僚機", 1000, u"特殊能力\nノーマルモード=変形後機", plain),
        Definition(u"失変砲機", 1000, u"特殊能力\n変形技=失変砲 変形後機",
                   u"失変砲, 2000, 1, 2, +0, -, -, -, AAAA, +0, Ｍ全失L5変\n"
                   u"失変連携砲, 2000, 1, 2, +0, -, -, -, AAAA, +0, Ｍ全合失L5変\n"),
        // A form whose map weapon comes after more weapons than the form before it has.
        // Forms for 早変手's own map weapon, which the second form lists after one of its own.
        Definition(u"早変砲機", 1000, u"特殊能力\n変形=変形 早変後機", u""),
        Definition(u"早変後機", 1000, u"特殊能力なし", plain));
}

// Blank lines part the entries, and Make finds a pilot by the name with (ザコ). The number after a
// skill or power is the level from which it holds: 援護Lv2 with 11 is still out of reach at the
// level 10 that Make gives.
constexpr TextView kPilots =
    u"砲手(ザコ)\n砲手, ほうしゅ, 男性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\ngunner.bmp, -\n"
    u"\n"
    u"早変手(ザコ)\n早変手, はやがわりしゅ, 男性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\nchanger.bmp, -\n===\n===\n早変砲, 2000, 1, 2, +0, -, -, -, AAAA, +0, Ｍ全\n"
    u"\n"
    u"商人(ザコ)\n商人, しょうにん, 男性, 汎用, AAAA, 10\n特殊能力\n資金獲得, 1\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\nmerchant.bmp, -\n"
    u"\n"
    // A pilot about to reach level 11, where a skill grows, another is learned and a power is gained.
    u"新人(ザコ)\n新人, しんじん, 男性, 汎用, AAAA, 10\n特殊能力\n援護Lv1, 1\n援護Lv2, 11\n底力, 11\n"
    u"100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40, 照準, 1, 閃光, 11\nrookie.bmp, -\n";

// The first two are the powers that 新人 lists; the third is cast on a target to let a guard stand
// in for it.
constexpr TextView kSpecialPowers =
    u"照準, しょうじゅん\n照準, 10, 自分, 攻撃, -, -\nてかげん\n説明\n\n"
    u"閃光, せんこう\n閃光, 10, 自分, 攻撃, -, -\nてかげん\n説明\n\n"
    u"庇い立て, かばいだて\n庇い立て, 10, 味方, みがわり, -, -\nみがわり\n説明\n";

// A box whose one shot costs a tenth of the HP of the unit that fires it.
constexpr TextView kItems =
    u"散弾箱\n散弾箱, 汎用, 強化パーツ\n特殊能力なし\n0, 0, 0, 0, 0\n"
    u"散弾, 2000, 1, 2, +0, 1, -, -, AAAA, +0, Ｍ全失L1(アイテム)\n";

constexpr TextView kTerrain = u"0\n平地, plain\n陸, 1, 0, 0\n\n";

// Turns a warning from the loaders into a test failure with its message, so a malformed definition
// shows up where it is loaded and not as an odd result later. The failure is not fatal, and
// loading goes on.
class Quiet : public DataReporter {
public:
    void Warn(const DataProblem& problem) override { ADD_FAILURE() << ToUtf8(problem.message); }
};

// The static initialiser runs on the first call only. Later tests count on the definitions still
// being in the lists, which ResetWorld leaves alone, and a problem in the texts is reported by the
// first test of the process.
void LoadOnce() {
    static const bool loaded = [] {
        Quiet quiet;
        Qel::UnitDefList().LoadText(u"map_attack_units.txt", UnitDefinitions(), quiet);
        Qel::SpecialPowerDefList().LoadText(u"map_attack_powers.txt", Text{kSpecialPowers}, quiet);
        Qel::PilotDefList().LoadText(u"map_attack_pilots.txt", Text{kPilots}, quiet);
        Qel::TerrainList().LoadText(u"terrain.txt", Text{kTerrain}, quiet);
        Qel::ItemDefList().LoadText(u"map_attack_items.txt", Text{kItems}, quiet);
        return true;
    }();
    (void)loaded;
}

void ResetWorld() {
    // Drops the dice function that the constructor installs; whoever wants fixed dice has to load
    // them after this call.
    LoadDice({});
    Units::Clear();
    Units::ReleaseRetired();
    // Numbering starts afresh, so the IDs in a test do not depend on the tests run before it.
    Units::IDCount = 0;
    Pilots::Clear();
    Pilots::ReleaseRetired();
    Items::Clear();
    Items::ReleaseRetired();
    Event::GlobalVariableList.Clear();
    Map::SetMapSize(10, 10);
    Map::MapFileName = u"test.map";
    Qel::Phase = u"味方";
    Qel::Money = 0;
    Qel::IsScenarioFinished = false;
    Qel::IsCanceled = false;
    // These point at units of the rosters just emptied and would otherwise carry over into the
    // next test.
    Commands::SelectedUnit = Commands::SelectedTarget = nullptr;
    Commands::SupportGuardUnit = Commands::SupportGuardUnit2 = nullptr;
    Commands::UseSupportGuard = false;
    Commands::AttackUnit = nullptr;
    Transcript::Clear();
}

}  // namespace

// The dice come last because ResetWorld replaces them. With them a throw of 100 sides gives 1 and
// any other gives its highest face, 6 for a six-sided one, which makes damage repeatable.
MapAttackTest::MapAttackTest() {
    LoadOnce();
    ResetWorld();
    GUI::MessageWait = 0;
    Qel::BattleAnimation = false;
    Transcript::Watch(true);
    // Every hit lands; no chance of anything else reaches the lowest face.
    LoadDice([](int sides) { return sides == 100 ? 1 : sides; });
}

MapAttackTest::~MapAttackTest() {
    GUI::CloseMessageForm();
    Transcript::Watch(false);
    ResetWorld();
    // Has to follow ResetWorld, which sets the name to test.map.
    Map::MapFileName.clear();
}

// Expects a square within 1 to 10 that is still free, since the grid entry is overwritten. An
// unknown unit name throws, as a returned reference could not report it.
Unit& MapAttackTest::Make(TextView name, int x, int y, Side side, TextView pilotName) {
    Unit* unit = Units::Add(name, 0, side);
    if (!unit) throw RangeError{Concat(u"no unit ", name)};
    Pilot* pilot = Pilots::Add(pilotName, 10, side);
    pilot->Ride(*unit);
    // Written after the pilot is created at level 10, so the figures from its definition do not
    // enter into the damage the tests compare.
    pilot->Infight = pilot->Shooting = pilot->Hit = pilot->Dodge = pilot->Intuition = pilot->Technique = 100;
    pilot->SetMoraleRaw(100);
    pilot->MoraleMod = 0;
    // The position is kept both in the unit and in the grid, and the two must agree; a test that
    // moves a unit has to change both.
    unit->X = x;
    unit->Y = y;
    unit->Area = Area::Ground;
    unit->Status = UnitStatus::Deployed;
    Map::UnitGrid(x, y) = unit;
    return *unit;
}

// The option is an ordinary global variable, named Option(name), and lasts until ResetWorld clears
// the list at the end of the test.
void MapAttackTest::DefineOption(TextView name) { Expression::DefineGlobalVariable(Concat(u"Option(", name, u")")); }

// Reads the mask left by the last area laid. Columns form the outer loop, so the result is sorted
// by x and then y and can be compared with a literal list.
std::vector<std::pair<int, int>> MapAttackTest::AreaSquares() {
    std::vector<std::pair<int, int>> squares;
    for (int x = 1; x <= Map::MapWidth; ++x) {
        for (int y = 1; y <= Map::MapHeight; ++y) {
            if (Map::MaskData(x, y) == Map::kInArea) squares.emplace_back(x, y);
        }
    }
    return squares;
}

// Returns the lines of the whole test so far, in order, not just those of the last attack.
std::vector<Text> MapAttackTest::Said() {
    std::vector<Text> said;
    for (const Transcript::Entry& entry : Transcript::Entries()) {
        if (entry.channel == Transcript::Channel::Said) said.push_back(entry.text);
    }
    return said;
}

}  // namespace qel::map_attack_tests
