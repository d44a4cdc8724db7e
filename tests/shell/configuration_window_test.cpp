// The settings dialog, played through its controls. With QEL_PICTURES set, its picture is kept there.
#include <gtest/gtest.h>

#include "harness/answers.h"
#include "harness/playthrough.h"
#include "harness/printers.h"
#include "platform/ini_file.h"
#include "platform/input.h"
#include "platform/widgets.h"
#include "platform/window.h"
#include "shell/configuration_window.h"
#include "support/folders.h"
#include "support/settings.h"

namespace qel {
namespace {

// Gives each test a temporary program folder with its own settings file, and known values in the
// globals that the dialog shows. A test prepares its answers, opens the dialog, and then looks at
// both the globals and the file.
class ConfigurationWindow : public testing::Test {
protected:
    ConfigurationWindow() {
        Qel::AppPath = game.folder().path();
        Qel::ScenarioPath.clear();
        // The wait of 700 stands in the file as well as in the global, so a test can tell whether
        // one, both or neither was changed.
        game.folder().Write(u"Qel.ini", u"[Option]\r\nMessageWait=700\r\nTurn=On\r\n");
        GUI::MessageWait = 700;
        Qel::BattleAnimation = false;
        Qel::ExtendedAnimation = true;
        Qel::WeaponAnimation = false;
        Qel::MoveAnimation = true;
        Qel::SpecialPowerAnimation = false;
        Qel::AutoMoveCursor = true;
        Qel::ShowSquareLine = false;
        Qel::KeepEnemyBGM = true;
        Qel::MidiReset = u"GS";
        Sound::MP3Volume = 50;
    }
    // The body runs before the member game is destroyed, so the paths no longer name its folder
    // when that goes. The other globals are set afresh by the next constructor.
    ~ConfigurationWindow() override {
        Qel::AppPath.clear();
        Qel::MidiReset.clear();
    }

    // An empty file is enough: the dialog only needs to find it there. Call this before the dialog
    // is opened.
    void InstallBattleAnimations() const { game.folder().Write(u"Lib\\汎用戦闘アニメ\\include.eve", u""); }
    // Reads the file itself and not the globals, so it shows what was really written.
    Text Setting(TextView key) const { return ReadIniValue(game.folder() / u"Qel.ini", u"Option", key); }

    // FindControl answers 0 when no control has the caption. The failure is recorded with the
    // caption, but the step goes on with that 0.
    static int Control(Window& window, TextView caption) {
        const int control = FindControl(window, caption);
        EXPECT_NE(control, 0) << "no control " << ToUtf8(caption);
        return control;
    }

    Playthrough game;
};

// The dialog's controls in the order they were made: the list of speeds follows its label, and the
// volume's scroll bar its text box.
constexpr int kSpeedList = 2;
constexpr TextView kBattle = u"戦闘アニメを表示する";

TEST_F(ConfigurationWindow, OkAppliesAndWritesWhatThePlayerChose) {
    InstallBattleAnimations();
    // Kept outside the steps because later ones need the same controls; the steps capture them by
    // reference.
    int battle = 0;
    int extended = 0;
    // The steps must be ready before the dialog opens, as they play the user while it is shown.
    // What a step types or clicks is checked in the step after it, once the dialog has dealt with
    // it.
    ScriptedAnswers answers{
        scripted::OnWindow([&](Window& window) {
            EXPECT_EQ(window.Title(), u"設定変更");
            game.SavePicture(window, "configuration");
            EXPECT_EQ(window.ControlText(kSpeedList), u"普通");
            battle = Control(window, kBattle);
            extended = Control(window, u"戦闘アニメの拡張機能を使用する");
            EXPECT_FALSE(IsChecked(window, battle));
            // While the battle animations are off, their options cannot be chosen.
            EXPECT_FALSE(IsControlEnabled(window, extended));
            // This one comes from Turn=On in the file; the constructor sets no global for it.
            EXPECT_TRUE(IsChecked(window, Control(window, u"味方フェイズ開始時にターン表示を行う")));
            EXPECT_EQ(window.ControlText(Control(window, u"GS")), u"GS");
            EXPECT_NE(FindControl(window, u"50"), 0);
            Simulate::ClickControl(window, battle);
            // The list starts at 普通 for a wait of 700; entry 3 stands for 400, which is checked
            // after the dialog has closed.
            Simulate::ChooseFromList(window, kSpeedList, 3);
            // The volume box has no caption and is found by the 50 it shows; its scroll bar is the
            // control made right after it.
            Simulate::DragScrollBar(window, FindControl(window, u"50") + 1, 30);
        }),
        scripted::OnWindow([&](Window& window) {
            EXPECT_TRUE(IsChecked(window, battle));
            EXPECT_TRUE(IsControlEnabled(window, extended));
            EXPECT_EQ(Sound::MP3Volume, 30);
            // The drag has changed the box's text to 30, so it has to be looked up by that now.
            const int volumeText = Control(window, u"30");
            Simulate::TypeInto(window, volumeText, u"150");
        }),
        scripted::OnWindow([&](Window& window) {
            // Out of range, the box shows what is taken, and the bar follows.
            const int volumeText = Control(window, u"100");
            EXPECT_EQ(ScrollValue(window, volumeText + 1), 100);
            Simulate::ClickControl(window, Control(window, u"OK"));
        }),
    };
    GUI::ShowConfigurationForm();
    // Fails if the dialog closed before the last step had its turn, in which case the checks
    // inside the steps would have been skipped.
    EXPECT_TRUE(answers.finished());
    EXPECT_EQ(GUI::ConfigurationForm(), nullptr);

    EXPECT_EQ(GUI::MessageWait, 400);
    EXPECT_TRUE(Qel::BattleAnimation);
    EXPECT_TRUE(Qel::ExtendedAnimation);
    EXPECT_FALSE(Qel::WeaponAnimation);
    EXPECT_EQ(Sound::MP3Volume, 100);
    // Options the player left alone are written too, such as ExtendedAnimation and KeepEnemyBGM.
    const std::pair<TextView, TextView> written[] = {
        {u"MessageWait", u"400"},
        {u"BattleAnimation", u"On"},
        {u"ExtendedAnimation", u"On"},
        {u"WeaponAnimation", u"Off"},
        {u"Turn", u"On"},
        {u"KeepEnemyBGM", u"On"},
        {u"MidiReset", u"GS"},
        {u"MP3Volume", u"100"},
    };
    for (const auto& [key, value] : written) EXPECT_EQ(Setting(key), value) << ToUtf8(key);
}

TEST_F(ConfigurationWindow, WithoutTheLibraryTheBattleBoxIsGreyAndCountsAsOff) {
    // On in the settings, but the library is missing.
    Qel::BattleAnimation = true;
    Qel::WeaponAnimation = true;
    ScriptedAnswers answers{scripted::OnWindow([&](Window& window) {
        const int battle = Control(window, kBattle);
        // Grey differs from cleared: the box stands for an animation that cannot be shown for want
        // of its library, and it reads as not ticked.
        EXPECT_TRUE(IsGreyed(window, battle));
        EXPECT_FALSE(IsChecked(window, battle));
        // Its options cannot be changed, but they keep the player's choice.
        const int extended = Control(window, u"戦闘アニメの拡張機能を使用する");
        EXPECT_FALSE(IsControlEnabled(window, extended));
        EXPECT_TRUE(IsChecked(window, extended));
        Simulate::ClickControl(window, Control(window, u"OK"));
    })};
    GUI::ShowConfigurationForm();
    EXPECT_TRUE(answers.finished());
    // OK takes the grey box at its word, so the global that was on is now off, and the file says
    // so as well.
    EXPECT_FALSE(Qel::BattleAnimation);
    EXPECT_TRUE(Qel::ExtendedAnimation);
    EXPECT_TRUE(Qel::WeaponAnimation);
    EXPECT_EQ(Setting(u"BattleAnimation"), u"Off");
    EXPECT_EQ(Setting(u"ExtendedAnimation"), u"On");
    // The disabled options are written from what they show, so the player's choice is still there
    // when the library is installed later.
    EXPECT_EQ(Setting(u"WeaponAnimation"), u"On");
}

TEST_F(ConfigurationWindow, AClickTicksAGreyBox) {
    int battle = 0;
    ScriptedAnswers answers{
        scripted::OnWindow([&](Window& window) {
            // No library is installed in this test, so the box starts out grey.
            battle = Control(window, kBattle);
            Simulate::ClickControl(window, battle);
        }),
        scripted::OnWindow([&](Window& window) {
            EXPECT_TRUE(IsChecked(window, battle));
            // The click frees the options as well, though the library is still missing.
            EXPECT_TRUE(IsControlEnabled(window, Control(window, u"戦闘アニメの拡張機能を使用する")));
            // Ticked and cleared from then on, never grey again.
            Simulate::ClickControl(window, battle);
        }),
        scripted::OnWindow([&](Window& window) {
            EXPECT_FALSE(IsChecked(window, battle));
            EXPECT_FALSE(IsGreyed(window, battle));
            Simulate::ClickControl(window, Control(window, u"OK"));
        }),
    };
    GUI::ShowConfigurationForm();
    EXPECT_TRUE(answers.finished());
    // The second click cleared the box, and OK writes that like an ordinary cleared one.
    EXPECT_EQ(Setting(u"BattleAnimation"), u"Off");
}

TEST_F(ConfigurationWindow, CancelTheCloseBoxAndEscapeOnlyPutTheVolumeBack) {
    enum class Way { CancelButton, CloseBox, EscapeKey };
    // The dialog is opened anew for each way out, with a fresh set of answers, since the ones
    // before have been used up.
    for (const Way way : {Way::CancelButton, Way::CloseBox, Way::EscapeKey}) {
        ScriptedAnswers answers{
            scripted::OnWindow([&](Window& window) {
                Simulate::ChooseFromList(window, kSpeedList, 5);
                // The box is found by its 50 in each round because the round before has put the
                // volume back.
                Simulate::TypeInto(window, Control(window, u"50"), u"abc");
            }),
            scripted::OnWindow([&](Window& window) {
                // A text that is no number counts as 0, and the volume follows the box at once,
                // before OK. That is why leaving has to restore it.
                EXPECT_EQ(Sound::MP3Volume, 0);
                switch (way) {
                    case Way::CancelButton: Simulate::ClickControl(window, Control(window, u"キャンセル")); break;
                    case Way::CloseBox: Simulate::Close(window); break;
                    case Way::EscapeKey: Simulate::PressKey(window, Key::Escape); break;
                }
            }),
        };
        GUI::ShowConfigurationForm();
        EXPECT_TRUE(answers.finished());
        EXPECT_EQ(Sound::MP3Volume, 50);
        // The chosen speed, unlike the volume, is not applied until OK, so neither the global nor
        // the file has changed.
        EXPECT_EQ(GUI::MessageWait, 700);
        EXPECT_EQ(Setting(u"MessageWait"), u"700");
    }
}

}  // namespace
}  // namespace qel
