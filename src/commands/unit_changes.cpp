// Transform, Combine, Split, ChangeMode, ChangeUnitBitmap and ChangeParty: a script changes what a
// unit is or how it behaves where it stands. After a change of form the selections follow the
// unit object now in play.
#include <vector>

#include "base/errors.h"
#include "base/lists.h"
#include "commands/conventions.h"
#include "commands/registry.h"
#include "commands/unit_arguments.h"
#include "map/map_grid.h"
#include "script/events.h"
#include "shell/main_window.h"
#include "shell/unit_images.h"
#include "shell/view_pictures.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Commands {
namespace {

int ExecTransform(CmdData& line) {
    const int count = line.ArgNum();
    if (count != 2 && count != 3) ThrowArgumentCount(CmdId::Transform);
    Unit* unit = UnitOrSubject(line, count, 3);
    const Text form = line.GetArgAsString(count);
    if (unit == nullptr || unit->Name() == form) return NextLine(line);
    unit->Transform(form);
    RepointSelections(*unit, &unit->CurrentForm());
    return NextLine(line);
}

int ExecCombine(CmdData& line) {
    const int count = line.ArgNum();
    if (count != 2 && count != 3) ThrowArgumentCount(CmdId::Combine);
    Unit* unit = UnitOrSubject(line, count, 3);
    const Text name = line.GetArgAsString(count);
    if (!Units::IsDefined(name)) throw ScriptError{Concat(u"「", name, u"」というユニットが見つかりません")};
    if (unit == nullptr || unit->CurrentForm().ID == Units::Item(name)->CurrentForm().ID) return NextLine(line);

    // Combining is no fresh start: the whole has used what the part had used.
    const int usedAction = unit->UsedAction;
    unit->Combine(name, true);
    Unit* combined = Units::Item(name);
    RepointSelectionsWithID(unit->ID, combined);
    if (combined == nullptr) return NextLine(line);
    combined->UsedAction = usedAction;
    if (combined->Status == UnitStatus::Deployed) GUI::RedrawScreen(false);
    return NextLine(line);
}

int ExecSplit(CmdData& line) {
    const int count = line.ArgNum();
    if (count != 1 && count != 2) ThrowArgumentCount(CmdId::Split);
    Unit* unit = UnitOrSubject(line, count, 2);
    if (unit == nullptr) return NextLine(line);
    if (!unit->IsFeatureAvailable(u"分離")) throw ScriptError{Concat(unit->Name(), u"は分離できません")};
    unit->Split();
    // The feature's data names the display word first, then the parts; the first part leads.
    Unit* firstPart = Units::Item(LIndex(unit->FeatureData(u"分離"), 2));
    RepointSelectionsWithID(unit->ID, firstPart);
    return NextLine(line);
}

/// The units that a ChangeMode "who" names: a whole side, one unit, or a pilot's unit together with
/// the units of the pilots whose identifiers the roster made from the same one.
std::vector<Unit*> UnitsNamedBy(TextView text) {
    const Who who = ReadWho(text);
    std::vector<Unit*> units;
    if (who.side) {
        for (Unit* unit : Units::Snapshot()) {
            if (unit->Party0() == *who.side) units.push_back(unit);
        }
        return units;
    }
    if (who.pilot == nullptr) {
        units.push_back(who.unit);
        return units;
    }
    if (who.unit != nullptr) units.push_back(who.unit);
    for (int n = 2;; ++n) {
        const Pilot* namesake = Pilots::Item2(Concat(text, u":", n));
        if (namesake == nullptr) break;
        if (namesake->Unit != nullptr) units.push_back(namesake->Unit);
    }
    return units;
}

Text Destination(CmdData& line, int n) {
    const int x = line.GetArgAsLong(n);
    const int y = line.GetArgAsLong(n + 1);
    if (!Map::IsInside(x, y)) throw ScriptError{u"ChangeModeコマンドの目的地の座標が不正です"};
    return Concat(x, u" ", y);
}

int ExecChangeMode(CmdData& line) {
    std::vector<Unit*> units;
    Text mode;
    switch (line.ArgNum()) {
        case 2:
            units = {Event::SelectedUnitForEvent};
            mode = line.GetArgAsString(2);
            break;
        case 3:
            // Two positive numbers are a destination; a coordinate of 0 is none, so 敵 0 is a mode.
            if (line.GetArgAsLong(2) > 0 && line.GetArgAsLong(3) > 0) {
                units = {Event::SelectedUnitForEvent};
                mode = Destination(line, 2);
            } else {
                units = UnitsNamedBy(line.GetArgAsString(2));
                mode = line.GetArgAsString(3);
            }
            break;
        case 4:
            units = UnitsNamedBy(line.GetArgAsString(2));
            mode = Destination(line, 3);
            break;
        default: ThrowArgumentCount(CmdId::ChangeMode);
    }
    for (Unit* unit : units) {
        if (unit != nullptr) unit->SetMode(mode);
    }
    return NextLine(line);
}

void ShowOrHidePicture(Unit& unit, TextView picture) {
    if (EndsWithIgnoringCase(picture, u".bmp")) {
        unit.AddCondition(u"ユニット画像", -1, 0, Concat(u"非表示 ", picture));
    } else if (picture == u"-") {
        if (unit.IsConditionSatisfied(u"ユニット画像")) unit.DeleteCondition(u"ユニット画像");
    } else if (picture == u"非表示") {
        unit.AddCondition(u"非表示付加", -1, 0, u"非表示");
        unit.BitmapID = -1;
        if (const std::optional<Square> square = SquareInPlay(unit); square && unit.Status == UnitStatus::Deployed)
            GUI::EraseUnitBitmap(square->x, square->y, false);
    } else if (picture == u"非表示解除") {
        if (unit.IsConditionSatisfied(u"非表示付加")) unit.DeleteCondition(u"非表示付加");
        unit.BitmapID = GUI::MakeUnitBitmap(unit);
    } else {
        throw ScriptError{u"ビットマップファイル名が不正です"};
    }
}

int ExecChangeUnitBitmap(CmdData& line) {
    const int count = line.ArgNum();
    if (count != 2 && count != 3) ThrowArgumentCount(CmdId::ChangeUnitBitmap);
    Unit* unit = UnitOrSubject(line, count, 3);
    const Text picture = line.GetArgAsString(count);
    if (unit == nullptr) return NextLine(line);
    const Text before = unit->Bitmap();
    ShowOrHidePicture(*unit, picture);
    if (unit->Bitmap() != before) unit->BitmapID = GUI::MakeUnitBitmap(*unit);
    // A unit off the map keeps only the memory of its square: nothing is painted there.
    if (unit->Status == UnitStatus::Deployed && SquareInPlay(*unit)) GUI::PaintUnitBitmap(*unit, u"リフレッシュ無し");
    return NextLine(line);
}

Side CheckedSide(CmdData& line, int n) {
    const std::optional<Side> side = ParseSide(line.GetArgAsString(n));
    if (!side) throw ScriptError{u"陣営の指定が間違っています"};
    return *side;
}

int ExecChangeParty(CmdData& line) {
    const int count = line.ArgNum();
    if (count != 2 && count != 3) ThrowArgumentCount(CmdId::ChangeParty);
    const Side side = CheckedSide(line, count);
    if (count == 2) {
        if (Event::SelectedUnitForEvent != nullptr) Event::SelectedUnitForEvent->ChangeParty(side);
    } else {
        const Who who = ReadWho(line.GetArgAsString(2), SideWords::NotAccepted);
        if (who.unit != nullptr) {
            who.unit->ChangeParty(side);
        } else {
            who.pilot->Party = side;
        }
    }
    GUI::IsCursorVisible = false;
    return NextLine(line);
}

constexpr Command kUnitChangeCommands[] = {
    {CmdId::Transform, ExecTransform},
    {CmdId::Combine, ExecCombine},
    {CmdId::Split, ExecSplit},
    {CmdId::ChangeMode, ExecChangeMode},
    {CmdId::ChangeUnitBitmap, ExecChangeUnitBitmap},
    {CmdId::ChangeParty, ExecChangeParty},
};

}  // namespace

void RegisterUnitChangeCommands() { RegisterCommands(kUnitChangeCommands); }

}  // namespace qel::Commands
