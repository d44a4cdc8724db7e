/*
 * Writes the global and local variable lists as records, reads them back and checks the exact
 * text, the value types and the upgrades chosen by version number. The sections follow one another
 * without a name, so they must be loaded in the order they were saved, globals first. The lists
 * are shared state of Event, which is why the fixture empties them around each test.
 */
#include "script/saved_variables.h"

#include "harness/printers.h"
#include "script/labels.h"
#include "script/ports.h"
#include "script/variables.h"

namespace qel {
namespace {

class SavedVariables : public ::testing::Test {
protected:
    void SetUp() override {
        Event::GlobalVariableList.Clear();
        Event::LocalVariableList.Clear();
    }
    // Clearing afterwards too keeps these variables from reaching tests of other suites in the
    // same process.
    void TearDown() override { SetUp(); }
};

TEST_F(SavedVariables, RoundTripKeepsOrderAndQuotesAndLineBreaks) {
    Event::GlobalVariableList.Add(u"Option(x)", Value::Number(1));
    Event::GlobalVariableList.Add(u"quoted", Value::String(u"say \"hi\",\r\nbye"));
    Event::LocalVariableList.Add(u"n", Value::Number(3.5));
    RecordWriter out;
    Event::SaveGlobalVariables(out);
    Event::SaveLocalVariables(out);
    // A section is a count followed by name and value pairs. A quote is doubled, while a single
    // quote before r or n stands for a carriage return or line feed, so a value with line breaks
    // still fills one line.
    EXPECT_EQ(out.text(), Concat(u"2\r\n\"Option(x)\",\"1\"\r\n", u"\"quoted\",\"say \"\"hi\"\",\"r\"nbye\"\r\n",
                                 u"1\r\n\"n\",\"3.5\"\r\n"));

    // Added after saving, this variable must vanish: loading replaces the list instead of merging
    // into it.
    Event::GlobalVariableList.Add(u"gone", Value::String(u""));
    RecordReader in{out.text()};
    Event::LoadGlobalVariables(in, 20400);
    Event::LoadLocalVariables(in, 20400);
    ASSERT_EQ(Event::GlobalVariableList.Count(), 2);
    EXPECT_EQ(Event::GlobalVariableList.Find(u"quoted")->StringValue(), u"say \"hi\",\r\nbye");
    EXPECT_EQ(Event::GlobalVariableList.Find(u"gone"), nullptr);
    const VarData* n = Event::LocalVariableList.Find(u"n");
    ASSERT_NE(n, nullptr);
    // Numbers are saved between quotes, so 3.5 returns as a String whose numeric value still reads
    // as 3.5.
    EXPECT_EQ(n->VariableType(), ValueType::String);
    EXPECT_DOUBLE_EQ(n->NumericValue(), 3.5);
}

TEST_F(SavedVariables, ALocalNameWithAQuoteIsWrittenAndShown) {
    // Collects the messages so the test can tell that the local name is reported and the global
    // one is not.
    struct Recording : Script::ScreenPort {
        void ShowError(TextView message) override { shown.emplace_back(message); }
        std::vector<Text> shown;
    } screen;
    Script::SetScreenPort(&screen);
    Event::GlobalVariableList.Add(u"g\"", Value::String(u"1"));
    Event::LocalVariableList.Add(u"a\"b", Value::String(u"2"));
    RecordWriter out;
    Event::SaveGlobalVariables(out);
    Event::SaveLocalVariables(out);
    // The port points at a local object, so it is taken back before that object goes out of scope.
    Script::SetScreenPort(nullptr);
    EXPECT_EQ(screen.shown, std::vector<Text>{u"a\"b"});
    EXPECT_NE(out.text().find(u"\"a\"\"b\",\"2\""), Text::npos);
}

TEST_F(SavedVariables, BareValuesOfOlderFilesAreNumbers) {
    // The missing quotes decide the type: the bare 12 becomes Numeric, the quoted text a String.
    RecordReader in{u"2\r\n\"a\",12\r\n\"b\",\"x\"\"y\"\r\n"};
    Event::LoadLocalVariables(in, 10000);
    EXPECT_EQ(Event::LocalVariableList.Find(u"a")->VariableType(), ValueType::Numeric);
    EXPECT_EQ(Event::LocalVariableList.Find(u"b")->StringValue(), u"x\"y");
}

// A plain file writes a value as it is between its quotes: only a doubled quote stands for one.
TEST_F(SavedVariables, APlainFileKeepsTheQuotesOfItsValues) {
    // The last quote on the line closes the value and those before it belong to the text. In the
    // second value the three quotes in a row read as one doubled quote and one single, which gives
    // two.
    RecordReader in{u"2\r\n\"a\",\"He said \"no\", \"right\"\"\r\n\"b\",\"x\"\"y\"\"\"z\"\r\n", QuoteStyle::Plain};
    Event::LoadGlobalVariables(in, 20400);
    EXPECT_EQ(Event::GlobalVariableList.Find(u"a")->StringValue(), u"He said \"no\", \"right\"");
    EXPECT_EQ(Event::GlobalVariableList.Find(u"b")->StringValue(), u"x\"y\"\"z");
}

// An old file has its level 0 turned into -1000, loses the entry whose name holds 非表示, and has
// that word and the repeated a taken out of the list. At 20027 the same section loads untouched.
TEST_F(SavedVariables, SkillEntriesOfOlderVersionsAreUpgraded) {
    const Text section =
        u"3\r\n\"Ability(p,技)\",\"0 解説 xyz\"\r\n\"Ability(p,隠,非表示)\",\"1\"\r\n"
        u"\"Ability(q)\",\"a 非表示 b a\"\r\n";
    RecordReader old{section};
    Event::LoadGlobalVariables(old, 10730);
    EXPECT_EQ(Event::GlobalVariableList.Find(u"Ability(p,技)")->StringValue(), u"-1000 解説 xyz");
    EXPECT_EQ(Event::GlobalVariableList.Find(u"Ability(p,隠,非表示)"), nullptr);
    EXPECT_EQ(Event::GlobalVariableList.Find(u"Ability(q)")->StringValue(), u"a b");

    RecordReader recent{section};
    Event::LoadGlobalVariables(recent, 20027);
    EXPECT_EQ(Event::GlobalVariableList.Find(u"Ability(p,技)")->StringValue(), u"0 解説 xyz");
    EXPECT_NE(Event::GlobalVariableList.Find(u"Ability(p,隠,非表示)"), nullptr);
}

TEST_F(SavedVariables, AnOldLevelWithoutANumberIsUpgradedWhateverTheName) {
    const Text section = u"2\r\n\"説明\",\"0 解説 xyz\"\r\n\"Ability(p,技)\",\"0 解説\"\r\n";
    // The two versions lie on either side of the limit: 20026 is still upgraded, 20027 no longer.
    for (const int version : {20026, 20027}) {
        RecordReader in{section};
        Event::LoadGlobalVariables(in, version);
        const bool upgraded = version < 20027;
        EXPECT_EQ(Event::GlobalVariableList.Find(u"説明")->StringValue(), upgraded ? u"-1000 解説 xyz" : u"0 解説 xyz");
        // With nothing after the word, the upgraded text still ends in the blank that would part
        // it from the rest.
        EXPECT_EQ(Event::GlobalVariableList.Find(u"Ability(p,技)")->StringValue(),
                  upgraded ? u"-1000 解説 " : u"0 解説");
    }
}

// A section is a count and that many lines. From 20004 there is a fourth one, so skipping by the
// wrong version would leave the reader short of, or past, the line "rest".
TEST_F(SavedVariables, EventStateSkipsThreeOrFourSections) {
    RecordReader recent{u"0\r\n0\r\n2\r\n#TRUE#\r\n#FALSE#\r\n1\r\n\"lib.eve\"\r\nrest"};
    Event::SkipEventData(recent, 20004);
    EXPECT_EQ(recent.ReadLine(), u"rest");
    RecordReader old{u"0\r\n0\r\n1\r\n#TRUE#\r\nrest"};
    Event::SkipEventData(old, 20003);
    EXPECT_EQ(old.ReadLine(), u"rest");
}

}  // namespace
}  // namespace qel
