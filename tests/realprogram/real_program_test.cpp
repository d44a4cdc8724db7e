// The built program on a screen of its own, played with the real pointer and keyboard: through the
// prologue, a move, an attack and the end of the turn to a quick save and the close box; then a
// second run resumes the quick save.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "drill_scenario.h"
#include "harness/temp_folder.h"
#include "platform/files.h"
#include "player_hands.h"
#include "x_session.h"

namespace qel::realprogram {
namespace {

namespace fs = std::filesystem;

/// What the program reads beside itself.
constexpr const char* kInstalledFolders[] = {"Bitmap", "Sound", "Midi", "Data", "Lib"};

/// An installation of its own: the executable, the shared files and the drill.
class Installation {
public:
    // Every test gets a folder laid out as the program expects it: the executable as Qel at the
    // top, the shared folders beside it and the drill scenario under drill.
    Installation() {
        // The shared folders are taken from wherever the built executable lies.
        const fs::path from = fs::path{QEL_EXECUTABLE}.parent_path();
        const fs::path into = ToHostPath(folder_.path());
        for (const char* folder : kInstalledFolders) {
            // A folder that the build does not have is skipped, not treated as an error. The rest
            // are copied, so nothing the program writes in them reaches the build's own folders.
            if (fs::is_directory(from / folder)) fs::copy(from / folder, into / folder, fs::copy_options::recursive);
        }
        // A link where the file system allows it: the executable is large.
        std::error_code linked;
        // With the error code passed in, a refused link does not throw. A hard link cannot cross
        // file systems, so a temporary folder on another disk ends up in the copy below, which
        // does throw if it fails.
        fs::create_hard_link(QEL_EXECUTABLE, into / "Qel", linked);
        if (linked) fs::copy_file(QEL_EXECUTABLE, into / "Qel");
        folder_.Write(u"drill\\start.eve", kDrillEvents);
        folder_.Write(u"drill\\stage.map", DrillMap());
        folder_.Write(u"drill\\Data\\unit.txt", kDrillUnits);
        folder_.Write(u"drill\\Data\\pilot.txt", kDrillPilots);
        // Each unit's picture is one flat colour, and these two colours are what FindUnit later
        // looks for on the screen. They have to stay different from each other, or the two units
        // could not be told apart.
        folder_.WriteBytes(u"drill\\Bitmap\\Unit\\proto.bmp", FlatBitmap(kAllyColour));
        folder_.WriteBytes(u"drill\\Bitmap\\Unit\\target.bmp", FlatBitmap(kTargetColour));
    }

    std::string Executable() const { return ToHostPath(folder_ / u"Qel"); }
    std::string InDrill(TextView name) const { return ToHostPath(Concat(folder_ / u"drill\\", name)); }
    std::string Log() const { return ToHostPath(folder_ / u"program.log"); }
    // Answers the whole file byte for byte, and an empty string when it cannot be opened. The wait
    // for the report relies on that: a missing file and an empty one both mean "not yet".
    std::string Read(const std::string& path) const {
        std::ifstream file{path, std::ios::binary};
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

private:
    TempFolder folder_;
};

std::string PicturesFolder() {
    // QEL_PICTURES lets whoever starts the run choose where the pictures of a failed step go.
    const char* named = std::getenv("QEL_PICTURES");
    return named != nullptr ? named : testing::TempDir();
}

// Each step names what the player did, so that a failure says where the game stopped answering.
#define STEP(what, done) \
    ASSERT_TRUE(done) << what << "; " << hands.Describe("realprogram") << "; it printed:\n" << PrintedByProgram()

// The installation is built together with the fixture, the screen only in SetUp once the tools are
// known to be there. The programs are started inside the test body's blocks, so they are gone
// before the screen is.
class RealProgram : public testing::Test {
public:
    std::string PrintedByProgram() const { return installation_.Read(installation_.Log()); }

protected:
    void SetUp() override {
        // Checked before the screen starts, so that a missing package is reported by name and not
        // as a server that failed to start. A fatal failure in SetUp keeps the test body from
        // running.
        const std::string missing = MissingTools({"Xvfb", "xdotool"});
        ASSERT_TRUE(missing.empty()) << missing;
        screen_.emplace();
        ASSERT_TRUE(screen_->fault().empty()) << screen_->fault();
    }

    /// Closes the main window with its close box and confirms the question.
    void CloseTheWindow(PlayerHands& hands, Launched& program) {
        // The part before the dash is fixed; what follows it in the title may be anything.
        const std::string main = hands.WaitForWindow("^Qel - ");
        STEP("find the main window", !main.empty());
        STEP("press the close box", RequestClose(main));
        const std::string question = hands.WaitForWindow("^終了$");
        STEP("see the question whether to end", !question.empty());
        STEP("confirm with the Return key", hands.KeyTo(question, "Return"));
        // WaitForExit answers nullopt when the time runs out and 128 plus the signal number after
        // a crash. Neither equals 0, so only an orderly end with status 0 passes.
        STEP("the program ends of itself", program.WaitForExit(Seconds{30}) == 0);
    }

    std::optional<VirtualScreen> screen_;
    Installation installation_;
};

TEST_F(RealProgram, PlaysATurnSavesAndResumes) {
    {
        // The block bounds the first run: its destructor ends the program if a step fails
        // half-way, and the second run starts only after this one is gone.
        Launched program{installation_.Executable(), {installation_.InDrill(u"start.eve")}, installation_.Log()};
        PlayerHands hands{program, PicturesFolder()};

        const std::string talk = hands.WaitForWindow("^メッセージ$");
        STEP("see the prologue's message", !talk.empty());
        // With the pointer away from it, the key reaches the message only if the window took the focus.
        STEP("move the pointer aside", realprogram::Run("xdotool mousemove 0 0"));
        // The title has to be given here, since without one the wait is for the main window to be
        // the only one shown.
        STEP("the message waits still", hands.WaitUntilStill("^メッセージ$").has_value());
        STEP("the message takes the focus and hears the Return key", hands.KeyTo(talk, "Return"));
        STEP("the message window heard the key and went", hands.WaitUntilGone(talk));

        std::optional<ScreenPicture> screen = hands.WaitUntilStill();
        STEP("see the map once the stage begins", screen.has_value());
        // Squares are counted from the corner of the view, not of the map, so they hold only as
        // long as the view does not scroll.
        const std::optional<Cell> ally = hands.FindUnit(*screen, kAllyColour);
        const std::optional<Cell> target = hands.FindUnit(*screen, kTargetColour);
        STEP("find both units on the map", ally && target);
        // Rows grow downwards: with the target at column 5, row 3, the ally has to be at column 5,
        // row 7. The move two squares up and the check after resuming both build on this distance
        // of four.
        STEP("the ally stands four squares below the target", *ally == target->Offset(0, 4));

        // The move, two squares up.
        STEP("click the ally", hands.ClickCell(*ally));
        std::optional<PlayerHands::Menu> menu = hands.WaitForMenu();
        STEP("see the unit's commands: move, attack, weapons", menu && menu->rows == 3);
        STEP("choose 移動", hands.ChooseRow(*menu, 0));
        // The picture compared against is the still one taken before the ally was clicked. It is
        // replaced only afterwards, when the view has come to rest again.
        STEP("see the move range", hands.WaitUntilViewChanges(*screen));
        screen = hands.WaitUntilStill();
        // The view centres on the unit that moves, which stands inside its range and keeps its colours.
        const std::optional<Cell> mover = screen ? hands.FindUnit(*screen, kAllyColour) : std::nullopt;
        STEP("find the ally in its range", mover.has_value());
        // Counted from the square just found, not from `ally`, which was read before the view
        // centred on the unit.
        STEP("click the square two above", hands.ClickCell(mover->Offset(0, -2)));
        menu = hands.WaitForMenu();
        // The exact count tells this menu from the one before the move, which had three rows.
        STEP("see the commands after the move: attack and wait", menu && menu->rows == 2);

        // The attack.
        STEP("choose 攻撃", hands.ChooseRow(*menu, 0));
        const std::string weapons = hands.WaitForWindow("^武器選択$");
        STEP("see the weapon list", !weapons.empty());
        // Taken before the Return key goes out. A picture taken after it might already show the
        // attack range, and the wait for a change would then run out.
        const ScreenPicture moveRange = ScreenPicture::Grab();
        STEP("take the highlighted rifle with the Return key",
             hands.KeyTo(weapons, "Return") && hands.WaitUntilGone(weapons));
        STEP("see the attack range", hands.WaitUntilViewChanges(moveRange));
        screen = hands.WaitUntilStill();
        STEP("see the attack range", screen.has_value());
        // Looked for afresh, because `target` holds a square of the view as it stood before the
        // move.
        const std::optional<Cell> aim = hands.FindUnit(*screen, kTargetColour);
        STEP("find the target in the range", aim.has_value());
        STEP("click the target", hands.ClickCell(*aim));
        STEP("see the battle's messages", !hands.WaitForWindow("^メッセージ$").empty());
        // No key is sent to the battle's messages. This wait lasts until the main window is the
        // only one shown, and so until they are gone.
        screen = hands.WaitUntilStill();
        STEP("see the map after the battle", screen.has_value());
        const std::optional<Cell> moved = hands.FindUnit(*screen, kAllyColour);
        // The ally must still be found by its colour, yet not show it over the whole picture; that
        // is how a unit that has acted differs from one that may act.
        STEP("find the ally, drawn as having acted", moved && !hands.ShowsWhole(*screen, *moved, kAllyColour));
        // The ally now stands in the target's column, two rows below it, so a square three columns
        // to the left in the ally's row holds neither unit.
        const Cell empty = moved->Offset(-3, 0);

        // The end of the turn: the target's side has nothing to do, and the ally may act again.
        STEP("right click an empty square", hands.ClickCell(empty, 3));
        menu = hands.WaitForMenu();
        // At least two rows, since the first ends the turn and the last is the quick save.
        STEP("see the map commands", menu && menu->rows >= 2);
        STEP("choose ターン終了", hands.ChooseRow(*menu, 0));
        // Each try waits for a still picture, which has a time limit of its own, so the step can
        // last longer than the 60 seconds given here. The picture of the successful try stays in
        // `screen` and serves the next step.
        STEP("see the second turn begin", WaitFor(
                                              [&] {
                                                  screen = hands.WaitUntilStill();
                                                  const auto unit =
                                                      screen ? hands.FindUnit(*screen, kAllyColour) : std::nullopt;
                                                  // After the attack this was false, so it turning
                                                  // true shows that a new turn has begun for the ally.
                                                  return unit && hands.ShowsWhole(*screen, *unit, kAllyColour);
                                              },
                                              Seconds{60}));

        // The quick save, the last of the map commands.
        const std::optional<Cell> ready = hands.FindUnit(*screen, kAllyColour);
        STEP("right click an empty square", hands.ClickCell(ready->Offset(-3, 0), 3));
        menu = hands.WaitForMenu();
        STEP("see the map commands", menu.has_value());
        // Rows count from 0: in a menu of five rows the last is row 4.
        STEP("choose クイックセーブ", hands.ChooseRow(*menu, menu->rows - 1));
        // This proves only that the file is there. Whether its contents are right is tested by the
        // second run, which resumes from it.
        STEP("the quick save is written",
             WaitFor([&] { return fs::exists(installation_.InDrill(u"_クイックセーブ.qel")); }, Seconds{30}));
        STEP("the game waits again", hands.WaitUntilStill().has_value());
        ASSERT_NO_FATAL_FAILURE(CloseTheWindow(hands, program));
    }
    {
        // The quick save takes the place of the scenario's start file as the argument. The log is
        // the same one, and the output of this run is added to it.
        Launched program{
            installation_.Executable(), {installation_.InDrill(u"_クイックセーブ.qel")}, installation_.Log()};
        PlayerHands hands{program, PicturesFolder()};
        // Declared outside the wait, because its function fills them and the steps after it use
        // what the last try found.
        std::optional<ScreenPicture> screen;
        std::optional<Cell> ally;
        std::optional<Cell> target;
        STEP("see both units on the resumed map", WaitFor(
                                                      [&] {
                                                          screen = hands.WaitUntilStill();
                                                          if (!screen) return false;
                                                          ally = hands.FindUnit(*screen, kAllyColour);
                                                          target = hands.FindUnit(*screen, kTargetColour);
                                                          return ally && target;
                                                      },
                                                      Seconds{60}));
        // Four squares apart at the start less the two moved: a save that lost the move would
        // still show four.
        STEP("the ally stands where it moved, two squares below the target", *ally == target->Offset(0, 2));
        STEP("the ally may act, as at the start of a turn", hands.ShowsWhole(*screen, *ally, kAllyColour));

        // The third turn's event writes the turn, the ally's square and the target's HP.
        STEP("right click an empty square", hands.ClickCell(ally->Offset(-3, 0), 3));
        const std::optional<PlayerHands::Menu> menu = hands.WaitForMenu();
        STEP("see the map commands", menu.has_value());
        STEP("choose ターン終了", hands.ChooseRow(*menu, 0));
        // The ally has not acted this turn.
        const std::string question = hands.WaitForWindow("^終了$");
        STEP("see the question whether to end the turn all the same", !question.empty());
        STEP("confirm with the Return key", hands.KeyTo(question, "Return"));
        const std::string report = installation_.InDrill(u"report.txt");
        // The report does not exist until the event writes it, and Read answers an empty string
        // until then.
        STEP("the third turn begins", WaitFor([&] { return !installation_.Read(report).empty(); }, Seconds{60}));
        std::istringstream words{installation_.Read(report)};
        int turn = 0;
        int x = 0;
        int y = 0;
        int hp = 0;
        words >> turn >> x >> y >> hp;
        // The first run ended turn 1 and saved in turn 2; ending that turn here leads to turn 3.
        EXPECT_EQ(turn, 3);
        // Expectations and not assertions from here, so that one wrong value does not hide the
        // others and the program is still closed in the ordinary way.
        EXPECT_EQ(x, kMovedX);
        EXPECT_EQ(y, kMovedY);
        EXPECT_LT(hp, kTargetHP) << "the attack before the save did no damage";
        STEP("the game waits again", hands.WaitUntilStill().has_value());
        ASSERT_NO_FATAL_FAILURE(CloseTheWindow(hands, program));
    }
    // Both programs have ended by now, and both added to this one log, so a line printed by either
    // run fails the test.
    EXPECT_EQ(installation_.Read(installation_.Log()), "") << "the program printed something";
}

}  // namespace
}  // namespace qel::realprogram
