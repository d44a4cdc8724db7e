/*
 * Sets up a fresh battlefield around each test and scripts the dice, so that the outcome of an
 * attack can be predicted to the number. The definitions of units, pilots, special powers and
 * items are text, parsed once and then kept, while rosters, map, selection, global variables and
 * transcript are shared state that ResetWorld wipes before and after a test. A test creates units
 * with Make, queues dice with Rolls, attacks, and then reads the units or the narration. Rolls has
 * to precede the attack it is meant for, because a new call replaces the whole queue.
 */
#include "exchange_fixture.h"

#include <algorithm>

#include "base/dice.h"
#include "data/data_file.h"
#include "data/item_data.h"
#include "data/pilot_data_list.h"
#include "data/special_power.h"
#include "data/unit_data.h"
#include "harness/deploy.h"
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

namespace qel::exchange_tests {
namespace {

// Name, power, min and max range, precision, bullets, EN, morale, adaption, critical, attributes.
constexpr TextView kArmament =
    u"ライフル, 2000, 1, 4, +0, -, -, -, AAAA, +0, 射\n"
    u"三連砲, 2000, 1, 4, +0, -, -, -, AAAA, +0, 射連L3\n"
    u"かすり砲, 2000, 1, 4, +0, -, -, -, AAAA, +0, 射連L0.4\n"
    u"捨身砲, 2000, 1, 4, +0, -, -, -, AAAA, +0, 射自\n"
    u"ミサイル, 2000, 1, 4, +0, -, -, -, AAAA, +0, 実\n"
    u"メガビーム, 2000, 1, 4, +0, -, -, -, AAAA, +0, Ｂ\n"
    u"ビーム砲, 2000, 1, 4, +0, -, -, -, AAAA, +0, Ｂ\n"
    u"突撃, 2000, 1, 1, +0, -, -, -, AAAA, +0, 突\n"
    u"火炎の杖, 2000, 1, 4, +0, -, -, -, AAAA, +0, 術\n"
    u"サーベル, 2000, 1, 1, +0, -, -, -, AAAA, +0, 武\n"
    u"必殺砲, 2000, 1, 4, +0, -, -, -, AAAA, +0, 射殺\n"
    u"吸血砲, 2000, 1, 4, +0, -, -, -, AAAA, +0, 射吸\n"
    u"マップ砲, 2000, 1, 4, +0, -, -, -, AAAA, +0, Ｍ直\n"
    u"吹飛砲, 2000, 1, 4, +0, -, -, -, AAAA, +0, 射吹L1\n"
    u"痛撃砲, 2000, 1, 4, +0, -, -, -, AAAA, +0, 射痛L1\n"
    u"減衰砲, 2000, 1, 4, +0, -, -, -, AAAA, +0, 射減\n"
    u"吸精砲, 2000, 1, 4, +0, -, -, -, AAAA, +0, 射奪\n"
    u"浄化砲, 2000, 1, 4, +0, -, -, -, AAAA, +0, 射浄\n"
    u"破砕砲, 2000, 1, 4, +0, -, -, -, AAAA, +0, 射破\n";

// The position of a weapon in kArmament is its number in the Weapon enum, from ライフル as 1 to 破砕砲 as
// 19, so a new common weapon must be added to both at the same place. The final newline that
// unit() writes makes the blank line that ends a record. DropRight takes it off the 合体機, so that
// 合体砲 still belongs to that unit's list and becomes number 20, Combined.
Text UnitDefinitions() {
    const auto unit = [](TextView name, TextView features, TextView numbers) {
        return Concat(name, u"\n", name, u", ", name, u", 汎用, 1, 2\n陸, 3, M, 1000, 100\n", features, u"\n", numbers,
                      u"\nAAAA, ", name, u".bmp\n", kArmament, u"\n");
    };
    // HP, EN, armour, mobility: armour 500 takes 600 of 2400 on open ground of rank A.
    return Concat(unit(u"標準機", u"特殊能力なし", u"5000, 100, 500, 60"),
                  unit(u"大型機", u"特殊能力なし", u"8000, 100, 500, 60"),
                  unit(u"分離機", u"特殊能力\nパーツ分離=分離 コア機", u"5000, 100, 500, 60"),
                  unit(u"コア機", u"特殊能力なし", u"2000, 100, 500, 60"),
                  unit(u"半分離機", u"特殊能力\nパーツ分離Lv5=分離 コア機", u"5000, 100, 500, 60"),
                  unit(u"高速機", u"特殊能力なし", u"5000, 100, 500, 100"),
                  // Armour 1996 × 1.2 leaves 5 of 2400.
                  unit(u"堅牢機", u"特殊能力なし", u"5000, 100, 1996, 60"),
                  unit(u"反撃機", u"特殊能力\n自動反撃=反撃 ライフル 全 100 0 0", u"5000, 100, 500, 60"),
                  unit(u"力盾機", u"特殊能力\nエネルギーシールドLv2", u"5000, 100, 500, 60"),
                  unit(u"強力盾機", u"特殊能力\nエネルギーシールドLv10", u"5000, 100, 500, 60"),
                  // A combination weapon after the common ones, to be fired with a 標準機.
                  DropRight(unit(u"合体機", u"特殊能力\n合体技=合体砲 標準機", u"5000, 100, 500, 60"), 1),
                  u"合体砲, 2000, 1, 4, +0, -, 10, -, AAAA, +0, 射合気L1\n\n");
}

// Records are separated by a blank line. Most pilots differ from the 一般兵 in a single respect, a
// skill or the personality after the six statistics, so that a changed result can be put down to
// it. The 達人 differs in its fifth statistic, 101 against 100: one point is enough to count as the
// better technique.
constexpr TextView kPilots =
    u"一般兵(ザコ)\n一般兵, いっぱんへい, 男性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\nkei.bmp, -\n"
    u"\n"
    u"守護者(ザコ)\n守護者, しゅごしゃ, 男性, 汎用, AAAA, 10\n特殊能力\n援護防御, 0\n"
    u"100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\nguard.bmp, -\n"
    u"\n"
    u"援護者(ザコ)\n援護者, えんごしゃ, 男性, 汎用, AAAA, 10\n特殊能力\n援護Lv2, 0\n援護攻撃Lv1, 0\n"
    u"100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\nhelper.bmp, -\n"
    u"\n"
    u"先手(ザコ)\n先手, せんて, 男性, 汎用, AAAA, 10\n特殊能力\n先手必勝, 0\nカウンターLv2, 0\n"
    u"100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\nfirst.bmp, -\n"
    u"\n"
    u"再攻撃者(ザコ)\n再攻撃者, さいこうげきしゃ, 男性, 汎用, AAAA, 10\n特殊能力\n再攻撃Lv4, 0\n"
    u"100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\nagain.bmp, -\n"
    u"\n"
    u"英雄者(ザコ)\n英雄者, えいゆうしゃ, 男性, 汎用, AAAA, 10\n特殊能力\n英雄Lv3, 0\n"
    u"100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\nhero.bmp, -\n"
    u"\n"
    u"機械兵(ザコ)\n機械兵, きかいへい, 男性, 汎用, AAAA, 10\n特殊能力なし\n"
    u"100, 100, 100, 100, 100, 100, 機械\nＳＰ, 40\nrobot.bmp, -\n"
    u"\n"
    u"達人(ザコ)\n達人, たつじん, 男性, 汎用, AAAA, 10\n特殊能力なし\n"
    u"100, 100, 100, 100, 101, 100, 普通\nＳＰ, 40\nmaster.bmp, -\n"
    u"\n"
    u"盾使い(ザコ)\n盾使い, たてつかい, 男性, 汎用, AAAA, 10\n特殊能力\nＳ防御Lv16, 0\n"
    u"100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\nshield.bmp, -\n"
    u"\n"
    u"意気者(ザコ)\n意気者, いきしゃ, 男性, 汎用, AAAA, 10\n特殊能力\n命中時気力増加Lv1.5, 0\n失敗時気力増加Lv0.5, 0\n"
    u"100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\nspirit.bmp, -\n"
    u"\n"
    u"粘り者(ザコ)\n粘り者, ねばりしゃ, 男性, 汎用, AAAA, 10\n特殊能力\n損傷時気力増加Lv2.5, 0\n回避時気力増加Lv1.5, "
    u"0\n"
    u"100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\ntough.bmp, -\n"
    u"\n"
    u"強気兵(ザコ)\n強気兵, つよきへい, 男性, 汎用, AAAA, 10\n特殊能力なし\n"
    u"100, 100, 100, 100, 100, 100, 強気\nＳＰ, 40\nbold.bmp, -\n"
    u"\n"
    u"超強気兵(ザコ)\n超強気兵, ちょうつよきへい, 男性, 汎用, AAAA, 10\n特殊能力なし\n"
    u"100, 100, 100, 100, 100, 100, 超強気\nＳＰ, 40\nbolder.bmp, -\n"
    u"\n"
    u"弱気兵(ザコ)\n弱気兵, よわきへい, 男性, 汎用, AAAA, 10\n特殊能力なし\n"
    u"100, 100, 100, 100, 100, 100, 弱気\nＳＰ, 40\ntimid.bmp, -\n"
    u"\n"
    u"再生者(ザコ)\n再生者, さいせいしゃ, 男性, 汎用, AAAA, 10\n特殊能力\n再生Lv3, 0\n"
    u"100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\nregen.bmp, -\n"
    u"\n"
    u"浄化者(ザコ)\n浄化者, じょうかしゃ, 女性, 汎用, AAAA, 10\n特殊能力\n浄化, 0\n"
    u"100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\npure.bmp, -\n";

// The fourth field of the second line says how long a power lasts. 構え and 覚悟 share one effect and
// differ only there (防御 and 被弾), as do 集中 and 狙撃 (攻撃 and 命中), so a test can tell which event ends
// a power without the effect playing a part.
constexpr TextView kSpecialPowers =
    u"瀕死, ひんし\n瀕死, 10, 自分, ターン, -, -\n絶対瀕死\n説明\n\n"
    u"必中, ひっちゅう\n必中, 10, 自分, ターン, -, -\n絶対命中\n説明\n\n"
    u"破壊, はかい\n破壊, 10, 自分, ターン, -, -\n絶対破壊\n説明\n\n"
    u"見切り, みきり\n見切り, 10, 自分, ターン, -, -\n絶対回避\n説明\n\n"
    u"不死鳥, ふしちょう\n不死鳥, 10, 自分, 破壊, -, -\n復活\n説明\n\n"
    u"集中, しゅうちゅう\n集中, 10, 自分, 攻撃, -, -\n命中強化Lv1\n説明\n\n"
    u"狙撃, そげき\n狙撃, 10, 自分, 命中, -, -\n命中強化Lv1\n説明\n\n"
    u"捨身, すてみ\n捨身, 10, 自分, ターン, -, -\n攻撃後消耗\n説明\n\n"
    u"身代わり, みがわり\n身代わり, 10, 味方, みがわり, -, -\nみがわり\n説明\n\n"
    u"構え, かまえ\n構え, 10, 自分, 防御, -, -\nてかげん\n説明\n\n"
    u"覚悟, かくご\n覚悟, 10, 自分, 被弾, -, -\nてかげん\n説明\n";

// The sixth field of a weapon line is its bullets: one for 投擲弾 and 投擲槍, two for 連投弾, so both a
// last shot and a shot that leaves one over can be set up.
constexpr TextView kItems =
    u"投擲弾\n投擲弾, 汎用, 強化パーツ\n特殊能力なし\n0, 0, 0, 0, 0\n"
    u"投擲弾, 2000, 1, 4, +0, 1, -, -, AAAA, +0, 実(アイテム)\n"
    u"\n"
    u"投擲槍\n投擲槍, 汎用, 強化パーツ\n特殊能力なし\n0, 0, 0, 0, 0\n"
    u"投擲槍, 2000, 1, 4, +0, 1, -, -, AAAA, +0, 実(アイテム)\n"
    u"\n"
    u"連投弾\n連投弾, 汎用, 強化パーツ\n特殊能力なし\n0, 0, 0, 0, 0\n"
    u"連投弾, 2000, 1, 4, +0, 2, -, -, AAAA, +0, 実(アイテム)\n";

class IgnoreWarnings : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

void LoadDefinitionsOnce() {
    // The initialiser of a local static runs on the first call only, so later tests reuse the
    // parsed lists. ResetWorld leaves these lists alone, and a test that changed a definition
    // would change it for those after it.
    static const bool loaded = [] {
        IgnoreWarnings warnings;
        Qel::UnitDefList().LoadText(u"unit.txt", UnitDefinitions(), warnings);
        Qel::PilotDefList().LoadText(u"pilot.txt", Text{kPilots}, warnings);
        Qel::SpecialPowerDefList().LoadText(u"sp.txt", Text{kSpecialPowers}, warnings);
        Qel::ItemDefList().LoadText(u"item.txt", Text{kItems}, warnings);
        return true;
    }();
    (void)loaded;
}

void ResetWorld() {
    // The function installed by Rolls holds a pointer to the fixture, so it must be replaced
    // before the fixture is gone.
    LoadDice({});
    Units::Clear();
    Units::ReleaseRetired();
    // Numbering starts again, so the IDs in a test don't depend on which tests ran before it.
    Units::IDCount = 0;
    Pilots::Clear();
    Pilots::ReleaseRetired();
    Items::Clear();
    Items::ReleaseRetired();
    // Options set through DefineOption are global variables, and this is what ends them with their
    // test.
    Event::GlobalVariableList.Clear();
    Map::SetMapSize(10, 10);
    Qel::Phase = u"味方";
    // These are plain pointers to units that have just been cleared from the roster; left as they
    // were, the next attack could read a unit of the previous test.
    Commands::SelectedUnit = Commands::SelectedTarget = nullptr;
    Commands::SupportGuardUnit = Commands::SupportGuardUnit2 = nullptr;
    // Nobody steps in for a target unless the test asks for it, as ExchangeGuard does in its
    // constructor.
    Commands::UseSupportGuard = false;
    Commands::AttackUnit = nullptr;
    Transcript::Clear();
}

}  // namespace

// Runs before the members of a derived fixture are initialised, so those may call Make in their
// initialisers.
ExchangeTest::ExchangeTest() {
    LoadDefinitionsOnce();
    ResetWorld();
    GUI::MessageWait = 0;
    Qel::BattleAnimation = false;
    Transcript::Watch(true);
    GUI::OpenMessageForm();
    // Comes after ResetWorld, which would discard it. A test that never calls Rolls itself gets
    // the highest number for every roll.
    Rolls({});
}

ExchangeTest::~ExchangeTest() {
    GUI::CloseMessageForm();
    Transcript::Watch(false);
    ResetWorld();
}

void ExchangeTest::Place(Unit& unit, int x, int y) { MoveOnGround(unit, x, y); }

// The reference stays usable until ResetWorld clears the roster; the test doesn't own the unit. An
// unknown definition throws here with its name, instead of failing later on a null pointer.
Unit& ExchangeTest::Make(TextView name, Side side, int x, int y, TextView pilotName) {
    Unit* unit = Units::Add(name, 0, side);
    if (!unit) throw RangeError{Concat(u"no unit ", name)};
    Pilot* pilot = Pilots::Add(pilotName, 0, side);
    pilot->Ride(*unit);
    // These values last only until the crew is recomputed from its data, which an attack does. A
    // test that needs another statistic must take it from a pilot in kPilots.
    pilot->Infight = pilot->Shooting = pilot->Hit = pilot->Dodge = pilot->Intuition = pilot->Technique = 100;
    pilot->SetMoraleRaw(100);
    pilot->MoraleMod = 0;
    Place(*unit, x, y);
    return *unit;
}

// The script sees an option as a variable with its name in brackets: ダメージ倍率低下 becomes
// Option(ダメージ倍率低下).
void ExchangeTest::DefineOption(TextView name) { Expression::DefineGlobalVariable(Concat(u"Option(", name, u")")); }

void ExchangeTest::Rolls(std::vector<int> hundreds, std::vector<int> others) {
    // CountAsked therefore counts from the latest call of Rolls, not from the start of the test.
    sidesAsked.clear();
    // The queues and their positions live inside the installed function, which is why it is
    // mutable. Answers left over from an earlier call are dropped with it.
    LoadDice([this, hundreds = std::move(hundreds), others = std::move(others), nextHundred = std::size_t{0},
              nextOther = std::size_t{0}](int sides) mutable {
        // Recorded before an answer is chosen, so rolls beyond the end of a queue are counted too.
        sidesAsked.push_back(sides);
        // After Rolls({100, 1}) the first three rolls of a hundred sides give 100, 1 and 100.
        if (sides == 100) return nextHundred < hundreds.size() ? hundreds[nextHundred++] : sides;
        // Rolls of every other size share one queue in the order they are asked: with others = {2,
        // 8}, the first gives 2 and the next 8, whatever their sides. A queued number isn't
        // checked against the sides.
        return nextOther < others.size() ? others[nextOther++] : sides;
    });
}

int ExchangeTest::CountAsked(int sides) const {
    return static_cast<int>(std::count(sidesAsked.begin(), sidesAsked.end(), sides));
}

// Entries pile up over all attacks of a test, since only ResetWorld clears the transcript; other
// channels are skipped.
std::vector<Text> ExchangeTest::Said() {
    std::vector<Text> said;
    for (const Transcript::Entry& entry : Transcript::Entries()) {
        if (entry.channel == Transcript::Channel::Said) said.push_back(entry.text);
    }
    return said;
}

// Gives an empty text when nothing has been said, so a comparison fails cleanly instead of reading
// past the end.
Text ExchangeTest::LastSaid() {
    const std::vector<Text> said = Said();
    return said.empty() ? Text{} : said.back();
}

}  // namespace qel::exchange_tests
