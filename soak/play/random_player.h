// A player who answers every wait of the engine at random from a seeded generator, checks the
// game between actions, and now and then suspends, restores and suspends again to compare.
#pragma once

#include <string>
#include <vector>

#include "harness/temp_folder.h"
#include "platform/answering.h"
#include "play/stage_generator.h"

namespace qel::soak {

/// Thrown out of the engine to end a round at once: a broken check, or a game that would not end.
struct RoundFault {
    std::string description;
};

struct RoundFigures {
    int actions = 0;
    int battles = 0;
    int errors = 0;
    int suspendChecks = 0;
    int resumes = 0;
    int turns = 0;
};

class RandomPlayer final : public Answerer {
public:
    RandomPlayer(Random& random, const TempFolder& folder, int width, int height, int actionBudget);

    void Answer(const Question& question, Millis deadline) override;

    const RoundFigures& figures() const { return figures_; }
    void CountResume() { ++figures_.resumes; }
    /// The suspend data the player saved with 中断, to resume from; empty when none is pending.
    Text TakeSuspendFile();
    /// What broke the checks, the first of each kind, with the action it followed.
    const std::vector<std::string>& faults() const { return faults_; }
    /// The error windows' texts, each once.
    const std::vector<std::string>& errorTexts() const { return errorTexts_; }

private:
    enum class Check { None, Save, Load, SaveAgain };

    void AnswerMainWindow(Window& window);
    void AnswerCommandMenu();
    void AnswerList(Window& list);
    void AnswerMessageBox(const MessageBoxQuestion& box);
    void AnswerFileDialog(const FileDialogQuestion& dialog);
    void AnswerOtherWindow(Window& window);

    void CheckTheGame();
    /// False when it did nothing, and the player acts otherwise.
    bool StepSuspendCheck(Window& main);
    bool OpenMapMenu(Window& main);
    bool ClickInsideArea(Window& main);
    void ClickSquare(Window& main, int x, int y, int button);
    void CountBattles();
    void Report(const std::string& fault);
    bool Chance(int percent);
    int Between(int low, int high);
    bool Quitting() const { return figures_.actions > actionBudget_; }

    Random& random_;
    const TempFolder& folder_;
    int width_;
    int height_;
    int actionBudget_;
    RoundFigures figures_;
    int lastCounter_ = 0;
    Check check_ = Check::None;
    /// The map command the player means to choose from the menu it has just opened.
    Text wantedMapCommand_;
    std::string firstSave_;
    bool suspending_ = false;
    Text suspendFile_;
    std::vector<std::string> errorTexts_;
    std::vector<std::string> faults_;
    std::vector<std::string> faultKinds_;
    const Window* lastClosed_ = nullptr;
    const Window* closedJustBefore_ = nullptr;
    Text lastCancelled_;
};

}  // namespace qel::soak
