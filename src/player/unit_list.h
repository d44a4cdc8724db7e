// The rows of the unit list: which units of a side it shows, how each row reads, and the sort.
#pragma once

#include <optional>
#include <vector>

#include "base/text.h"
#include "data/vocabulary.h"

namespace qel {
class Unit;
}

namespace qel::Commands {

enum class UnitSortKey : std::uint8_t { UnitName, PilotName, Level, HP, EN, SP };

struct UnitListRow {
    Text text;
    Unit* unit = nullptr;
    double number = 0;
    Text reading;
};

struct UnitListRows {
    /// Row 0 is the row that opens the options; the units follow.
    std::vector<UnitListRow> rows;
    /// A dummy unit, which stands for a character alone, makes the list one of pilots.
    bool pilotForm = false;
};

/// The first row of every unit list.
inline constexpr TextView kOptionsRow = u"▽陣営変更・並べ替え▽";

/// The side's units on the map or carried, in roster order, each with its sort value for `key`.
UnitListRows CollectUnitListRows(Side side, UnitSortKey key);
/// Gives each unit row its value for `key`.
void SetSortValues(UnitListRows& list, UnitSortKey key);
/// A selection sort of the unit rows after the first: readings ascending in the order of names on
/// screen, figures descending. A swap may carry a row behind an equal one: ties keep no order.
void SortUnitListRows(std::vector<UnitListRow>& rows, UnitSortKey key);

/// The caption and heading of the unit list.
Text UnitListCaption(Side side, bool pilotForm);
Text UnitListHeading(bool pilotForm);

/// One option row of the second list and what it does.
struct UnitListOption {
    Text text;
    std::optional<Side> side;
    UnitSortKey key = UnitSortKey::Level;
};
std::vector<UnitListOption> UnitListOptions(bool pilotForm);

}  // namespace qel::Commands
