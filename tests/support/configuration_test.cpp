/*
 * Checks the settings dialog's data: what it opens with, what OK applies and writes, and how a
 * typed volume is bounded. Each dialog test points Qel::AppPath at a temporary folder before
 * touching any settings, since Qel.ini is looked for there. Values then travel from the globals
 * and the file into a Configuration, and back out through ApplyConfiguration or
 * CancelConfiguration.
 */
#include "support/configuration.h"

#include <gtest/gtest.h>

#include "harness/temp_folder.h"
#include "platform/ini_file.h"
#include "support/folders.h"
#include "support/settings.h"

namespace qel {
namespace {

TEST(Configuration, OpensOnTheSettingsInForce) {
    const TempFolder program;
    Qel::AppPath = program.path();
    program.Write(u"Qel.ini", u"[Option]\r\nTurn=on\r\nUseDirectMusic=Off\r\n");
    GUI::MessageWait = 400;
    Sound::MP3Volume = 30;
    Qel::MidiReset = u"GS";
    const Qel::Configuration opened = Qel::CurrentConfiguration();
    EXPECT_EQ(opened.messageSpeed, u"高速");
    EXPECT_TRUE(opened.showTurn);
    EXPECT_FALSE(opened.useDirectMusic);
    EXPECT_EQ(opened.midiReset, u"GS");
    // 400 maps to a named speed, but 555 matches none, so the dialog opens with no speed selected.
    GUI::MessageWait = 555;
    EXPECT_EQ(Qel::CurrentConfiguration().messageSpeed, u"");
    EXPECT_FALSE(Qel::IsBattleAnimationInstalled());
    program.Write(u"Lib\\汎用戦闘アニメ\\include.eve", u"");
    EXPECT_TRUE(Qel::IsBattleAnimationInstalled());
}

TEST(Configuration, OkAppliesAndWritesEveryChoice) {
    const TempFolder program;
    Qel::AppPath = program.path();
    Qel::Configuration chosen = Qel::CurrentConfiguration();
    chosen.messageSpeed = u"神の領域";
    chosen.battleAnimation = true;
    chosen.showSquareLine = true;
    chosen.showTurn = true;
    chosen.midiReset = u"XG";
    chosen.mp3Volume = 80;
    Qel::ApplyConfiguration(chosen);
    EXPECT_EQ(GUI::MessageWait, 0);
    EXPECT_TRUE(Qel::BattleAnimation && Qel::ShowSquareLine);
    EXPECT_EQ(Sound::MP3Volume, 80);
    EXPECT_EQ(program.Read(u"Qel.ini"),
              u"[Option]\r\nMessageWait=0\r\nBattleAnimation=On\r\nExtendedAnimation=On\r\nWeaponAnimation=On\r\n"
              u"MoveAnimation=On\r\nSpecialPowerAnimation=Off\r\nAutoMoveCursor=On\r\nSquare=On\r\nTurn=On\r\n"
              u"KeepEnemyBGM=Off\r\nUseDirectMusic=Off\r\nMidiReset=XG\r\nMP3Volume=80\r\n");

    // A speed name without a wait of its own leaves MessageWait as the previous apply set it.
    chosen.messageSpeed = u"その他";
    Qel::ApplyConfiguration(chosen);
    EXPECT_EQ(GUI::MessageWait, 0);
    Sound::MP3Volume = 10;
    // Cancelling undoes a volume changed while the dialog was open, from 10 back to the 80 in the
    // configuration passed in.
    Qel::CancelConfiguration(chosen);
    EXPECT_EQ(Sound::MP3Volume, 80);
}

TEST(Configuration, ATypedVolumeIsHeldWithinItsRange) {
    EXPECT_EQ(Qel::TypedVolume(u"55"), 55);
    EXPECT_EQ(Qel::TypedVolume(u"-4"), 0);
    EXPECT_EQ(Qel::TypedVolume(u"250"), 100);
    // Text that is no number counts as 0.
    EXPECT_EQ(Qel::TypedVolume(u"loud"), 0);
}

}  // namespace
}  // namespace qel
