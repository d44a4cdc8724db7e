/*
 * Runs the whole engine against a scripted player. The constructor prepares the toolkit, then
 * fills a temporary folder with a copy of the staged installation and the test's own files. Launch
 * loads the steps into Player, registers it as the answerer and calls RunProgram; the engine's
 * waits come back to Player::Answer, which works through the queue from the front. Steps are
 * handed the Playthrough, so they can keep error texts, save pictures and resolve paths in its
 * folder. Answerer, dice and transcript are shared by the whole process, which is why the
 * destructor resets them.
 */
#include "harness/playthrough.h"

#include "shell/main_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/startup.h"
#include "base/dice.h"
#include "harness/list_steps.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/toolkit.h"
#include "platform/window.h"

namespace qel {

namespace fs = std::filesystem;

/// Answers each question with the next step, and leaves alone what the steps do not cover: a wait
/// with a deadline then lets its time pass, and one without throws out of the engine.
class Playthrough::Player : public Answerer {
public:
    explicit Player(Playthrough& game) : game_(game) {}

    // Replaces the whole queue, so steps left from an earlier launch do not leak into the next.
    void Load(std::vector<qel::Answer> steps) { steps_.assign(steps.begin(), steps.end()); }
    const std::deque<qel::Answer>& steps() const { return steps_; }

    // One question may use up several steps. Given a picture step followed by a list choice, a
    // list question goes to the picture step, which replies Looked and is removed, then to the
    // choice, which replies Answered and ends the loop. A step that replies NotMine stays in
    // front, and the steps behind it are not tried.
    void Answer(const Question& question, Millis deadline) override {
        while (!steps_.empty()) {
            const Reply reply = steps_.front().act(question, game_);
            if (reply == Reply::NotMine) break;
            // Removed only after it has returned, because popping destroys the function object
            // that was running.
            steps_.pop_front();
            if (reply == Reply::Answered) return;
        }
        if (deadline == kNoDeadline) {
            ADD_FAILURE() << "The engine asked " << question.Describe() << " but the next step is "
                          << (steps_.empty() ? std::string{"none"} : steps_.front().description);
        }
    }

private:
    Playthrough& game_;
    std::deque<qel::Answer> steps_;
};

namespace {

/// What the staged installation beside the test program holds.
constexpr const char* kInstalledFolders[] = {"Bitmap", "Sound", "Midi", "Data", "Lib"};

/// Through the engine's own writes, so that its cached listings know of every copy at once.
void CopyInstallation(TextView into) {
    // Names are joined on with Concat alone, so both this folder and `into` must already end in a
    // separator.
    const Text programFolder = ProgramFolder();
    const fs::path from = ToHostPath(programFolder);
    for (const char* folder : kInstalledFolders) {
        if (!fs::is_directory(from / folder)) continue;
        // The recursive iterator yields what is inside the folder but not the folder itself, so
        // that is created here. Subfolders need no such care: each is visited before its contents.
        CreateFolder(Concat(into, FromUtf8(folder)));
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from / folder)) {
            // Taken relative to the program folder, so the top folder stays in the name:
            // Bitmap/Unit/a.png becomes Bitmap\Unit\a.png.
            const Text relative = Replaced(FromUtf8(fs::relative(entry.path(), from).string()), u"/", u"\\");
            if (entry.is_directory()) {
                CreateFolder(Concat(into, relative));
            } else {
                CopyFile(Concat(programFolder, relative), Concat(into, relative));
            }
        }
    }
}

/// Lets time pass at once, draws no window on a screen, and keeps what the game says.
void PrepareToolkit() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!IsClockVirtual()) UseVirtualClock();
    StartToolkit();
    // Watching begins before any launch, so the transcript covers the run from its start.
    Transcript::Watch(true);
}

bool IsErrorWindow(const Question& question) {
    return question.asked == Asked::Window && question.window != nullptr && question.window->Title() == u"エラー";
}

}  // namespace

Answer Step(std::string description, std::function<Reply(const Question&, Playthrough&)> act) {
    return {std::move(description), std::move(act)};
}

Answer CloseError() {
    return Step("close the error window", [](const Question& question, Playthrough& game) {
        if (!IsErrorWindow(question)) return Reply::NotMine;
        // The message is read while the window is still open; after Close it may be gone.
        game.KeepError(question.window->ControlText(1));
        Simulate::Close(*question.window);
        return Reply::Answered;
    });
}

// Closing the window and confirming the end are two separate questions, hence two steps in this
// order.
std::vector<Answer> QuitFromMainWindow() {
    return {Step("close the main window",
                 [](const Question& question, Playthrough&) {
                     if (question.window == nullptr || question.window != GUI::MainForm()) return Reply::NotMine;
                     Simulate::Close(*question.window);
                     return Reply::Answered;
                 }),
            Step("confirm the end of the game", [](const Question& question, Playthrough&) {
                if (question.asked != Asked::MessageBox) return Reply::NotMine;
                Simulate::AnswerMessageBox(MessageAnswer::Ok);
                return Reply::Answered;
            })};
}

Answer PickFile(TextView relativePath) {
    return Step("choose " + ToUtf8(relativePath) + " in the file dialog",
                [path = Text{relativePath}](const Question& question, Playthrough& game) {
                    if (question.asked != Asked::FileDialog) return Reply::NotMine;
                    const bool taken = Simulate::AnswerFileDialog(game.folder() / path);
                    EXPECT_TRUE(taken) << "The dialog refused " << ToUtf8(path);
                    // A refused path has already failed the test; the step still counts as used,
                    // so it is not tried again on the next question.
                    return Reply::Answered;
                });
}

Answer CancelDialog() {
    return Step("cancel the file dialog", [](const Question& question, Playthrough&) {
        if (question.asked != Asked::FileDialog) return Reply::NotMine;
        Simulate::AnswerFileDialog(u"");
        return Reply::Answered;
    });
}

Answer Choose(TextView row) {
    return Step("choose " + ToUtf8(row), [row = Text{row}](const Question& question, Playthrough&) {
        if (!IsListQuestion(question)) return Reply::NotMine;
        const int found = FindListRow(row);
        // A missing row fails the test at once with its text, which tells it apart from the silent
        // NotMine for a question of another kind.
        if (found == 0) {
            ADD_FAILURE() << "the list has no row " << ToUtf8(row);
            return Reply::NotMine;
        }
        ChooseListRow(*question.window, found);
        return Reply::Answered;
    });
}

Answer CancelList() {
    return Step("cancel the list", [](const Question& question, Playthrough&) {
        if (!IsListQuestion(question)) return Reply::NotMine;
        Simulate::Click(*question.window, {2, 2}, Key::RightButton);
        return Reply::Answered;
    });
}

Answer TakePicture(std::string name) {
    return Step("take a picture " + name, [name](const Question& question, Playthrough& game) {
        if (question.window == nullptr) return Reply::NotMine;
        game.SavePicture(*question.window, name);
        return Reply::Looked;
    });
}

// The player merely stores the reference to this object, so it can be made before the constructor
// body runs. The toolkit and virtual clock come first, then the copy, and the given files last, so
// that the copy cannot land on top of them.
Playthrough::Playthrough(std::vector<ScenarioFile> files) : player_(std::make_unique<Player>(*this)) {
    PrepareToolkit();
    CopyInstallation(folder_.path());
    for (const ScenarioFile& file : files) folder_.Write(file.path, file.content);
}

Playthrough::Playthrough(TextView eventScript) : Playthrough({{u"scenario\\start.eve", Text{eventScript}}}) {}

// The answerer is cleared first because it may point at player_, which is destroyed once this body
// ends. Loading empty dice drops the rolls left by FixDice.
Playthrough::~Playthrough() {
    SetAnswerer(nullptr);
    LoadDice({});
    Transcript::Clear();
    // Before the statics go: the toolkit must not outlive what its windows point to.
    StopToolkit();
}

ExitStatus Playthrough::Launch(TextView commandLine, std::vector<Answer> steps) {
    player_->Load(std::move(steps));
    SetAnswerer(player_.get());
    // This value is what the caller gets when an unanswered question breaks the run off before
    // RunProgram returns.
    ExitStatus status = ExitStatus::Failure;
    try {
        status = Qel::RunProgram(folder_.path(), commandLine);
    } catch (const UnansweredQuestion& question) {
        ADD_FAILURE() << "Nothing answered " << question.description;
    }
    // Placed after the catch so that a finished run and a broken-off one both unregister the
    // player.
    SetAnswerer(nullptr);
    // Each step still queued is a failure of its own: if the program ends after the first of three
    // steps, two are reported.
    for (const Answer& step : player_->steps()) ADD_FAILURE() << "The engine never asked for: " << step.description;
    return status;
}

ExitStatus Playthrough::Play(TextView relativePath, std::vector<Answer> steps) {
    return Launch(FromUtf8(ToHostPath(folder_ / relativePath)), std::move(steps));
}

void Playthrough::FixDice(std::vector<int> rolls) {
    // The closure owns the rolls and its position in them, so they carry on across launches until
    // FixDice is called again or the playthrough ends. After FixDice({3, 5}) the first two rolls
    // give 3 and 5; a third fails the test but returns 1, so the engine can go on.
    LoadDice([rolls = std::move(rolls), next = std::size_t{0}](int sides) mutable {
        if (next == rolls.size()) {
            ADD_FAILURE() << "An unexpected roll of a die of " << sides << " sides";
            return 1;
        }
        return rolls[next++];
    });
}

std::string Playthrough::SavePicture(const Window& window, const std::string& name) const {
    const char* chosen = std::getenv("QEL_PICTURES");
    // A variable that is set but empty counts as unset.
    const fs::path folder =
        chosen != nullptr && *chosen != '\0' ? fs::path{chosen} : fs::path{ToHostPath(folder_.path())};
    fs::create_directories(folder);
    const fs::path path = folder / (name + ".png");
    std::ofstream{path, std::ios::binary} << window.Picture();
    return path.string();
}

std::vector<Text> Playthrough::TextsOf(Transcript::Channel channel) const {
    std::vector<Text> texts;
    for (const Transcript::Entry& entry : Transcript::Entries()) {
        if (entry.channel == channel) texts.push_back(entry.text);
    }
    return texts;
}

Window* FindWindow(TextView title) {
    for (Window* window : OpenWindows()) {
        if (window->Title() == title) return window;
    }
    return nullptr;
}

}  // namespace qel
