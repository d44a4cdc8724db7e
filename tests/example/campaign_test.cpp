// The example campaign played as a player plays it: stage 1 from the title in the classic layout,
// then stage 2 and the ending in the wide one, from the game saved in the intermission.
#include <gtest/gtest.h>

#include <algorithm>

#include "example_steps.h"
#include "harness/menu_steps.h"
#include "intermission/intermission.h"
#include "script/expression.h"
#include "shell/view_pictures.h"
#include "support/game_state.h"
#include "units/item.h"
#include "units/items_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::example {
namespace {

// Matches a part of one line, so a phrase the game breaks over two lines isn't found. The list is
// held in a local so that both ends of the search belong to the same one.
bool WasSaid(const Playthrough& game, TextView words) {
    const std::vector<Text> said = game.Said();
    return std::any_of(said.begin(), said.end(), [words](const Text& line) { return Contains(line, words); });
}

// The roster counts from 1. An item of that name which nobody wears is passed over and the search
// goes on, so the answer is the first wearer, or an empty text when there is none, which then
// fails the comparison with a unit's name.
Text WearerOf(TextView itemName) {
    for (int n = 1; n <= Items::Count(); ++n) {
        const Item& item = Items::At(n);
        if (item.Name() == itemName && item.Unit != nullptr) return item.Unit->Name();
    }
    return {};
}

// Counts by side and name alone and doesn't look at Status, so an enemy counts whether or not it
// is deployed.
int EnemiesOf(TextView unitName) {
    int count = 0;
    for (int n = 1; n <= Units::Count(); ++n) {
        const Unit& unit = Units::At(n);
        if (unit.Party0() == Side::Enemy && unit.Name() == unitName) ++count;
    }
    return count;
}

// The first playthrough lives in a block of its own and is gone before the second is built. Only
// what was copied into the locals ahead of the block passes over to the checks and to the second
// half.
TEST(Campaign, WonFromTheTitleToTheEnding) {
    Text save;
    Text booster;
    Text hurried;
    // Stays false when no unit bears the name looked for below, so a missing machine fails the
    // test as well as a lack of money.
    bool upgradable = false;
    {
        Playthrough first;
        CopyExample(first);
        FavourThePlayer();
        std::vector<Answer> steps = StageOneFromTheTitle();
        Add(steps, EquipTheBooster());
        // The body runs when play reaches this step, not while the list is built. Its place after
        // the booster steps is what lets it see the item worn.
        Add(steps, Check("the items", [&] {
                booster = WearerOf(u"試作ブースター");
                hurried = Expression::GetValueAsString(u"急行");
            }));
        Add(steps, Check("the money for an upgrade", [&] {
                for (int n = 1; n <= Units::Count(); ++n) {
                    Unit& unit = Units::At(n);
                    if (unit.Name() == u"カザハヤ") upgradable = Qel::Money >= InterMission::RankUpCost(unit);
                }
            }));
        Add(steps, SaveInTheIntermission(u"example\\第1話.qel"));
        Add(steps, QuitFromMenu());
        EXPECT_EQ(first.Play(u"example\\start.eve", std::move(steps)), ExitStatus::Success);
        // The text after << is worked out only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(first.ErrorMessages().empty()) << ToUtf8(first.ErrorMessages().front());
        EXPECT_TRUE(WasSaid(first, u"港は守れた"));
        // Read inside the block, because the folder is reached through the playthrough that ends
        // with it.
        save = first.folder().Read(u"example\\第1話.qel");
    }
    // The choice to take on supplies brought the two items; the booster went on カザハヤ.
    EXPECT_EQ(hurried, u"0");
    EXPECT_EQ(booster, u"カザハヤ");
    // The money covers an upgrade, so that 機体改造 offers a row that can be chosen.
    EXPECT_TRUE(upgradable);
    // ASSERT and not EXPECT: with an empty save the second half would have nothing to resume, so
    // the test stops here.
    ASSERT_FALSE(save.empty());

    // The ini switches on the wide layout that the width of 20 confirms below; the first
    // playthrough was given none. The save is laid in before play, since this run starts from it
    // and not from start.eve.
    Playthrough second{{{u"Qel.ini", u"[Option]\nNewGUI=On\n"}, {u"example\\第1話.qel", save}}};
    CopyExample(second);
    FavourThePlayer();
    int width = 0;
    int tanks = 0;
    std::vector<Answer> steps{Choose(u"次のステージへ"), Confirm()};
    Add(steps, ReadTalk());
    // Taken after the opening talk and before StageTwo begins to destroy tanks. Looked leaves the
    // question to the next step.
    Add(steps, Step("note the stage", [&](const Question&, Playthrough&) {
            width = GUI::MainWidth;
            tanks = EnemiesOf(u"クロガネ・タンク");
            return Reply::Looked;
        }));
    Add(steps, StageTwo());
    Add(steps, ClickThePicture("example_ending"));
    EXPECT_EQ(second.Play(u"example\\第1話.qel", std::move(steps)), ExitStatus::Success);
    EXPECT_TRUE(second.ErrorMessages().empty()) << ToUtf8(second.ErrorMessages().front());
    EXPECT_EQ(width, 20) << "the wide layout";
    EXPECT_EQ(tanks, 2) << "the tanks that waited while the army took on supplies";
    EXPECT_TRUE(WasSaid(second, u"灯台の光、今夜もちゃんと届くかな"));
    const std::vector<Text> played = second.Played();
    EXPECT_TRUE(std::any_of(played.begin(), played.end(), [](const Text& file) { return Contains(file, u"boss.mid"); }))
        << "the boss's own tune in his battle";
}

// The other answer to the choice: no supplies, and no tanks waiting at the cape.
TEST(Campaign, HurryingOnMeetsFewerEnemiesWithoutTheGifts) {
    Playthrough game;
    CopyExample(game);
    FavourThePlayer();
    // Both counts start at -1, so a step that never ran can't pass for the 0 expected at the end.
    int items = -1;
    int tanks = -1;
    std::vector<Answer> steps = StageOneFromTheTitle(u"すぐに北の岬へ");
    Add(steps, Check("the items", [&] { items = Items::Count(); }));
    Add(steps, {Choose(u"次のステージへ"), Confirm()});
    Add(steps, ReadTalk());
    // Counted at the same point of the stage as in the test above, where the other choice gives 2.
    Add(steps, Step("count the tanks", [&](const Question&, Playthrough&) {
            tanks = EnemiesOf(u"クロガネ・タンク");
            return Reply::Looked;
        }));
    Add(steps, QuitFromMainWindow());
    EXPECT_EQ(game.Play(u"example\\start.eve", std::move(steps)), ExitStatus::Success);
    EXPECT_TRUE(game.ErrorMessages().empty());
    EXPECT_EQ(items, 0);
    EXPECT_EQ(tanks, 0);
}

// A lost game ends in the example's own scene.
TEST(Campaign, ALostGameEndsWithItsOwnScene) {
    // A script of its own reaches the defeat at once: the prologue calls GameOver, with no battle
    // to lose first.
    Playthrough game{{{u"example\\lose.eve", u"プロローグ:\nGameOver\nスタート:\nExit\n"}}};
    CopyExample(game);
    EXPECT_EQ(game.Play(u"example\\lose.eve", ReadTalk(2)), ExitStatus::Success);
    EXPECT_TRUE(game.ErrorMessages().empty());
    EXPECT_TRUE(WasSaid(game, u"ゲームオーバー"));
}

}  // namespace
}  // namespace qel::example
