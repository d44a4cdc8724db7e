// How a weapon without effects of its own is seen: what is held, how many strikes, which colours.
#include "auto_fixture.h"
#include "battle_fx/weapon_classes.h"
#include "units/unit.h"

namespace qel::auto_effects_tests {
namespace {

TEST(HeldWeapon, NamesAreReadInTheirOrder) {
    struct Case {
        TextView name, classes, type;
    };
    const Case cases[] = {
        // Blades of light come first.
        {u"ビームソード", u"武", u"ビームサーベル"},
        {u"ハイパービームソード", u"武", u"ハイパービームサーベル"},
        {u"ライトセイバー", u"武", u"ライトセイバー"},
        {u"レーザーカッター", u"武", u"エナジーカッター"},
        {u"ロングレーザーカッター", u"武", u"エナジーブレード"},
        {u"ビームナイフ", u"武", u"ビームナイフ"},
        // An energy weapon that is no blade goes on through the other rules.
        {u"ビームライフル", u"Ｂ", u""},
        {u"ビームトマホーク", u"武", u"トマホーク"},
        {u"ナイフ", u"武", u"ナイフ"},
        {u"投げナイフ", u"武", u"投げナイフ"},
        {u"ダガースロウ", u"武", u"投げナイフ"},
        {u"ダガー", u"実", u"投げナイフ"},
        {u"ショートソード", u"武", u"ショートソード"},
        {u"両手剣", u"武", u"大剣"},
        {u"ソード", u"武", u"ソード"},
        {u"聖剣", u"武", u"剣"},
        {u"黒の剣", u"武", u"黒剣"},
        {u"伝説の剣", u"武", u"剣"},
        // Longer than three characters and not "…の剣": a later word decides, here none.
        {u"伝説的名剣", u"武", u""},
        {u"日本刀", u"武", u"日本刀"},
        {u"刀", u"武", u"日本刀"},
        {u"バトルアックス", u"武", u"両刃斧"},
        {u"アックス", u"武", u"片刃斧"},
        {u"ロケットパンチ", u"実", u"ロケットパンチ"},
        // A fist that is not launched holds nothing, whatever else the name says.
        {u"パンチハンマー", u"格", u""},
        {u"ハンマー", u"実", u"鎖鉄球"},
        {u"ハンマー", u"武", u"ハンマー"},
        {u"ムチ", u"武", u"鞭"},
        {u"ヘッドバット", u"格", u""},
        {u"金属バット", u"武", u"金属バット"},
        {u"木製バット", u"武", u"バット"},
        {u"長槍", u"武", u"和槍"},
        {u"ロッド", u"武", u"ロッド"},
        {u"スタンロッド", u"武", u"スタンロッド"},
        {u"爆弾投げ", u"実", u"爆弾"},
        {u"時限爆弾", u"実", u""},
        // The held weapon is spelt its own way; the thrown one of the attack differs by a letter.
        {u"ポテトスマッシャー", u"実", u"ポテトスマッシャー"},
        {u"ポテトマッシャー", u"実", u""},
    };
    for (const Case& c : cases) EXPECT_EQ(Effect::WeaponType(c.name, c.classes), c.type) << ToUtf8(c.name);
}

TEST(BeamColour, ColoursMakeBeamsAndOnlyGunsMakeColouredIons) {
    struct Case {
        TextView name, classes, colourIn;
        bool isBeam;
        TextView colour;
    };
    const Case cases[] = {
        {u"レーザー砲", u"", u"", true, u"イエロー"},
        {u"メガ粒子砲", u"", u"", true, u"イエロー"},
        {u"粒子砲", u"", u"", true, u"ピンク"},
        {u"ブラスター", u"", u"", true, u"レッド"},
        {u"プラズマキャノン", u"", u"", true, u"オレンジ"},
        {u"イオン砲", u"", u"", true, u"ブルー"},
        {u"イオンカッター", u"", u"", false, u"ブルー"},
        {u"ビームライフル", u"", u"", true, u""},
        {u"ライフル", u"Ｂ", u"", true, u""},
        {u"毒ガス", u"", u"", false, u""},
        {u"ビームガス", u"", u"", true, u""},
        // A solid weapon is never a beam and keeps the colour it was given.
        {u"レーザー砲", u"実", u"グリーン", false, u"グリーン"},
        // A colour already chosen makes a gun a beam.
        {u"光線銃", u"", u"グリーン", true, u"グリーン"},
        {u"光線剣", u"", u"グリーン", false, u"グリーン"},
        {u"イオン砲", u"", u"グリーン", true, u"グリーン"},
    };
    for (const Case& c : cases) {
        Text colour{c.colourIn};
        EXPECT_EQ(Effect::BeamColor(c.name, c.classes, colour), c.isBeam) << ToUtf8(c.name);
        EXPECT_EQ(colour, c.colour) << ToUtf8(c.name);
    }
}

TEST(ElementColour, TheFirstColouredCharacterWinsThenTheWords) {
    struct Case {
        TextView name, classes, colour;
    };
    const Case cases[] = {
        {u"炎の剣", u"武", u"赤"},
        // 水 comes before 炎 in the name.
        {u"水炎斬", u"武", u"青"},
        {u"ファイヤーソード", u"武", u"赤"},
        // The letters are read after the name: 冷 is white.
        {u"ソード", u"武冷", u"白"},
        {u"ダークソード", u"武", u"黒"},
        {u"サンアタック", u"", u"橙"},
        {u"ソード", u"武", u""},
    };
    for (const Case& c : cases) EXPECT_EQ(Effect::ElementColor(c.name, c.classes), c.colour) << ToUtf8(c.name);
}

using StrikeCount = AutoEffectsTest;

TEST_F(StrikeCount, LevelsThenSeriesWordsThenVolleyWords) {
    struct Case {
        TextView name, classes;
        int count;
    };
    const Case cases[] = {
        {u"ビーム", u"連L5", 5},
        {u"ビーム", u"連L12", 12},
        {u"ビーム", u"連L2.5", 2},
        // A "連" that is the object of 弱 is no level; the name decides.
        {u"ビーム", u"弱連", 1},
        {u"２４連３連ミサイル", u"", 8},
        {u"十一連射", u"", 6},
        {u"五連装砲", u"", 4},
        {u"連装砲", u"", 2},
        {u"連射砲", u"", 3},
        {u"パルスレーザー", u"", 4},
        {u"インパルスガン", u"", 1},
        {u"ミサイルランチャー", u"", 4},
        {u"トリプルビーム", u"", 3},
        {u"ツインビーム", u"", 2},
        {u"ビーム", u"", 1},
    };
    for (const Case& c : cases) {
        Unit& unit = Armed(c.name, c.classes);
        EXPECT_EQ(Effect::CountAttack(unit, 1), c.count) << ToUtf8(c.name) << " " << ToUtf8(c.classes);
    }
}

}  // namespace
}  // namespace qel::auto_effects_tests
