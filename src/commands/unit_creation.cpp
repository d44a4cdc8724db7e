// Create, Unit and Pilot: new units and pilots brought into play by a script.
#include <algorithm>
#include <cstdint>

#include "base/errors.h"
#include "base/numbers.h"
#include "commands/conventions.h"
#include "commands/registry.h"
#include "commands/unit_arguments.h"
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "script/events.h"
#include "script/expression.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Commands {
namespace {

[[noreturn]] void ThrowUnpairedBrackets(TextView keyword) {
    throw ScriptError{Concat(keyword, u"コマンドのパラメータの括弧の対応が取れていません")};
}

// Run before anything is added to the roster, so an unknown name ends in a message that quotes it.
void CheckUnitDefined(TextView name) {
    if (!Qel::UnitDefList().IsDefined(name))
        throw ScriptError{Concat(u"指定したユニット「", name, u"」のデータが見つかりません")};
}

void CheckPilotDefined(TextView name) {
    if (!Qel::PilotDefList().IsDefined(name))
        throw ScriptError{Concat(u"指定したパイロット「", name, u"」のデータが見つかりません")};
}

/// A pilot's level as a script may give it: 1 up to 99, or 999 under the option レベル限界突破.
int LimitedLevel(int level) {
    // A level outside the range is brought to its nearest end, not refused: 0 becomes 1, and 120
    // becomes 99, or stays 120 under the option.
    const int highest = Expression::IsOptionDefined(u"レベル限界突破") ? 999 : 99;
    return std::max(1, std::min(level, highest));
}

/// The argument, which must be written as a number, read as one.
int NumericArgument(CmdData& line, int n, TextView message) {
    // The text is tested first, so a word that is no number ends in the caller's own message.
    if (!IsNumber(line.GetArgAsString(n))) throw ScriptError{Text{message}};
    return line.GetArgAsLong(n);
}

// A Create line after all its checks. pilotID stays empty when the line gives none.
struct CreateOrder {
    Side side;
    Text unitName;
    int rank;
    Text pilotName;
    int level;
    Square square;
    Text pilotID;
};

// count excludes a trailing option word, which is why argument 9 can be read as the pilot's
// identifier when count is 9.
CreateOrder ReadCreateOrder(CmdData& line, int count) {
    CreateOrder order;
    const Text sideWord = line.GetArgAsString(2);
    const std::optional<Side> side = ParseSide(sideWord);
    if (!side) throw ScriptError{Concat(u"所属の指定「", sideWord, u"」が間違っています")};
    order.side = *side;
    order.unitName = line.GetArgAsString(3);
    CheckUnitDefined(order.unitName);
    const int rank = NumericArgument(line, 4, u"ユニットのランクが不正です");
    // The rank must fit a signed 16-bit integer. 40000 is an error here, whereas level and square
    // are clamped.
    if (rank < INT16_MIN || rank > INT16_MAX) throw ScriptError{u"ユニットのランクが不正です"};
    order.rank = rank;
    order.pilotName = line.GetArgAsString(5);
    CheckPilotDefined(order.pilotName);
    order.level = LimitedLevel(NumericArgument(line, 6, u"パイロットのレベルが不正です"));
    const int x = NumericArgument(line, 7, u"Ｘ座標の値が不正です");
    const int y = NumericArgument(line, 8, u"Ｙ座標の値が不正です");
    order.square = ClampToMap({x, y});
    if (count == 9) order.pilotID = line.GetArgAsString(9);
    return order;
}

/// Fully restored, its other forms resupplied, with its action still to come.
void MakeReadyForPlay(Unit& unit) {
    unit.FullRecover();
    // Other forms are numbered from 1, so the loop includes the count itself.
    for (int n = 1; n <= unit.CountOtherForm(); ++n) unit.OtherForms().At(n).FullSupply();
    unit.UsedAction = 0;
}

// The whole line is read and checked before the rosters change, so a bad argument leaves no unit
// behind. The unit is then crewed and restored before StandBy places it.
int ExecCreate(CmdData& line) {
    const AppearanceOption placement = TakeAppearanceOption(line);
    // TakeAppearanceOption hands a negative count back unchanged. It is tested before the element
    // count so that the message speaks of brackets.
    if (placement.count < 0) ThrowUnpairedBrackets(u"Create");
    if (placement.count != 8 && placement.count != 9) ThrowArgumentCount(CmdId::Create);
    const CreateOrder order = ReadCreateOrder(line, placement.count);

    Unit* unit = Units::Add(order.unitName, order.rank, order.side);
    if (unit == nullptr) throw ScriptError{Concat(order.unitName, u"のデータが不正です")};
    Pilot* pilot = Pilots::Add(order.pilotName, order.level, order.side, order.pilotID);
    // When no pilot comes back, the unit still goes into play, without him.
    if (pilot != nullptr) pilot->Ride(*unit);

    // The view moves to the square asked for before the unit is placed there.
    CentreOnAppearance(order.square, placement.mode);
    MakeReadyForPlay(*unit);
    unit->StandBy(order.square.x, order.square.y, placement.mode);
    unit->CheckAutoHyperMode();
    // Read after StandBy and CheckAutoHyperMode, so that the event's subject is the form current
    // once both have run.
    Event::SelectedUnitForEvent = &unit->CurrentForm();
    return NextLine(line);
}

int ExecUnit(CmdData& line) {
    const int count = line.ArgNum();
    if (count < 0) ThrowUnpairedBrackets(u"Unit");
    if (count != 3) ThrowArgumentCount(CmdId::Unit);
    const Text name = line.GetArgAsString(2);
    CheckUnitDefined(name);
    Unit* unit = Units::Add(name, line.GetArgAsLong(3), Side::Ally);
    if (unit == nullptr) throw ScriptError{Concat(name, u"のユニットデータが不正です")};
    // The unit is not placed on the map here. As the event's subject it is what UnitOrSubject
    // returns for later lines that leave the unit out.
    Event::SelectedUnitForEvent = unit;
    return NextLine(line);
}

int ExecPilot(CmdData& line) {
    const int count = line.ArgNum();
    if (count < 0) ThrowUnpairedBrackets(u"Pilot");
    if (count != 3 && count != 4) ThrowArgumentCount(CmdId::Pilot);
    const Text name = line.GetArgAsString(2);
    CheckPilotDefined(name);
    const int level = LimitedLevel(line.GetArgAsLong(3));
    const Text id = count == 4 ? line.GetArgAsString(4) : Text{};
    // The new pilot is put aboard no unit here. If none could be added, the script continues
    // without an error.
    if (Pilot* pilot = Pilots::Add(name, level, Side::Ally, id)) pilot->FullRecover();
    return NextLine(line);
}

constexpr Command kUnitCreationCommands[] = {
    {CmdId::Create, ExecCreate},
    {CmdId::Unit, ExecUnit},
    {CmdId::Pilot, ExecPilot},
};

}  // namespace

void RegisterUnitCreationCommands() { RegisterCommands(kUnitCreationCommands); }

}  // namespace qel::Commands
