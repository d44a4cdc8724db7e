/*
 * Builds the small world in which the defence tests run and tears it down again. The constructor
 * loads the special powers, empties the global lists, starts the transcript and puts scripted dice
 * in place. Units are then made from definition text written on the fly, each with its own unit
 * and pilot entry, placed on the map and manned unless the setup says otherwise. Since the game
 * keeps its state in globals, the same reset runs before and after every test.
 */
#include "defence_fixture.h"

#include "base/dice.h"
#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/special_power.h"
#include "data/unit_data.h"
#include "harness/deploy.h"
#include "map/map_grid.h"
#include "script/expression.h"
#include "script/variables.h"
#include "support/game_state.h"
#include "support/transcript.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/units_roster.h"

namespace qel::defence_tests {
namespace {

// Name, power, min and max range, precision, bullets, EN, morale, adaption, critical, attributes.
constexpr TextView kArmament =
    u"ビーム砲, 2000, 1, 4, +0, -, -, -, AAAA, +0, Ｂ射\n"
    u"ミサイル, 2000, 1, 4, +0, 8, -, -, AAAA, +0, 実射\n"
    u"サーベル, 2000, 1, 1, +0, -, -, -, AAAA, +0, 武\n"
    u"体当たり, 2000, 1, 1, +0, -, -, -, AAAA, +0, 突\n"
    u"組み付き, 2000, 1, 1, +0, -, -, -, AAAA, +0, 接\n"
    u"貫通砲, 2000, 1, 4, +0, -, -, -, AAAA, +0, 無\n"
    u"破砕砲, 2000, 1, 4, +0, -, -, -, AAAA, +0, 破射\n"
    u"持続弾, 2000, 1, 4, +0, 4, -, -, AAAA, +0, 永実\n"
    u"眠り弾, 0, 1, 4, +0, -, -, -, AAAA, +0, 眠\n"
    u"マップ砲, 2000, 1, 4, +0, 2, -, -, AAAA, +0, Ｍ直\n"
    u"封印砲, 2000, 1, 4, +0, -, -, -, AAAA, +0, 封\n"
    u"精神砲, 2000, 1, 4, +0, -, -, -, AAAA, +0, 精\n"
    u"誘導弾, 2000, 1, 4, +0, 8, -, -, AAAA, +0, 実サ\n";

// A blank line parts the entries. What a power does hangs on the word in its third line: 貫通, for
// example, works through 防御能力無効化.
constexpr TextView kSpecialPowers =
    u"特殊防御, とくしゅぼうぎょ\n特殊防御, 10, 自分, ターン, -, -\n特殊防御発動\n説明\n\n"
    u"必中, ひっちゅう\n必中, 10, 自分, ターン, -, -\n絶対命中\n説明\n\n"
    u"直撃, ちょくげき\n直撃, 10, 自分, ターン, -, -\n回避能力無効化\n説明\n\n"
    u"捨て身, すてみ\n捨て身, 10, 自分, ターン, -, -\n無防備\n説明\n\n"
    u"貫通, かんつう\n貫通, 10, 自分, ターン, -, -\n防御能力無効化\n説明\n\n"
    u"盾破り, たてやぶり\n盾破り, 10, 自分, ターン, -, -\nシールド防御無効化\n説明\n";

// The definitions are cut to what the tests need, so remarks about them are dropped. A unit that
// failed to load still shows itself, because adding it then yields null.
class IgnoreWarnings : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

// Units and pilots are first cleared from their lists and then released. Counting IDs from 0 again
// gives each test the same numbers whatever ran before it.
void ResetWorld() {
    Units::Clear();
    Units::ReleaseRetired();
    Units::IDCount = 0;
    Pilots::Clear();
    Pilots::ReleaseRetired();
    Event::GlobalVariableList.Clear();
    Map::SetMapSize(10, 10);
    Qel::Phase = u"味方";
    Commands::SelectedUnit = nullptr;
    // Drops the scripted dice. Their function holds a pointer to the fixture and must not outlive
    // it.
    LoadDice({});
}

}  // namespace

DefenceTest::DefenceTest() {
    IgnoreWarnings warnings;
    Qel::SpecialPowerDefList().LoadText(u"sp.txt", Text{kSpecialPowers}, warnings);
    // Has to come before the dice are loaded below, because the reset takes them out again.
    ResetWorld();
    Transcript::Watch(true);
    Transcript::Clear();
    // Each throw is recorded before its face is chosen, so the list of sides is complete with or
    // without queued faces. An empty queue gives the highest face, which makes a defence fail
    // unless its chance covers the whole die.
    LoadDice([this](int sides) {
        thrown_.push_back(sides);
        if (faces_.empty()) return sides;
        const int face = faces_.front();
        faces_.pop_front();
        return face;
    });
}

DefenceTest::~DefenceTest() { ResetWorld(); }

// Only the default setup in the header makes this an enemy. A test that passes its own setup
// replaces all of it and must name the side again.
Unit& DefenceTest::Attacker(UnitSetup setup) { return Make(setup); }

Unit& DefenceTest::Make(const UnitSetup& setup) {
    // The counter goes into the name, so no two units of a test share a definition. The pilot
    // below uses the same number.
    const Text name = Concat(u"試験機", ++made_);
    const Text features = setup.features.empty() ? Text{u"特殊能力なし"} : Concat(u"特殊能力\n", setup.features);
    // The tests count from these figures: EN starts at 100, so a feature that costs 101 cannot be
    // paid for, and HP is lowered to 1000 wherever a gain is to be seen.
    const Text definition = Concat(name, u"\n", name, u", ", name, u", 汎用, 1, 2\n陸, 3, M, 1000, 100\n", features,
                                   u"\n3000, 100, 1000, 60\nAAAA, ", name, u".bmp\n",
                                   setup.weapons.empty() ? kArmament : setup.weapons, u"\n");
    IgnoreWarnings warnings;
    Qel::UnitDefList().LoadText(u"unit.txt", definition, warnings);
    Unit* unit = Units::Add(name, 0, setup.side);
    if (!unit) throw RangeError{Concat(u"no unit ", name)};
    Place(*unit, setup.x, setup.y);
    // Such a unit is already on the map but has no main pilot, hence no morale or skills to ask
    // for.
    if (setup.unmanned) return *unit;

    const Text pilotName = Concat(u"乗員", made_);
    const Text pilotDefinition =
        Concat(pilotName, u"\n", pilotName, u", じょういん, 男性, 汎用, AAAA, 10\n",
               setup.skills.empty() ? Text{u"特殊能力なし"} : Concat(u"特殊能力\n", setup.skills),
               u"\n100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\np.bmp, -\n");
    Qel::PilotDefList().LoadText(u"pilot.txt", pilotDefinition, warnings);
    Pilot* pilot = Pilots::Add(pilotName, 1, setup.side);
    pilot->Ride(*unit);
    // Fixed at 100 so that a barrier asking for 150 stays down, and a test of afterimages must
    // raise it itself.
    pilot->SetMoraleRaw(100);
    unit->Update();
    return *unit;
}

void DefenceTest::Place(Unit& unit, int x, int y) { MoveOnGround(unit, x, y); }

void DefenceTest::GiveSpecialPower(Unit& unit, TextView power) { unit.MakeSpecialPowerInEffect(Symbol{power}); }

void DefenceTest::DefineOption(TextView name) { Expression::DefineGlobalVariable(Concat(u"Option(", name, u")")); }

std::vector<Text> DefenceTest::Narration() {
    std::vector<Text> lines;
    for (const Transcript::Entry& entry : Transcript::Entries()) {
        // Keeps only what was said without a speaker. Lines with a name attached belong to a
        // character and are left out.
        if (entry.channel == Transcript::Channel::Said && entry.who.empty()) lines.push_back(entry.text);
    }
    return lines;
}

}  // namespace qel::defence_tests
