/*
 * Builds the small world that the Info tests question: definitions parsed from the texts below,
 * and live units, pilots and items on a 20 by 15 map. The definitions are loaded once and shared
 * by the tests, while the live objects, the selection and the ID counters are reset before and
 * after each one. The constructor also installs the script world and the Info query, and the
 * destructor takes them out again.
 */
#include "info_fixture.h"

#include "commands/info/info_frame.h"
#include "data/alias_data.h"
#include "data/data_file.h"
#include "data/item_data.h"
#include "data/non_pilot_data.h"
#include "data/pilot_data_list.h"
#include "data/special_power.h"
#include "data/unit_data.h"
#include "map/map_grid.h"
#include "script/events.h"
#include "script/functions.h"
#include "units/item.h"
#include "units/items_roster.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/script_world.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::commands_tests {
namespace {

// The tests rely on how these units differ: ジム has both バリア and シールド, ボール only シールド. 指揮機 names ミナ,
// so kPilots must go on defining her.
constexpr TextView kUnits =
    u"ジム\nジム, じむ, 汎用, 2, 2\n陸, 3, M, 1000, 100\n特殊能力\nバリアLv2=非表示, シールド\n"
    u"3000, 150, 900, 60\nAABD, gm.bmp\n"
    u"ライフル, 1200, 1, 4, +10, 8, -, -, AAAA, +5, 射BL12\n"
    u"サーベル, 1500, 1, 1, +0, -, 5, 110, AAAA, +10, 武\n"
    u"合体技, 5000, 1, 6, +0, -, -, -, AAAA, +0, 合\n"
    u"===\n"
    u"修理装置, 回復Lv1.5 補給, 1, 3, -, -, 術L1.5\n"
    u"\n"
    u"ボール\nボール, ぼーる, 汎用, (1), 1\n陸, 2, S, 500, 50\n特殊能力\nシールド\n"
    u"1000, 50, 300, 40\nAAAA, ball.bmp\n"
    u"\n"
    u"指揮機\n指揮機, しきき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n追加パイロット=ミナ\n"
    u"2000, 100, 600, 60\nAAAA, command.bmp\n";

// Each skill is followed by the level at which it comes: 底力 is Lv2 from 1 and Lv3 from 10, and 援護
// starts at 20.
constexpr TextView kPilots =
    u"ケイ\nケイ, けい, 男性, 汎用, AABA, 10\n特殊能力\n底力Lv2, 1, 底力Lv3, 10, 援護, 20\n"
    u"120, 130, 140, 150, 160, 170, 強気\nＳＰ, 40, 集中, 1, 鉄壁, 5, 挑発, 30\nkei.bmp, kei.mid\n"
    u"\n"
    u"リン\nリン, りん, 女性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 30, 集中, 1\nrin.bmp, -\n"
    u"\n"
    u"ミナ\nミナ, みな, 女性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 0\nmina.bmp, -\n";

// The non-pilot ケイ shares a pilot's name but has another display name, which shows which list an
// answer came from.
constexpr TextView kNonPilots = u"ケイ\n語り部ケイ, narrator.bmp\nナレーター\n語り手, -.bmp\n";

constexpr TextView kItems =
    u"増加装甲\n増加装甲, 汎用, 強化パーツ\n特殊能力なし\n2000, 10, 100, 5, 1\n"
    u"\n"
    u"剣\n剣, 剣, 片手\n特殊能力\n格闘強化Lv1\n0, 0, 0, 0, 0\n剣撃, 900, 1, 1, +0, 4, -, -, AAAA, +0, 武\n";

// These are the three powers that ケイ learns, so the names must match those in kPilots.
constexpr TextView kPowers =
    u"集中, しゅうちゅう\n集中, 15, 自分, ターン, -, -\n回避率増加Lv30 命中率増加Lv30\n説明\n\n"
    u"鉄壁, てっぺき\n鉄壁, 20, 自分, 敵ターン, -, -\nダメージ低下Lv0.5\n説明\n\n"
    u"挑発, ちょうはつ\n挑発, 10, 敵, ターン, -, -\n挑発\n説明\n";

// 盾 has an entry whose data, 盾壁, begins with the alias's name without being equal to it.
constexpr TextView kAliases = u"守り\nシールド\nバリア=守り\n\n防壁\nシールド\nバリア\n\n盾\nシールド\nバリア=盾壁\n";

class Quiet : public DataReporter {
public:
    // Warnings are dropped, so a mistake in the texts above shows only as a failed lookup or a
    // wrong answer.
    void Warn(const DataProblem&) override {}
};

// The static's initialiser runs on the first call only, so later tests do not load the same texts
// into the shared lists again.
void LoadDefinitionsOnce() {
    static const bool loaded = [] {
        Quiet quiet;
        Qel::AliasList().LoadText(u"alias.txt", Text{kAliases}, quiet);
        Qel::SpecialPowerDefList().LoadText(u"sp.txt", Text{kPowers}, quiet);
        Qel::UnitDefList().LoadText(u"unit.txt", Text{kUnits}, quiet);
        Qel::PilotDefList().LoadText(u"pilot.txt", Text{kPilots}, quiet);
        Qel::NonPilotDefList().LoadText(u"non_pilot.txt", Text{kNonPilots}, quiet);
        Qel::ItemDefList().LoadText(u"item.txt", Text{kItems}, quiet);
        return true;
    }();
    (void)loaded;
}

// Zeroed counters keep a test's IDs independent of the tests run before it. The selection is
// emptied too, since it would otherwise point at units that are gone.
void ResetWorld() {
    Units::Clear();
    Units::ReleaseRetired();
    Units::IDCount = 0;
    Pilots::Clear();
    Pilots::ReleaseRetired();
    Items::Clear();
    Items::ReleaseRetired();
    Items::IDCount = 0;
    Event::SelectedUnitForEvent = nullptr;
    Commands::SelectedPartners = {nullptr};
    Map::SetMapSize(20, 15);
}

}  // namespace

InfoWorldTest::InfoWorldTest() {
    LoadDefinitionsOnce();
    ResetWorld();
    InstallUnitScriptWorld();
    Commands::InstallInfoQuery();
}

// The ports are global, so they are set back to null lest a later test in the same process reach
// this world.
InfoWorldTest::~InfoWorldTest() {
    ResetWorld();
    Script::SetWorldPort(nullptr);
    Script::SetInfoQuery(nullptr);
}

// Pilots board in the order given, all at the same level. An undefined unit name throws, which
// ends the test with the name in the message.
Unit& InfoWorldTest::Crewed(TextView name, std::vector<TextView> pilots, int level) {
    Unit* unit = Units::Add(name, 0, Side::Ally);
    if (!unit) throw RangeError{Concat(u"no unit ", name)};
    for (const TextView pilot : pilots) Walker(pilot, level).Ride(*unit);
    return *unit;
}

Pilot& InfoWorldTest::Walker(TextView name, int level) {
    Pilot* pilot = Pilots::Add(name, level, Side::Ally);
    if (!pilot) throw RangeError{Concat(u"no pilot ", name)};
    return *pilot;
}

Item& InfoWorldTest::NewItem(TextView name) {
    Item* item = Items::Add(name);
    if (!item) throw RangeError{Concat(u"no item ", name)};
    return *item;
}

Text InfoWorldTest::Info(const std::vector<Text>& arguments) { return Commands::AnswerInfo(arguments); }

}  // namespace qel::commands_tests
