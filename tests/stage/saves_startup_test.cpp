// Opening suspend data when the program starts.
#include <gtest/gtest.h>

#include "harness/playthrough.h"
#include "map/map_grid.h"
#include "platform/files.h"
#include "stage/save_files.h"
#include "support/folders.h"
#include "support/game_state.h"

namespace qel {
namespace {

constexpr TextView kStage = u"スタート:\nExit\n";

// Suspend data of the scenario's stage in its third turn, written as the program would.
Text SuspendData(const Playthrough& game) {
    // SuspendDataText builds its text from these globals, so they are set first. It writes no
    // file; the tests do that themselves, which lets one of them cut the text short.
    Qel::ScenarioPath = game.folder() / u"scenario\\";
    Qel::ScenarioFileName = game.folder() / u"scenario\\start.eve";
    Qel::Turn = 3;
    Qel::Money = 777;
    Map::SetMapSize(10, 10);
    return Qel::SuspendDataText();
}

TEST(SavesAtStartup, SuspendDataResumesTheStage) {
    Playthrough game{kStage};
    const Text path = game.folder() / u"scenario\\startを中断.qel";
    WriteTextFile(path, SuspendData(game));
    // The save is named relative to the game's folder, while LastSaveDataFileName must end up
    // holding the full path.
    EXPECT_EQ(game.Play(u"scenario\\startを中断.qel", QuitFromMainWindow()), ExitStatus::Success);
    EXPECT_TRUE(game.ErrorMessages().empty());
    EXPECT_EQ(Qel::Money, 777);
    EXPECT_EQ(Qel::Turn, 3);
    EXPECT_EQ(Qel::LastSaveDataFileName, path);
}

TEST(SavesAtStartup, DamagedSuspendDataEndsWithTheLoadError) {
    Playthrough game{kStage};
    const Text path = game.folder() / u"scenario\\damaged.qel";
    const Text whole = SuspendData(game);
    WriteTextFile(path, whole.substr(0, whole.size() / 3));
    EXPECT_EQ(game.Play(u"scenario\\damaged.qel", {CloseError()}), ExitStatus::Failure);
    // An ASSERT, because the next line reads the first message and must not run on an empty list.
    // A size of 1 also shows that the damage is reported once.
    ASSERT_EQ(game.ErrorMessages().size(), 1u);
    EXPECT_EQ(game.ErrorMessages()[0], u"ロード中にエラーが発生しました");
}

}  // namespace
}  // namespace qel
