// Changing forms between stages: the waiting units that can change, then the forms of one of them
// with the values they would have at the unit's present rank.
#include <vector>

#include "base/general_lib.h"
#include "base/lists.h"
#include "intermission/intermission.h"
#include "intermission/list_rows.h"
#include "player/form_table.h"
#include "script/expression.h"
#include "shell/list_box.h"
#include "units/pilot.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::InterMission {
namespace {

constexpr TextView kListMode = u"連続表示,コメント";

// Walks the unit's "換装" list, whose words count from 1, and keeps its order. Names for which no
// form is available are skipped, so the result may be empty.
std::vector<Unit*> AvailableForms(Unit& unit) {
    std::vector<Unit*> forms;
    const Text names = unit.FeatureData(u"換装");
    for (int w = 1; w <= LLength(names); ++w) {
        if (Unit* form = Commands::AvailableForm(unit, LIndex(names, w))) forms.push_back(form);
    }
    return forms;
}

// The form list is built last, after the cheaper tests have passed. A unit whose forms are all
// unavailable is left out, so the player is not led to an empty list.
bool CanChangeForm(Unit& unit) {
    return unit.Party0() == Side::Ally && unit.Status == UnitStatus::Waiting && unit.IsFeatureAvailable(u"換装") &&
           !AvailableForms(unit).empty();
}

// The name column is four wider when units stand for characters, and UnitHeading widens its gap by
// the same four; change both together. A unit without a pilot ends after its mobility.
Text UnitRowText(Unit& unit) {
    const bool forCharacters = ForCharacters();
    Text text = Concat(RightPaddedString(unit.Nickname0(), forCharacters ? 37 : 33), RankText(unit.Rank()),
                       LeftPaddedString(ToText(unit.MaxHP()), 6), LeftPaddedString(ToText(unit.MaxEN()), 5),
                       LeftPaddedString(ToText(unit.Armor()), 5), LeftPaddedString(ToText(unit.Mobility()), 5));
    if (unit.CountPilot() > 0) {
        Pilot& pilot = *unit.MainPilot();
        text += Concat(u"  ", forCharacters ? LeftPaddedString(ToText(pilot.Level()), 6) : pilot.Nickname());
    }
    return text;
}

std::vector<ListRow> UnitRows() {
    std::vector<ListRow> rows;
    for (int n = 1; n <= Units::Count(); ++n) {
        Unit& unit = Units::At(n);
        if (CanChangeForm(unit)) {
            // The row carries the unit's ID, which finds the unit again after sorting, and its
            // maximum HP as the sort key.
            rows.push_back({UnitRowText(unit), unit.ID, false, ItemComment(unit), RowKey::Number(unit.MaxHP())});
        }
    }
    SortRows(rows, 0);
    return rows;
}

Text UnitHeading() {
    using Expression::Term;
    const Text values = Concat(Term(u"ＨＰ", nullptr, 4), u" ", Term(u"ＥＮ", nullptr, 4), u" ",
                               Term(u"装甲", nullptr, 4), u" ", Term(u"運動", nullptr, 4), u" ");
    const Text rank = Term(u"ランク", nullptr, 6);
    if (ForCharacters()) return Concat(u"ユニット", Text(25, u' '), rank, u"   ", values, u"レベル");
    return Concat(u"ユニット", Text(21, u' '), rank, u"   ", values, u"パイロット");
}

/// Each form is shown at the unit's rank, as it would be after the change.
void AlignRank(Unit& unit, Unit& form) {
    // This changes the form itself, not a copy. Update runs last so that both ranks are in place
    // when the values are worked out.
    form.SetRank(unit.Rank());
    form.SetBossRank(unit.BossRank());
    form.Update();
}

void FormList(Unit& unit) {
    std::vector<ListRow> rows;
    for (Unit* form : AvailableForms(unit)) {
        AlignRank(unit, *form);
        // Rows stay in the order of the forms, and the row's id is the form name that Transform
        // needs.
        rows.push_back({Commands::FormTableRow(unit, *form), form->Name(), false, Commands::FormFeatureNames(*form)});
    }
    GUI::TopItem = 1;
    const int answer = ShowRows(u"変更先選択", rows, Commands::FormTableHeading(&unit), kListMode);
    // Answers count from 1. Zero or less is a cancel, and the upper test guards the index below.
    if (answer <= 0 || answer > static_cast<int>(rows.size())) return;
    unit.Transform(rows[static_cast<std::size_t>(answer - 1)].id);
}

}  // namespace

void ExchangeFormCommand() {
    const Text heading = UnitHeading();
    while (true) {
        // Listed anew in each round, because a transformation can change the values shown and
        // which units qualify. With no rows at all every answer fails the range test, and the
        // screen closes.
        const std::vector<ListRow> rows = UnitRows();
        GUI::TopItem = 1;
        const int answer = ShowRows(u"ユニット選択", rows, heading, kListMode);
        if (answer <= 0 || answer > static_cast<int>(rows.size())) return;
        if (Unit* unit = Units::Item(rows[static_cast<std::size_t>(answer - 1)].id)) FormList(*unit);
    }
}

}  // namespace qel::InterMission
