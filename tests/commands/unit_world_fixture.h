// A small world for the tests of the commands that act on units, pilots and items: a few
// definitions, empty rosters, a 10 × 10 map of plain land, and a view that counts what would have
// been drawn. Lines run straight through their executors, so a script error reaches the test.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "base/text.h"
#include "data/vocabulary.h"
#include "harness/answers.h"
#include "units/ports.h"

namespace qel {

class Unit;
class Pilot;

class CountingView : public UnitView {
public:
    int MakeUnitBitmap(Unit&) override { return ++picturesMade; }
    void PaintUnitBitmap(Unit&, TextView) override { ++paints; }
    void EraseUnitBitmap(int, int, bool) override {}
    void RedrawScreen() override { ++redraws; }
    void RefreshScreen() override {}
    bool IsPictureDrawn() override { return false; }
    void ErrorMessage(TextView message) override { errors.emplace_back(message); }
    void OpenMessageForm(Unit*, Unit*) override { messageFormOpen = true; }
    void CloseMessageForm() override { messageFormOpen = false; }
    bool IsMessageFormVisible() override { return messageFormOpen; }
    void DisplaySysMessage(TextView) override {}
    void DisplayMessage(TextView, TextView) override {}
    void DieAnimation(Unit&) override {}
    void AppearanceAnimation(Unit&, TextView) override {}
    void Center(int, int) override {}
    void DisplayUnitStatus(Unit& unit) override { shown = &unit; }
    void ClearUnitStatus() override { shown = nullptr; }
    Unit* DisplayedUnit() override { return shown; }

    int picturesMade = 0;
    int paints = 0;
    int redraws = 0;
    bool messageFormOpen = false;
    Unit* shown = nullptr;
    std::vector<Text> errors;
};

class UnitWorldTest : public OffscreenTest {
protected:
    UnitWorldTest();
    ~UnitWorldTest() override;

    /// A unit of that definition with those pilots aboard, in that order, waiting off the map.
    static Unit& Make(TextView unitName, Side side = Side::Ally, std::initializer_list<TextView> crew = {u"アキ"});
    /// The same, standing on (x, y).
    static Unit& Deployed(TextView unitName, int x, int y, Side side = Side::Ally,
                          std::initializer_list<TextView> crew = {u"アキ"});
    static Pilot& PilotNamed(TextView name);
    /// Runs one script line through its command's executor.
    static int Run(TextView line);
    /// The message of the script error that the line raises; empty when it raises none.
    static Text ErrorOf(TextView line);
    /// The text of a global variable; "(none)" when it does not exist.
    static Text Global(TextView name);
    static void DefineOption(TextView name);

    CountingView view;

private:
    ScopedUnitView installed_{view};
};

}  // namespace qel
