// What the intermission menu offers, by the options and the army.
#include <gtest/gtest.h>

#include "exchange_fixture.h"
#include "harness/menu_steps.h"
#include "intermission_fixture.h"
#include "platform/window.h"
#include "shell/list_box.h"
#include "support/game_state.h"

namespace qel::intermission_tests {
namespace {

/// The entries as the menu shows them, each after its mark, joined by "/".
Text Entries() {
    Text entries;
    const std::vector<Text>& rows = GUI::ListBoxRows();
    for (const Text& row : rows) {
        const std::size_t start = row.find_first_not_of(u' ');
        // A row of nothing but spaces holds no entry and must not add a separator either.
        if (start == Text::npos) continue;
        if (!entries.empty()) entries += u'/';
        entries += row.substr(start);
    }
    return entries;
}

// Plays one short campaign for each case, with its lines put before the closing Continue, and
// compares the whole menu, so both the presence and the order of the entries count.
TEST(MenuEntries, TheOptionsAndTheNextStageDecideWhatIsOffered) {
    struct Case {
        const char16_t* lines;
        const char16_t* entries;
    };
    // The empty case is the plain menu the others depart from. 等身大基準 renames the upgrade and drops
    // the pilot status; デバッグ brings saving back although データセーブ不可 is set; an entry of the
    // scenario's own stands just before the last one.
    const Case cases[] = {
        {u"", u"データセーブ/機体改造/パイロットステータス/ユニットステータス/Qelを終了"},
        {u"Global 次ステージ\nSet 次ステージ next.eve\n",
         u"次のステージへ/データセーブ/機体改造/パイロットステータス/ユニットステータス/Qelを終了"},
        {u"Option 等身大基準\n", u"データセーブ/ユニットの強化/ユニットステータス/Qelを終了"},
        {u"Option 改造不可\nOption 乗り換え\nOption アイテム交換\n",
         u"データセーブ/乗り換え/アイテム交換/パイロットステータス/ユニットステータス/Qelを終了"},
        {u"Option データセーブ不可\n", u"機体改造/パイロットステータス/ユニットステータス/Qelを終了"},
        {u"Option データセーブ不可\nOption デバッグ\n",
         u"データセーブ/機体改造/パイロットステータス/ユニットステータス/Qelを終了"},
        {u"IntermissionCommand 訓練 training.eve\n",
         u"データセーブ/機体改造/パイロットステータス/ユニットステータス/訓練/Qelを終了"},
    };
    for (const Case& c : cases) {
        Playthrough game{Campaign(c.lines)};
        Text shown;
        const std::vector<Answer> steps{Check("the entries", [&] { shown = Entries(); }), Choose(u"Qelを終了"),
                                        Confirm()};
        EXPECT_EQ(game.Play(u"scenario\\start.eve", steps), ExitStatus::Success);
        // Names the lines of the case, as all of them share this one expectation.
        EXPECT_EQ(shown, c.entries) << ToUtf8(c.lines);
    }
}

TEST(MenuEntries, AnAliasRenamesAnEntryThatStillActsByItsCaption) {
    std::vector<ScenarioFile> files = Campaign({});
    // The new name comes first and the caption it stands for below it.
    files.push_back({u"scenario\\Data\\alias.txt", u"改造工房\n機体改造\n"});
    Playthrough game{files};
    Text shown;
    // Set when the entry led to the upgrade list: ListItemID counts from 1, so size 4 means three
    // rows, the first without an id and then the two units of the campaign.
    bool upgradeList = false;
    const std::vector<Answer> steps{
        Check("the entries", [&] { shown = Entries(); }),
        Choose(u"改造工房"),
        Check("the upgrade list", [&] { upgradeList = GUI::ListItemID.size() == 4 && GUI::ListItemID[1].empty(); }),
        CancelList(),
        Choose(u"Qelを終了"),
        Confirm(),
    };
    EXPECT_EQ(game.Play(u"scenario\\start.eve", steps), ExitStatus::Success);
    EXPECT_EQ(shown, u"データセーブ/改造工房/パイロットステータス/ユニットステータス/Qelを終了");
    EXPECT_TRUE(upgradeList);
}

// The caption now stands in the menu twice, so the scenario's entry is taken by its position, row
// 5. It opens the dialog for saving, which CancelDialog() closes, and not the event file it names.
TEST(MenuEntries, AScenarioEntryBearingOurCaptionActsAsOurs) {
    Playthrough game{Campaign(u"IntermissionCommand データセーブ 別の場所.eve\n")};
    Text shown;
    const std::vector<Answer> steps{
        Check("the entries", [&] { shown = Entries(); }), ChooseRow(5), CancelDialog(), Choose(u"Qelを終了"), Confirm(),
    };
    EXPECT_EQ(game.Play(u"scenario\\start.eve", steps), ExitStatus::Success);
    EXPECT_EQ(shown, u"データセーブ/機体改造/パイロットステータス/ユニットステータス/データセーブ/Qelを終了");
    // The named event file is not among the campaign's files; no message shows that nothing tried
    // to load it.
    EXPECT_TRUE(game.ErrorMessages().empty());
}

// A waiting unit of its own class in parentheses turns the upgrade into "ユニットの強化"; the form
// change is offered only while a waiting unit has a form it can take. The window caption counts
// the turns and the funds.
TEST(MenuEntries, TheWaitingArmyDecidesTheUpgradeCaptionAndTheFormChange) {
    // Defined in every case below but created only in the last, so it is the waiting unit that
    // changes the caption and not the definition.
    constexpr TextView kHero =
        u"\n英雄\n英雄, えいゆう, (汎用), 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n"
        u"2000, 100, 600, 60\nAAAA, hero.bmp\n";
    struct Case {
        const char16_t* lines;
        const char16_t* entries;
    };
    // 陸戦型 can change to 空戦型 in the first case. Disabling that form leaves nothing to change to,
    // and 換装 disappears. The hero alters the upgrade's caption and leaves 換装 as it was.
    const Case cases[] = {
        {u"Money 1500\n", u"データセーブ/機体改造/換装/パイロットステータス/ユニットステータス/Qelを終了"},
        {u"Money 1500\nDisable 空戦型\n", u"データセーブ/機体改造/パイロットステータス/ユニットステータス/Qelを終了"},
        {u"Money 1500\nCreate 味方 英雄 0 砲手 1 2 2\n",
         u"データセーブ/ユニットの強化/換装/パイロットステータス/ユニットステータス/Qelを終了"},
    };
    for (const Case& c : cases) {
        // The funds of the last game are not those of this one.
        Qel::Money = 0;
        Playthrough game{ExchangeCampaign(c.lines, kHero)};
        Text shown;
        Text caption;
        const std::vector<Answer> steps{Check("the entries",
                                              [&] {
                                                  shown = Entries();
                                                  // Taken while the menu is open, as the same window
                                                  // serves the other lists.
                                                  caption = GUI::ListBoxWindow().Title();
                                              }),
                                        Choose(u"Qelを終了"), Confirm()};
        EXPECT_EQ(game.Play(u"scenario\\start.eve", steps), ExitStatus::Success);
        EXPECT_EQ(shown, c.entries) << ToUtf8(c.lines);
        // The stage ends within its prologue, so no turn has been counted, and the funds are the
        // 1500 of the Money line.
        EXPECT_EQ(caption, u"インターミッション： 総ターン数0 資金1500");
        EXPECT_TRUE(game.ErrorMessages().empty());
    }
}

}  // namespace
}  // namespace qel::intermission_tests
