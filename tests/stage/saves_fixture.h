// A small game to save and bring back: unit, pilot and terrain definitions, a 20 × 15 map of plain
// land, and a scenario whose prologue deploys a few units.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/text.h"
#include "harness/answers.h"
#include "harness/script_run.h"

namespace qel::saves_tests {

class SavesTest : public testing::Test {
protected:
    SavesTest();
    ~SavesTest() override;

    /// Runs the lines as the prologue of the scenario, in the third turn with 12,345 in funds, and
    /// answers what the error windows showed.
    std::string Play(TextView lines);
    /// The same with the player's answers to what the prologue asks.
    std::string PlayAnswered(TextView lines, std::initializer_list<ScriptedAnswers::Step> steps);
    /// A path in the scenario folder.
    Text InScenario(TextView name) const;
    /// The file as it stands on the disk; empty when it cannot be read.
    static Text FileText(TextView path);
    /// Writes suspend data and answers its text.
    static Text Dump(TextView path);
    /// Restores suspend data and answers whether the program went on, keeping what the error
    /// windows showed in `errors`.
    static bool Restore(TextView path, bool isQuickLoad, std::string* errors = nullptr);
    static std::vector<int> Rolls(int count);
    Text Value(TextView expression) { return run_->Value(expression); }

private:
    std::unique_ptr<ScriptRun> run_;
};

/// A prologue that deploys allies and enemies, hurts one and sets variables of both scopes.
inline constexpr TextView kBattleScene =
    u"Create 味方 量産機 0 新兵 1 3 3\n"
    u"Create 味方 飛行機 1 古兵 2 4 3\n"
    u"Create 敵 量産機 2 アン 3 10 8\n"
    u"Global 次ステージ\n"
    u"次ステージ = \"stage2.eve\"\n"
    u"Global 台詞\n"
    u"地の変数 = 42\n";

}  // namespace qel::saves_tests
