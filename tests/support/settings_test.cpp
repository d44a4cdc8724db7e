/*
 * Covers Qel.ini from its creation to reading and writing single keys. The start-up readers take
 * values from the file into global variables, fill in missing or unusable keys, and hold numbers
 * within limits. ReadIni and WriteIni work on two copies, the program's and an optional one in the
 * scenario folder, so tests look both at the merged answer and at each file. Qel::AppPath and
 * Qel::ScenarioPath select the copies and must be set before any access.
 */
#include "support/settings.h"

#include <gtest/gtest.h>

#include "base/cp932.h"
#include "harness/temp_folder.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "support/folders.h"

namespace qel {
namespace {

class Settings : public ::testing::Test {
protected:
    Settings() { Qel::AppPath = program.path(); }

    void UseScenario(TextView settings) {
        Qel::ScenarioPath = scenario.path();
        scenario.Write(u"Qel.ini", settings);
    }
    // Reads the program's copy directly, bypassing the scenario's override, so a test sees what
    // was really written there.
    Text Option(TextView key) const { return ReadIniValue(program / u"Qel.ini", u"Option", key); }

    TempFolder program;
    TempFolder scenario;
};

// Probes handed to the readers as callbacks. A true answer in ReadPictureSettings switches
// KeepStretchedImage on; a false one in CreateIniFile or ReadUseDirectMusic leads to
// UseDirectMusic being off.
bool Slow() { return true; }
bool Fails() { return false; }

TEST_F(Settings, TheTemplateIsWrittenInTheCodePageAndReadBack) {
    Qel::CreateIniFile();
    const auto bytes = ReadFileBytes(program / u"qel.ini");
    ASSERT_TRUE(bytes);
    // The comparison is made on bytes: the file has to begin with the encoded text itself, with no
    // byte order mark before it.
    EXPECT_TRUE(bytes->starts_with(EncodeCp932(u";Qelの設定ファイルです。\r\n")));
    const Text text = DecodeCp932(*bytes);
    EXPECT_TRUE(Contains(text, u"\r\n[Option]\r\n;メッセージのウェイト。標準は700\r\nMessageWait=700\r\n\r\n"));
    EXPECT_TRUE(Contains(text, u";MP3再生時の音量 (0～100)\r\nMP3Volume=50\r\n"));
    EXPECT_TRUE(Contains(text, u"ExtDataPath=\r\nExtDataPath2=\r\n\r\n;デバッグモード"));
    EXPECT_TRUE(Contains(text,
                         u"NewGUI=Off\r\n\r\n[Log]\r\n;前回使用したフォルダ\r\nLastFolder=\r\n\r\n[BGM]\r\n"
                         u";Qel起動時\r\nOpening=Opening.mid\r\n;味方フェイズ開始時\r\nMap1=Map1.mid\r\n"));
    EXPECT_TRUE(
        text.ends_with(u";ゲームオーバー時\r\nEnd=End.mid\r\n;戦闘時のデフォルトMIDI\r\ndefault=default.mid\r\n\r\n"));
    EXPECT_EQ(ReadIni(u"option", u"ImageBufferNum"), u"64");
    EXPECT_EQ(ReadIni(u"BGM", u"Map3"), u"Map3.mid");
    EXPECT_EQ(Option(u"UseDirectMusic"), u"On");
    // Creating the file again replaces the earlier value, and without a probe the setting had been
    // On.
    Qel::CreateIniFile(&Fails);
    EXPECT_EQ(Option(u"UseDirectMusic"), u"Off");
}

TEST_F(Settings, AStartOnTheTemplateWritesOnlyWhatItLeftOpen) {
    Qel::CreateIniFile();
    const Text before = program.Read(u"Qel.ini");
    Qel::ReadPlaySettings();
    Qel::ReadSoundSettings();
    Qel::ReadPictureSettings(&Slow);
    Qel::ReadExtDataPaths();
    // The template leaves KeepStretchedImage empty because its value depends on the probe.
    // Comparing the whole file shows that no other key is rewritten at start-up.
    EXPECT_EQ(program.Read(u"Qel.ini"), Replaced(before, u"KeepStretchedImage=\r\n", u"KeepStretchedImage=On\r\n"));
    EXPECT_TRUE(Qel::SpecialPowerAnimation && Qel::BattleAnimation && Qel::MoveAnimation && Qel::AutoMoveCursor);
    EXPECT_FALSE(Qel::ShowSquareLine || Qel::KeepEnemyBGM || Qel::AutoDefense);
    EXPECT_EQ(GUI::MessageWait, 700);
    EXPECT_EQ(Qel::MidiReset, u"None");
    // The file gives this size in megabytes and the variable holds bytes, so 8 becomes 8,388,608.
    EXPECT_EQ(Qel::MaxImageBufferSize, 8 << 20);
    EXPECT_TRUE(Qel::KeepStretchedImage);
    EXPECT_EQ(Qel::ExtDataPath, u"");
}

TEST_F(Settings, AnEmptyFileGetsEveryKeyThatStartUpReads) {
    program.Write(u"Qel.ini", u"");
    Qel::ReadPlaySettings();
    Qel::ReadSoundSettings();
    // Without a probe KeepStretchedImage falls back to Off, as checked below.
    Qel::ReadPictureSettings(nullptr);
    for (const TextView key : {u"SpecialPowerAnimation", u"BattleAnimation", u"MessageWait", u"Square", u"AutoDefense",
                               u"AutoMoveCursor", u"MIDIPortID", u"MP3Volume", u"MP3OutputBlock", u"MP3InputSleep",
                               u"ImageBufferNum", u"MaxImageBufferSize", u"KeepStretchedImage", u"UseTransparentBlt"}) {
        EXPECT_NE(Option(key), u"") << ToUtf8(key);
    }
    // A missing key doesn't get the template's value here: a start on the template turns
    // BattleAnimation on, an absent key becomes Off.
    EXPECT_EQ(Option(u"BattleAnimation"), u"Off");
    EXPECT_EQ(Option(u"ExtendedAnimation"), u"On");
    EXPECT_EQ(Option(u"KeepStretchedImage"), u"Off");
    EXPECT_EQ(ReadIniValue(program / u"Qel.ini", u"BGM", u"default"), u"default.mid");
    EXPECT_FALSE(Qel::BattleAnimation);
}

TEST_F(Settings, ValuesAreTakenAsStartUpRulesSay) {
    struct Case {
        TextView line;
        // Differs from the key in the line when that one is an older spelling: MindEffect is
        // carried over to SpecialPowerAnimation and AutoDeffence to AutoDefense, keeping the value
        // as typed.
        TextView key;
        TextView writtenBack;  // empty when the line stays
    };
    // Keys treat bad values differently. MessageWait and MaxImageBufferSize keep an out-of-range
    // number in the file but replace text with the default. MP3Volume is the reverse: 150 is
    // rewritten as 100, while "loud" stays.
    const Case cases[] = {
        {u"BattleAnimation=", u"BattleAnimation", u"Off"},
        {u"MindEffect=On", u"SpecialPowerAnimation", u"On"},
        {u"AutoDeffence=on", u"AutoDefense", u"on"},
        {u"MessageWait=99999999", u"MessageWait", u""},
        {u"MessageWait=-5", u"MessageWait", u""},
        {u"MessageWait=fast", u"MessageWait", u"700"},
        {u"ImageBufferNum=3", u"ImageBufferNum", u""},
        {u"MaxImageBufferSize=0.5", u"MaxImageBufferSize", u""},
        {u"MaxImageBufferSize=big", u"MaxImageBufferSize", u"8"},
        {u"MP3Volume=150", u"MP3Volume", u"100"},
        {u"MP3Volume=-3", u"MP3Volume", u"0"},
        {u"MP3Volume=loud", u"MP3Volume", u""},
    };
    for (const Case& c : cases) {
        program.Write(u"Qel.ini", Concat(u"[Option]\r\n", c.line, u"\r\n"));
        Qel::ReadPlaySettings();
        Qel::ReadSoundSettings();
        Qel::ReadPictureSettings(nullptr);
        // With nothing written back, the expected value is what follows the equals sign, so
        // "MessageWait=-5" must still read as "-5".
        const Text expected = c.writtenBack.empty() ? Text{After(c.line, u"=")} : Text{c.writtenBack};
        EXPECT_EQ(Option(c.key), expected) << ToUtf8(c.line);
    }
    // The loop looked at the file; from here on the variables are checked, since a number left
    // alone in the file is still limited in memory. 99999999 becomes 10,000,000, 3 buffers become
    // 5, and half a megabyte becomes a whole one.
    program.Write(u"Qel.ini",
                  u"[Option]\r\nMindEffect=On\r\nAutoDeffence=On\r\nMessageWait=99999999\r\n"
                  u"ImageBufferNum=3\r\nMaxImageBufferSize=0.5\r\nBattleAnimation=\r\n");
    Qel::ReadPlaySettings();
    Qel::ReadPictureSettings(nullptr);
    EXPECT_TRUE(Qel::SpecialPowerAnimation);
    EXPECT_TRUE(Qel::AutoDefense);
    EXPECT_FALSE(Qel::BattleAnimation);
    EXPECT_EQ(GUI::MessageWait, 10'000'000);
    EXPECT_EQ(Qel::ImageBufferNum, 5);
    EXPECT_EQ(Qel::MaxImageBufferSize, 1'048'576);
    program.Write(u"Qel.ini", u"[Option]\r\nMessageWait=-5\r\nMaxImageBufferSize=4096\r\nMP3Volume=33.5\r\n");
    Qel::ReadPlaySettings();
    Qel::ReadPictureSettings(nullptr);
    Qel::ReadSoundSettings();
    EXPECT_EQ(GUI::MessageWait, 0);
    // 4096 megabytes is exactly 2 to the power 32, one more than an unsigned 32-bit variable can
    // hold.
    EXPECT_EQ(Qel::MaxImageBufferSize, 4'294'967'296);
    // Fractions are rounded, not cut: 33.5 gives 34.
    EXPECT_EQ(Sound::MP3Volume, 34);
    program.Write(u"Qel.ini", u"[Option]\r\nImageBufferNum=2147483647\r\n");
    Qel::ReadPictureSettings(nullptr);
    EXPECT_EQ(Qel::ImageBufferNum, 10'000);
    program.Write(u"Qel.ini", u"[Option]\r\nMP3Volume=loud\r\n");
    Qel::ReadSoundSettings();
    // Unreadable text means silence, not the default of 50 that applies when the file cannot be
    // read.
    EXPECT_EQ(Sound::MP3Volume, 0);
}

TEST_F(Settings, TheScenarioCopyOverridesKeyByKey) {
    program.Write(u"Qel.ini",
                  u"[Option]\r\nMessageWait=700\r\nSquare=On\r\nTurn=Off\r\n[Log]\r\nLastFolder=\\old\\\r\n");
    // An empty value in the scenario's copy doesn't override: Square falls through to the
    // program's On, while the "0" for MessageWait does count.
    UseScenario(u"[Option]\r\nMessageWait=0\r\nSquare=\r\nTurn=On\r\n[Log]\r\nLastFolder=\\scenario\\\r\n");
    EXPECT_EQ(ReadIni(u"Option", u"MessageWait"), u"0");
    EXPECT_EQ(ReadIni(u"Option", u"Square"), u"On");
    EXPECT_TRUE(IsSettingOn(u"turn"));

    // One character in the scenario's copy is not enough to receive the change.
    WriteIni(u"Option", u"MessageWait", u"400");
    EXPECT_EQ(Option(u"MessageWait"), u"400");
    EXPECT_EQ(ReadIni(u"Option", u"MessageWait"), u"0");
    // The scenario's Turn held two characters, so both copies receive this change.
    WriteSwitch(u"Turn", false);
    EXPECT_EQ(Option(u"Turn"), u"Off");
    EXPECT_EQ(ReadIniValue(scenario / u"Qel.ini", u"Option", u"Turn"), u"Off");
    // The scenario's LastFolder is longer than one character too, yet a [Log] entry is written to
    // the program's copy alone.
    WriteIni(u"Log", u"LastFolder", u"\\new\\");
    EXPECT_EQ(ReadIniValue(program / u"Qel.ini", u"Log", u"LastFolder"), u"\\new\\");
    EXPECT_EQ(ReadIniValue(scenario / u"Qel.ini", u"Log", u"LastFolder"), u"\\scenario\\");
}

// Whether the scenario has its own copy is kept between reads, and the engine's own writes and
// removals, or another scenario, are seen at the next read.
TEST_F(Settings, TheScenarioCopyIsSeenAsTheEngineWritesAndRemovesIt) {
    program.Write(u"Qel.ini", u"[BGM]\r\nMap=program.mid\r\n");
    Qel::ScenarioPath = scenario.path();
    // This read finds no scenario copy. If that answer were kept after the write below, the next
    // read would still return program.mid.
    EXPECT_EQ(ReadIni(u"BGM", u"Map"), u"program.mid");
    const Text copy = scenario.Write(u"Qel.ini", u"[BGM]\r\nMap=scenario.mid\r\n");
    EXPECT_EQ(ReadIni(u"BGM", u"Map"), u"scenario.mid");
    RemoveFile(copy);
    EXPECT_EQ(ReadIni(u"BGM", u"Map"), u"program.mid");
    TempFolder other;
    other.Write(u"Qel.ini", u"[BGM]\r\nMap=other.mid\r\n");
    // Changing the path is enough to make the next read look again; no write or removal in the new
    // folder goes through the settings code.
    Qel::ScenarioPath = other.path();
    EXPECT_EQ(ReadIni(u"BGM", u"Map"), u"other.mid");
}

TEST_F(Settings, AReadOnlyInstallationRunsOnTheDefaults) {
    // A folder in the place of the file: nothing can be read from it or written to it.
    CreateFolder(program / u"Qel.ini");
    // Neither this call nor the later WriteIni may throw when the file can't be opened; the
    // readers then leave their defaults in the variables.
    Qel::CreateIniFile();
    Qel::ReadPlaySettings();
    Qel::ReadSoundSettings();
    Qel::ReadPictureSettings(&Slow);
    WriteIni(u"Log", u"LastFolder", u"\\x\\");
    EXPECT_EQ(GUI::MessageWait, 700);
    EXPECT_TRUE(Qel::ExtendedAnimation);
    EXPECT_EQ(Sound::MP3Volume, 50);
    EXPECT_TRUE(IsFolder(program / u"Qel.ini"));
}

TEST_F(Settings, MidiAndExtraFoldersFollowTheirKeys) {
    program.Write(u"Qel.ini", u"[Option]\r\nExtDataPath=\\ext\r\nExtDataPath2=\r\nUseDirectMusic=\r\n");
    Qel::ReadExtDataPaths();
    // A closing backslash is added to a folder name, but an empty value stays empty and doesn't
    // turn into the root of the drive.
    EXPECT_EQ(Qel::ExtDataPath, u"\\ext\\");
    EXPECT_EQ(Qel::ExtDataPath2, u"");
    // The empty key lets the probe decide, and its answer is stored. From then on the stored Off
    // wins even over a probe that succeeds.
    EXPECT_FALSE(Qel::ReadUseDirectMusic(&Fails));
    EXPECT_EQ(Option(u"UseDirectMusic"), u"Off");
    EXPECT_FALSE(Qel::ReadUseDirectMusic([] { return true; }));  // "Off" was written back
    WriteIni(u"Option", u"UseDirectMusic", u"on");
    // A stored "on" still needs the probe to succeed. A failure gives false for this run but
    // leaves the player's choice in the file.
    EXPECT_FALSE(Qel::ReadUseDirectMusic(&Fails));
    EXPECT_EQ(Option(u"UseDirectMusic"), u"on");
}

}  // namespace
}  // namespace qel
