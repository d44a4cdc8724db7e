// The classic sounds of a battle without animations: which waves, how often, and how far apart.
#include "auto_fixture.h"
#include "battle_fx/auto_effects.h"
#include "battle_fx/effect.h"
#include "shell/sound.h"
#include "support/settings.h"
#include "units/unit.h"

namespace qel::auto_effects_tests {
namespace {

using Sounds = AutoEffectsTest;
using Heard = std::vector<Text>;

// Times count from the constructor, and arming the unit takes no virtual time, so the first swing
// is at 0. The fifth starts at 4 × 280 = 1120, and one more wait of 280 gives the 1400 checked
// below.
TEST_F(Sounds, AThrownBoomerangSwingsFiveTimes) {
    Effect::AttackSound(Armed(u"ブーメラン", u"実"), 1);
    EXPECT_EQ(Timeline(),
              (Heard{u"0 Swing.wav", u"280 Swing.wav", u"560 Swing.wav", u"840 Swing.wav", u"1120 Swing.wav"}));
    // The last swing is given its time too.
    EXPECT_EQ(Elapsed(), 1400);
}

TEST_F(Sounds, AttackWavesAndCounts) {
    struct Case {
        TextView name, classes;
        int messageWait;
        std::vector<Text> timeline;
    };
    // Repeats of one wave are 130 ms apart. The level of a series sets the count only up to four:
    // 連L3 gives レールガン three shots, at 300, 430 and 560 after its thunder, but 連L6 gives ミサイル four,
    // not six.
    const Case cases[] = {
        {u"ビームライフル", u"Ｂ", 700, {u"0 Beam.wav"}},
        {u"ビームライフル", u"", 700, {u"0 LaserGun.wav"}},
        {u"ツインビームキャノン", u"Ｂ", 700, {u"0 Beam.wav", u"130 Beam.wav"}},
        // A short message wait plays each sound once, unless a row says how often.
        {u"ツインビームキャノン", u"Ｂ", 200, {u"0 Beam.wav"}},
        {u"対空砲", u"Ｂ", 200, {u"0 Beam.wav", u"130 Beam.wav", u"260 Beam.wav", u"390 Beam.wav"}},
        {u"対空砲", u"", 200, {u"0 MachineCannon.wav"}},
        {u"ビームバルカン",
         u"",
         700,
         {u"0 LaserGun.wav", u"130 LaserGun.wav", u"260 LaserGun.wav", u"390 LaserGun.wav"}},
        {u"マシンガン", u"", 700, {u"0 MachineGun.wav"}},
        {u"ミサイル", u"連L6", 700, {u"0 Missile.wav", u"130 Missile.wav", u"260 Missile.wav", u"390 Missile.wav"}},
        {u"レールガン", u"連L3", 700, {u"0 Thunder.wav", u"300 Cannon.wav", u"430 Cannon.wav", u"560 Cannon.wav"}},
        {u"ドラゴンブレス", u"冷", 700, {u"0 Storm.wav"}},
        {u"謎の力", u"Ｂ", 700, {u"0 Beam.wav"}},
        {u"謎の力", u"", 700, {}},
        // Close combat is heard when it lands, not when it is swung.
        {u"ソード", u"武", 700, {}},
        {u"ビームサーベル", u"", 700, {}},
    };
    for (const Case& c : cases) {
        GUI::MessageWait = c.messageWait;
        Unit& unit = Armed(c.name, c.classes);
        // Comes after the unit is armed, so each row is timed from its own zero and does not see
        // the waves of the row before.
        Forget();
        Effect::AttackSound(unit, 1);
        EXPECT_EQ(Timeline(), c.timeline) << ToUtf8(c.name) << " " << ToUtf8(c.classes);
        // Holds for the silent rows as well: the flag is down after the call whether or not a wave
        // was played.
        EXPECT_FALSE(Sound::IsWavePlayed);
    }
}

TEST_F(Sounds, HitWavesDependOnWhoIsHit) {
    struct Case {
        TextView name, classes;
        bool hero;
        std::vector<Text> timeline;
    };
    // The same weapon can sound different on a body and on a machine: ソード swings and slashes 190
    // ms later on a hero, but is a single Saber.wav otherwise. A doubled throw repeats the whole
    // pair: swing at 0, landing at 500, then the same again from 1200.
    const Case cases[] = {
        {u"ソード", u"武", true, {u"0 Swing.wav", u"190 Slash.wav"}},
        {u"ソード", u"武", false, {u"0 Saber.wav"}},
        {u"ダブルソード", u"武", false, {u"0 Saber.wav", u"350 Saber.wav"}},
        {u"ビームソード", u"武", true, {u"0 Saber.wav"}},
        {u"スピア", u"武", true, {u"0 Swing.wav", u"190 Stab.wav"}},
        {u"手裏剣", u"実", false, {u"0 Saber.wav"}},
        {u"正拳突き", u"突", false, {u"0 Bazooka.wav"}},
        {u"ダブル投げ",
         u"突",
         false,
         {u"0 Swing.wav", u"500 Shock(Low).wav", u"1200 Swing.wav", u"1700 Shock(Low).wav"}},
        {u"大雪山おろし", u"突", false, {u"0 Swing.wav", u"700 Swing.wav", u"1200 Swing.wav", u"1500 Shock(Low).wav"}},
        {u"ツインアンカー", u"実", false, {}},
        {u"ツインビーム", u"", false, {u"0 Explode(Small).wav", u"130 Explode(Small).wav"}},
        {u"ツインビーム", u"", true, {}},
        {u"ストーム", u"", false, {}},
        {u"核", u"核", true, {u"0 Explode(Nuclear).wav"}},
    };
    for (const Case& c : cases) {
        Unit& attacker = Armed(c.name, c.classes);
        Unit& target = Armed(u"的", u"", {.hero = c.hero});
        // Checks that the definition text really made the kind of target the row asks for.
        // Otherwise the row would test the wrong branch. A failure here ends the whole test, not
        // just the row.
        ASSERT_EQ(target.IsHero(), c.hero);
        Forget();
        // Raised beforehand so that the check after the call proves HitSound lowers it, rather
        // than finding it down already. The raised flag does not silence the hit either.
        Sound::IsWavePlayed = true;
        Effect::HitSound(attacker, 1, target, 0);
        EXPECT_EQ(Timeline(), c.timeline) << ToUtf8(c.name) << " " << ToUtf8(c.classes);
        EXPECT_FALSE(Sound::IsWavePlayed);
    }
}

TEST_F(Sounds, RepetitionsFollowTheMessageWaitAndTheHitsOfASeries) {
    struct Case {
        TextView name, classes;
        int messageWait, hits, repetitions;
    };
    // With no hits passed, a series is held to four, so 連L9 gives 4. Passed hits replace that
    // count without the limit, so 7 gives 7. Without a series letter the hits are ignored, and 3
    // still gives 1.
    const Case cases[] = {
        {u"ガトリング", u"", 700, 0, 4},
        {u"ガトリング", u"", 200, 0, 1},
        {u"ビーム", u"連L9", 700, 0, 4},
        {u"ビーム", u"連L9", 700, 7, 7},
        // The series is found anywhere in the letters, even where it is a modifier's object.
        {u"ビーム", u"弱連", 700, 3, 3},
        {u"ビーム", u"", 700, 3, 1},
    };
    for (const Case& c : cases) {
        GUI::MessageWait = c.messageWait;
        EXPECT_EQ(Effect::CountAttackEffect(Armed(c.name, c.classes), 1, c.hits), c.repetitions) << ToUtf8(c.name);
    }
}

TEST_F(Sounds, NothingIsPlayedWhileMessagesAreSkipped) {
    GUI::MessageWait = 0;
    Unit& unit = Armed(u"ビームライフル", u"Ｂ");
    Sound::IsWavePlayed = true;
    Effect::HitSound(unit, 1, Armed(u"的", u""), 0);
    // A hit that is skipped leaves the flag as it found it.
    EXPECT_TRUE(Sound::IsWavePlayed);
    // Unlike the skipped hit above, these calls leave the flag down although they play nothing.
    // The order matters: run first, they would lower the flag before the hit's check.
    Effect::AttackSound(unit, 1);
    Effect::ParryEffect(unit, 1, unit);
    EXPECT_EQ(Timeline(), (Heard{}));
    EXPECT_FALSE(Sound::IsWavePlayed);
}

TEST_F(Sounds, ReadyingABladeOfLight) {
    struct Case {
        TextView name, classes;
        bool heard;
    };
    // A beam word is not enough, as ビームライフル stays silent, and neither is a plain blade such as
    // ソード.
    const Case cases[] = {
        {u"ビームサーベル", u"武", true},  {u"高周波ブレード", u"突", true}, {u"セイバー", u"武", true},
        {u"ライトセイバー", u"武", true},  {u"ソード", u"武", false},        {u"ビームライフル", u"Ｂ", false},
        {u"ランサーキック", u"武", false},
    };
    for (const Case& c : cases) {
        Unit& unit = Armed(c.name, c.classes);
        Forget();
        Effect::PrepareWeaponSound(unit, 1);
        EXPECT_EQ(Timeline(), c.heard ? std::vector<Text>{u"0 BeamSaber.wav"} : std::vector<Text>{}) << ToUtf8(c.name);
        EXPECT_FALSE(Sound::IsWavePlayed);
    }
}

TEST_F(Sounds, AMissSwingsOnlyAtCloseQuarters) {
    struct Case {
        TextView name, classes;
        bool heard;
    };
    // The letters alone do not decide: チェーン and ミサイル are both 実, yet only the chain swings.
    const Case cases[] = {
        {u"ソード", u"武", true},    {u"体当たり", u"突", true},        {u"チェーン", u"実", true},
        {u"ミサイル", u"実", false}, {u"ビームライフル", u"Ｂ", false},
    };
    for (const Case& c : cases) {
        Unit& unit = Armed(c.name, c.classes);
        Forget();
        Effect::DodgeEffect(unit, 1);
        EXPECT_EQ(Timeline(), c.heard ? std::vector<Text>{u"0 Swing.wav"} : std::vector<Text>{}) << ToUtf8(c.name);
    }
    // With animations on a miss is shown by the animations, not heard here.
    Qel::BattleAnimation = true;
    Forget();
    // This weapon and its letters swung in the first row, so the silence here comes from the
    // animation setting alone.
    Effect::DodgeEffect(Armed(u"ソード", u"武"), 1);
    EXPECT_EQ(Timeline(), (Heard{}));
}

TEST_F(Sounds, AParryIsASabreAndTheWeaponsAnswer) {
    GUI::MessageWait = 100;
    Effect::ParryEffect(Armed(u"マシンガン", u"銃"), 1, Armed(u"盾", u""));
    // Each answer comes 100 ms after its sabre and the next sabre 130 ms after that, so the pairs
    // start at 0, 230, 460 and 690. The machine gun is parried four times even at a message wait
    // of 100, though its own attack sound is played once.
    EXPECT_EQ(Timeline(), (Heard{u"0 Saber.wav", u"100 Sword.wav", u"230 Saber.wav", u"330 Sword.wav", u"460 Saber.wav",
                                 u"560 Sword.wav", u"690 Saber.wav", u"790 Sword.wav"}));
    struct Case {
        TextView name, classes, answer;
    };
    // The message wait of 100 set above still holds here. These weapons give one pair each, and
    // one that matches nothing, like 謎の力, is answered with the same small explosion as a missile.
    const Case cases[] = {
        {u"ダガー", u"実", u"Sword.wav"},
        {u"ミサイル", u"実", u"Explode(Small).wav"},
        {u"ビーム", u"Ｂ", u"BeamCoat.wav"},
        {u"謎の力", u"", u"Explode(Small).wav"},
    };
    for (const Case& c : cases) {
        Unit& unit = Armed(c.name, c.classes);
        Forget();
        Sound::IsWavePlayed = true;
        // One unit stands on both sides, so the answer can only come from this row's weapon.
        Effect::ParryEffect(unit, 1, unit);
        EXPECT_EQ(Timeline(), (Heard{u"0 Saber.wav", Concat(u"100 ", c.answer)})) << ToUtf8(c.name);
        EXPECT_FALSE(Sound::IsWavePlayed);
    }
}

}  // namespace
}  // namespace qel::auto_effects_tests
