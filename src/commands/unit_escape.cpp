// Escape: units leave the map by the story, and a side that has nothing left in play is
// announced as annihilated after the running event.
#include "base/errors.h"
#include "commands/conventions.h"
#include "commands/registry.h"
#include "commands/unit_arguments.h"
#include "map/map_grid.h"
#include "script/events.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Commands {
namespace {

/// Who left: the side, and how many of them had stood on the map.
struct Departure {
    std::optional<Side> side;
    int deployedCount = 0;
};

Departure EscapeOne(Unit& unit, TextView mode) {
    const bool wasDeployed = unit.Status == UnitStatus::Deployed;
    unit.Escape(mode);
    return {unit.Party0(), wasDeployed ? 1 : 0};
}

/// A destroyed unit whose wreck still stands in the grid is cleared away too, but does not count.
bool IsWreckOnGrid(const Unit& unit) {
    return unit.Status == UnitStatus::Destroyed && Map::IsInside(unit.X, unit.Y) &&
           Map::UnitGrid(unit.X, unit.Y) == &unit;
}

Departure EscapeSide(Side side, TextView mode) {
    Departure departure{side, 0};
    for (Unit* unit : Units::Snapshot()) {
        if (unit->Party0() != side) continue;
        if (unit->Status == UnitStatus::Deployed) {
            unit->Escape(mode);
            ++departure.deployedCount;
        } else if (IsWreckOnGrid(*unit)) {
            unit->Escape(mode);
        }
    }
    return departure;
}

bool HasUnitInPlay(Side side) {
    for (int n = 1; n <= Units::Count(); ++n) {
        const Unit& unit = Units::At(n);
        // A possessed unit fights for another side and does not keep its own alive.
        if (unit.Party0() == side && IsOnMapOrStored(unit) && !unit.IsConditionSatisfied(u"憑依")) return true;
    }
    return false;
}

/// The opening and closing events and a map attack's destructions settle the matter themselves.
bool IsAnnihilationDeferred() {
    for (const Text& entry : Event::EventQueue) {
        if (entry == u"プロローグ" || entry == u"エピローグ" || entry == u"スタート") return true;
        if (Before(entry, u" ") == u"マップ攻撃破壊") return true;
    }
    return false;
}

void QueueAnnihilation(const Departure& departure) {
    if (!departure.side || IsAllySide(*departure.side) || departure.deployedCount <= 0) return;
    if (HasUnitInPlay(*departure.side) || IsAnnihilationDeferred()) return;
    Event::RegisterEvent(u"全滅", {Text{ToWord(*departure.side)}});
}

Departure EscapeNamed(TextView text, TextView mode) {
    const Who who = ReadWho(text);
    if (who.side) return EscapeSide(*who.side, mode);
    if (who.unit == nullptr) return {};
    return EscapeOne(*who.unit, mode);
}

int ExecEscape(CmdData& line) {
    const TrailingOptions option = TakeTrailingOption(line, {u"非同期"});
    const TextView mode = option.Found() ? TextView{u"非同期"} : TextView{};
    Departure departure;
    switch (option.count) {
        case 1:
            if (Event::SelectedUnitForEvent == nullptr) return NextLine(line);
            departure = EscapeOne(*Event::SelectedUnitForEvent, mode);
            break;
        case 2: departure = EscapeNamed(line.GetArgAsString(2), mode); break;
        default: ThrowArgumentCount(CmdId::Escape);
    }
    QueueAnnihilation(departure);
    return NextLine(line);
}

constexpr Command kEscapeCommands[] = {
    {CmdId::Escape, ExecEscape},
};

}  // namespace

void RegisterEscapeCommand() { RegisterCommands(kEscapeCommands); }

}  // namespace qel::Commands
