// Move, Launch, Land and ChangeArea: a script puts a unit on a square, into a carrier or into
// another area of its square.
#include <algorithm>
#include <cstdlib>

#include "base/errors.h"
#include "base/numbers.h"
#include "commands/conventions.h"
#include "commands/registry.h"
#include "commands/unit_arguments.h"
#include "map/map_grid.h"
#include "map/terrain_queries.h"
#include "script/events.h"
#include "shell/main_window.h"
#include "shell/unit_images.h"
#include "shell/view_pictures.h"
#include "units/unit.h"

namespace qel::Commands {
namespace {

bool IsViewShowingMap() { return GUI::IsMainFormVisible() && !GUI::IsPictureDrawn; }

/// Where a Move line puts its unit, square and option: a number first means the subject unit.
struct MoveOrder {
    Unit* unit;
    Square square;
    Text option;
};

MoveOrder ReadMoveOrder(CmdData& line) {
    const int count = line.ArgNum();
    const bool ofSubject = IsNumber(line.GetArgAsString(2));
    const int xAt = ofSubject ? 2 : 3;
    // A line too short to hold its square is the frame's general fault.
    if (count < xAt + 1) throw ScriptError{u"イベントデータが不正です"};
    Unit* unit = ofSubject ? Event::SelectedUnitForEvent : line.GetArgAsUnit(2);
    const Square square = ClampedSquare(line, xAt);
    const Text option = count >= xAt + 2 ? line.GetArgAsString(xAt + 2) : Text{};
    return {unit, square, option};
}

/// The jump is tried first to learn where the unit lands, so that the picture glides there and not
/// to a square that it could not take.
void AnimatedJump(Unit& unit, Square to) {
    const Square from{unit.X, unit.Y};
    unit.Jump(to.x, to.y, false);
    const Square reached{unit.X, unit.Y};
    unit.Jump(from.x, from.y, false);
    GUI::MoveUnitBitmap2(unit, from.x, from.y, reached.x, reached.y, 20, 2);
    unit.Jump(reached.x, reached.y);
}

int ExecMove(CmdData& line) {
    const MoveOrder order = ReadMoveOrder(line);
    if (order.unit == nullptr) return NextLine(line);
    Unit& unit = *order.unit;
    const bool animated = order.option.starts_with(u"アニメ表示");
    switch (unit.Status) {
        case UnitStatus::Deployed:
            if (animated) {
                AnimatedJump(unit, order.square);
            } else {
                unit.Jump(order.square.x, order.square.y);
            }
            break;
        case UnitStatus::Stored: unit.StandBy(order.square.x, order.square.y, order.option); break;
        default: throw ScriptError{Concat(CrewNickname(unit), u"は出撃していません")};
    }
    if (order.option.empty() || animated) {
        if (IsViewShowingMap()) GUI::RedrawScreen();
    } else if (order.option != u"非同期") {
        ThrowArgumentCount(CmdId::Move);
    }
    return NextLine(line);
}

int ExecLaunch(CmdData& line) {
    const AppearanceOption option = TakeAppearanceOption(line);
    if (option.count != 3 && option.count != 4) ThrowArgumentCount(CmdId::Launch);
    Unit* unit = UnitOrSubject(line, option.count, 4);
    const Square square = ClampedSquare(line, option.count == 4 ? 3 : 2);
    CentreOnAppearance(square, option.mode);
    if (unit == nullptr) return NextLine(line);
    if (unit->Status == UnitStatus::Deployed) throw ScriptError{Concat(CrewNickname(*unit), u"はすでに出撃しています")};
    if (unit->Status == UnitStatus::Away) throw ScriptError{Concat(CrewNickname(*unit), u"はまだ離脱しています")};

    // A destroyed unit comes back with what it needs to stand: a fresh action and 1 HP.
    unit->UsedAction = 0;
    unit->UsedSupportAttack = 0;
    unit->UsedSupportGuard = 0;
    unit->UsedSyncAttack = 0;
    unit->UsedCounterAttack = 0;
    if (unit->HP() <= 0) unit->SetHP(1);
    // A wreck whose destruction was held back still holds its old square; it leaves it behind.
    Map::ClearUnitAtPoint(unit->X, unit->Y, *unit);
    unit->StandBy(square.x, square.y, option.mode);
    unit->CheckAutoHyperMode();
    Event::SelectedUnitForEvent = &unit->CurrentForm();
    return NextLine(line);
}

int ExecLand(CmdData& line) {
    const int count = line.ArgNum();
    if (count != 2 && count != 3) ThrowArgumentCount(CmdId::Land);
    Unit* unit = UnitOrSubject(line, count, 3);
    Unit* carrier = line.GetArgAsUnit(count);
    if (unit == nullptr || carrier == nullptr) return NextLine(line);
    if (unit->IsFeatureAvailable(u"母艦")) throw ScriptError{Concat(unit->Name(), u"は母艦なので格納出来ません")};
    if (!carrier->IsFeatureAvailable(u"母艦"))
        throw ScriptError{Concat(carrier->Name(), u"は母艦能力を持っていません")};
    // Stowed by the story, not by the player: no morale is lost.
    unit->Land(*carrier, true, true);
    return NextLine(line);
}

struct AreasOfClass {
    TextView terrainClass;
    std::initializer_list<Area> areas;
};

const AreasOfClass kAreasOfClass[] = {
    {u"陸", {Area::Ground, Area::Air, Area::Underground}},
    {u"屋内", {Area::Ground, Area::Air}},
    {u"月面", {Area::Ground, Area::Space, Area::Underground}},
    {u"水", {Area::Underwater, Area::WaterSurface, Area::Air}},
    {u"深水", {Area::Underwater, Area::WaterSurface, Area::Air}},
    {u"空", {Area::Air}},
    {u"宇宙", {Area::Space}},
};

/// The terrain class at the unit's place, on the map or not; none for a place outside the map.
Text ClassAtPlace(const Unit& unit) {
    if (!Map::IsInside(unit.X, unit.Y)) return {};
    return Map::TerrainClass(unit.X, unit.Y);
}

/// The area a unit may take at its place. A class that the table does not name takes any word,
/// kept as written.
UnitArea CheckedArea(const Unit& unit, TextView word) {
    const UnitArea area = UnitArea::FromWord(word);
    const Text terrainClass = ClassAtPlace(unit);
    for (const AreasOfClass& row : kAreasOfClass) {
        if (row.terrainClass != terrainClass) continue;
        if (std::ranges::find(row.areas, area.Kind()) != row.areas.end()) return area;
        throw ScriptError{u"場所の種類が不正です"};
    }
    return area;
}

int ExecChangeArea(CmdData& line) {
    const int count = line.ArgNum();
    if (count != 2 && count != 3) ThrowArgumentCount(CmdId::ChangeArea);
    Unit* unit = UnitOrSubject(line, count, 3);
    if (unit == nullptr) return NextLine(line);
    unit->Area = CheckedArea(*unit, line.GetArgAsString(count));
    unit->Update();
    if (unit->Status == UnitStatus::Deployed) GUI::PaintUnitBitmap(*unit);
    GUI::RedrawScreen();
    return NextLine(line);
}

constexpr Command kUnitMoveCommands[] = {
    {CmdId::Move, ExecMove},
    {CmdId::Launch, ExecLaunch},
    {CmdId::Land, ExecLand},
    {CmdId::ChangeArea, ExecChangeArea},
};

}  // namespace

void RegisterUnitMoveCommands() { RegisterCommands(kUnitMoveCommands); }

}  // namespace qel::Commands
