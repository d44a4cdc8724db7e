// What the unit commands read alike: a unit that may be left out, option words at the end of a
// line, a square brought into the map, a "who" that names a side, a unit or a pilot, and the one
// step that keeps the selections on a unit whose object another has replaced.
#pragma once

#include <initializer_list>
#include <optional>

#include "base/square.h"
#include "base/text.h"
#include "data/vocabulary.h"
#include "script/cmd_data.h"

namespace qel {

class Unit;
class Pilot;

namespace Commands {

/// How a unit argument treats a pilot who is on no unit.
enum class UnitRead {
    /// "「…」はユニットに乗っていません".
    Strict,
    /// No unit, and no error.
    Quiet,
};

/// The unit of argument 2 when the line holds `countWithUnit` elements, else the event's subject
/// unit, which may be none.
Unit* UnitOrSubject(CmdData& line, int count, int countWithUnit, UnitRead read = UnitRead::Strict);

/// The option words found at the end of a line.
struct TrailingOptions {
    /// The element count without them.
    int count = 0;
    /// The word matched, as its index in the list given; -1 when the last element matched none.
    int word = -1;

    bool Found() const { return word >= 0; }
};

/// Compares the element at `count` (by default the last) with each word; a match lowers the count
/// by one. The keyword itself is never taken for an option, and a count below 2 (brackets that do
/// not pair included) is handed back unchanged. Chain calls for lines that take several options.
TrailingOptions TakeTrailingOption(CmdData& line, std::initializer_list<TextView> words, int count = -1);

/// The last word of the lines that bring a unit into play: "非同期" places it without the
/// immediate repaint, "アニメ非表示" without the appearance; otherwise it appears ("出撃").
struct AppearanceOption {
    int count = 0;
    Text mode;
};
AppearanceOption TakeAppearanceOption(CmdData& line);
/// The view follows a unit that appears, unless the script drew over it or asked for no repaint.
void CentreOnAppearance(Square square, TextView mode);

/// Each coordinate brought into the map: 0 or less becomes 1, beyond the edge the edge.
Square ClampToMap(Square square);
/// Arguments n and n + 1 read as numbers and brought into the map.
Square ClampedSquare(CmdData& line, int n);

/// The square a unit stands on, or is stowed on with its carrier. None for a unit off the map,
/// whose X and Y only remember where it last stood, and for a position outside the grid.
std::optional<Square> SquareInPlay(const Unit& unit);

/// What a "who" argument names: every unit of a side, one unit by its exact identifier, or a
/// pilot (with or without a unit), tried in that order.
struct Who {
    std::optional<Side> side;
    Unit* unit = nullptr;
    Pilot* pilot = nullptr;
};
enum class SideWords { Accepted, NotAccepted };
/// ScriptError "「…」というパイロットが見つかりません" when the text is none of these.
Who ReadWho(TextView text, SideWords sides = SideWords::Accepted);

/// The name that messages about a unit show: its main pilot's nickname, or the unit's own when
/// nobody is aboard, so that an empty unit gives an ordinary message rather than a fatal one.
Text CrewNickname(Unit& unit);

/// Whether the saved levels of the selection are re-pointed too.
enum class SavedLevels { Left, Repointed };

/// Commands::SelectedUnit, Event::SelectedUnitForEvent, Commands::SelectedTarget and
/// Event::SelectedTargetForEvent, in that order: each that holds the very object `old` becomes
/// `replacement`; with SavedLevels::Repointed every saved level of them as well.
void RepointSelections(const Unit& old, Unit* replacement, SavedLevels levels = SavedLevels::Left);
/// The same four: each that holds a unit of identifier `id` becomes `replacement`. For
/// combinations and separations, where the unit given is one form of several.
void RepointSelectionsWithID(TextView id, Unit* replacement);

}  // namespace Commands
}  // namespace qel
