/*
 * Builds the steps with which the tests drive the intermission's lists and message boxes. Each
 * step looks at the pending question and returns NotMine when it is of another kind, Answered once
 * it has acted, or Looked when it only inspected the list, which the next step then still finds
 * open.
 */
#include "intermission_fixture.h"

#include <gtest/gtest.h>

#include "harness/list_steps.h"
#include "platform/answering.h"

namespace qel::intermission_tests {

std::vector<ScenarioFile> Campaign(TextView prologue) {
    const Text script = Concat(u"プロローグ:\n", u"Create 味方 量産機 0 新兵 1 3 3\n",
                               u"Create 味方 飛行機 0 古兵 3 4 3\n", u"Item ブースター\n", prologue, u"Continue\n");
    return {{u"scenario\\start.eve", script},
            {u"scenario\\Data\\unit.txt", Text{kUnits}},
            {u"scenario\\Data\\pilot.txt", Text{kPilots}},
            {u"scenario\\Data\\item.txt", Text{kItems}}};
}

// Rows count from 1.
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

// An ASSERT that fails inside `check` leaves only that function; the step still returns Looked and
// the play goes on.
Answer Check(std::string description, std::function<void()> check) {
    return Step("check " + description, [check](const Question& question, Playthrough&) {
        if (!IsListQuestion(question)) return Reply::NotMine;
        check();
        return Reply::Looked;
    });
}

// Works from the menu itself, so lists opened above it have to be cancelled first.
std::vector<Answer> QuitFromMenu() { return {Choose(u"Qelを終了"), Confirm()}; }

}  // namespace qel::intermission_tests
