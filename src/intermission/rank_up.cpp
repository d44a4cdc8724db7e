// Upgrading units for money: what the next rank costs, how far a unit may rise, and the screen
// that sells the ranks.
#include <algorithm>
#include <array>
#include <optional>

#include "base/general_lib.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "data/unit_data.h"
#include "intermission/intermission.h"
#include "intermission/list_rows.h"
#include "platform/message_box.h"
#include "script/expression.h"
#include "shell/list_box.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/rank_sharing.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::InterMission {
namespace {

// RankUpCost returns this for a unit that cannot rise. It lies above kDearest, so the row shows
// dashes and CannotBuy keeps it disabled however much money there is.
constexpr int kNoUpgrade = 999'999'999;
/// A cost from this figure up shows as dashes and is never offered.
constexpr int kDearest = 10'000'000;

// The price of the next rank, by the current rank.
constexpr std::array<int, 10> kStandardPrices{10000,  15000,  20000,  40000,  80000,
                                              150000, 200000, 300000, 400000, 500000};
constexpr std::array<int, 15> kLowPrices{10000, 15000,  20000,  30000,  40000,  50000,  60000, 70000,
                                         80000, 100000, 120000, 140000, 160000, 180000, 200000};
constexpr std::array<int, 15> kFifteenStepPrices{10000,  15000,  20000,  40000,  80000,  120000, 160000, 200000,
                                                 250000, 300000, 350000, 400000, 450000, 500000, 550000};

bool Option(TextView name) { return Expression::IsOptionDefined(name); }

// The low price option is asked first and wins when both options are set. At rank 4 the next step
// costs 80000 by the standard table and 40000 by the low one. A rank outside the chosen table has
// no price.
std::optional<int> Price(int rank) {
    const auto from = [rank](const auto& table) -> std::optional<int> {
        if (rank < 0 || rank >= static_cast<int>(table.size())) return std::nullopt;
        return table[static_cast<std::size_t>(rank)];
    };
    if (Option(u"低改造費")) return from(kLowPrices);
    if (Option(u"１５段階改造")) return from(kFifteenStepPrices);
    return from(kStandardPrices);
}

/// A combined form that lasts only a while, or one of several that is not the main one, is not
/// upgraded itself: its parts are.
bool IsTemporaryCombination(Unit& unit) {
    if (!unit.IsFeatureAvailable(u"分離")) return false;
    if (unit.IsFeatureAvailable(u"制限時間")) return true;
    // The parts begin at the second word, so three words mean two parts. A combination of three
    // parts without 制限時間 has four words and may be upgraded itself.
    return LLength(unit.FeatureData(u"分離")) == 3 && !unit.IsFeatureAvailable(u"主形態");
}

}  // namespace

// The five step option wins over the fifteen step one, and 10 holds with neither. A Disable
// variable for the unit gives 0, so RankUpCost offers nothing from rank 0 up.
int MaxRank(Unit& unit) {
    int rank = Option(u"５段階改造") ? 5 : Option(u"１５段階改造") ? 15 : 10;
    if (Expression::IsGlobalVariableDefined(Concat(u"Disable(", unit.Name(), u",改造)"))) return 0;
    // A unit's own cap can only lower the general one: against a general cap of 10, a level of 3
    // gives 3 and a level of 12 still gives 10.
    if (unit.IsFeatureAvailable(u"最大改造数")) rank = std::min(rank, RoundToInt(unit.FeatureLevel(u"最大改造数")));
    return rank;
}

int RankUpCost(Unit& unit) {
    if (unit.Rank() >= MaxRank(unit)) return kNoUpgrade;
    if (IsTemporaryCombination(unit)) return kNoUpgrade;
    // The current rank is the index of the next step's price. It is below the cap here, and the
    // table in use is at least as long as that cap, so only a negative rank finds no price.
    const std::optional<int> price = Price(unit.Rank());
    if (!price) return kNoUpgrade;
    if (!unit.IsFeatureAvailable(u"改造費修正")) return *price;
    // Each level of the correction adds a tenth of the price, and a negative level takes a tenth
    // off: level 5 turns 20000 into 30000, level -2 turns it into 16000.
    return RoundToInt(*price * (1 + unit.FeatureLevel(u"改造費修正") / 10));
}

namespace {

struct Layout {
    bool forCharacters = Option(u"等身大基準");
    /// Some unit has a rank cap of its own, so every row shows its cap.
    bool withCaps = false;

    // Gives 33, or 41 on the screen for characters, less 2 with caps, because the rank column then
    // takes five places: two for the rank, a slash and two for the cap.
    int NameWidth() const { return 33 + (forCharacters ? 8 : 0) - (withCaps ? 2 : 0); }
};

bool AnyUnitHasRankCap() {
    for (int n = 1; n <= Units::Count(); ++n) {
        if (Units::At(n).IsFeatureAvailable(u"最大改造数")) return true;
    }
    return false;
}

Text RankColumn(Unit& unit, const Layout& layout) {
    if (!layout.withCaps) return RankText(unit.Rank());
    const int cap = MaxRank(unit);
    return Concat(LeftPaddedString(ToText(unit.Rank()), 2), u"/",
                  cap < 1 ? Text{u"--"} : LeftPaddedString(ToText(cap), 2));
}

Text RowText(Unit& unit, const Layout& layout) {
    const int cost = RankUpCost(unit);
    Text text = RightPaddedString(unit.Nickname0(), layout.NameWidth());
    text += RankColumn(unit, layout);
    text += LeftPaddedString(cost >= kDearest ? Text{u"----"} : ToText(cost), 7);
    Pilot* pilot = unit.CountPilot() > 0 ? unit.MainPilot() : nullptr;
    if (layout.forCharacters && pilot) text += LeftPaddedString(ToText(pilot->Level()), 3);
    text += LeftPaddedString(ToText(unit.MaxHP()), 6);
    text += LeftPaddedString(ToText(unit.MaxEN()), 4);
    text += LeftPaddedString(ToText(unit.Armor()), 6);
    text += LeftPaddedString(ToText(unit.Mobility()), 4);
    if (!layout.forCharacters && pilot) text += Concat(u"  ", pilot->Nickname());
    return text;
}

bool CannotBuy(Unit& unit) {
    const int cost = RankUpCost(unit);
    return cost > Qel::Money || cost > kDearest;
}

ListRow UnitRow(Unit& unit, const Layout& layout) {
    return {RowText(unit, layout), unit.ID, CannotBuy(unit), ItemComment(unit), {}};
}

// Row 0 is the sort row, so units start at index 1, and so do the loops that rewrite rows later.
std::vector<ListRow> BuildRows(const Layout& layout) {
    std::vector<ListRow> rows{{Text{kSortRow}}};
    for (int n = 1; n <= Units::Count(); ++n) {
        Unit& unit = Units::At(n);
        if (unit.Party0() == Side::Ally && unit.Status == UnitStatus::Waiting) rows.push_back(UnitRow(unit, layout));
    }
    return rows;
}

Text Heading(const Layout& layout) {
    using Expression::Term;
    const Text values =
        Concat(Term(u"ＨＰ", nullptr, 4), u" ", Term(u"ＥＮ", nullptr, 4), u" ", Term(u"装甲", nullptr, 4), u" ");
    const Text rank = Term(u"ランク", nullptr, 6);
    if (layout.forCharacters) {
        return Concat(u"ユニット", Text(layout.withCaps ? 31 : 29, u' '), rank, layout.withCaps ? u"  " : u"   ",
                      u"費用 Lv  ", values, Term(u"運動"));
    }
    return Concat(u"ユニット", Text(layout.withCaps ? 23 : 21, u' '), rank, layout.withCaps ? u"  " : u"   ", u"費用  ",
                  values, Term(u"運動", nullptr, 4), u" パイロット");
}

bool ConfirmUpgrade(Unit& unit) {
    const bool hero = unit.IsHero();
    const Text question = Concat(unit.Nickname0(), hero ? u"をパワーアップさせますか？" : u"を改造しますか？");
    return ShowMessageBox(question, hero ? u"パワーアップ" : u"改造", MessageButtons::OkCancel,
                          MessageIcon::Question) == MessageAnswer::Ok;
}

void FillUp(Unit& unit) {
    unit.SetHP(unit.MaxHP());
    unit.SetEN(unit.MaxEN());
}

/// The unit's other forms share its rank, at full strength.
void AlignForms(Unit& unit) {
    // The rank is set outright, so a form that stood higher comes down to the unit's rank, unlike
    // a part in LiftPart.
    for (Unit* form : unit.OtherForms().Snapshot()) {
        form->SetRank(unit.Rank());
        FillUp(*form);
    }
}

/// A part rises with the unit it combines into, and never falls.
void LiftPart(Unit& part, int rank) {
    // With a rank of 4 passed in, a part at 2 goes to 4 and a part at 6 stays at 6. HP and EN are
    // refilled in both cases.
    part.SetRank(std::max(rank, part.Rank()));
    FillUp(part);
    AlignForms(part);
}

/// Partners are raised with the unit, at no cost, and their rows show it.
void LiftPartners(Unit& unit, std::vector<ListRow>& rows, const Layout& layout) {
    const UnitData* combined = RankSharingCombination(unit);
    if (combined == nullptr) return;
    const Text parts = combined->FeatureData(u"分離");
    for (int w = 2; w <= LLength(parts); ++w) {
        Unit* part = Units::Item(LIndex(parts, w));
        if (part == nullptr) continue;
        LiftPart(*part, unit.Rank());
        // The part list may name a form other than the current one, so the row is looked up by the
        // ID of the current form.
        const Text& shownID = part->CurrentForm().ID;
        for (std::size_t n = 1; n < rows.size(); ++n) {
            if (rows[n].id == shownID) rows[n].text = RowText(*part, layout);
        }
    }
}

void LiftOwnParts(Unit& unit) {
    // A copy: a part that names the unit itself would rebuild the list being read.
    const Text parts = unit.FeatureData(u"分離");  // NOLINT(performance-unnecessary-copy-initialization)
    for (int w = 2; w <= LLength(parts); ++w) {
        if (Unit* part = Units::Item(LIndex(parts, w))) LiftPart(*part, unit.Rank());
    }
}

void Upgrade(Unit& unit, ListRow& row, std::vector<ListRow>& rows, const Layout& layout) {
    // The charge has to come before SetRank, since RankUpCost reads the current rank. From rank 2
    // the standard price is 20000; after the rise it would read 40000.
    Qel::IncrMoney(-std::int64_t{RankUpCost(unit)});
    unit.SetRank(unit.Rank() + 1);
    FillUp(unit);
    AlignForms(unit);
    if (unit.IsFeatureAvailable(u"合体")) LiftPartners(unit, rows, layout);
    if (unit.IsFeatureAvailable(u"分離")) LiftOwnParts(unit);
    row.text = RowText(unit, layout);
    // The purchase leaves less money, and the unit and its partners may have new prices, so each
    // unit row is judged again. A row whose unit is not found is disabled.
    for (std::size_t n = 1; n < rows.size(); ++n) {
        Unit* listed = Units::Item(rows[n].id);
        rows[n].disabled = listed == nullptr || CannotBuy(*listed);
    }
}

}  // namespace

void RankUpCommand() {
    GUI::TopItem = 1;
    Text key{Option(u"等身大基準") ? u"レベル" : u"ＨＰ"};
    Layout layout;
    layout.withCaps = AnyUnitHasRankCap();
    std::vector<ListRow> rows = BuildRows(layout);
    const Text heading = Heading(layout);
    while (true) {
        // Sorting is repeated in each round, because an upgrade can change the figure the rows are
        // ordered by.
        SortUnitRows(rows, key);
        const Text caption = Concat(u"ユニット選択： ", Expression::Term(u"資金"), Qel::Money);
        const int answer = ShowRows(caption, rows, heading, u"連続表示,コメント");
        if (answer <= 0 || answer > static_cast<int>(rows.size())) return;
        if (answer == 1) {
            ChooseSortKey(UnitSortChoices(), key);
            continue;
        }
        // Answers count from 1 and the sort row is 1, so answer 2 is rows[1]. The reference stays
        // valid through Upgrade, which edits rows but adds and removes none.
        ListRow& row = rows[static_cast<std::size_t>(answer - 1)];
        Unit* unit = Units::Item(row.id);
        if (unit != nullptr && ConfirmUpgrade(*unit)) Upgrade(*unit, row, rows, layout);
    }
}

}  // namespace qel::InterMission
