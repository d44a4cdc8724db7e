// A small world for the battle presentation: two kinds of unit, a few pilots, the four message
// files and a dialog file as text, labels of the animation library that note how they were
// called, and a transcript of what was said and played. Normal message speed, virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "base/text.h"
#include "harness/answers.h"
#include "harness/temp_folder.h"
#include "units/unit.h"

namespace qel::fx_tests {

/// The weapons of every test unit, in their order.
enum Weapon { Sabre = 1, Rifle, Freezer, Lance };

class FxTest : public OffscreenTest {
protected:
    FxTest();
    ~FxTest() override;

    /// A unit of that definition on the map at (x, y) with the pilot aboard.
    static Unit& Make(TextView unit, TextView pilot, Side side = Side::Ally, int x = 5, int y = 5);

    static void LoadMessages(TextView text);
    static void LoadDialogs(TextView text);
    static void LoadEffects(TextView text);
    static void LoadAnimations(TextView text);
    static void LoadExtAnimations(TextView text);

    /// Loads an event file with a label for each animation name ("戦闘アニメ_" added) that notes
    /// "name(arg1,arg2,…)" in the variable `calls`, and then `more` as written.
    void DefineAnimations(std::initializer_list<TextView> names, TextView more = {});
    /// What the labels noted, "；"-separated; empty when nothing was called.
    static Text Calls();

    /// "speaker:text" of every message; the files played, by file name.
    static std::vector<Text> Said();
    static std::vector<Text> Played();
    /// A sound file of the scenario, so that playing it is heard.
    void AddSound(TextView name);
    /// A small picture in the folder.
    static void AddPicture(const TempFolder& folder, TextView relativePath);

    /// The next rolls of the dice; a roll beyond them fails the test, and so does one left unmade
    /// at the next FixDice or at the end.
    void FixDice(std::vector<int> rolls);
    static void DefineOption(TextView name);
    static void SetLocal(TextView name, TextView value);

    TempFolder scenario;

private:
    struct FixedDice {
        std::vector<int> rolls;
        std::size_t next;
    };
    void ExpectDiceUsed();
    std::shared_ptr<FixedDice> dice_;
};

}  // namespace qel::fx_tests
