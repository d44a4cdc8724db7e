// A unit's end: the explosion frames found and timed, their sounds, and a character's fall.
#include <gtest/gtest.h>

#include "base/scope.h"
#include "battle_fx/effect.h"
#include "fx_fixture.h"
#include "harness/printers.h"
#include "platform/clock.h"
#include "support/folders.h"
#include "support/settings.h"
#include "support/transcript.h"

namespace qel::fx_tests {
namespace {

using Lines = std::vector<Text>;

class Destruction : public FxTest {
protected:
    Destruction() {
        for (TextView sound : {u"Explode.wav", u"Explode(Far).wav", u"Bomb.wav", u"FallDown.wav"}) AddSound(sound);
        // The program folder holds an animated series of six frames.
        for (int n = 1; n <= 6; ++n) {
            AddPicture(program, Concat(u"Bitmap\\Anime\\Explode\\EFFECT_Explode0", n, u".bmp"));
        }
    }
    /// How long an explosion of that size takes.
    static Millis Explode(TextView size) {
        const Millis start = Now();
        Effect::ExplodeAnimation(size, 5, 5);
        return Now() - start;
    }

    TempFolder program;
    ScopedValue<Text> appPath{Qel::AppPath, program.path()};
};

TEST_F(Destruction, FramesAreCountedUpToTheFirstGap) {
    for (int n : {1, 2, 3, 4, 5, 7}) {
        AddPicture(scenario, Concat(u"Bitmap\\Anime\\Explode\\EFFECT_Explode0", n, u".bmp"));
    }
    EXPECT_EQ(Explode(u"M"), 5 * 50);
    EXPECT_EQ(Explode(u"XL"), 5 * 130);
    // A size the table does not know shows and sounds nothing.
    EXPECT_EQ(Explode(u"Ｍ"), 0);
    EXPECT_EQ(Played(), (Lines{u"Explode.wav", u"Explode(Far).wav"}));
}

TEST_F(Destruction, TheScenariosOwnSeriesComesBeforeTheProgramsAnimatedOne) {
    EXPECT_EQ(Explode(u"L"), 6 * 70);
    for (int n : {1, 2, 3}) AddPicture(scenario, Concat(u"Bitmap\\Event\\Explode0", n, u".bmp"));
    EXPECT_EQ(Explode(u"L"), 3 * 70);
}

TEST_F(Destruction, WithoutAnyFramesTheExplosionIsOnlyHeard) {
    // A folder of no pictures at all: nothing to draw, and no error window for a missing frame.
    TempFolder bare;
    const ScopedValue<Text> noPictures{Qel::AppPath, bare.path()};
    EXPECT_EQ(Explode(u"M"), 0);
    EXPECT_EQ(Played(), Lines{u"Explode.wav"});
    for (const Transcript::Entry& entry : Transcript::Entries()) {
        EXPECT_NE(entry.channel, Transcript::Channel::Error) << ToUtf8(entry.text);
    }
}

TEST_F(Destruction, WithoutMessageWaitsAMachineIsHeardButNotSeen) {
    Unit& machine = Make(u"演出機", u"アキラ");
    GUI::MessageWait = 0;
    const Millis start = Now();
    Effect::DieAnimation(machine);
    EXPECT_EQ(Now() - start, 0);
    EXPECT_EQ(Played(), Lines{u"Explode.wav"});
}

TEST_F(Destruction, ACharacterFallsWithTheSoundOfItsArea) {
    Unit& hero = Make(u"演出人", u"アキラ");
    Effect::DieAnimation(hero);
    hero.Area = Area::Air;
    Effect::DieAnimation(hero);
    GUI::MessageWait = 0;
    Effect::DieAnimation(hero);
    hero.Area = Area::Space;
    Effect::DieAnimation(hero);
    EXPECT_EQ(Played(), (Lines{u"FallDown.wav", u"Bomb.wav", u"FallDown.wav", u"FallDown.wav"}));
}

TEST_F(Destruction, AFallShowsSixFramesOfTheSidesTiles) {
    Unit& hero = Make(u"演出人", u"アキラ");
    AddPicture(scenario, u"Bitmap\\Anime\\Common\\EFFECT_Tile(Ally).bmp");
    for (int n = 1; n <= 6; ++n) AddPicture(scenario, Concat(u"Bitmap\\Anime\\Common\\EFFECT_Tile(Ally)0", n, u".bmp"));
    hero.Area = Area::Space;
    const Millis start = Now();
    Effect::DieAnimation(hero);
    EXPECT_EQ(Now() - start, 6 * 50);
    EXPECT_EQ(Played(), Lines{});
}

}  // namespace
}  // namespace qel::fx_tests
