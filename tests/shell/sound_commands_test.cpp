// The music, sound and Flash commands as scripts use them, played in silence.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "harness/script_run.h"
#include "platform/files.h"
#include "platform/sample_sounds.h"
#include "shell/sound.h"
#include "support/transcript.h"

namespace qel {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Plays music through whole scripts and reads the outcome from the global Sound state. That state
// outlives a ScriptRun, so it is shut down both before and after each test.
class SoundCommands : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL knows no driver of this name, so no audio device opens and the tests stay silent on
        // any machine.
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        Sound::FinalizeSound();
    }
    void TearDown() override { Sound::FinalizeSound(); }

    // A script whose scenario holds these tunes.
    std::unique_ptr<ScriptRun> Scenario(TextView script, std::initializer_list<TextView> tunes) {
        // Each tune gets the same MIDI bytes, as only its name matters. The folder cache is reset
        // after the files are written, so that nothing remembered from an earlier scenario hides
        // them.
        auto run = std::make_unique<ScriptRun>(script);
        for (const TextView tune : tunes) run->folder().WriteBytes(Concat(u"Midi\\", tune), samples::ToneMidi());
        Sound::ResetMidiFolderCache();
        return run;
    }
    // Sound keeps the path of the tune; only the file name is compared, because the scenario
    // folder differs from run to run.
    static Text Playing() { return Text{FileNameOf(Sound::BGMFileName)}; }
};

TEST_F(SoundCommands, ARunOfStartBGMLinesPlaysTheLastThatIsFound) {
    struct Case {
        std::initializer_list<TextView> tunes;
        TextView expected;
    };
    // Names that are not found are passed over: with a.mid alone, the lines for b.mid and c.mid
    // leave a.mid playing, and with no tune at all nothing plays.
    const Case cases[] = {
        {{u"a.mid"}, u"a.mid"},
        {{u"a.mid", u"b.mid", u"c.mid"}, u"c.mid"},
        {{u"a.mid", u"b.mid"}, u"b.mid"},
        {{}, u""},
    };
    for (const Case& c : cases) {
        // SetUp runs once for the whole test, so without this the last case would still find the
        // tune of the case before it.
        Sound::FinalizeSound();
        auto run = Scenario(u"プロローグ:\nStartBGM a.mid\nStartBGM b.mid\nStartBGM c.mid\nx = 1\nExit\n", c.tunes);
        ASSERT_TRUE(run->Run()) << run->errors();
        EXPECT_EQ(Playing(), c.expected);
        EXPECT_EQ(run->Value(u"x"), u"1");
    }
}

TEST_F(SoundCommands, NamesWithBlanksAndExpressions) {
    auto run = Scenario(u"プロローグ:\nStartBGM long name.mid\nExit\n", {u"long name.mid", u"map(2).mid"});
    ASSERT_TRUE(run->Run()) << run->errors();
    EXPECT_EQ(Playing(), u"long name.mid");
    EXPECT_TRUE(Sound::RepeatMode);

    // The expression joins to map(2).mid with n = 2. PlayMIDI plays a tune once, so RepeatMode
    // ends up false, where StartBGM above sets it.
    auto second = Scenario(u"プロローグ:\nn = 2\nPlayMIDI $(\"map(\" & n & \").mid\")\nExit\n", {u"map(2).mid"});
    ASSERT_TRUE(second->Run()) << second->errors();
    EXPECT_EQ(Playing(), u"map(2).mid");
    EXPECT_FALSE(Sound::RepeatMode);
}

TEST_F(SoundCommands, StartBGMReleasesKeptMusicAndStopBGMStopsIt) {
    auto run = Scenario(u"プロローグ:\nStartBGM a.mid\nKeepBGM\nStartBGM b.mid\nExit\n", {u"a.mid", u"b.mid"});
    ASSERT_TRUE(run->Run()) << run->errors();
    EXPECT_EQ(Playing(), u"b.mid");
    // The command drops the keep flag before it starts the tune. Sound::StartBGM called directly
    // does not, and would leave a.mid playing.
    EXPECT_FALSE(Sound::KeepBGM);

    auto stop = Scenario(u"プロローグ:\nStartBGM a.mid\nKeepBGM\nStopBGM\nExit\n", {u"a.mid"});
    ASSERT_TRUE(stop->Run()) << stop->errors();
    EXPECT_EQ(Sound::BGMFileName, u"");
    EXPECT_FALSE(Sound::KeepBGM);
}

TEST_F(SoundCommands, RenameBGMNamesTheMusicOfASituation) {
    auto run = Scenario(u"プロローグ:\nRenameBGM Map1 battle.mid\nExit\n", {});
    ASSERT_TRUE(run->Run()) << run->errors();
    EXPECT_EQ(Sound::BGMName(u"Map1"), u"battle.mid");
    // A situation that was not renamed falls back to its own name with .mid added.
    EXPECT_EQ(Sound::BGMName(u"Map2"), u"Map2.mid");

    // The music names are settings: a local variable of the same name neither takes nor hides them.
    auto shadowed = Scenario(u"プロローグ:\nLocal BGM(Map3)\nRenameBGM Map3 boss.mid\nExit\n", {});
    ASSERT_TRUE(shadowed->Run()) << shadowed->errors();
    EXPECT_EQ(Sound::BGMName(u"Map3"), u"boss.mid");
}

TEST_F(SoundCommands, WrongArgumentsAreReported) {
    struct Case {
        TextView line;
        const char* message;
    };
    const Case cases[] = {
        {u"RenameBGM Map7 a.mid", "BGM名が不正です"},
        {u"RenameBGM Map1", "RenameBGMの引数の数が違います"},
        {u"KeepBGM now", "KeepBGMコマンドの引数の数が違います"},
        {u"PlayFlash a.swf 0 0 100", "PlayFlashコマンドの引数の数が違います"},
    };
    for (const Case& c : cases) {
        auto run = Scenario(Concat(u"プロローグ:\n", c.line, u"\nExit\n"), {});
        // The result of Run is left aside, since the test is about the text of the reported error.
        run->Run();
        EXPECT_THAT(run->errors(), HasSubstr(c.message)) << ToUtf8(c.line);
    }
}

TEST_F(SoundCommands, PlaySoundFindsTheEffectByItsEvaluatedName) {
    auto run = Scenario(u"プロローグ:\nname = hit\nPlaySound \"$(name).wav\"\nPlaySound -.wav\nExit\n", {});
    // Watching begins before the script runs, so that the transcript records the sound it plays.
    Transcript::Watch(true);
    Transcript::Clear();
    const Text effect = run->folder().WriteBytes(u"Sound\\hit.wav", samples::ToneWave(0.1));
    ASSERT_TRUE(run->Run()) << run->errors();
    // The name -.wav plays nothing and leaves no entry, so only hit.wav is recorded; the ASSERT
    // guards the access to the first entry below.
    ASSERT_EQ(Transcript::Entries().size(), 1U);
    EXPECT_TRUE(EqualsIgnoringCase(Transcript::Entries()[0].text, effect));
    Transcript::Watch(false);
}

TEST_F(SoundCommands, FlashMoviesDoNotPlayAndTheScriptGoesOn) {
    auto run = Scenario(u"プロローグ:\nPlayFlash intro.swf - - 200 100 保持\nClearFlash\nx = 1\nExit\n", {});
    // The failed movie is reported in errors() but does not end the script: Run still succeeds and
    // x is set afterwards.
    ASSERT_TRUE(run->Run()) << run->errors();
    EXPECT_THAT(run->errors(), HasSubstr("Flashファイルの読み込み中にエラーが発生しました。"));
    EXPECT_THAT(run->errors(), HasSubstr("「Macromedia Flash Player」がインストールされていません。"));
    // The message names the player that is needed but must not send the user to a web address.
    EXPECT_THAT(run->errors(), Not(HasSubstr("http")));
    EXPECT_THAT(run->errors(), Not(HasSubstr("次のURLから")));
    EXPECT_EQ(run->Value(u"x"), u"1");
}

}  // namespace
}  // namespace qel
