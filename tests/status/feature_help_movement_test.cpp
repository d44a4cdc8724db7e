// Ways of moving, terrain and zones of control.
#include <gtest/gtest.h>

#include <utility>

#include "feature_help_fixture.h"

namespace qel::status_tests {
namespace {

using MovementFeatureHelp = FeatureHelpTest;

// The speed is that of the unit itself; teleport and jump add their level to it.
struct Case {
    TextView features;
    int speed;
    TextView feature;
    TextView expected;
};

// A teleport without a level counts as level 1, so speed 5 gives 6, and its cost is 40 unless the
// data names another. A cost of 0 or a word that is no number drops the cost but keeps the
// separator. A jump of level 2 at speed 4 also gives 6, but costs nothing unless told. For terrain
// lists the first word of the data is skipped, so 線路 宇宙 月面 names 宇宙 and 月面. A zone's range is 1
// when the data gives none.
TEST_F(MovementFeatureHelp, EachKindStatesItsFigures) {
    for (const Case& c : {
             Case{u"テレポート=テレポート", 5, u"テレポート",
                  u"テレポートを行い、移動力6で地形を無視して移動。;40ＥＮ消費。"},
             Case{u"テレポート=テレポート 30", 5, u"テレポート",
                  u"テレポートを行い、移動力6で地形を無視して移動。;30ＥＮ消費。"},
             Case{u"テレポート=テレポート 0", 5, u"テレポート", u"テレポートを行い、移動力6で地形を無視して移動。;"},
             Case{u"テレポート=テレポート 多め", 5, u"テレポート", u"テレポートを行い、移動力6で地形を無視して移動。;"},
             Case{u"ジャンプLv2=ジャンプ", 4, u"ジャンプ", u"移動力6で地上地形を無視しながらジャンプ移動。"},
             Case{u"ジャンプLv2=ジャンプ 10", 4, u"ジャンプ",
                  u"移動力6で地上地形を無視しながらジャンプ移動。;10ＥＮ消費。"},
             Case{u"水泳", 3, u"水泳",
                  u"水中を泳いで移動可能。深海等の深い水の地形に進入することが出来る。ただし水中での移動コストが１にな"
                  u"る訳ではない。"},
             Case{u"水上移動", 3, u"水上移動", u"水上に浮かんで移動可能。"},
             Case{u"ホバー移動", 3, u"ホバー移動",
                  u"空中に浮きながら移動することで砂漠と雪原の移動コストが１になる。また、水上移動も可能。ただし移動時"
                  u"に5ＥＮ消費。"},
             Case{u"透過移動", 3, u"透過移動", u"障害物を無視して移動。"},
             Case{u"すり抜け移動", 3, u"すり抜け移動", u"敵ユニットがいるマスを通過可能。"},
             Case{u"線路移動", 3, u"線路移動", u"線路上のみを移動可能。"},
             Case{u"移動制限=線路 宇宙 月面", 3, u"移動制限", u"宇宙、月面上のみを移動可能。"},
             Case{u"進入不可=進入不可 森林", 3, u"進入不可", u"森林には進入不可。"},
             Case{u"地形適応=地形適応 砂漠 雪原", 3, u"地形適応", u"砂漠、雪原における移動コストが１になる。"},
             Case{u"追加移動力Lv-1=追加移動力 森林", 3, u"追加移動力", u"森林にいると、移動力が1減少。"},
             Case{u"追加移動力Lv2=追加移動力 道路", 3, u"追加移動力", u"道路にいると、移動力が2増加。"},
             Case{u"地形効果無効化", 3, u"地形効果無効化",
                  u"全地形のＨＰ・ＥＮ減少や状態付加等の特殊効果を無効化する。"},
             Case{u"地形効果無効化=無効 溶岩 毒沼", 3, u"地形効果無効化",
                  u"溶岩、毒沼のＨＰ・ＥＮ減少や状態付加等の特殊効果を無効化する。"},
             Case{u"ＺＯＣ=ＺＯＣ 2 水平", 3, u"ＺＯＣ",
                  u"このユニットから左右2マス以内の直線上を通過する敵ユニットに、ＺＯＣによる影響を与える。"},
             Case{u"ＺＯＣ=ＺＯＣ 3 垂直", 3, u"ＺＯＣ",
                  u"このユニットから上下3マス以内の直線上を通過する敵ユニットに、ＺＯＣによる影響を与える。"},
             Case{u"ＺＯＣ=ＺＯＣ 2 直線", 3, u"ＺＯＣ",
                  u"このユニットから2マス以内の直線上を通過する敵ユニットに、ＺＯＣによる影響を与える。"},
             Case{u"ＺＯＣ", 3, u"ＺＯＣ",
                  u"このユニットから1マス以内を通過する敵ユニットに、ＺＯＣによる影響を与える。"},
             Case{u"ＺＯＣLv-1", 3, u"ＺＯＣ", u"このユニットはＺＯＣによる影響を与えることが出来ない。"},
             Case{u"ＺＯＣ無効化Lv2", 3, u"ＺＯＣ無効化",
                  u"このユニットは敵ユニットによる2レベル以下のＺＯＣの影響を受けない。"},
             Case{u"ＺＯＣ無効化", 3, u"ＺＯＣ無効化", u"このユニットは敵ユニットによるＺＯＣの影響を受けない。"},
             Case{u"隣接ユニットＺＯＣ無効化Lv3", 3, u"隣接ユニットＺＯＣ無効化",
                  u"このユニットが隣接する敵ユニットによる3レベル以下のＺＯＣを無効化する。"},
             Case{u"隣接ユニットＺＯＣ無効化", 3, u"隣接ユニットＺＯＣ無効化",
                  u"このユニットが隣接する敵ユニットによるＺＯＣを無効化する。"},
             Case{u"広域ＺＯＣ無効化Lv2=広域 3", 3, u"広域ＺＯＣ無効化",
                  u"このユニットから3マス以内に設定された2レベル以下のＺＯＣの影響を無効化する。"},
             Case{u"広域ＺＯＣ無効化", 3, u"広域ＺＯＣ無効化",
                  u"このユニットから1マス以内に設定されたＺＯＣの影響を無効化する。"},
         }) {
        // Each row gets a unit of its own, since several rows use the same kind with different
        // data.
        Unit& unit = Make({.features = c.features, .speed = c.speed});
        EXPECT_EQ(Explain(unit, c.feature), c.expected) << ToUtf8(c.features);
    }
}

// Fractions are kept in the movement figure: 3 plus 0.5 is 3.5. A jump without a level counts as
// level 1, so speed 4 gives 5. A negative cost is treated like none, though teleport still keeps
// its separator. An extra movement of level 0 is told as an increase of 0.
TEST_F(MovementFeatureHelp, RareLevelsRangesAndShapes) {
    for (const Case& c : {
             Case{u"テレポートLv0.5=テレポート -5", 3, u"テレポート",
                  u"テレポートを行い、移動力3.5で地形を無視して移動。;"},
             Case{u"ジャンプ=ジャンプ -5", 4, u"ジャンプ", u"移動力5で地上地形を無視しながらジャンプ移動。"},
             // The first shape word found wins, in the order line, horizontal, vertical.
             Case{u"ＺＯＣ=ＺＯＣ 2 水平直線", 3, u"ＺＯＣ",
                  u"このユニットから2マス以内の直線上を通過する敵ユニットに、ＺＯＣによる影響を与える。"},
             Case{u"広域ＺＯＣ無効化Lv2", 3, u"広域ＺＯＣ無効化",
                  u"このユニットから1マス以内に設定された2レベル以下のＺＯＣの影響を無効化する。"},
             Case{u"追加移動力Lv0=追加移動力 道路", 3, u"追加移動力", u"道路にいると、移動力が0増加。"},
         }) {
        Unit& unit = Make({.features = c.features, .speed = c.speed});
        EXPECT_EQ(Explain(unit, c.feature), c.expected) << ToUtf8(c.features);
    }
}

// In both units the first entry's level decides. Levels 2 then -1 let both entries describe a
// zone, while -1 then 2 silences both. Adding the levels would give 1 either way, so the two units
// together show that no sum is taken.
TEST_F(MovementFeatureHelp, AZoneOfControlExertsNoneWhenTheUnitsZoneHasANegativeLevel) {
    // Whether a zone is exerted is the unit's own zone level; its range and shape are this entry's.
    struct Position {
        TextView position;
        TextView expected;
    };
    // Both entries of a unit carry the same name, so the requests below use positions to tell them
    // apart.
    Unit& first = Make({.features = u"ＺＯＣLv2=ＺＯＣ 2, ＺＯＣLv-1=ＺＯＣ 3 垂直"});
    Unit& second = Make({.features = u"ＺＯＣLv-1=ＺＯＣ 2, ＺＯＣLv2=ＺＯＣ 3 垂直"});
    // The pairs hold pointers, so the two units are made once and each is asked about both of its
    // entries.
    for (const auto& [unit, c] : {
             std::pair{&first,
                       Position{u"1", u"このユニットから2マス以内を通過する敵ユニットに、ＺＯＣによる影響を与える。"}},
             std::pair{&first, Position{u"2",
                                        u"このユニットから上下3マス以内の直線上を通過する敵ユニットに、"
                                        u"ＺＯＣによる影響を与える。"}},
             std::pair{&second, Position{u"1", u"このユニットはＺＯＣによる影響を与えることが出来ない。"}},
             std::pair{&second, Position{u"2", u"このユニットはＺＯＣによる影響を与えることが出来ない。"}},
         }) {
        EXPECT_EQ(Explain(*unit, c.position), c.expected) << ToUtf8(c.position);
    }
}

}  // namespace
}  // namespace qel::status_tests
