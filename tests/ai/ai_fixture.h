// A small battlefield for the computer's decisions: terrain drawn letter by letter, a few kinds of
// unit with a melee weapon usable after moving and a gun that is not, and pilots on every side.
#pragma once

#include <initializer_list>

#include "base/text.h"
#include "data/vocabulary.h"
#include "harness/answers.h"
#include "units/unit.h"

namespace qel::ai_tests {

/// Weapons of the standard units, in their order.
enum Weapon { Sword = 1, Rifle = 2 };

class AiWorld : public OffscreenTest {
protected:
    AiWorld();
    ~AiWorld() override;

    /// '.' plain, 'f' forest (better cover), '~' sea, 'B' base (restores HP and EN), '#' wall.
    static void DrawMap(std::initializer_list<TextView> rows);
    /// Open plain.
    static void OpenMap(int width, int height);
    /// A unit of that definition on (x, y) with a fresh pilot of that name (one per unit: "兵" is a
    /// generic pilot that may be used many times).
    static Unit& Deploy(TextView unit, Side side, int x, int y, TextView pilot = u"兵(ザコ)");
    /// Empties the roster and the map of units, for the next case of a table.
    static void ClearUnits();
    /// Runs one action of `unit` as the phase cycle would.
    static void Act(Unit& unit);
};

}  // namespace qel::ai_tests
