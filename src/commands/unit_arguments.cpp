/*
 * Resolves the arguments that unit commands have in common and moves the shared selection pointers
 * when one unit object takes another's place. Option words are taken from the end of a line, and
 * the lowered count handed back tells the caller which arguments remain. Coordinates are either
 * forced into the map or, for a unit's own square, answered with none. The selections live outside
 * this code and are written through their addresses, so a caller repoints them once the
 * replacement is known.
 */
#include "commands/unit_arguments.h"

#include <algorithm>

#include "base/errors.h"
#include "map/map_grid.h"
#include "script/events.h"
#include "shell/main_window.h"
#include "shell/view_pictures.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Commands {
namespace {

// The order in which the commands that replace a unit look at the selection.
Unit** FourSelections(int n) {
    // Holds addresses, not values, so that callers can overwrite the selections themselves. n is
    // not checked and must lie between 0 and kSelectionCount - 1.
    Unit** const selections[] = {&SelectedUnit, &Event::SelectedUnitForEvent, &SelectedTarget,
                                 &Event::SelectedTargetForEvent};
    return selections[n];
}
constexpr int kSelectionCount = 4;

}  // namespace

Unit* UnitOrSubject(CmdData& line, int count, int countWithUnit, UnitRead read) {
    if (count == countWithUnit) return line.GetArgAsUnit(2, read == UnitRead::Quiet);
    return Event::SelectedUnitForEvent;
}

TrailingOptions TakeTrailingOption(CmdData& line, std::initializer_list<TextView> words, int count) {
    if (count < 0) count = line.ArgNum();
    if (count < 2) return {count, -1};
    const Text last = line.GetArgAsString(count);
    int index = 0;
    for (TextView word : words) {
        // For a Create line of 9 elements ending in 非同期, the result is count 8 and word 0.
        if (last == word) return {count - 1, index};
        ++index;
    }
    return {count, -1};
}

AppearanceOption TakeAppearanceOption(CmdData& line) {
    const TrailingOptions option = TakeTrailingOption(line, {u"非同期", u"アニメ非表示"});
    if (!option.Found()) return {option.count, Text{u"出撃"}};
    // The index follows the order of the words given above: 0 is 非同期, and 1, アニメ非表示, becomes the
    // empty mode.
    return {option.count, option.word == 0 ? Text{u"非同期"} : Text{}};
}

void CentreOnAppearance(Square square, TextView mode) {
    if (mode == u"非同期" || !GUI::IsMainFormVisible() || GUI::IsPictureDrawn) return;
    GUI::Center(square.x, square.y);
    GUI::RefreshScreen();
}

Square ClampToMap(Square square) {
    // std::clamp would misbehave on a map of no size; max after min keeps 1 as the floor.
    return {std::max(1, std::min(square.x, Map::MapWidth)), std::max(1, std::min(square.y, Map::MapHeight))};
}

Square ClampedSquare(CmdData& line, int n) { return ClampToMap({line.GetArgAsLong(n), line.GetArgAsLong(n + 1)}); }

std::optional<Square> SquareInPlay(const Unit& unit) {
    if (!IsOnMapOrStored(unit) || !Map::IsInside(unit.X, unit.Y)) return std::nullopt;
    return Square{unit.X, unit.Y};
}

Who ReadWho(TextView text, SideWords sides) {
    if (sides == SideWords::Accepted) {
        if (const std::optional<Side> side = ParseSide(text)) return {side, nullptr, nullptr};
    }
    if (Unit* unit = Units::Item2(text)) return {std::nullopt, unit, nullptr};
    if (!Pilots::IsDefined(text)) throw ScriptError{Concat(u"「", text, u"」というパイロットが見つかりません")};
    Pilot* pilot = Pilots::Item(text);
    // The unit is null for a pilot who rides none, so callers must test it before use.
    return {std::nullopt, pilot->Unit, pilot};
}

Text CrewNickname(Unit& unit) {
    if (unit.CountPilot() == 0) return unit.Nickname0();
    return unit.MainPilot()->Nickname();
}

void RepointSelections(const Unit& old, Unit* replacement, SavedLevels levels) {
    if (levels == SavedLevels::Repointed) {
        ReplaceUnitInSelections(old, replacement);
        return;
    }
    for (int n = 0; n < kSelectionCount; ++n) {
        Unit*& held = *FourSelections(n);
        if (held == &old) held = replacement;
    }
}

void RepointSelectionsWithID(TextView id, Unit* replacement) {
    for (int n = 0; n < kSelectionCount; ++n) {
        Unit*& held = *FourSelections(n);
        // Compares identifiers, not addresses, so another object with the same identifier is
        // replaced too.
        if (held != nullptr && held->ID == id) held = replacement;
    }
}

}  // namespace qel::Commands
