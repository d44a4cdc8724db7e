/*
 * Builds the world in which the effects of hits are tested, from definition tables written as text
 * and read by the game's own loaders. The tables are loaded once for the whole run, while rosters,
 * map, configuration and script variables are reset before and after each test. The constructor
 * also installs a dice function that takes its values from the queue filled by FixDice() and logs
 * each roll for Rolls(). The order of its steps matters: units can be made only after the tables
 * are loaded, and the effect rate must be set after the reset, which clears the configuration.
 */
#include "hit_effects_fixture.h"

#include "base/dice.h"
#include "data/battle_config.h"
#include "data/data_file.h"
#include "data/item_data.h"
#include "data/pilot_data_list.h"
#include "data/special_power.h"
#include "data/terrain.h"
#include "data/unit_data.h"
#include "harness/answers.h"
#include "harness/deploy.h"
#include "map/map_grid.h"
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

namespace qel::hit_effects_tests {
namespace {

// Name, power, min and max range, precision, bullets, EN, morale, adaption, critical, attributes;
// in the order of the Weapon enumeration.
constexpr TextView kAttackerWeapons =
    u"通常弾, 1000, 1, 4, +0, -, -, -, AAAA, +0, 射\n"
    u"捕縛弾, 1000, 1, 4, +0, -, -, -, AAAA, +0, 縛L3\n"
    u"万能弾, 1000, 1, 4, +0, -, -, -, AAAA, +0, 縛Ｓ劣石凍痺眠乱撹恐盲毒不止黙踊狂ゾ害\n"
    u"停止弾, 1000, 1, 4, +0, -, -, -, AAAA, +0, 止\n"
    u"弱体弾, 1000, 1, 4, +0, -, -, -, AAAA, +0, 低攻低防低運低移\n"
    u"減衰弾, 1000, 1, 4, +0, -, -, -, AAAA, +0, 衰L2滅L2\n"
    u"空減衰弾, 1000, 1, 4, +0, -, -, -, AAAA, +0, 衰L4\n"
    u"宣告弾, 1000, 1, 4, +0, -, -, -, AAAA, +0, 告L0\n"
    u"即死弾, 1000, 1, 4, +0, -, -, -, AAAA, +0, 即\n"
    u"魅了弾, 1000, 1, 4, +0, -, -, -, AAAA, +0, 魅\n"
    u"憑依弾, 1000, 1, 4, +0, -, -, -, AAAA, +0, 憑\n"
    u"属性弾, 1000, 1, 4, +0, -, -, -, AAAA, +0, 弱火L2効冷剋オ\n"
    u"強奪弾, 1000, 1, 4, +0, -, -, -, AAAA, +0, 盗\n"
    u"スリ, 0, 1, 4, +0, -, -, -, AAAA, +0, 盗\n"
    u"学習弾, 1000, 1, 4, +0, -, -, -, AAAA, +0, 習\n"
    u"吹飛弾, 1000, 1, 4, +0, -, -, -, AAAA, +0, 吹L2\n"
    u"押出弾, 1000, 1, 4, +0, -, -, -, AAAA, +0, 吹\n"
    u"引寄弾, 1000, 1, 4, +0, -, -, -, AAAA, +0, 引\n"
    u"転移弾, 1000, 1, 4, +0, -, -, -, AAAA, +0, 転L3\n"
    u"写し身, 1000, 1, 4, +0, -, -, -, AAAA, +0, 写\n"
    u"変化弾, 1000, 1, 4, +0, -, -, -, AAAA, +0, 化L3\n"
    u"中和弾, 1000, 1, 4, +0, -, -, -, AAAA, +0, 中\n"
    u"解除弾, 1000, 1, 4, +0, -, -, -, AAAA, +0, 除\n"
    u"吸収弾, 1000, 1, 4, +0, -, -, -, AAAA, +0, 脱ＤL2\n"
    u"大吹飛弾, 1000, 1, 4, +0, -, -, -, AAAA, +0, 吹L3\n"
    u"封印弾, 1000, 1, 4, +0, -, -, -, AAAA, +0, 剋サ剋霊剋水\n"
    u"斬撃, 1000, 1, 1, +0, -, -, -, AAAA, +0, 武\n"
    u"突進, 1000, 1, 4, +0, -, -, -, AAAA, +0, Ｍ移吹L1\n"
    u"投網, 1000, 1, 4, +0, -, -, -, AAAA, +0, Ｍ投L1引\n"
    u"掌底, 1000, 1, 4, +0, -, -, -, AAAA, +0, ＫL1\n";

// Shared by every unit except the attacker, so that the counter and follow-up features below find
// the weapons they name. 反撃砲 reaches one square only, 追撃砲 up to four, which lets a test choose by
// distance which of them can answer.
constexpr TextView kTargetWeapons =
    u"反撃砲, 1000, 1, 1, +0, -, -, -, AAAA, +0, 射\n"
    u"追撃砲, 1000, 1, 4, +0, -, -, -, AAAA, +0, 射\n";

// One entry in the unit file's format, with the name also serving for the other name fields and
// the bitmap. Every unit gets 3000 HP, the figure from which the tests reckon damage. The weapons
// already end in a line break, so the last one here makes the blank line that closes the entry.
Text Definition(TextView name, TextView size, TextView features, TextView weapons, int value = 1000) {
    return Concat(name, u"\n", name, u", ", name, u", 汎用, 1, 2\n陸, 3, ", size, u", ", value, u", 100\n", features,
                  u"\n3000, 200, 1000, 60\nAAAA, ", name, u".bmp\n", weapons, u"\n");
}

Text UnitDefinitions() {
    const auto plain = [](TextView name, TextView size = u"M") {
        return Definition(name, size, u"特殊能力なし", kTargetWeapons);
    };
    const auto with = [](TextView name, TextView features) {
        return Definition(name, u"M", Concat(u"特殊能力\n", features), kTargetWeapons);
    };
    // Many of these units are made to be compared: 全自動反撃機 and 手動反撃機, for example, differ only in
    // the last word of their feature. Changing a field in one entry may therefore take the point
    // out of a test that uses its counterpart.
    return Concat(
        Definition(u"攻撃機", u"M", u"特殊能力なし", kAttackerWeapons), plain(u"標的機"), plain(u"小型機", u"SS"),
        plain(u"大型機", u"LL"), plain(u"巨大機", u"XL"), with(u"障壁機", u"バリアLv2=光の壁 全 10 0"),
        with(u"無効障壁機", u"バリアLv2=光の壁 全 10 0 バリア無効化無効, 広域フィールド=守りの場 全 10 0"),
        with(u"免疫機", u"特殊効果無効化=全"), with(u"即死免疫機", u"特殊効果無効化=即, 弱点=即"),
        with(u"盗まれ機", u"アイテム所有=回復薬, レアアイテム所有=秘宝"), with(u"幻盗まれ機", u"アイテム所有=幻の品"),
        with(u"師範機", u"ラーニング可能技=見切り 見切り術"), with(u"地形機", u"地形ユニット"),
        with(u"反撃機", u"自動反撃Lv2=迎撃 反撃砲 全 100 10 0"),
        with(u"全自動反撃機", u"自動反撃=迎撃 反撃砲 全 100 0 0 完全自動"),
        with(u"手動反撃機", u"自動反撃=迎撃 反撃砲 全 100 0 0 手動"),
        with(u"二重反撃機", u"自動反撃=迎撃 反撃砲 全 100 0 0, 自動反撃=返し 反撃砲 全 100 0 0"),
        with(u"近接無効反撃機", u"自動反撃=迎撃 反撃砲 全 100 0 0 近接無効"),
        with(u"霊力反撃機", u"自動反撃Lv2=迎撃 反撃砲 全 100 0 0 霊力*100"),
        with(u"能力必要反撃機", u"自動反撃Lv2=迎撃 反撃砲 全 100 0 0 霊力*100 能力必要"),
        with(u"相殺反撃機", u"自動反撃=迎撃 追撃砲 全 100 0 0 相殺"),
        with(u"中和反撃機", u"自動反撃Lv2=迎撃 追撃砲 全 100 0 0 中和"),
        with(u"気力反撃機", u"自動反撃=迎撃 反撃砲 全 100 0 120"),
        with(u"射撃反撃機", u"自動反撃=迎撃 反撃砲 武 100 0 0"), with(u"追撃機", u"追加攻撃=追撃 追撃砲 全 100 20 0"),
        with(u"名指し追撃機", u"追加攻撃=追撃 追撃砲 @反撃砲 100 0 0"),
        with(u"射撃追撃機", u"追加攻撃=追撃 追撃砲 射 100 0 0"),
        with(u"連鎖不可追撃機", u"追加攻撃=追撃 追撃砲 全 100 0 0 連鎖不可"),
        with(u"命中時追撃機", u"追加攻撃=追撃 追撃砲 全 100 0 0 命中時限定"),
        with(u"分離機", u"パーツ分離=パーツ分離 コア機"), plain(u"コア機"), with(u"不安定機", u"不安定"),
        Definition(u"無価値機", u"M", u"特殊能力なし", kTargetWeapons, 0));
}

// All three have the same six statistics. 機械兵 differs from 一般兵 in its last field, 機械, and 超能力者 in
// its skills, so an effect that treats them differently does so for that reason.
constexpr TextView kPilots =
    u"一般兵(ザコ)\n一般兵, いっぱんへい, 男性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\nkei.bmp, -\n"
    u"\n"
    u"機械兵(ザコ)\n機械兵, きかいへい, 男性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 機械\n"
    u"ＳＰ, 40\nrobot.bmp, -\n"
    u"\n"
    u"超能力者(ザコ)\n超能力者, ちょうのうりょくしゃ, 女性, 汎用, AAAA, 10\n特殊能力\nオーラ, 1, 超感覚, 1\n"
    u"100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\nesp.bmp, -\n";

// 復活 and 再起 have the same effect but different durations, 破壊 and ターン: the first is used up by
// destruction, the second also when the turn's powers end.
constexpr TextView kSpecialPowers =
    u"必殺, ひっさつ\n必殺, 10, 自分, ターン, -, -\n特殊効果発動\n説明\n\n"
    u"復活, ふっかつ\n復活, 10, 自分, 破壊, -, -\n復活\n説明\n\n"
    u"再起, さいき\n再起, 10, 自分, ターン, -, -\n復活\n説明\n\n"
    u"手加減, てかげん\n手加減, 10, 自分, ターン, -, -\nてかげん\n説明\n";

// 幻の品, which 幻盗まれ機 claims to own, has no entry here, so that unit names an item that does not
// exist.
constexpr TextView kItems =
    u"回復薬\n回復薬, 道具, 体\n特殊能力なし\n0, 0, 0, 0, 0\n\n"
    u"秘宝\n秘宝, 道具, 体\n特殊能力なし\n0, 0, 0, 0, 0\n";

// The numbers must agree with kPlainLand to kSpikes in the header, which SetTerrain() writes into
// the map.
constexpr TextView kTerrain =
    u"0\n平地, plain\n陸, 1, 0, 0\n\n"
    u"1\n壁, wall\n陸, -, 0, 0\n\n"
    u"2\n砂地, sand\n陸, 1, 0, 0\n摩擦Lv1\n\n"
    u"3\n泥地, mud\n陸, 1, 0, 0\n摩擦Lv2\n\n"
    u"4\n岩場, rocks\n陸, 1, 0, 0\n衝突\n\n";

// Drops the loaders' warnings, so that the terse definitions above do not fill the test output.
class Quiet : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

// The static's initialiser runs on the first call only. The definitions then stay for every later
// test, as ResetWorld() does not touch them, so a test must not leave them changed.
void LoadDefinitionsOnce() {
    static const bool loaded = [] {
        Quiet quiet;
        Qel::UnitDefList().LoadText(u"unit.txt", UnitDefinitions(), quiet);
        Qel::PilotDefList().LoadText(u"pilot.txt", Text{kPilots}, quiet);
        Qel::SpecialPowerDefList().LoadText(u"sp.txt", Text{kSpecialPowers}, quiet);
        Qel::ItemDefList().LoadText(u"item.txt", Text{kItems}, quiet);
        Qel::TerrainList().LoadText(u"terrain.txt", Text{kTerrain}, quiet);
        return true;
    }();
    (void)loaded;
}

void ResetWorld() {
    Units::Clear();
    Units::ReleaseRetired();
    // Numbering starts afresh, so a unit's ID does not depend on the tests that ran before.
    Units::IDCount = 0;
    Pilots::Clear();
    Pilots::ReleaseRetired();
    Items::Clear();
    Event::GlobalVariableList.Clear();
    // Takes the effect rate with it, which is why the constructor sets the rate after this reset.
    Qel::BattleConfigList().Clear();
    Map::SetMapSize(10, 10);
    Map::MapFileName = u"test.map";
    Qel::Phase = u"味方";
    Qel::Money = 0;
    Qel::IsScenarioFinished = false;
    Commands::SelectedUnit = nullptr;
    Commands::SelectedTarget = nullptr;
}

}  // namespace

HitEffectsTest::HitEffectsTest() {
    StartOffscreen();
    LoadDefinitionsOnce();
    ResetWorld();
    SetEffectRate(0);
    GUI::MessageWait = 0;
    Transcript::Watch(true);
    // The function captures this fixture, so it must not outlive it; the destructor takes it out
    // again.
    LoadDice([this](int sides) {
        int value = otherwise_;
        if (!next_.empty()) {
            value = next_.front();
            next_.pop_front();
        }
        // Fits the planned value to the die asked for: a 100 meant for a percentage shows 2 on a
        // die of two. The log below keeps the fitted value.
        value = std::clamp(value, 1, sides);
        rolls_.push_back({sides, value});
        return value;
    });
}

HitEffectsTest::~HitEffectsTest() {
    // Comes first, so that nothing in the clean-up can roll through a function whose fixture is
    // going away.
    LoadDice({});
    Transcript::Clear();
    Transcript::Watch(false);
    ResetWorld();
}

Unit& HitEffectsTest::Make(TextView name, int x, int y, Side side, TextView pilotName) {
    Unit* unit = Units::Add(name, 0, side);
    // A misspelt name fails here with the name in the message instead of as a null pointer later.
    if (!unit) throw RangeError{Concat(u"no unit ", name)};
    Pilot* pilot = Pilots::Add(pilotName, 1, side);
    pilot->Ride(*unit);
    // Set after boarding, over whatever the definition and level gave, so that the expected
    // numbers rest on plain 100s.
    pilot->Infight = pilot->Shooting = pilot->Hit = pilot->Dodge = pilot->Intuition = pilot->Technique = 100;
    pilot->SetMoraleRaw(100);
    pilot->MoraleMod = 0;
    Place(*unit, x, y);
    return *unit;
}

void HitEffectsTest::Place(Unit& unit, int x, int y) { MoveOnGround(unit, x, y); }

void HitEffectsTest::SetTerrain(int x, int y, int terrain) { Map::MapData(x, y).terrain = terrain; }

void HitEffectsTest::SetEffectRate(int rate) {
    Quiet quiet;
    // Replaces the whole configuration, so a later call overrides an earlier one and drops any
    // other formula a test has loaded.
    Qel::BattleConfigList().Clear();
    const Text formulas = Concat(u"最終特殊効果発生率\n", rate, u"\n最終クリティカル発生率\n", rate, u"\n");
    Qel::BattleConfigList().LoadText(u"battle.txt", formulas, quiet);
}

void HitEffectsTest::FixDice(std::vector<int> values, int otherwise) {
    // Replaces values not yet used, and the log is emptied as well: Rolls() counts from the latest
    // call.
    next_.assign(values.begin(), values.end());
    otherwise_ = otherwise;
    rolls_.clear();
}

std::vector<Text> HitEffectsTest::Said() {
    std::vector<Text> said;
    // The transcript holds other channels too; only what was said is kept, in the order it
    // appeared.
    for (const Transcript::Entry& entry : Transcript::Entries()) {
        if (entry.channel == Transcript::Channel::Said) said.push_back(entry.text);
    }
    return said;
}

}  // namespace qel::hit_effects_tests
