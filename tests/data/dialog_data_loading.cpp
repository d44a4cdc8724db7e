/*
 * Reads dialog records, each a line of crew names followed by situations and the lines spoken in
 * them, into the shared dialog list. Speakers are checked against the list of known people, so the
 * fixture adds two names before each test loads anything. Load expects a clean read, while FaultOf
 * expects a stop and returns its report.
 */
#include <gtest/gtest.h>

#include "data/data_file.h"
#include "data/dialog_data.h"
#include "data/non_pilot_data.h"
#include "harness/printers.h"
#include "load_support.h"

namespace qel {
namespace {

struct NoWarnings : DataReporter {
    void Warn(const DataProblem& problem) override { ADD_FAILURE() << ToUtf8(problem.message); }
};

void Load(TextView content) {
    NoWarnings reporter;
    Qel::DialogList().LoadText(u"pilot_dialog.txt", Text{content}, reporter);
}

DataProblem FaultOf(TextView content) {
    return data_tests::FaultOf([content](DataReporter& reporter) {
        Qel::DialogList().LoadText(u"pilot_dialog.txt", Text{content}, reporter);
    });
}

class DialogFile : public testing::Test {
protected:
    DialogFile() {
        Qel::NonPilotDefList().Add(u"アオイ");
        Qel::NonPilotDefList().Add(u"ミドリ");
    }
};

TEST_F(DialogFile, ReadsCrewsSituationsAndLines) {
    Load(
        u"アオイ   ミドリ\n"
        u"格闘, いきなり\n"
        u"アオイ, 行くよ！\n"
        u"ミドリ,   任せて、アオイ, 一緒に！\n"
        u"回避\n"
        u"破壊\n"
        u"システム, 二人は倒れた。\n"
        u"@アカネ, 援護する！\n");
    // The heading had three spaces between the names; the record is stored under the names with
    // one.
    const DialogData& crew = *Qel::DialogList().Item(u"アオイ ミドリ");
    ASSERT_EQ(crew.CountDialog(), 3);
    // The first situation line is taken whole, even with a comma.
    EXPECT_EQ(crew.Situation(1), u"格闘, いきなり");
    // After the first situation, a comma decides: a line with one is spoken, a line without one
    // opens the next situation.
    const Dialog& attack = crew.Dialog(1);
    ASSERT_EQ(attack.Count(), 2);
    EXPECT_EQ(attack.Name(2), u"ミドリ");
    // Only the first comma separates the speaker, so later ones stay in the message, and the
    // spaces before it are dropped.
    EXPECT_EQ(attack.Message(2), u"任せて、アオイ, 一緒に！");
    // Two situation lines in a row give a dialog without lines.
    EXPECT_EQ(crew.Dialog(2).Count(), 0);
    EXPECT_EQ(crew.Situation(3), u"破壊");
    // アカネ is not added by the fixture; the @ lets the name through and stays part of it.
    EXPECT_EQ(crew.Dialog(3).Name(2), u"@アカネ");
}

TEST_F(DialogFile, ARedefinedCrewReplacesTheRecordAndMovesLast) {
    Load(u"アオイ ミドリ\n格闘\nアオイ, 一\n\nミドリ\n回避\nミドリ, 二\n\nアオイ  ミドリ\n射撃\nアオイ, 三\n");
    // The third record names the first crew again, so two remain and ミドリ moves up to index 1. The
    // old situation 格闘 is gone, not merged.
    ASSERT_EQ(Qel::DialogList().Count(), 2);
    const DialogData& crew = *Qel::DialogList().Item(2);
    EXPECT_EQ(crew.Name, u"アオイ ミドリ");
    ASSERT_EQ(crew.CountDialog(), 1);
    EXPECT_EQ(crew.Situation(1), u"射撃");
}

TEST_F(DialogFile, UnknownSpeakersAndEmptyLinesStopTheLoad) {
    const DataProblem unknown = FaultOf(u"アオイ\n格闘\nクロ, 誰？\n");
    EXPECT_EQ(unknown.message, u"パイロット「クロ」が定義されていません。");
    // Lines count from 1, heading included.
    EXPECT_EQ(unknown.lineNumber, 3);
    EXPECT_EQ(unknown.recordName, u"アオイ");
    const DataProblem empty = FaultOf(u"アオイ\n格闘\nアオイ,\n");
    EXPECT_EQ(empty.message, u"メッセージが定義されていません。");
}

}  // namespace
}  // namespace qel
