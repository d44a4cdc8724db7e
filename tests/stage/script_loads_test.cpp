// What a stage's event file brings with it when it is loaded.
#include "stage/script_loads.h"

#include <gtest/gtest.h>

#include "harness/playthrough.h"
#include "map/map_grid.h"
#include "platform/window.h"

namespace qel {
namespace {

// Talk leaves a message waiting, which is when the step can look at the map. Once it is clicked
// away, Quit ends the play with ExitStatus::Success.
constexpr TextView kTalkThenQuit = u"スタート:\nTalk システム\nやあ\nEnd\nQuit\n";
// The header gives a width of 3 and a height of 2, so 3 * 2 = 6 cell lines follow.
constexpr TextView kThreeByTwo = u"MapData,\"港\",3,2\n0,0\n0,0\n0,0\n0,0\n0,0\n0,0\n";

/// The map in play while the first message waits, then the click that lets it go on.
Answer LookAtTheMap(int& width, Text& file) {
    return Step("look at the map", [&width, &file](const Question& question, Playthrough&) {
        // The click below dereferences the window, so a question without one is handed back first.
        if (question.window == nullptr) return Reply::NotMine;
        // Both values are copied before the click, because the script then runs on to Quit.
        width = Map::MapWidth;
        file = Map::MapFileName;
        Simulate::Click(*question.window, {250, 40});
        return Reply::Answered;
    });
}

TEST(ScriptLoads, TheMapOfTheEventFilesNameComesWithIt) {
    Playthrough game{{{u"scenario\\start.eve", Text{kTalkThenQuit}}, {u"scenario\\start.map", Text{kThreeByTwo}}}};
    int width = 0;
    Text file;
    EXPECT_EQ(game.Play(u"scenario\\start.eve", {LookAtTheMap(width, file)}), ExitStatus::Success);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(file, game.folder() / u"scenario\\start.map");
}

TEST(ScriptLoads, WithoutSuchAMapTheMapStaysAsItIs) {
    Playthrough game{{{u"scenario\\start.eve", Text{kTalkThenQuit}}, {u"scenario\\other.map", Text{kThreeByTwo}}}};
    int width = 0;
    Text file;
    EXPECT_EQ(game.Play(u"scenario\\start.eve", {LookAtTheMap(width, file)}), ExitStatus::Success);
    EXPECT_EQ(file, u"");
    // Any width but 3 will do: the point is that other.map was not taken up.
    EXPECT_NE(width, 3);
}

TEST(ScriptLoads, TheMapIsTheEventFileWithItsExtensionReplaced) {
    EXPECT_EQ(Qel::MapFileOfEventFile(u"C:\\s\\第1話.eve"), u"C:\\s\\第1話.map");
    // A name that is nothing but an extension gives no map name at all, rather than ".map".
    EXPECT_EQ(Qel::MapFileOfEventFile(u".eve"), u"");
}

}  // namespace
}  // namespace qel
