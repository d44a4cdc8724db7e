/*
 * Supplies the definitions and factories that the parameter tests build on. The unit and item
 * texts go into the global definition lists on first use and stay there, while the item roster is
 * emptied around each test so that identifiers start again from 1. The factories look definitions
 * up by name and add the new unit or item to its roster, so a test holds references into the
 * rosters. Units, pilots and variables are reset by the base fixture, whose constructor runs
 * before this one and whose destructor runs after it.
 */
#include "unitparams_fixture.h"

#include "data/data_file.h"
#include "data/item_data.h"
#include "data/unit_data.h"
#include "units/item.h"
#include "units/items_roster.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/units_roster.h"

namespace qel::units_tests {
namespace {

// Tests address these weapons by position, 1 to 7, so a new line belongs at the end. The second
// field is the power, the fourth the longest range and the sixth the bullets: ライフル has 1000, 4 and
// 8.
constexpr TextView kArmament =
    u"ライフル, 1000, 1, 4, +0, 8, -, -, AAAA, +0, 射\n"
    u"サーベル, 1200, 1, 1, +0, -, -, -, AAAA, +0, 武\n"
    u"改造砲, 1000, 1, 3, +0, -, -, -, AAAA, +0, 改\n"
    u"固定砲, 1000, 1, 3, +0, -, -, -, AAAA, +0, 固\n"
    u"空砲, 0, 1, 3, +0, -, -, -, AAAA, +0, 射\n"
    u"マップ砲, 1000, 1, 3, +0, 2, -, -, AAAA, +0, Ｍ直\n"
    u"実弾砲, 1000, 1, 3, +0, 4, -, -, AAAA, +0, 実\n";

Text Units() {
    // One name serves as key, display name, reading and picture. The armament already ends in a
    // line break, so the one appended here makes the blank line that separates two definitions.
    const auto unit = [](TextView name, TextView seatsAndSlots, TextView features, TextView hp,
                         TextView armament = kArmament) {
        return Concat(name, u"\n", name, u", ", name, u", 汎用, ", seatsAndSlots, u"\n陸, 3, M, 1000, 100\n", features,
                      u"\n", hp, u", 100, 1000, 60\nAAAA, ", name, u".bmp\n", armament, u"\n");
    };
    // Some entries depend on each other: 昇格機 leads to 中間機 and that to 大型機, both at Lv3, while 循環Ａ
    // and 循環Ｂ name each other. Renaming one means changing the feature that refers to it.
    return Concat(unit(u"試作機", u"1, 2", u"特殊能力なし", u"3000"),
                  unit(u"大型機", u"1, 2", u"特殊能力なし", u"5000"),
                  unit(u"昇格機", u"1, 2", u"特殊能力\nランクアップLv3=中間機", u"3000"),
                  unit(u"中間機", u"1, 2", u"特殊能力\nランクアップLv3=大型機", u"4000"),
                  unit(u"循環Ａ", u"1, 2", u"特殊能力\nランクアップLv1=循環Ｂ", u"3000"),
                  unit(u"循環Ｂ", u"1, 2", u"特殊能力\nランクアップLv1=循環Ａ", u"4000"),
                  unit(u"射程機", u"1, 2", u"特殊能力\n射程延長Lv2, 武器強化Lv1=!実", u"3000"),
                  unit(u"士気機", u"1, 2", u"特殊能力\nＨＰ強化Lv5=非表示 130", u"3000"),
                  unit(u"装備機", u"1, 2", u"特殊能力\n装備個所=腕 肩 体 頭, 武器クラス=剣, 防具クラス=盾", u"3000"),
                  unit(u"両利機", u"1, 2", u"特殊能力\n装備個所=腕, 武器クラス=剣, 両手利き", u"3000"),
                  unit(u"一枠機", u"1, 1", u"特殊能力なし", u"3000"), unit(u"敵機", u"1, 1", u"特殊能力なし", u"3000"),
                  unit(u"付与機", u"1, 2",
                       u"特殊能力\nパイロット能力強化=底力Lv1, パイロット能力強化=底力Lv2,"
                       u" パイロット能力付加=奥義 (見切り), パイロット能力付加=見切り (集中力),"
                       u" パイロット能力付加=集中力, パイロット能力付加=見切り2 (無い技)",
                       u"3000"),
                  unit(u"魔法機", u"1, 2", u"特殊能力\n攻撃属性=魔", u"3000"),
                  unit(u"共有機", u"1, 2", u"特殊能力なし", u"3000",
                       u"小砲, 500, 1, 3, +0, 4, -, -, AAAA, +0, 実共L1\n"
                       u"大砲, 900, 1, 3, +0, 8, -, -, AAAA, +0, 実共L1\n"
                       u"斉射, 900, 1, 3, +0, 2, -, -, AAAA, +0, 斉\n"
                       u"弾倉, 900, 1, 3, +0, 10, -, -, AAAA, +0, 実\n"),
                  unit(u"無枠機", u"1, 0", u"特殊能力\n装備個所=体", u"3000"),
                  unit(u"属性機", u"1, 2", u"特殊能力なし", u"3000",
                       u"火炎弾, 1000, 1, 3, +0, -, -, -, AAAA, +0, 弱火\n"
                       u"格射砲, 1000, 1, 3, +0, -, -, -, AAAA, +0, 格射\n"
                       u"素手, 1000, 1, 1, +0, -, -, -, AAAA, +0, -\n"
                       u"共砲, 1000, 1, 3, +0, -, -, -, AAAA, +0, 実共L2\n"
                       u"隠し毒砲, 1000, 1, 3, +0, -, -, -, AAAA, +0, 共L1.5|毒\n"
                       u"誤記砲, 1000, 1, 3, +0, -, -, -, AAAA, +0, 共Lx\n"
                       u"効果砲, 1000, 1, 3, +0, -, -, -, AAAA, +0, 低攻眠貫|吸\n"
                       u"語砲, 1000, 1, 3, +0, -, -, -, AAAA, +0, 火炎弾\n"));
}

// Of the five numbers the first is added to the HP and the third to the armour, as 増加装甲 (2000) and
// 小パーツ (100) show. Weapon lines may follow them: 剣 brings one with 4 bullets.
constexpr TextView kItems =
    u"増加装甲\n増加装甲, 汎用, 強化パーツ\n特殊能力なし\n2000, 0, 0, 0, 0\n"
    u"\n"
    u"小パーツ\n小パーツ, 汎用, 強化パーツ\n特殊能力なし\n0, 0, 100, 0, 0\n"
    u"\n"
    u"大型パーツ\n大型パーツ, 汎用, 強化パーツ\n特殊能力, 大型アイテムLv1\n0, 0, 100, 0, 0\n"
    u"\n"
    u"拡張スロット\n拡張スロット, 汎用, 強化パーツ\n特殊能力, ハードポイントLv1=強化パーツ\n0, 0, 0, 0, 0\n"
    u"\n"
    u"剣\n剣, 剣, 片手\n特殊能力なし\n0, 0, 0, 0, 0\n剣撃, 900, 1, 1, +0, 4, -, -, AAAA, +0, 武\n"
    u"\n"
    u"短剣\n短剣, 剣, 片手\n特殊能力なし\n0, 0, 0, 0, 0\n"
    u"\n"
    u"大剣\n大剣, 剣, 両手\n特殊能力なし\n0, 0, 0, 0, 0\n"
    u"\n"
    u"盾\n盾, 盾, 盾\n特殊能力なし\n0, 0, 0, 0, 0\n"
    u"\n"
    u"専用剣\n専用剣, 剣(装備機専用), 片手\n特殊能力なし\n0, 0, 0, 0, 0\n"
    u"\n"
    u"増設装甲\n増設装甲, 汎用, 体\n特殊能力, ハードポイントLv2=強化パーツ\n0, 0, 0, 0, 0\n"
    u"\n"
    u"半枠装甲\n半枠装甲, 汎用, 強化パーツ\n特殊能力, ハードポイントLv0.5=強化パーツ, ハードポイントLv0.5=アイテム\n0, "
    u"0, 0, "
    u"0, 0\n"
    u"\n"
    u"気紛れ石\n気紛れ石, 汎用, アイテム\n特殊能力, 不必要技能=秘技付加２状態, パイロット能力付加=秘技\n0, 0, 0, 0, 0\n"
    u"\n"
    u"秘伝書\n秘伝書, 汎用, アイテム\n特殊能力, 必要技能=秘伝, パイロット能力付加=秘伝\n0, 0, 0, 0, 0\n";

// Drops whatever the loaders report, so a mistake in the texts above gives no message here.
class Quiet : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

// The static's initialiser runs on the first call only, so later fixtures find the lists filled.
// Tests share these definitions and must leave them unchanged.
void LoadOnce() {
    static const bool loaded = [] {
        Quiet quiet;
        Qel::UnitDefList().LoadText(u"unit.txt", Units(), quiet);
        Qel::ItemDefList().LoadText(u"item.txt", Text{kItems}, quiet);
        return true;
    }();
    (void)loaded;
}

// Besides emptying the roster this sets the counter back, because tests spell identifiers out: the
// first 小パーツ of a test has to be 小パーツ_1.
void ClearItems() {
    Items::Clear();
    Items::ReleaseRetired();
    Items::IDCount = 0;
}

}  // namespace

UnitParamsTest::UnitParamsTest() {
    LoadOnce();
    ClearItems();
}

// Runs before the base destructor, so the items go while the units carrying them are still in
// their roster.
UnitParamsTest::~UnitParamsTest() { ClearItems(); }

// Throws on an unknown name, so a misspelling stops the test here and not at a later use of a null
// pointer.
Unit& UnitParamsTest::Make(TextView name, int rank) {
    Unit* unit = Units::Add(name, rank, Side::Ally);
    if (!unit) throw RangeError{Concat(u"no unit ", name)};
    return *unit;
}

// The pilot's name must be one of those the base fixture defines, since no pilots are loaded here.
Unit& UnitParamsTest::Manned(TextView name, TextView pilot) {
    Unit& unit = Make(name);
    Pilots::Add(pilot, 1, Side::Ally)->Ride(unit);
    return unit;
}

// Each new item takes the next number, so the order of these calls in a test decides the
// identifiers it must expect.
Item& UnitParamsTest::NewItem(TextView name) {
    Item* item = Items::Add(name);
    if (!item) throw RangeError{Concat(u"no item ", name)};
    return *item;
}

}  // namespace qel::units_tests
