/*
 * Computes sort keys for rows, orders the rows by them and hands them to the list window. The key
 * functions turn a sort word into a RowKey, SortRows compares only those keys, and ShowRows copies
 * the finished rows into the parallel GUI lists that the window shares with its callers.
 * ChooseSortKey shows its menu through the same ShowRows, so it overwrites those shared lists and
 * has to restore what the calling screen still needs.
 */
#include "intermission/list_rows.h"

#include <span>

#include "base/exchange_sort.h"
#include "base/kana.h"
#include "data/item_data.h"
#include "script/expression.h"
#include "shell/list_box.h"
#include "units/item.h"
#include "units/pilot.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::InterMission {

RowKey RowKey::Reading(TextView text) { return {true, 0, ToLower(text)}; }

// Only this key's byReading picks the comparison, so the keys of one list should be of one kind.
bool RowKey::IsBetterThan(const RowKey& other) const {
    if (byReading) return reading < other.reading;
    return number > other.number;
}

void SortRows(std::vector<ListRow>& rows, std::size_t first) {
    // Also keeps the iterator below from being formed past the end when `first` exceeds the row
    // count.
    if (first >= rows.size()) return;
    std::span<ListRow> sorted{rows.begin() + static_cast<std::ptrdiff_t>(first), rows.end()};
    ExchangeSort(sorted, [](const ListRow& a, const ListRow& b) { return a.key.IsBetterThan(b.key); });
}

int LevelKey(Unit& unit) {
    if (unit.CountPilot() == 0) return 0;
    const Pilot& pilot = *unit.MainPilot();
    // Level 3 with 120 experience gives 1620. A higher level always wins as long as experience
    // stays below 500.
    return pilot.Level() * 500 + pilot.Exp();
}

RowKey UnitRowKey(Unit& unit, TextView word) {
    // Must come before the substring test below, which this word would also pass. A unit without
    // pilots gets an empty reading and so sorts ahead of every named one.
    if (word == u"パイロット名称") {
        return RowKey::Reading(unit.CountPilot() > 0 ? unit.MainPilot()->KanaName() : Text{});
    }
    if (word.find(u"名称") != TextView::npos) return RowKey::Reading(unit.KanaName());
    if (word == u"ＨＰ") return RowKey::Number(unit.MaxHP());
    if (word == u"ＥＮ") return RowKey::Number(unit.MaxEN());
    if (word == u"装甲") return RowKey::Number(unit.Armor());
    if (word == u"運動性") return RowKey::Number(unit.Mobility());
    if (word == u"ユニットランク") return RowKey::Number(unit.Rank());
    if (word == u"レベル") return RowKey::Number(LevelKey(unit));
    return RowKey::Number(0);
}

void SortUnitRows(std::vector<ListRow>& rows, TextView word) {
    for (std::size_t n = 1; n < rows.size(); ++n) {
        Unit* unit = Units::Item(rows[n].id);
        // Among reading keys, the 0 of a missing unit ties with every row: its reading is empty
        // and both numbers are 0, so neither side is ahead.
        rows[n].key = unit ? UnitRowKey(*unit, word) : RowKey::Number(0);
    }
    SortRows(rows, 1);
}

RowKey PilotRowKey(Pilot& pilot, TextView word) {
    if (word == u"名称") return RowKey::Reading(pilot.KanaName());
    if (word == u"レベル") return RowKey::Number(pilot.Level() * 500.0 + pilot.Exp());
    return RowKey::Number(0);
}

RowKey ItemRowKey(const ItemData& item) { return RowKey::Reading(item.KanaName()); }

namespace {
/// Items that exist only for the rules and are never named on screen.
bool IsShownInLists(const Item& item) {
    // Either mark hides an item: the part alone, or the class together with the feature. An item
    // that merely has the class 固定 is still listed.
    if (item.Part() == u"非表示") return false;
    return !(item.Class() == u"固定" && item.IsFeatureAvailable(u"非表示"));
}
}  // namespace

Text ItemComment(Unit& unit) {
    Text comment;
    for (int position = 1; position <= unit.CountItem(); ++position) {
        const Item& item = *unit.Item(position);
        if (IsShownInLists(item)) comment += item.Nickname() + u' ';
    }
    return comment;
}

Text RankText(int rank) { return rank < 10 && rank >= 0 ? ToFullWidth(ToText(rank)) : ToText(rank); }

// The window counts rows from 1, so each list gets one more entry than there are rows and entry 0
// stays blank: three rows fill entries 1 to 3 of four.
int ShowRows(TextView caption, const std::vector<ListRow>& rows, TextView heading, TextView mode) {
    const std::size_t n = rows.size();
    std::vector<Text> texts(n + 1);
    GUI::ListItemID.assign(n + 1, Text{});
    GUI::ListItemFlag.assign(n + 1, false);
    GUI::ListItemComment.assign(n + 1, Text{});
    for (std::size_t i = 0; i < n; ++i) {
        texts[i + 1] = rows[i].text;
        GUI::ListItemID[i + 1] = rows[i].id;
        GUI::ListItemFlag[i + 1] = rows[i].disabled;
        GUI::ListItemComment[i + 1] = rows[i].comment;
    }
    return GUI::ListBox(caption, texts, heading, mode);
}

namespace {
constexpr TextView kMenuMode = u"連続表示,コメント";

// The first text of a choice must be a word the key function knows, since an unknown one gives
// every row the key 0 and leaves the order as it was. The second is only for display, so ユニットランク
// can appear under the term for ランク.
const std::vector<SortChoice> kUnitChoicesForCharacters{
    {u"名称", u"名称"},
    {u"レベル", u"レベル"},
    {u"ＨＰ", u"ＨＰ", true},
    {u"ＥＮ", u"ＥＮ", true},
    {u"装甲", u"装甲", true},
    {u"運動性", u"運動性", true},
    {u"ユニットランク", u"ランク", true},
};
const std::vector<SortChoice> kUnitChoices{
    {u"ＨＰ", u"ＨＰ", true},
    {u"ＥＮ", u"ＥＮ", true},
    {u"装甲", u"装甲", true},
    {u"運動性", u"運動性", true},
    {u"ユニットランク", u"ランク", true},
    {u"ユニット名称", u"ユニット名称"},
    {u"パイロット名称", u"パイロット名称"},
};
const std::vector<SortChoice> kBoardingChoicesForCharacters{
    {u"名称", u"名称"},       {u"ＨＰ", u"ＨＰ", true},     {u"ＥＮ", u"ＥＮ", true},
    {u"装甲", u"装甲", true}, {u"運動性", u"運動性", true}, {u"ユニットランク", u"ランク", true},
};
const std::vector<SortChoice> kBoardingChoices{
    {u"ＨＰ", u"ＨＰ", true},
    {u"ＥＮ", u"ＥＮ", true},
    {u"装甲", u"装甲", true},
    {u"運動性", u"運動性", true},
    {u"ユニットランク", u"ランク", true},
    {u"ユニット名称", u"ユニット名称"},
};
const std::vector<SortChoice> kPilotChoices{{u"レベル", u"レベル"}, {u"名称", u"名称"}};

}  // namespace

// Asked afresh at each call, so a change of the option shows the next time a list asks for its
// choices.
bool ForCharacters() { return Expression::IsOptionDefined(u"等身大基準"); }

const std::vector<SortChoice>& UnitSortChoices() { return ForCharacters() ? kUnitChoicesForCharacters : kUnitChoices; }
const std::vector<SortChoice>& BoardingSortChoices() {
    return ForCharacters() ? kBoardingChoicesForCharacters : kBoardingChoices;
}
const std::vector<SortChoice>& PilotSortChoices() { return kPilotChoices; }

void ChooseSortKey(const std::vector<SortChoice>& choices, Text& key) {
    // Copies, not references, because ShowRows reassigns both lists. ListItemID is not kept: it
    // holds the menu's blank identifiers afterwards, until rows are shown again.
    const std::vector<bool> flags = GUI::ListItemFlag;
    const std::vector<Text> comments = GUI::ListItemComment;
    std::vector<ListRow> rows;
    rows.reserve(choices.size());
    for (const SortChoice& choice : choices) {
        rows.push_back({choice.asTerm ? Expression::Term(choice.shown) : Text{choice.shown}, Text{choice.word}});
    }
    const int answer = ShowRows(u"どれで並べ替えますか？", rows, u"並べ替えの方法", kMenuMode);
    GUI::ListItemFlag = flags;
    GUI::ListItemComment = comments;
    // Answers start at 1 and choices at 0: answer 2 in the pilot menu takes choices[1], 名称.
    // Anything out of range leaves the key untouched.
    if (answer >= 1 && answer <= static_cast<int>(choices.size())) key = Text{choices[answer - 1].word};
}

}  // namespace qel::InterMission
