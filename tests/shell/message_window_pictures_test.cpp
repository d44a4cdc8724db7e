// The message window as the player sees it: pictures kept in $QEL_PICTURES for a look, and the
// pixels that must be right checked here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "data/feature.h"
#include "harness/answers.h"
#include "harness/kept_pictures.h"
#include "platform/answering.h"
#include "platform/clock.h"
#include "platform/images.h"
#include "platform/window.h"
#include "shell/message_text.h"
#include "shell/message_window.h"
#include "support/settings.h"
#include "units/unit.h"

namespace qel {
namespace {

class MessagePictures : public OffscreenTest {
protected:
    // Speed 0 keeps the pictures from waiting; a test that measures time sets its own speed. The
    // setting is global, so the destructor puts 700 back.
    MessagePictures() { GUI::MessageWait = 0; }
    ~MessagePictures() override {
        GUI::CloseMessageForm();
        GUI::MessageWait = 700;
    }

    // The unit is put together from stored values alone. Its maximum is what the panel's ratio is
    // taken from: 400 of 500 HP gives 0.8.
    static void MakeUnit(Unit& unit, Side side, int hp, int maxHP, int en, int maxEN) {
        unit.SetParty(side);
        unit.StoredMaxHP = maxHP;
        unit.StoredMaxEN = maxEN;
        unit.SetHPRaw(hp);
        unit.SetENRaw(en);
        unit.BitmapID = 0;
        unit.X = 1;
        unit.Y = 1;
    }
};

TEST_F(MessagePictures, TaggedAndWrappedText) {
    GUI::OpenMessageForm();
    // With no answerer to click, the message has to page itself or the call would not return.
    GUI::AutoMessageMode = true;
    GUI::DisplayMessage(
        u"",
        u"<b>太字</b>と<i>斜体</i>、<color=red>赤</color>と<color=#0000FF>青</color>、<big>大きな字</big>"
        u"と<small>小さな字</small>。そして長い文は右の端で折り返されて、次の行に続いていきます。"
        u"句読点の前では折り返さず、読みやすいところで行が変わります。");
    GUI::AutoMessageMode = false;
    KeepPicture(GUI::MessageWindow(), "message_tags");
    // This is the height without unit panels; a panel adds 34 pixels and makes it 118.
    EXPECT_EQ(GUI::MessageWindow().ClientSize(), (Size{508, 84}));
}

TEST_F(MessagePictures, ANamedSpeechIndentsItsLinesAndItsNextWindow) {
    GUI::OpenMessageForm();
    int window = 0;
    // Plays the reader of one window: it keeps the picture first, since the click then pages the
    // text away.
    const auto look = [&](Window& shown) {
        KeepPicture(shown, "message_speech_" + std::to_string(++window));
        Simulate::Click(shown, {250, 40});
    };
    // Two answers stand for two windows. If the speech fitted into one, the second answer would be
    // left over and finished() would be false.
    ScriptedAnswers answers{scripted::OnWindow(look), scripted::OnWindow(look)};
    SetAnswerer(&answers);
    GUI::DisplayMessage(
        u"",
        u"葵「長い話になるけれど、聞いてほしい。あの日、私たちは港の外れで古い船を見つけた。"
        u"誰も乗っていないはずなのに、甲板には灯りがともっていた。近づくと、声が聞こえた。"
        u"それが全ての始まりだった。船の名は、今も誰にも言えずにいる。言えば、あの声がまた聞こえる気がするから」");
    EXPECT_TRUE(answers.finished());
    // The next window begins with the indent of the lines before it.
    const auto leftOfLine = [](int line) {
        const Surface& text = GUI::MessageCanvas().surface;
        int left = text.width();
        for (int y = line * 17 + 1; y < line * 17 + 17; ++y) {
            for (int x = 0; x < left; ++x) {
                if (RedOf(text.At(x, y)) < 128) left = x;
            }
        }
        return left;
    };
    EXPECT_EQ(leftOfLine(0), leftOfLine(1));
    EXPECT_GT(leftOfLine(0), 6);
    // The fixture does not clear the answerer, and the answers end with this body, so the pointer
    // must go before the form is closed.
    SetAnswerer(nullptr);
}

TEST_F(MessagePictures, OnePanelGoesBySideAndTwoPanelsKeepTheirSides) {
    Unit enemy;
    Unit ally;
    MakeUnit(enemy, Side::Enemy, 123, 4500, 80, 150);
    MakeUnit(ally, Side::Ally, 3000, 3000, 0, 120);

    // A unit that comes alone is placed by its side: an enemy on the left, an ally on the right.
    GUI::OpenMessageForm(&enemy);
    EXPECT_EQ(GUI::MessageLeftUnit, &enemy);
    EXPECT_EQ(GUI::MessageRightUnit, nullptr);
    EXPECT_EQ(GUI::MessageWindow().ClientSize(), (Size{508, 118}));
    GUI::DisplaySysMessage(u"敵が現れた！");
    KeepPicture(GUI::MessageWindow(), "message_one_panel");

    GUI::OpenMessageForm(&ally);
    EXPECT_EQ(GUI::MessageRightUnit, &ally);

    // With two units the order of the arguments decides, so the ally now stands on the left
    // although it would go to the right alone.
    GUI::OpenMessageForm(&ally, &enemy);
    EXPECT_EQ(GUI::MessageLeftUnit, &ally);
    // Shown again the other way round, each unit stays on its side.
    GUI::UpdateMessageForm(&enemy, &ally);
    EXPECT_EQ(GUI::MessageLeftUnit, &ally);
    EXPECT_EQ(GUI::MessageRightUnit, &enemy);

    // The enemy is on the right by now, so its fall to 0 HP shows in the right ratio even though
    // it is passed as the first argument.
    enemy.SetHPRaw(0);
    GUI::UpdateMessageForm(&enemy, nullptr);
    EXPECT_EQ(GUI::RightHPRatio, 0.0);
    GUI::DisplaySysMessage(u"アオイの攻撃！;敵に 123 のダメージ");
    KeepPicture(GUI::MessageWindow(), "message_two_panels");
}

// The form is drawn over what it showed last; after panels come, change or go, and the text with
// them, it shows what a form opened on the last state alone shows.
TEST_F(MessagePictures, EachRefreshShowsTheFormAsIfDrawnAnew) {
    Unit enemy;
    Unit ally;
    MakeUnit(enemy, Side::Enemy, 1000, 1000, 100, 100);
    MakeUnit(ally, Side::Ally, 500, 500, 50, 50);
    // The last state is always reached through these same calls, so two results can differ only by
    // what the window showed before.
    const auto lastStep = [&](bool panels) {
        enemy.SetHPRaw(600);
        if (panels) {
            GUI::OpenMessageForm(&enemy, &ally);
        } else {
            GUI::OpenMessageForm();
        }
        GUI::DisplaySysMessage(u"敵に 400 のダメージ");
        return GUI::MessageWindow().Presented();
    };
    for (const bool panels : {true, false}) {
        // Unloading drops the form, so the picture taken next owes nothing to an earlier round.
        GUI::UnloadMessageForm();
        const Surface alone = lastStep(panels);
        GUI::UnloadMessageForm();
        // The step above left the enemy at 600 HP. It starts again from full so that the panel
        // passes through 1000, 900 and 600.
        enemy.SetHPRaw(1000);
        GUI::OpenMessageForm(&enemy, &ally);
        GUI::DisplaySysMessage(u"アオイの攻撃！");
        enemy.SetHPRaw(900);
        GUI::UpdateMessageForm(&enemy);
        // Opening without units takes both panels away; the last step then either brings them back
        // or leaves the form bare.
        GUI::OpenMessageForm();
        GUI::DisplaySysMessage(u"回避");
        EXPECT_EQ(lastStep(panels), alone) << panels;
    }
}

TEST_F(MessagePictures, ChangedValuesCountInEightStepsOrTwoWhenHurried) {
    Unit enemy;
    MakeUnit(enemy, Side::Enemy, 1000, 1000, 100, 100);
    for (const auto& [speed, steps] : {std::pair{700, 8}, std::pair{0, 2}}) {
        GUI::MessageWait = speed;
        GUI::OpenMessageForm(&enemy);
        // The form was opened on the old value, so the update has a change to count. Taking 100
        // from the current HP gives both rounds one: 1000 to 900, then 900 to 800.
        enemy.SetHPRaw(enemy.HP() - 100);
        Millis start = Now();
        GUI::UpdateMessageForm(&enemy);
        // A step takes 20, so the change lasts 160 at speed 700 and 40 at speed 0.
        EXPECT_EQ(Now() - start, 20 * steps) << speed;
        // Nothing changed: no animation.
        start = Now();
        GUI::UpdateMessageForm(&enemy);
        EXPECT_EQ(Now() - start, 0);
    }
}

// The panel of the unit that an update does not name shows its change all the same.
TEST_F(MessagePictures, AChangeOnTheOtherPanelCountsToo) {
    Unit enemy;
    Unit ally;
    MakeUnit(enemy, Side::Enemy, 1000, 1000, 100, 100);
    MakeUnit(ally, Side::Ally, 500, 500, 50, 50);
    GUI::MessageWait = 700;
    GUI::OpenMessageForm(&enemy, &ally);
    ASSERT_EQ(GUI::MessageRightUnit, &ally);
    // Only the ally on the right changes, while the update below names the enemy on the left.
    ally.SetHPRaw(400);
    const Millis start = Now();
    GUI::UpdateMessageForm(&enemy);
    EXPECT_EQ(Now() - start, 20 * 8);
    EXPECT_EQ(GUI::RightHPRatio, 0.8);
}

TEST_F(MessagePictures, AQuickSpeedCountsAsTheCancelButtonUnlessIgnored) {
    GUI::MessageWait = 0;
    // No button is pressed in this test: the speed alone gives the answer, and the argument true
    // leaves the speed out of account.
    EXPECT_TRUE(GUI::IsRButtonPressed(false));
    EXPECT_FALSE(GUI::IsRButtonPressed(true));
    GUI::MessageWait = 700;
    EXPECT_FALSE(GUI::IsRButtonPressed(false));
}

// The caption shows for one second, and for no time while the cancel button counts as held.
class TelopPictures : public OffscreenTest {
protected:
    ~TelopPictures() override { SetAnswerer(nullptr); }
};

TEST_F(TelopPictures, StopsBreakLinesAndTheCaptionStaysOneSecond) {
    GUI::MessageWait = 700;
    Text text = u"第一話.始まりの日.そして旅立ち.";
    const Millis start = Now();
    GUI::DisplayTelop(text);
    EXPECT_EQ(Now() - start, 1000);
    // Line breaks go into the shown text only, and the caller's string keeps its stops.
    EXPECT_EQ(text, u"第一話.始まりの日.そして旅立ち.");
    // A stop between two parts becomes a line break, but the one that ends the text stays, as a
    // break there would add an empty line.
    EXPECT_EQ(GUI::TelopLines(text), u"第一話\n始まりの日\nそして旅立ち.");
    // The picture is written only when the variable names a folder; the checks do not depend on
    // it.
    if (const char* folder = std::getenv("QEL_PICTURES")) {
        std::ofstream{std::string{folder} + "/message_telop.png", std::ios::binary}
            << EncodePng(GUI::TelopPicture(GUI::TelopLines(text), 78));
    }
    // Speed 0 counts as the cancel button being held, so the caption takes no time.
    GUI::MessageWait = 0;
    const Millis quick = Now();
    GUI::DisplayTelop(text);
    EXPECT_EQ(Now() - quick, 0);
    GUI::MessageWait = 700;
}

}  // namespace
}  // namespace qel
