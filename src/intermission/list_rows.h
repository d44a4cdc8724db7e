// The lists of the intermission screens: one kind of row, one order and one set of keys, so that
// every screen sorts and shows its rows alike.
#pragma once

#include <cstddef>
#include <vector>

#include "base/text.h"

namespace qel {
class Unit;
class Pilot;
class ItemData;
}  // namespace qel

namespace qel::InterMission {

/// What a row is ordered by: a reading (smallest first, letter case ignored) or a number
/// (greatest first).
struct RowKey {
    bool byReading = false;
    double number = 0;
    /// Already folded to lower case.
    Text reading;

    static RowKey Number(double value) { return {false, value, {}}; }
    static RowKey Reading(TextView text);
    /// Strictly ahead of `other`; equal keys never are.
    bool IsBetterThan(const RowKey& other) const;
};

/// One row of a list: what it shows, whom it stands for, whether it is closed to the choice, the
/// comment line shown while it is highlighted, and its place in the order.
struct ListRow {
    Text text;
    Text id;
    bool disabled = false;
    Text comment;
    RowKey key;
};

/// The caption of the first row of a sortable list.
inline constexpr TextView kSortRow = u"▽並べ替え▽";

/// Orders rows[first..] by their keys: for each place the best row further down is found, the
/// earliest of equal rows winning, and the two rows swap whole. The order is not stable, and each
/// sort starts from the last order, as players have always seen it.
void SortRows(std::vector<ListRow>& rows, std::size_t first);

/// A unit's key for a sort word: 名称 and ユニット名称 (and any other word with 名称 in it) by the
/// unit's reading, パイロット名称 by its main pilot's, ＨＰ ＥＮ 装甲 運動性 ユニットランク by
/// its maximum values and rank, レベル by the main pilot's level and experience; any other word
/// gives 0.
RowKey UnitRowKey(Unit& unit, TextView word);
/// Orders the unit rows after the sort row by UnitRowKey of the unit each stands for; a row whose
/// unit has gone counts as 0.
void SortUnitRows(std::vector<ListRow>& rows, TextView word);
/// A pilot's key: 名称 by the reading, レベル by level and experience; any other word gives 0.
RowKey PilotRowKey(Pilot& pilot, TextView word);
/// An item name's key: its reading.
RowKey ItemRowKey(const ItemData& item);

/// A main pilot's level and experience as one number; 0 for a unit without pilots.
int LevelKey(Unit& unit);

/// The nicknames of the unit's items that a list shows, each followed by a blank.
Text ItemComment(Unit& unit);
/// A rank as lists show it: one full-width digit below 10, else its digits.
Text RankText(int rank);

/// Shows rows[0..] in the list window (the window numbers them from 1) with their identifiers,
/// flags and comments; answers the row from 1, or 0 for a cancel.
int ShowRows(TextView caption, const std::vector<ListRow>& rows, TextView heading, TextView mode);

/// One choice of a sort menu: the word that becomes the key, and the text shown for it (looked up
/// as a display term when `asTerm`).
struct SortChoice {
    TextView word;
    TextView shown;
    bool asTerm = false;
};

/// Under the option 等身大基準 the lists speak of characters rather than of units and pilots.
bool ForCharacters();
/// The keys of the unit lists of the upgrade and item screens, by the option 等身大基準.
const std::vector<SortChoice>& UnitSortChoices();
/// The keys of the unit list of the pilot exchange, by the option 等身大基準.
const std::vector<SortChoice>& BoardingSortChoices();
/// The keys of the pilot list of the pilot exchange.
const std::vector<SortChoice>& PilotSortChoices();

/// Asks for a new key; a cancel keeps the old one. The list's flags and comments are put aside
/// while the menu is up and come back afterwards.
void ChooseSortKey(const std::vector<SortChoice>& choices, Text& key);

}  // namespace qel::InterMission
