// Plays a scenario as a player would: the real engine on the real toolkit, off screen, on the
// virtual clock, with a scripted player that answers each wait in turn.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/text.h"
#include "harness/temp_folder.h"
#include "platform/answering.h"
#include "support/transcript.h"

namespace qel {

class Playthrough;

/// Whether one step of the script fitted the question the engine asked.
enum class Reply {
    /// It answered the question, and the next step waits for the next question.
    Answered,
    /// It only looked (took a picture, checked a text); the next step gets the same question.
    Looked,
    /// The engine asked something else.
    NotMine,
};

/// One step of the scripted player.
struct Answer {
    std::string description;
    std::function<Reply(const Question&, Playthrough&)> act;
};

/// Closes the error window; its text is kept in ErrorMessages().
Answer CloseError();
/// Closes the main window while it waits for the player, and confirms that the game ends.
std::vector<Answer> QuitFromMainWindow();
/// Confirms the file dialog with a file of the installation folder.
Answer PickFile(TextView relativePath);
Answer CancelDialog();
/// Chooses the row of the list window that reads `row` (its mark left aside).
Answer Choose(TextView row);
/// Cancels the list window with the right button.
Answer CancelList();
/// Saves a picture of the window the engine waits on.
Answer TakePicture(std::string name);
/// Any step written on the spot.
Answer Step(std::string description, std::function<Reply(const Question&, Playthrough&)> act);

struct ScenarioFile {
    Text path;
    Text content;
};

class Playthrough {
public:
    /// Lays an installation (pictures, sounds, system data) in a temporary folder, with the given
    /// files, relative to it, written in code page 932.
    explicit Playthrough(std::vector<ScenarioFile> files = {});
    /// The same with one event file, "scenario\start.eve".
    explicit Playthrough(TextView eventScript);
    Playthrough(const Playthrough&) = delete;
    Playthrough& operator=(const Playthrough&) = delete;
    ~Playthrough();

    /// The installation folder, which is also the program folder of the run.
    const TempFolder& folder() const { return folder_; }

    /// Starts the program as if launched with this command line, and plays it to its end.
    /// Fails the test when the engine waits for something the steps do not answer.
    ExitStatus Launch(TextView commandLine, std::vector<Answer> steps = {});
    /// Launches on a file of the installation folder.
    ExitStatus Play(TextView relativePath, std::vector<Answer> steps = {});

    /// The next rolls of the dice, whatever their sides; a roll beyond them fails the test.
    void FixDice(std::vector<int> rolls);

    /// The texts of the error windows that were closed, in order.
    const std::vector<Text>& ErrorMessages() const { return errors_; }
    /// Everything said, played and printed so far.
    const std::vector<Transcript::Entry>& TranscriptEntries() const { return Transcript::Entries(); }
    std::vector<Text> Said() const { return TextsOf(Transcript::Channel::Said); }
    std::vector<Text> Played() const { return TextsOf(Transcript::Channel::Played); }
    std::vector<Text> Printed() const { return TextsOf(Transcript::Channel::Printed); }

    /// Writes a PNG of the window. The folder is $QEL_PICTURES when set, else the installation
    /// folder. Answers the host path.
    std::string SavePicture(const Window& window, const std::string& name) const;

    /// For the steps.
    void KeepError(Text message) { errors_.push_back(std::move(message)); }

private:
    class Player;
    std::vector<Text> TextsOf(Transcript::Channel channel) const;

    TempFolder folder_;
    std::vector<Text> errors_;
    std::unique_ptr<Player> player_;
};

/// The first window the engine has open with this title; null when there is none.
Window* FindWindow(TextView title);

}  // namespace qel
