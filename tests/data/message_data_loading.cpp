/*
 * Checks how message files become records of situation and message pairs, and how a message is
 * then chosen. Load fails the running test on a warning, while FaultOf expects the load to stop
 * and returns its report. The loading tests work on the program-wide lists for pilot messages,
 * effects and animations, which treat a repeated key differently. The selection test builds a
 * record by hand and replaces the dice, so that the size of each roll can be seen.
 */
#include <gtest/gtest.h>

#include "base/dice.h"
#include "data/data_file.h"
#include "data/message_data.h"
#include "harness/printers.h"
#include "harness/temp_folder.h"
#include "load_support.h"
#include "support/folders.h"

namespace qel {
namespace {

// A warning marks the test as failed but does not end the load, so the checks after it still run.
struct NoWarnings : DataReporter {
    void Warn(const DataProblem& problem) override { ADD_FAILURE() << ToUtf8(problem.message); }
};

void Load(MessageDataList& list, TextView fileName, TextView content) {
    NoWarnings reporter;
    list.LoadText(fileName, Text{content}, reporter);
}

// Warnings given before the fault are collected and dropped here; they do not fail the test as
// they do in Load.
DataProblem FaultOf(TextView content) {
    return data_tests::FaultOf([content](DataReporter& reporter) {
        Qel::MessageList().LoadText(u"pilot_message.txt", Text{content}, reporter);
    });
}

TEST(MessageFile, PairsKeepTheirOrderAndTheCommasOfTheirText) {
    // The first comma splits a line, so later commas belong to the message. Blanks after that
    // comma are dropped, and the second 格闘 becomes a third pair instead of replacing the first.
    Load(Qel::MessageList(), u"pilot_message.txt",
         u"アオイ\n"
         u"格闘, いくぞ、これでも, くらえ！\n"
         u"回避(対ミドリ) ,  遅い！\n"
         u"格闘, もう一度！\n");
    const MessageData& record = *Qel::MessageList().Item(u"アオイ");
    ASSERT_EQ(record.CountMessage(), 3);
    EXPECT_EQ(record.Situation(1), u"格闘");
    EXPECT_EQ(record.Message(1), u"いくぞ、これでも, くらえ！");
    // The situation is kept as written, blanks and all.
    EXPECT_EQ(record.Situation(2), u"回避(対ミドリ) ");
    EXPECT_EQ(record.Message(2), u"遅い！");
}

TEST(MessageFile, PilotMessagesReplaceARedefinedKeyWhileAnimationsAddToIt) {
    // The second text repeats 汎用 alone. A replaced record moves behind アオイ and holds just C; an
    // extended one stays first and holds A, then C.
    const auto loadTwice = [](MessageDataList& list, TextView fileName) {
        Load(list, fileName, u"汎用\n攻撃, A\n\nアオイ\n回避, B\n");
        Load(list, fileName, u"汎用\n攻撃, C\n");
    };
    loadTwice(Qel::MessageList(), u"Data\\x\\pilot_message.txt");
    ASSERT_EQ(Qel::MessageList().Count(), 2);
    EXPECT_EQ(Qel::MessageList().Item(2)->Name, u"汎用");
    EXPECT_EQ(Qel::MessageList().Item(u"汎用")->CountMessage(), 1);

    for (MessageDataList* list : {&Qel::EffectList(), &Qel::AnimationList(), &Qel::ExtAnimationList()}) {
        const TextView name = list == &Qel::EffectList()      ? u"Data\\x\\Effect.txt"
                              : list == &Qel::AnimationList() ? u"Data\\x\\animation.txt"
                                                              : u"Data\\x\\ext_animation.txt";
        loadTwice(*list, name);
        const MessageData& common = *list->Item(1);
        ASSERT_EQ(common.CountMessage(), 2) << ToUtf8(name);
        EXPECT_EQ(common.Message(1), u"A");
        EXPECT_EQ(common.Message(2), u"C");
    }
}

TEST(MessageFile, MalformedKeysAndPairsStopTheLoad) {
    struct Case {
        TextView file;
        int line;
        TextView message;
        TextView record;
    };
    // A comma in the name line leaves no name to report, while the other bad names are reported as
    // written. A pair without a comma or without a situation stops the load with an empty message.
    const Case cases[] = {
        {u"アオイ,ミドリ\n", 1, u"名称の設定が抜けています。", u""},
        {u"アオイ ミドリ\n", 1, u"名称に半角スペースは使用出来ません。", u"アオイ ミドリ"},
        {u"アオイ（私服）\n", 1, u"名称に全角括弧は使用出来ません。", u"アオイ（私服）"},
        {u"\"アオイ\"\n", 1, u"名称に\"は使用出来ません。", u"\"アオイ\""},
        {u"アオイ\n格闘, よし\nいくぞ\n", 3, u"", u"アオイ"},
        {u"アオイ\n, いくぞ\n", 2, u"", u"アオイ"},
    };
    for (const Case& c : cases) {
        const DataProblem problem = FaultOf(c.file);
        EXPECT_EQ(problem.message, c.message) << ToUtf8(c.file);
        EXPECT_EQ(problem.lineNumber, c.line) << ToUtf8(c.file);
        EXPECT_EQ(problem.recordName, c.record) << ToUtf8(c.file);
    }
}

TEST(MessageSelection, WithoutASpeakerOnlyUnqualifiedEntriesOfAWantedFormAnswer) {
    MessageData record;
    record.AddMessage(u"攻撃(命中)", u"any attack hit");
    record.AddMessage(u"格闘(命中)(対ミドリ)", u"against one");
    record.AddMessage(u"格闘(命中)", u"close hit");
    record.AddMessage(u"射撃(命中)", u"shot hit");
    std::vector<int> sides;
    // The loaded dice note the number of sides and roll the highest. For 格闘(命中) the pool holds
    // "any attack hit" and "close hit", so a roll of 2 picks the second; the entry with 対ミドリ is
    // left out.
    LoadDice([&sides](int n) {
        sides.push_back(n);
        return n;
    });
    EXPECT_EQ(record.SelectUnqualifiedMessage(u"格闘(命中)"), u"close hit");
    EXPECT_EQ(sides, std::vector<int>{2});
    // A pool of one is no roll, and "攻撃" wants no more than itself.
    EXPECT_EQ(record.SelectUnqualifiedMessage(u"攻撃(命中)"), u"any attack hit");
    EXPECT_EQ(record.SelectUnqualifiedMessage(u"攻撃"), u"");
    EXPECT_EQ(sides, std::vector<int>{2});
}

TEST(DefaultAnimations, TheSystemFileIsReadWhileTheListIsEmptyAndTheCommonRecordIsMadeOnce) {
    TempFolder program;
    // The system file is looked up below this path, so it must be set before the first call.
    Qel::AppPath = program.path();
    program.Write(u"Data\\System\\animation.txt", u"汎用\n回避, 残像\n");
    Qel::AnimationList().AddDefaultAnimation();
    Qel::AnimationList().AddDefaultAnimation();
    ASSERT_EQ(Qel::AnimationList().Count(), 1);
    const MessageData& common = *Qel::AnimationList().Item(u"汎用");
    // A repeated key adds to an animation record, so a second reading of the file would give two
    // messages here.
    ASSERT_EQ(common.CountMessage(), 1);
    EXPECT_EQ(common.Message(1), u"残像");
}

}  // namespace
}  // namespace qel
