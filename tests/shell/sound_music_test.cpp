// The choice of the music file and the music state, played in silence so that nothing depends on a
// sound card: without a device the players still take the files they could play.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "base/dice.h"
#include "harness/answers.h"
#include "harness/temp_folder.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/sample_sounds.h"
#include "shell/sound.h"
#include "support/folders.h"

namespace qel {
namespace {

// Gives each test two roots to search, the scenario folder and the program folder, with the extra
// data paths empty. The tune, the repeat mode and the keep flag are global in Sound, hence the
// shutdown on both sides of a test.
class Music : public ::testing::Test {
protected:
    void SetUp() override {
        StartOffscreen();
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        Sound::FinalizeSound();
        Qel::ScenarioPath = scenario_.path();
        Qel::AppPath = program_.path();
        Qel::ExtDataPath.clear();
        Qel::ExtDataPath2.clear();
        // Done after the paths are set, so that folders remembered from the previous test's roots
        // are not used for these.
        Sound::ResetMidiFolderCache();
    }
    void TearDown() override { Sound::FinalizeSound(); }

    Text Tune(const TempFolder& root, TextView relativePath) const {
        return root.WriteBytes(Concat(u"Midi\\", relativePath), samples::ToneMidi());
    }
    Text Mp3(const TempFolder& root, TextView relativePath) const {
        return root.WriteBytes(relativePath, samples::kToneMp3);
    }
    Text Playing() const { return Text{FileNameOf(Sound::BGMFileName)}; }

    TempFolder scenario_;
    TempFolder program_;
};

TEST_F(Music, SearchTriesTwinsGroupFoldersAndRootsInOrder) {
    Tune(scenario_, u"map1.mid");
    Mp3(scenario_, u"Midi\\map1.mp3");
    Tune(scenario_, u"boss_1.mid");
    Tune(scenario_, u"boss\\boss_1.mid");
    Tune(scenario_, u"long name.mid");
    Tune(scenario_, u"only.mid");
    Tune(program_, u"opening.mid");
    Tune(program_, u"map1.mid");
    struct Case {
        Text names;
        Text expected;
    };
    // An MP3 twin is preferred to the .mid, and the scenario to the program folder, so Map1.mid
    // gives the scenario's map1.mp3. The folder named by the part before the underscore comes
    // ahead of Midi itself. A blank may belong to a name or part two names, of which the first
    // that exists is taken.
    const Case cases[] = {
        {u"Map1.mid", scenario_ / u"Midi\\map1.mp3"},
        {u"boss_1.mid", scenario_ / u"Midi\\boss\\boss_1.mid"},
        {u"long name.mid", scenario_ / u"Midi\\long name.mid"},
        {u"(long name.mid)", scenario_ / u"Midi\\long name.mid"},
        {u"missing.mid only.mid", scenario_ / u"Midi\\only.mid"},
        {u"Opening.mid", program_ / u"Midi\\opening.mid"},
        {Concat(program_.path(), u"Midi\\opening.mid"), program_ / u"Midi\\opening.mid"},
        {u"a.mi", u""},
        {u"missing.mid", u""},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(EqualsIgnoringCase(Sound::SearchMidiFile(c.names), c.expected))
            << ToUtf8(c.names) << " -> " << ToUtf8(Sound::SearchMidiFile(c.names));
    }
}

TEST_F(Music, VariantsAreChosenWithoutTouchingTheDice) {
    Tune(scenario_, u"boss.mid");
    Tune(scenario_, u"boss(2).mid");
    const Text third = Tune(scenario_, u"boss(3).mid");
    // A variant of the program folder does not count for a tune of the scenario.
    Tune(program_, u"boss(4).mid");
    // The position in the saved dice must be the same at the end: picking a variant may not shift
    // the rolls that follow, or the mere presence of a music file would change them.
    const int position = RndIndex;
    const auto chosen = [&] {
        std::set<Text> seen;
        // If the three variants are equally likely, the chance that a given one is missed in 60
        // starts is (2/3)^60, about 3 in 100 billion.
        for (int i = 0; i < 60; ++i) {
            // Without a forced stop the next StartBGM would find the tune already playing and
            // choose nothing new.
            Sound::StopBGM(true);
            Sound::StartBGM(u"boss.mid");
            seen.insert(Playing());
        }
        return seen;
    };
    EXPECT_EQ(chosen(), (std::set<Text>{u"boss.mid", u"boss(2).mid", u"boss(3).mid"}));
    RemoveFile(third);
    // The cache is not reset after the removal, so the variants must be looked up afresh at each
    // start.
    EXPECT_EQ(chosen(), (std::set<Text>{u"boss.mid", u"boss(2).mid"}));
    EXPECT_EQ(RndIndex, position);
}

TEST_F(Music, TheSameTuneIsNotStartedAgain) {
    Tune(scenario_, u"map1.mid");
    Tune(scenario_, u"map1(2).mid");
    Tune(scenario_, u"map2.mid");
    Sound::StartBGM(u"map1(2).mid", true);
    ASSERT_EQ(Playing(), u"map1(2).mid");
    // The tune is already playing, so the call changes nothing, not even the repeat mode it was
    // started with.
    Sound::StartBGM(u"map1(2).mid", false);
    EXPECT_TRUE(Sound::RepeatMode);
    // The playing map1(2).mid counts as a variant of map1.mid, so there is nothing to change.
    Sound::ChangeBGM(u"map1.mid");
    EXPECT_EQ(Playing(), u"map1(2).mid");
    // While this flag is set, ChangeBGM leaves the music alone even for a different tune.
    Sound::BossBGM = true;
    Sound::ChangeBGM(u"map2.mid");
    EXPECT_EQ(Playing(), u"map1(2).mid");
    Sound::BossBGM = false;
    Sound::ChangeBGM(u"map2.mid");
    EXPECT_EQ(Playing(), u"map2.mid");
}

TEST_F(Music, KeptMusicStopsOnlyByForce) {
    Tune(scenario_, u"map1.mid");
    Tune(scenario_, u"map2.mid");
    Sound::StartBGM(u"map1.mid");
    Sound::KeepBGM = true;
    // These three calls all respect the keep flag; only StopBGM with true overrides it, and that
    // also ends the repeat mode.
    Sound::StopBGM(false);
    Sound::StartBGM(u"map2.mid");
    Sound::ChangeBGM(u"map2.mid");
    EXPECT_EQ(Playing(), u"map1.mid");
    Sound::StopBGM(true);
    EXPECT_EQ(Sound::BGMFileName, u"");
    EXPECT_FALSE(Sound::RepeatMode);
}

TEST_F(Music, AMissingOrDamagedTuneLeavesTheMusicPlaying) {
    Tune(scenario_, u"map1.mid");
    scenario_.WriteBytes(u"Midi\\damaged.mid", "not a tune at all");
    Sound::StartBGM(u"map1.mid");
    // Nothing is found, so the playing tune is not even stopped, in contrast to the damaged file
    // below, which is found first and fails only when started.
    Sound::StartBGM(u"missing.mid");
    EXPECT_EQ(Playing(), u"map1.mid");
    Sound::StartBGM(u"damaged.mid");
    // The old tune was stopped for the new one, which then did not start.
    EXPECT_EQ(Sound::BGMFileName, u"");
}

TEST_F(Music, TheTimerStartsStoppedMusicAgainOnlyInRepeatMode) {
    Mp3(scenario_, u"Midi\\loop.mp3");
    Sound::StartBGM(u"loop.mid", true);
    ASSERT_EQ(Playing(), u"loop.mp3");
    // Stops the player behind the back of Sound, as if the tune had run out: the file name and the
    // repeat mode stay as they were, which is what the timer goes by.
    Audio::Stream::Stop();
    // The timer has to come round at least once during this wait.
    WaitUntil(Now() + 1100);
    EXPECT_EQ(Sound::BGMStatus(), u"playing");

    // The forced stop is needed because starting the same tune again would be ignored and leave
    // the repeat mode on.
    Sound::StopBGM(true);
    Sound::StartBGM(u"loop.mid", false);
    Audio::Stream::Stop();
    WaitUntil(Now() + 1100);
    EXPECT_EQ(Sound::BGMStatus(), u"stopped");
}

TEST_F(Music, SoundEffects) {
    scenario_.WriteBytes(u"Sound\\hit.wav", samples::ToneWave(0.1));
    Mp3(program_, u"Sound\\boom.mp3");
    Tune(scenario_, u"tune.mid");
    Mp3(scenario_, u"Midi\\song.mp3");

    EXPECT_EQ(Sound::PlayWave(u"hit.wav"), 1);
    EXPECT_TRUE(Audio::Effect::IsPlaying());
    // This name silences the effect that is playing, whereas the names in the loop below play
    // nothing and return 0.
    Sound::PlayWave(u"null.wav");
    EXPECT_FALSE(Audio::Effect::IsPlaying());
    for (const TextView nothing : {u"-.wav", u"-.MP3", u"missing.wav"}) EXPECT_EQ(Sound::PlayWave(nothing), 0);
    EXPECT_FALSE(Audio::Effect::IsPlaying());

    // One MP3 plays at a time: an MP3 effect ends MP3 music, but no other music.
    Sound::StartBGM(u"tune.mid");
    Sound::PlayWave(u"boom.mp3");
    EXPECT_EQ(Playing(), u"tune.mid");
    // The stream is playing the effect here, since MIDI music uses another player and goes on
    // beside it.
    EXPECT_EQ(Audio::Stream::State(), Audio::PlayerState::Playing);
    Sound::StopBGM(true);
    Sound::StartBGM(u"song.mp3");
    Sound::PlayWave(u"boom.mp3");
    EXPECT_EQ(Sound::BGMFileName, u"");
}

// Kept: no port of the system plays MIDI, so a port number beyond the one the list names is no
// error that ends the program; the list names the built-in synthesizer and the music is ready.
TEST_F(Music, AMidiPortNumberBeyondTheListIsNoError) {
    program_.Write(u"Qel.ini", u"[Option]\r\nMIDIPortID=7\r\n");
    // Writing any file here creates the Midi folder, into which the list is to be written.
    program_.Write(u"Midi\\readme.txt", u"");
    EXPECT_NO_THROW(Sound::InitDirectMusic());
    const Text list = ReadTextFile(program_ / u"Midi\\MIDI音源リスト.txt").value_or(Text{});
    // The line break in front ties the number to the start of a line, so that a text such as 11:
    // would not match. If the list were missing, the empty text from value_or makes this check
    // fail.
    EXPECT_TRUE(Contains(list, u"\r\n1:")) << ToUtf8(list);
    EXPECT_FALSE(Contains(list, u"\r\n2:")) << ToUtf8(list);
}

}  // namespace
}  // namespace qel
