/*
 * Reads and writes single values in settings files inside a temporary folder, then compares the
 * results as text or as raw bytes. Reading is lenient about letter case, spaces and missing
 * things, while writing must leave the lines it is not asked to change exactly as they were.
 * Several tests read again after a write, since lines kept from an earlier read must not hide the
 * new contents.
 */
#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include "base/cp932.h"
#include "harness/temp_folder.h"
#include "platform/files.h"

namespace qel {
namespace {

// "ー" ends in the byte of "[", and "表" in that of "\": neither may be taken for a bracket.
constexpr TextView kSettings =
    u";設定ファイル [表]\r\n"
    u"[Option]\r\n"
    u";メッセージのウェイト\r\n"
    u"  MessageWait = 700 \r\n"
    u"Quoted=\"  spaced  \"\r\n"
    u";Hidden=yes\r\n"
    u"\r\n"
    u"[データー]\r\n"
    u"名前=ソード\r\n"
    u"\r\n"
    u"[option]\r\n"
    u"Late=ignored\r\n";

TEST(IniFile, ReadsTheFirstSectionAndKeyOfAName) {
    const TempFolder folder;
    const Text path = folder.Write(u"Qel.ini", kSettings);
    struct Case {
        TextView section, key, value;
    };
    // Section and key names match in any letter case. Spaces around the equals sign are dropped,
    // but those inside quotes stay while the quotes go. Late sits in a second [option] section,
    // which is not consulted because the first of that name wins.
    const Case cases[] = {
        {u"Option", u"MessageWait", u"700"}, {u"OPTION", u"messagewait", u"700"}, {u"Option", u"Quoted", u"  spaced  "},
        {u"Option", u"Hidden", u""},         {u"Option", u"Late", u""},           {u"データー", u"名前", u"ソード"},
        {u"Log", u"LastFolder", u""},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadIniValue(path, c.section, c.key), c.value) << ToUtf8(c.key);
    // A missing file reads as an empty value, so a caller cannot tell it from a missing key.
    EXPECT_EQ(ReadIniValue(folder / u"none.ini", u"Option", u"MessageWait"), u"");
}

TEST(IniFile, ChangesOneLineAndKeepsEveryOther) {
    const TempFolder folder;
    const Text path = folder.Write(u"Qel.ini", kSettings);
    // The whole line is rewritten with the caller's spelling of the key, and its old spacing goes:
    // "  MessageWait = 700 " becomes "MESSAGEWAIT=400".
    ASSERT_TRUE(WriteIniValue(path, u"option", u"MESSAGEWAIT", u"400"));
    // A new key goes after the last filled line of its section, ahead of the blank line that
    // separates it from the next one.
    ASSERT_TRUE(WriteIniValue(path, u"データー", u"新項目", u"盾"));
    // A section that does not exist yet is added at the end. The closing backslash is plain text,
    // not an escape, and must come back when read.
    ASSERT_TRUE(WriteIniValue(path, u"Log", u"LastFolder", u"C:\\Qel\\表\\"));
    EXPECT_EQ(folder.Read(u"Qel.ini"),
              u";設定ファイル [表]\r\n"
              u"[Option]\r\n"
              u";メッセージのウェイト\r\n"
              u"MESSAGEWAIT=400\r\n"
              u"Quoted=\"  spaced  \"\r\n"
              u";Hidden=yes\r\n"
              u"\r\n"
              u"[データー]\r\n"
              u"名前=ソード\r\n"
              u"新項目=盾\r\n"
              u"\r\n"
              u"[option]\r\n"
              u"Late=ignored\r\n"
              u"[Log]\r\n"
              u"LastFolder=C:\\Qel\\表\\\r\n");
    EXPECT_EQ(ReadIniValue(path, u"Log", u"LastFolder"), u"C:\\Qel\\表\\");
}

TEST(IniFile, KeepsTheLineEndsOfTheFileAndAddsWhatIsMissing) {
    const TempFolder folder;
    // The last line has no line end, so one has to be added before the new key, and it is a bare
    // \n like the rest.
    const Text path = folder.WriteBytes(u"unix.ini", "[A]\nx=1");
    // The value brings its own \r\n breaks, yet after both writes the file may hold no \r and just
    // one [B] with one z.
    ASSERT_TRUE(WriteIniValue(path, u"A", u"y", u"2\r\n[B]\r\nz=3"));
    ASSERT_TRUE(WriteIniValue(path, u"B", u"z", u"3"));
    EXPECT_EQ(ReadFileBytes(path), "[A]\nx=1\ny=2\n[B]\nz=3\n");

    const Text fresh = folder / u"new.ini";
    ASSERT_TRUE(WriteIniValue(fresh, u"Option", u"Turn", u"On"));
    EXPECT_EQ(ReadFileBytes(fresh), "[Option]\r\nTurn=On\r\n");
    // Writing creates a missing file but not a missing folder, and reports that as false.
    EXPECT_FALSE(WriteIniValue(folder / u"missing\\Qel.ini", u"Option", u"Turn", u"On"));
}

TEST(IniFile, BytesOutsideTheCodePageAreKeptAsTheyWere) {
    const TempFolder folder;
    // Ends in \x82, the first half of a two-byte character, with no line end after it.
    const std::string garbage = "\x81\xff\xa0[\x80]\r\n\xfd=\xfe\r\n[Option]\r\nx=\x82";
    const Text path = folder.WriteBytes(u"Qel.ini", garbage);
    EXPECT_EQ(ReadIniValue(path, u"Option", u"x"), DecodeCp932("\x82"));
    ASSERT_TRUE(WriteIniValue(path, u"Option", u"y", u"1"));
    // Decoding and encoding again would alter such bytes, so untouched lines must be written back
    // from the original ones.
    EXPECT_EQ(ReadFileBytes(path), garbage + "\r\ny=1\r\n");
}

// Lines read before are used again only for the same bytes: a file changed by someone else, even
// to the same length, or a second file, is read afresh.
TEST(IniFile, ReadsWhatTheFileHoldsNowAfterAnyChange) {
    const TempFolder folder;
    const Text path = folder.Write(u"Qel.ini", u"[Option]\r\nSpeed=1\r\n");
    const Text other = folder.Write(u"Other.ini", u"[Option]\r\nSpeed=3\r\n");
    EXPECT_EQ(ReadIniValue(path, u"Option", u"Speed"), u"1");
    // Same length as before, so comparing file sizes would not notice the change.
    folder.Write(u"Qel.ini", u"[Option]\r\nSpeed=2\r\n");
    EXPECT_EQ(ReadIniValue(path, u"Option", u"Speed"), u"2");
    EXPECT_EQ(ReadIniValue(other, u"Option", u"Speed"), u"3");
    ASSERT_TRUE(WriteIniValue(path, u"Option", u"Speed", u"4"));
    EXPECT_EQ(ReadIniValue(path, u"Option", u"Speed"), u"4");
    EXPECT_EQ(ReadIniValue(other, u"Option", u"Speed"), u"3");
    // The last file read was the other one's neighbour only a moment ago; this write must build on
    // the lines of Other.ini, where Speed is still 3.
    ASSERT_TRUE(WriteIniValue(other, u"Option", u"Wait", u"5"));
    EXPECT_EQ(ReadFileBytes(other), "[Option]\r\nSpeed=3\r\nWait=5\r\n");
    EXPECT_EQ(ReadIniValue(path, u"Option", u"Speed"), u"4");
}

}  // namespace
}  // namespace qel
