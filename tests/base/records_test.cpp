/*
 * Checks a text format of comma-separated values, with a writer that builds it and a reader that
 * walks through it. One Write call makes one line: text is quoted, numbers are bare and truth
 * values are #TRUE# or #FALSE#. The reader keeps a position that its Read calls move forward and
 * Rewind sets back, so values must be read in the order they were written. Input that does not fit
 * the request ends in a RecordError.
 */
#include "base/records.h"

#include "base/errors.h"
#include "harness/printers.h"

namespace qel {
namespace {

TEST(Records, ValuesAreWrittenOneLineAtATime) {
    RecordWriter writer;
    writer.Write(20400);
    writer.Write(u"セーブ", 2.5, true, false, std::int64_t{-3});
    // A call without values still writes its line break, leaving an empty line.
    writer.Write();
    writer.Write(Text{u"次"}, 0.0);
    EXPECT_EQ(writer.text(), u"20400\r\n\"セーブ\",2.5,#TRUE#,#FALSE#,-3\r\n\r\n\"次\",0\r\n");
}

TEST(Records, WhatIsWrittenReadsBack) {
    // Holds the characters the format itself uses: quotes, commas and both kinds of line break.
    const Text awkward = u"a \"quoted\", two\r\nlines\nand \"r\" ,";
    RecordWriter writer;
    writer.Write(awkward, 1e20, -0.125, true);
    writer.Write(u"", 7);
    RecordReader reader{writer.text()};
    EXPECT_EQ(reader.ReadText(), awkward);
    EXPECT_EQ(reader.ReadDouble(), 1e20);
    EXPECT_EQ(reader.ReadDouble(), -0.125);
    EXPECT_TRUE(reader.ReadBool());
    const RecordValue empty = reader.ReadValue();
    EXPECT_EQ(empty.text, u"");
    // The quotes are what tell an empty text from a value left blank.
    EXPECT_TRUE(empty.quoted);
    EXPECT_EQ(reader.ReadInt(), 7);
    EXPECT_TRUE(reader.AtEnd());
}

TEST(Records, AQuotedValueStaysOnOneLine) {
    const Text quoted = QuoteRecordText(u"a\r\nb\"c");
    EXPECT_EQ(quoted.find_first_of(u"\r\n"), Text::npos);
    // UnquoteRecordText expects the text without its outer quotes, so they are cut off first.
    EXPECT_EQ(UnquoteRecordText(TextView{quoted}.substr(1, quoted.size() - 2)), u"a\r\nb\"c");
}

TEST(Records, BareValuesAndTheFormsOfOlderFiles) {
    // A truth value read as a number gives -1 for #TRUE#, and a blank one gives 0. Spaces around a
    // bare value and behind a closing quote are dropped, and a lone line feed ends a line as well.
    RecordReader reader{u"  12 , .5,#TRUE#,#FALSE#, ,abc def \r\n\"x\"  ,\"y\"\n-1e3\n"};
    EXPECT_EQ(reader.ReadInt(), 12);
    EXPECT_EQ(reader.ReadDouble(), 0.5);
    EXPECT_EQ(reader.ReadInt(), -1);
    EXPECT_FALSE(reader.ReadBool());
    EXPECT_EQ(reader.ReadInt(), 0);
    const RecordValue bare = reader.ReadValue();
    EXPECT_EQ(bare.text, u"abc def");
    EXPECT_FALSE(bare.quoted);
    EXPECT_EQ(reader.ReadText(), u"x");
    EXPECT_EQ(reader.ReadText(), u"y");
    EXPECT_EQ(reader.ReadText(), u"-1e3");
    EXPECT_TRUE(reader.AtEnd());
}

TEST(Records, LinesCanBeReadWholeSkippedAndReadAgain) {
    RecordReader reader{u"3\r\n\"a\",1\r\nplain, text\r\n\"b\"\r\n4"};
    const std::size_t start = reader.position();
    EXPECT_EQ(reader.ReadInt(), 3);
    // Reading the last value on a line also passes its line break, so this position is the start
    // of the second line and ReadLine gets that line whole.
    const std::size_t second = reader.position();
    EXPECT_EQ(reader.ReadLine(), u"\"a\",1");
    EXPECT_EQ(reader.ReadLine(), u"plain, text");
    reader.SkipLines(1);
    EXPECT_EQ(reader.ReadInt(), 4);
    EXPECT_THROW(reader.SkipLines(1), RecordError);

    reader.Rewind(second);
    EXPECT_EQ(reader.ReadText(), u"a");
    EXPECT_EQ(reader.ReadInt(), 1);
    reader.Rewind(start);
    EXPECT_EQ(reader.ReadInt(), 3);
    reader.Rewind();
    reader.SkipLines(4);
    EXPECT_EQ(reader.ReadInt(), 4);
}

TEST(Records, DamagedFilesThrowRecordError) {
    // A quoted value is text, so "#TRUE#" in quotes is no truth value. ReadCount refuses a
    // negative number and also one larger than the values that follow can fill: 100 with two left
    // throws, while 2 with two left passes below.
    const std::pair<const char16_t*, void (*)(RecordReader&)> damaged[] = {
        {u"", [](RecordReader& r) { r.ReadValue(); }},
        {u"  ", [](RecordReader& r) { r.ReadInt(); }},
        {u"", [](RecordReader& r) { r.ReadLine(); }},
        {u"\"abc", [](RecordReader& r) { r.ReadText(); }},
        {u"\"abc\"x,1", [](RecordReader& r) { r.ReadText(); }},
        {u"abc", [](RecordReader& r) { r.ReadDouble(); }},
        {u"\"1x\"", [](RecordReader& r) { r.ReadDouble(); }},
        {u"\"#TRUE#\"", [](RecordReader& r) { r.ReadBool(); }},
        {u"3000000000", [](RecordReader& r) { r.ReadInt(); }},
        {u"-1\r\n", [](RecordReader& r) { r.ReadCount(); }},
        {u"100\r\n1\r\n2", [](RecordReader& r) { r.ReadCount(); }},
        {u"1\r\n2", [](RecordReader& r) { r.SkipLines(3); }},
    };
    for (const auto& [text, read] : damaged) {
        RecordReader reader{text};
        EXPECT_THROW(read(reader), RecordError) << ToUtf8(text);
    }
    RecordReader fitting{u"2\r\n1\r\n2"};
    EXPECT_EQ(fitting.ReadCount(), 2);
}

}  // namespace
}  // namespace qel
