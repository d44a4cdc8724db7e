// Who speaks a Talk line and where the view goes: "@" names the unit's commander, an allied pilot
// without a unit is shown at the allied carrier, any other pilot without one is not shown.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "base/scope.h"
#include "harness/answers.h"
#include "harness/printers.h"
#include "map/map_grid.h"
#include "platform/window.h"
#include "shell/main_window.h"
#include "support/game_state.h"
#include "support/map_view.h"
#include "support/settings.h"
#include "support/transcript.h"
#include "unit_commands_fixture.h"

namespace qel::unit_commands_tests {
namespace {

class TalkSpeakers : public UnitCommandsTest {
protected:
    TalkSpeakers() {
        Transcript::Watch(true);
        Transcript::Clear();
    }
    ~TalkSpeakers() override { Transcript::Watch(false); }

    static std::vector<Text> Speakers() {
        std::vector<Text> who;
        for (const Transcript::Entry& entry : Transcript::Entries()) {
            if (entry.channel == Transcript::Channel::Said) who.push_back(entry.who);
        }
        return who;
    }
};

constexpr TextView kScene =
    u"プロローグ:\nCreate 味方 複座機 0 古兵 1 3 3\nPilot 新兵 1\nRide 新兵\n"
    u"Create 味方 輸送艦 0 ダン 1 10 8\nPilot アン 1\nCreate 敵 量産機 0 ベン 1 18 12\nGetOff ベン\nExit\n"
    u"ターン 1 味方:\nTalk @新兵\nやあ\nTalk @アン\nおう\nEnd\nExit\n"
    u"ターン 2 味方:\nTalk ベン 中央\nはい\nEnd\nExit\n"
    u"ターン 3 味方:\nTalk アン 中央\nはい\nEnd\nExit\n";

TEST_F(TalkSpeakers, CommandersCarriersAndNobody) {
    const ScopedValue<int> quick{GUI::MessageWait, 0};
    EXPECT_EQ(RunScript(kScene), "");
    const auto read = scripted::OnWindow([](Window& window) { Simulate::Click(window, {250, 40}); });
    ScriptedAnswers answers{read, read, read, read};
    const ScopedValue<Text> phase{Qel::Phase, u"味方"};
    Map::MapFileName = u"stage.map";

    EXPECT_EQ(Raise(u"ターン", {u"1", u"味方"}), "");
    EXPECT_EQ(Speakers(), (std::vector<Text>{u"古兵", u"アン"}));

    GUI::Center(1, 1);
    EXPECT_EQ(Raise(u"ターン", {u"2", u"味方"}), "");
    EXPECT_EQ(GUI::MapX, 1);
    EXPECT_EQ(GUI::MapY, 1);
    EXPECT_EQ(Raise(u"ターン", {u"3", u"味方"}), "");
    EXPECT_EQ(GUI::MapX, 10);
    EXPECT_EQ(GUI::MapY, 8);
}

// A position word or a square marks even where a bare speaker would not; a square must lie on the
// map, and AutoTalk marks none with a 0 in it.
TEST_F(TalkSpeakers, PositionWordsAndSquares) {
    EXPECT_EQ(RunScript(u"プロローグ:\nCreate 味方 輸送艦 0 ダン 1 10 8\nExit\n"
                        u"ターン 1 味方:\nCenter 1 1\nTalk システム 母艦\nEnd\nExit\n"
                        u"ターン 2 味方:\nCenter 1 1\nTalk システム 12 9\nEnd\nExit\n"
                        u"ターン 3 味方:\nCenter 1 1\nTalk システム 30 9\nEnd\nAutoTalk システム 0 9\nEnd\nExit\n"),
              "");
    Map::MapFileName = u"stage.map";
    EXPECT_EQ(Raise(u"ターン", {u"1", u"味方"}), "");
    EXPECT_EQ(GUI::MapX, 10);
    EXPECT_EQ(GUI::MapY, 8);
    EXPECT_EQ(Raise(u"ターン", {u"2", u"味方"}), "");
    EXPECT_EQ(GUI::MapX, 12);
    EXPECT_EQ(GUI::MapY, 9);
    EXPECT_EQ(Raise(u"ターン", {u"3", u"味方"}), "");
    EXPECT_EQ(GUI::MapX, 1);
    EXPECT_EQ(GUI::MapY, 1);
}

}  // namespace
}  // namespace qel::unit_commands_tests
