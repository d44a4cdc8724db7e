/*
 * Builds steps for the playthrough's scripted player. Each step first compares the question with
 * the kind it handles and replies NotMine when it differs, which leaves the step at the front of
 * the queue for a later question. Steps that act reply Answered; those that only inspect reply
 * Looked, so the next step gets the same question.
 */
#include "harness/menu_steps.h"

#include <gtest/gtest.h>

#include "harness/list_steps.h"
#include "platform/answering.h"
#include "shell/command_menu_window.h"
#include "shell/main_window.h"

namespace qel {

Answer ChooseRow(int row) {
    return Step("choose row " + std::to_string(row), [row](const Question& question, Playthrough&) {
        if (!IsListQuestion(question)) return Reply::NotMine;
        ChooseListRow(*question.window, row);
        return Reply::Answered;
    });
}

Answer Confirm(bool ok) {
    return Step(ok ? "answer OK" : "answer Cancel", [ok](const Question& question, Playthrough&) {
        if (question.asked != Asked::MessageBox) return Reply::NotMine;
        Simulate::AnswerMessageBox(ok ? MessageAnswer::Ok : MessageAnswer::Cancel);
        return Reply::Answered;
    });
}

// The reply is Looked whatever the check finds, so failures must come from expectations inside
// `check` itself.
Answer Check(std::string description, std::function<void()> check) {
    return Step("check " + description, [check](const Question& question, Playthrough&) {
        if (!IsListQuestion(question)) return Reply::NotMine;
        check();
        return Reply::Looked;
    });
}

// The order matters: the menu row has to be chosen first, as the second step accepts only a
// message box.
std::vector<Answer> QuitFromMenu() { return {Choose(u"Qelを終了"), Confirm()}; }

Answer OpenMapMenu() {
    return Step("open the map menu", [](const Question& question, Playthrough&) {
        // Without the null test, a question that has no window would match whenever MainForm() is
        // null as well.
        if (question.window == nullptr || question.window != GUI::MainForm()) return Reply::NotMine;
        // Between the second and third columns of the layout, where no unit stands.
        const Point empty{32 * 4 + 16, 32 * 2 + 16};
        // The point comes to (144, 80).
        Simulate::MouseMove(*question.window, empty);
        Simulate::Click(*question.window, empty, Key::RightButton);
        return Reply::Answered;
    });
}

Answer ChooseMenuItem(TextView caption) {
    return Step("choose the menu item " + ToUtf8(caption),
                [caption = Text{caption}](const Question& question, Playthrough&) {
                    GUI::CommandMenuWindow& menu = GUI::TheCommandMenuWindow();
                    // The menu is recognised by the address of its window, so another window with
                    // the same look does not match.
                    if (question.window != &menu.window) return Reply::NotMine;
                    for (int row = 0; row < static_cast<int>(menu.rows().size()); ++row) {
                        // Captions must match in full, and the first match is taken.
                        if (menu.rows()[static_cast<std::size_t>(row)].caption != caption) continue;
                        Simulate::MouseMove(menu.window, menu.RowPoint(row));
                        Simulate::Click(menu.window, menu.RowPoint(row));
                        return Reply::Answered;
                    }
                    ADD_FAILURE() << "the menu has no item " << ToUtf8(caption);
                    // NotMine keeps the step queued, so a wait without a deadline is then reported
                    // as unanswered, with this step named as the next one.
                    return Reply::NotMine;
                });
}

Answer PictureOfMap(std::string name) {
    return Step("take a picture of the map " + name, [name](const Question& question, Playthrough& game) {
        if (question.window == nullptr || question.window != GUI::MainForm()) return Reply::NotMine;
        game.SavePicture(*question.window, name);
        return Reply::Looked;
    });
}

}  // namespace qel
