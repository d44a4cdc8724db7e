// A save that cannot be written leaves the old one whole; damaged and old files are read safely.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "base/dice.h"
#include "base/errors.h"
#include "platform/files.h"
#include "saves_fixture.h"
#include "stage/save_files.h"
#include "stage/stage_flow.h"
#include "support/folders.h"
#include "support/game_state.h"
#include "units/units_roster.h"

namespace qel::saves_tests {
namespace {

constexpr std::string_view kLoadError = "ロード中にエラーが発生しました";
constexpr std::string_view kSaveError = "セーブ中にエラーが発生しました";

/// Files written meanwhile stop growing after a few bytes, as on a full disk.
class FileSizeLimit {
public:
    // Lowering just the soft limit lets the destructor raise it again without special rights. It
    // holds for the whole process, so it also covers standard error while gtest captures that in a
    // temporary file.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Going over the limit raises SIGXFSZ, whose default action ends the process. With the
        // signal ignored, the write fails with an error that the saving code can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

private:
    rlimit saved_{};
};

Text WithoutFirstLine(TextView text) { return Text{text.substr(text.find(kNewLine) + kNewLine.size())}; }

/// The text without its last `count` lines.
Text WithoutLastLines(Text text, int count) {
    // The text ends with a line break, so the first pass takes off that break alone and each later
    // pass one line: count + 1 passes. Lines a, b, c with count 2 leave a, and the return puts its
    // break back.
    for (int i = 0; i <= count; ++i) text.resize(text.rfind(kNewLine));
    return text + Text{kNewLine};
}

TEST_F(SavesTest, AWriteThatFailsHalfWayLeavesTheOldSaveLoadable) {
    ASSERT_EQ(Play(kBattleScene), "");
    const Text path = InScenario(Qel::kQuickSaveFile);
    const Text old = Dump(path);
    // A dump that succeeds changes the file name and the flag, so both must stand as set here.
    // Money is now 1 but 12,345 in the old file, which shows at the end what was loaded.
    Qel::LastSaveDataFileName = u"earlier.qel";
    Qel::IsQuickSaved = false;
    Qel::Money = 1;

    testing::internal::CaptureStderr();
    bool written = true;
    {
        // Too few bytes for the save, yet enough for the captured message, which takes 45 in
        // UTF-8.
        const FileSizeLimit limit{200};
        written = Qel::TryDumpData(path);
    }
    EXPECT_NE(testing::internal::GetCapturedStderr().find(kSaveError), std::string::npos);
    EXPECT_FALSE(written);
    EXPECT_EQ(Qel::LastSaveDataFileName, u"earlier.qel");
    EXPECT_FALSE(Qel::IsQuickSaved);
    EXPECT_EQ(FileText(path), old);
    // Nothing of the broken write is left beside the save.
    EXPECT_EQ(ListFolder(Qel::ScenarioPath, u"*qel*").size(), 1u);

    ASSERT_TRUE(Restore(path, true));
    EXPECT_EQ(Qel::Money, 12'345);
}

TEST_F(SavesTest, AnIntermissionSaveThatFailsKeepsTheOldOne) {
    ASSERT_EQ(Play(kBattleScene), "");
    const Text path = InScenario(u"clear.qel");
    ASSERT_TRUE(Qel::SaveData(path));
    const Text old = FileText(path);
    testing::internal::CaptureStderr();
    {
        const FileSizeLimit limit{100};
        EXPECT_FALSE(Qel::SaveData(path));
    }
    EXPECT_NE(testing::internal::GetCapturedStderr().find(kSaveError), std::string::npos);
    EXPECT_EQ(FileText(path), old);
}

TEST_F(SavesTest, DamagedSuspendDataIsReportedNotCrashed) {
    ASSERT_EQ(Play(kBattleScene), "");
    const Text whole = Dump(InScenario(u"whole.qel"));
    // Play sets turn 3, so the search is for a bare 3 on its own line. The match has 5 characters,
    // two breaks of 2 and the digit, and is replaced whole to put a string where a number stood.
    const std::size_t turnLine = whole.find(u"\r\n3\r\n");
    ASSERT_NE(turnLine, Text::npos);
    Text wrongKind = whole;
    wrongKind.replace(turnLine, 5, u"\r\n\"三\"\r\n");
    const Text cases[] = {
        whole.substr(0, whole.size() / 2),
        whole.substr(0, whole.size() / 5),
        u"",
        u"\"",
        u"20400\r\n\"story.eve\"\r\n99999999\r\n",
        wrongKind,
    };
    for (const Text& damaged : cases) {
        const Text path = InScenario(u"damaged.qel");
        WriteTextFile(path, damaged);
        std::string shown;
        EXPECT_FALSE(Restore(path, true, &shown)) << ToUtf8(damaged.substr(0, 40));
        EXPECT_NE(shown.find(kLoadError), std::string::npos);
    }
    std::string shown;
    EXPECT_FALSE(Restore(InScenario(u"missing.qel"), true, &shown));
    EXPECT_NE(shown.find(kLoadError), std::string::npos);
}

TEST_F(SavesTest, DamagedIntermissionSaveIsReported) {
    ASSERT_EQ(Play(kBattleScene), "");
    const Text path = InScenario(u"clear.qel");
    ASSERT_TRUE(Qel::SaveData(path));
    const Text whole = FileText(path);
    WriteTextFile(path, whole.substr(0, whole.size() * 2 / 3));
    Qel::ReleaseGameState();
    testing::internal::CaptureStderr();
    // LoadData is called without Restore here, so the test captures standard error itself and
    // meets the ProgramExit that Restore would turn into false.
    EXPECT_THROW(Qel::LoadData(path), ProgramExit);
    EXPECT_NE(testing::internal::GetCapturedStderr().find(kLoadError), std::string::npos);
}

TEST_F(SavesTest, SuspendDataWithoutVersionOrSeriesKeepsTheCurrentSeries) {
    ASSERT_EQ(Play(u""), "");
    const Text path = InScenario(u"old.qel");
    const Text modern = Dump(path);
    // Old files had no version, no list of required files (the line after the label switches) and
    // no random series.
    Text old = WithoutLastLines(WithoutFirstLine(modern), 2);
    const Text requiredFiles = Concat(u"#TRUE#", kNewLine, u"0", kNewLine);
    ASSERT_NE(old.find(requiredFiles), Text::npos);
    // Skips the 6 characters of #TRUE#, then drops one line break and the 0. The break after the 0
    // stays and now ends the #TRUE# line.
    old.erase(old.find(requiredFiles) + 6, 1 + kNewLine.size());
    WriteTextFile(path, old);
    // Throwing dice moves RndIndex on from where it stood at the dump, so an index taken from the
    // file would differ from the one noted below.
    Rolls(2);
    const int seed = RndSeed;
    const int index = RndIndex;
    ASSERT_TRUE(Restore(path, true));
    EXPECT_EQ(Qel::SaveDataVersion, 1);
    EXPECT_EQ(RndSeed, seed);
    EXPECT_EQ(RndIndex, index);
    EXPECT_EQ(Qel::Money, 12'345);
}

TEST_F(SavesTest, WithTheSeriesUnsavedRestoringKeepsTheCurrentSeries) {
    ASSERT_EQ(Play(Concat(kBattleScene, u"Option 乱数系列非保存")), "");
    const Text path = InScenario(u"中断.qel");
    Dump(path);
    // Differs from the fixture's seed of 12345, so a seed brought back from the file would show.
    RndSeed = 999;
    RandomizeSeries();
    ASSERT_TRUE(Restore(path, true));
    EXPECT_EQ(RndSeed, 999);
    EXPECT_EQ(RndIndex, 0);
}

TEST_F(SavesTest, IntermissionSaveWithoutVersionReadsItsFolderCountAsVersion) {
    ASSERT_EQ(Play(u""), "");
    const Text path = InScenario(u"old.qel");
    ASSERT_TRUE(Qel::SaveData(path));
    WriteTextFile(path, WithoutFirstLine(FileText(path)));
    Qel::ReleaseGameState();
    // Cleared so that the 17 expected below has to come from the file.
    Qel::TotalTurn = 0;
    Qel::LoadData(path);
    EXPECT_EQ(Qel::SaveDataVersion, 0);
    EXPECT_EQ(Qel::TotalTurn, 17);
    EXPECT_EQ(Qel::Money, 12'345);
}

}  // namespace
}  // namespace qel::saves_tests
