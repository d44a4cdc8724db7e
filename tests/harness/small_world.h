// A small world shared by tests of play: two kinds of pilot, one kind of unit, a 10 × 10 map.
#pragma once

#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "harness/answers.h"
#include "harness/deploy.h"
#include "harness/rosters.h"
#include "map/map_grid.h"
#include "shell/message_window.h"
#include "support/game_state.h"
#include "support/settings.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {

inline constexpr TextView kUnits =
    u"試作機\n試作機, しさくき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n2000, 100, 600, 60\nAAAA, proto.bmp\n";
// Three pilots with the same figures, differing in name, reading, sex and picture, so a result
// does not depend on which of them is placed.
inline constexpr TextView kPilots =
    u"アキ\nアキ, あき, 男性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\naki.bmp, "
    u"-\n\n"
    u"ハル\nハル, はる, 女性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\nharu.bmp, "
    u"-\n\n"
    u"ナツ\nナツ, なつ, 女性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\nnatsu.bmp, "
    u"-\n";

// Drops the reports, so a test that wants to see problems in data needs a reporter of its own.
class IgnoreWarnings : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

// Loads the definitions once per program and empties rosters and map around each test.
class SmallWorld : public OffscreenTest {
protected:
    SmallWorld() {
        // The first fixture of the program loads the definitions; Reset() leaves them alone, so
        // later ones find them in place.
        static const bool loaded = [] {
            IgnoreWarnings warnings;
            Qel::UnitDefList().LoadText(u"unit.txt", Text{kUnits}, warnings);
            Qel::PilotDefList().LoadText(u"pilot.txt", Text{kPilots}, warnings);
            return true;
        }();
        (void)loaded;
        // Needed here as well as in the destructor, because tests of other fixtures may have left
        // units or a map behind.
        Reset();
        GUI::MessageWait = 0;
    }
    ~SmallWorld() override { Reset(); }

    static void Reset() {
        EmptyRosters();
        Map::SetMapSize(10, 10);
        // The units were released above, so these pointers must not outlive them.
        Commands::SelectedUnit = Commands::SelectedTarget = nullptr;
        Qel::IsScenarioFinished = Qel::IsCanceled = false;
    }

    // The unit name must be one that kUnits defines.
    static Unit& Place(TextView pilot, Side side, int x, int y) { return DeployOnGround(u"試作機", pilot, side, x, y); }
};

}  // namespace qel
