// Pilots change units: a list of the pilots that may move, then the units the chosen one may
// board. Boarding makes room by sending off whoever must leave.
#include <cstdlib>
#include <optional>
#include <vector>

#include "base/general_lib.h"
#include "base/kana.h"
#include "data/unit_data.h"
#include "intermission/intermission.h"
#include "intermission/list_rows.h"
#include "script/expression.h"
#include "shell/list_box.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::InterMission {
namespace {

constexpr TextView kListMode = u"連続表示,コメント";

bool IsFixed(TextView pilotName) { return Expression::IsGlobalVariableDefined(Concat(u"Fix(", pilotName, u")")); }

/// The crew size of the unit's definition; a size written in parentheses is stored negative.
int CrewSize(const Unit& unit) { return unit.Data != nullptr ? unit.Data->PilotNum : 0; }

/// Only small crews take part: one seat, two seats, or two seats of which one may stay empty.
bool HasSmallCrew(const Unit& unit) {
    const int size = CrewSize(unit);
    return size == 1 || size == 2 || size == -2;
}

/// A seat is free for the crew the definition asks for.
Text SeatMark(const Unit& unit) { return unit.CountPilot() < std::abs(CrewSize(unit)) ? Text{u"-"} : Text{u" "}; }

Text LevelText(const Pilot& pilot) { return LeftPaddedString(ToFullWidth(ToText(pilot.Level())), 4); }

/// A unit may lose its whole crew in a stage and keep its support, so the crew's name may be none.
Text MainPilotName(Unit& unit) { return unit.CountPilot() > 0 ? unit.MainPilot()->Nickname() : Text{}; }

Text FirstSupportName(const Unit& unit) {
    return unit.CountSupport() > 0 ? Concat(u"(", unit.Support(1).Nickname(), u")") : Text{};
}

int SeatOf(const Unit& unit, const Pilot& pilot) {
    for (int seat = 1; seat <= unit.CountPilot(); ++seat) {
        if (&unit.Pilot(seat) == &pilot) return seat;
    }
    return 0;
}

/// The name a pilot aboard is known by in the lists: the unit's own pilot for one that brings its
/// pilot along, with the seat for units of several seats.
Text AboardName(Unit& unit, const Pilot& pilot) {
    Text name = unit.IsFeatureAvailable(u"追加パイロット") ? MainPilotName(unit) : pilot.Nickname();
    if (std::abs(CrewSize(unit)) > 1) name += Concat(u"(", ToText(SeatOf(unit, pilot)), u")");
    return name;
}

// ---- The pilot list -------------------------------------------------------------------------

bool MayChangeUnits(const Pilot& pilot) {
    return pilot.Alive && pilot.Party == Side::Ally && !pilot.Away && !IsFixed(pilot.Name()) &&
           !pilot.IsAdditionalPilot && !pilot.IsAdditionalSupport;
}

bool IsOnlySupportOf(const Unit& unit, const Pilot& pilot) {
    return unit.CountSupport() == 1 && &unit.Support(1) == &pilot;
}

/// The row of a pilot that may move; nothing for one whose unit keeps it.
std::optional<ListRow> PilotRow(Pilot& pilot) {
    if (!MayChangeUnits(pilot)) return std::nullopt;
    Unit* unit = pilot.Unit;
    if (unit == nullptr) {
        return ListRow{Concat(RightPaddedString(Concat(u" ", pilot.Nickname()), 25), LevelText(pilot)), pilot.ID};
    }
    if (unit->CountSupport() > 1) return std::nullopt;
    Text text;
    if (IsOnlySupportOf(*unit, pilot)) {
        text = Concat(RightPaddedString(Concat(u"*", pilot.Nickname()), 25), LevelText(pilot), u"  ",
                      RightPaddedString(unit->Nickname0(), 29), u"(", MainPilotName(*unit), u")");
    } else {
        if (!HasSmallCrew(*unit) || unit->CountPilot() > 2) return std::nullopt;
        text = Concat(SeatMark(*unit), RightPaddedString(AboardName(*unit, pilot), 24), LevelText(pilot), u"  ",
                      RightPaddedString(unit->Nickname0(), 29), FirstSupportName(*unit));
    }
    return ListRow{std::move(text), pilot.ID, false, ItemComment(*unit)};
}

std::vector<ListRow> PilotRows() {
    std::vector<ListRow> rows{{Text{kSortRow}}};
    for (int n = 1; n <= Pilots::Count(); ++n) {
        if (auto row = PilotRow(Pilots::At(n))) rows.push_back(std::move(*row));
    }
    return rows;
}

void SortPilotRows(std::vector<ListRow>& rows, TextView key) {
    for (std::size_t n = 1; n < rows.size(); ++n) {
        Pilot* pilot = Pilots::Item(rows[n].id);
        rows[n].key = pilot ? PilotRowKey(*pilot, key) : RowKey::Number(0);
    }
    SortRows(rows, 1);
}

// ---- The unit list --------------------------------------------------------------------------

bool IsWaitingAlly(const Unit& unit) { return unit.Party0() == Side::Ally && unit.Status == UnitStatus::Waiting; }

bool MayBoard(Pilot& pilot, Unit& unit) {
    if (!IsWaitingAlly(unit)) return false;
    if (unit.CountSupport() >= 2 && !Contains(pilot.Class(), u"専属サポート")) return false;
    if (pilot.Unit == &unit || !pilot.IsAbleToRide(unit)) return false;
    const bool asSupport = pilot.IsSupport(unit);
    if (!asSupport && !HasSmallCrew(unit)) return false;
    // A support needs someone to support; a fixed pilot is never pushed out of its seat.
    if (unit.CountPilot() == 0) return !asSupport;
    return asSupport || !IsFixed(unit.Pilot(1).Name());
}

Text BoardingRowText(Unit& unit) {
    const Text rank = RankText(unit.Rank());
    if (unit.CountPilot() == 0) {
        return Concat(u" ", RightPaddedString(unit.Nickname0(), 35), Text(21, u' '), u" ", rank);
    }
    Text text = Concat(SeatMark(unit), RightPaddedString(unit.Nickname0(), 35),
                       RightPaddedString(MainPilotName(unit), 21), u" ", rank);
    if (unit.CountSupport() > 0) text += Concat(u" ", FirstSupportName(unit));
    return text;
}

std::vector<ListRow> BoardingRows(Pilot& pilot) {
    std::vector<ListRow> rows{{Text{kSortRow}}};
    for (int n = 1; n <= Units::Count(); ++n) {
        Unit& unit = Units::At(n);
        if (MayBoard(pilot, unit)) rows.push_back({BoardingRowText(unit), unit.ID, false, ItemComment(unit)});
    }
    return rows;
}

Text PilotHeading() {
    return ForCharacters() ? Concat(u" キャラクター", Text(10, u' '), u"レベル  ユニット")
                           : Concat(u" パイロット", Text(12, u' '), u"レベル  ユニット");
}

Text BoardingHeading() {
    const Text crew = ForCharacters() ? Concat(u"キャラクター", Text(7, u' ')) : Concat(u"パイロット", Text(9, u' '));
    return Concat(u" ユニット", Text(27, u' '), crew, Expression::Term(u"ランク"));
}

Text BoardingCaption(Pilot& pilot) {
    Text caption{u"乗り換え先選択 ： "};
    Unit* unit = pilot.Unit;
    if (unit == nullptr) return caption + pilot.Nickname();
    caption += unit->IsFeatureAvailable(u"追加パイロット") ? MainPilotName(*unit) : pilot.Nickname();
    return Concat(caption, u" (", unit->Nickname(), u")");
}

/// The pilot takes the unit, and whoever must make room leaves it.
void Board(Pilot& pilot, Unit& unit) {
    pilot.GetOff();
    if (pilot.IsSupport(unit)) {
        while (unit.CountSupport() > 0) unit.Support(1).GetOff();
    } else if (unit.CountPilot() > 0 && unit.CountPilot() == CrewSize(unit)) {
        unit.Pilot(1).GetOff();
    }
    pilot.Ride(unit);
}

enum class Outcome { Boarded, Cancelled };

Outcome ChooseUnitFor(Pilot& pilot, Text& key) {
    std::vector<ListRow> rows = BoardingRows(pilot);
    const Text caption = BoardingCaption(pilot);
    const Text heading = BoardingHeading();
    GUI::TopItem = 1;
    while (true) {
        SortUnitRows(rows, key);
        const int answer = ShowRows(caption, rows, heading, kListMode);
        if (answer <= 0 || answer > static_cast<int>(rows.size())) return Outcome::Cancelled;
        if (answer == 1) {
            GUI::TopItem = 1;
            ChooseSortKey(BoardingSortChoices(), key);
            continue;
        }
        Unit* unit = Units::Item(rows[static_cast<std::size_t>(answer - 1)].id);
        if (unit != nullptr) Board(pilot, *unit);
        return Outcome::Boarded;
    }
}

}  // namespace

void ExchangeUnitCommand() {
    Text pilotKey{u"レベル"};
    Text unitKey{u"名称"};
    int top = 1;
    while (true) {
        std::vector<ListRow> rows = PilotRows();
        int answer = 1;
        // The sort menu reorders the rows as they stand; a change of units lists them anew.
        while (answer == 1) {
            SortPilotRows(rows, pilotKey);
            GUI::TopItem = top;
            answer =
                ShowRows(ForCharacters() ? u"キャラクター選択" : u"パイロット選択", rows, PilotHeading(), kListMode);
            if (answer <= 0 || answer > static_cast<int>(rows.size())) return;
            top = GUI::ListBoxTopIndex() + 1;
            if (answer == 1) ChooseSortKey(PilotSortChoices(), pilotKey);
        }
        Pilot* pilot = Pilots::Item(rows[static_cast<std::size_t>(answer - 1)].id);
        if (pilot != nullptr && ChooseUnitFor(*pilot, unitKey) == Outcome::Cancelled) return;
    }
}

}  // namespace qel::InterMission
