// The unit's features, two to a line, each lit by whether it can work now, and the items that ask
// to be shown.
#include <algorithm>
#include <cstdlib>
#include <set>

#include "base/cp932.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "data/alias_data.h"
#include "data/unit_data.h"
#include "data/vocabulary.h"
#include "script/expression.h"
#include "status/panel/status_context.h"
#include "units/item.h"
#include "units/pilot.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Status {
namespace {

// Fills the unit panel's two-column grid with the unit's features and then with the items that
// carry 表示. WriteFeatures wraps each named feature in a FeatureEntry and passes it to ApplyRule,
// whose Verdict picks the cell's colour or drops the cell. ApplyRule may also lengthen the shown
// name with a range or a remaining count, so the cell's width is judged only afterwards. The rules
// share a few helpers that read costs, morale and needed abilities from numbered words of the
// feature's data. Both writers append to the same unitLines, so their call order is the order on
// screen.
constexpr int kCellWidth = 19;

/// What the rules of one feature read.
struct FeatureEntry {
    Unit& unit;
    // Index for the unit's AllFeature calls, running up to and including CountAllFeature.
    int position;
    Text name;
    Text data;
    // Comes from RuleMorale, so it is 150 when no pilot is aboard.
    int morale;
    int en;

    // Words count from 1, and the rules below read their parameters from word 2 on.
    TextView Word(int k) const { return LIndex(data, k); }
    /// Word k as a number; 0 when missing or not numeric.
    int Number(int k) const { return WordAsNumber(data, k); }
    bool IsWordNumeric(int k) const { return IsNumber(Word(k)); }
    double Level() const { return unit.AllFeatureLevel(position); }
};

// Shown takes the ordinary value colour, Unusable and Usable take colours of their own, and
// LeftOut writes no cell at all.
enum class Verdict { Shown, Unusable, Usable, LeftOut };

/// The abilities named from word k on that the crew must have; false when one of them is missing.
bool HasRequiredAbilities(const FeatureEntry& entry, int from, bool onlyMarkerExempt) {
    // Without this marker anywhere in the data, the words are not read as abilities and the
    // feature passes.
    if (entry.data.find(u"能力必要") == Text::npos) return true;
    const int count = LLength(entry.data);
    for (int k = from; k <= count; ++k) {
        TextView word = entry.Word(k);
        // Only the part before the first star names the ability, so 同調率*5 is looked up as 同調率.
        if (const auto star = word.find(u'*'); star != TextView::npos) word = word.substr(0, star);
        if (word == u"能力必要") continue;
        // These words are options of a barrier rather than abilities. With onlyMarkerExempt they
        // are looked up as skills like any other word.
        if (!onlyMarkerExempt && (word == u"相殺" || word == u"中和" || word == u"近接無効" || word == u"手動")) {
            continue;
        }
        double level = 0;
        // These two have levels of their own on the unit and are not read through SkillLevel.
        if (word == u"同調率") {
            level = entry.unit.SyncLevel();
        } else if (word == u"霊力") {
            level = entry.unit.PlanaLevel();
        } else {
            level = entry.unit.SkillLevel(Symbol{word}, 1);
        }
        if (level == 0) return false;
    }
    return true;
}

// A feature whose data contains バリア無効化無効 keeps working while the unit has the condition.
bool BarrierDisabled(const FeatureEntry& entry) {
    return entry.unit.IsConditionSatisfied(u"バリア無効化") && entry.data.find(u"バリア無効化無効") == Text::npos;
}

// Having exactly the needed amount is enough: EN 10 against a need of 10 passes. A need of 0,
// which Number gives for a missing word, asks for nothing as long as EN and morale are not
// negative.
Verdict EnAndMorale(const FeatureEntry& entry, int enNeeded, int moraleNeeded) {
    return entry.en < enNeeded || entry.morale < moraleNeeded ? Verdict::Unusable : Verdict::Shown;
}

/// The test of EN and morale first; the abilities only when it passed.
Verdict WithAbilities(const FeatureEntry& entry, Verdict verdict, int from, bool onlyMarkerExempt = false) {
    if (verdict != Verdict::Shown) return verdict;
    return HasRequiredAbilities(entry, from, onlyMarkerExempt) ? Verdict::Shown : Verdict::LeftOut;
}

/// A barrier that could work is unusable while barriers are switched off; one the crew can never
/// raise stays left out.
Verdict SwitchedOff(const FeatureEntry& entry, Verdict verdict) {
    return verdict == Verdict::Shown && BarrierDisabled(entry) ? Verdict::Unusable : verdict;
}

Text Range(TextView word) { return Concat(u"(範囲", word, u"マス)"); }

// Data that names no parts gives true, since the loop has nothing to reject.
bool AllPartsExist(const FeatureEntry& entry) {
    for (int k = 2; k <= LLength(entry.data); ++k) {
        if (!Units::IsDefined(entry.Word(k))) return false;
    }
    return true;
}

// The absolute value lets a negative PilotNum count by its size, so parts with 1 and -2 need 3
// seats. Summoned units and parts without unit data add none.
int SeatsOfParts(const FeatureEntry& entry) {
    int seats = 0;
    for (int k = 2; k <= LLength(entry.data); ++k) {
        const UnitData* part = Qel::UnitDefList().Item(entry.Word(k));
        if (part != nullptr && !part->IsFeatureAvailable(u"召喚ユニット")) seats += std::abs(part->PilotNum);
    }
    return seats;
}

Text ZocShape(TextView data) {
    Text text{data};
    // The searches below look for a keyword after a space, so tab separators have to become spaces
    // first. A keyword at the very start of the data does not match.
    std::ranges::replace(text, u'\t', u' ');
    const bool vertical = text.find(u" 垂直") != Text::npos;
    const bool horizontal = text.find(u" 水平") != Text::npos;
    if (text.find(u" 直線") != Text::npos || (vertical && horizontal)) return u"直線";
    if (vertical) return u"上下";
    if (horizontal) return u"左右";
    return u"範囲";
}

// For these features word 2 is the morale from which the boost is lit.
constexpr TextView kBoosts[] = {u"格闘強化",   u"射撃強化",     u"命中強化",     u"回避強化",     u"技量強化",
                                u"反応強化",   u"ＨＰ強化",     u"ＥＮ強化",     u"装甲強化",     u"運動性強化",
                                u"移動力強化", u"ＨＰ割合強化", u"ＥＮ割合強化", u"装甲割合強化", u"運動性割合強化"};

// Matches the feature by its exact name, and one that has no rule is simply Shown. The text in
// shown is only ever appended to.
Verdict ApplyRule(const FeatureEntry& e, const Text& f, Text& shown) {
    Unit& unit = e.unit;
    if (f == u"合体") {
        if (!Units::IsDefined(e.Word(2))) return Verdict::LeftOut;
        Unit* partner = Units::Item(e.Word(2));
        // A partner that is defined but yields no unit does not block the combination.
        return partner && partner->IsConditionSatisfied(u"行動不能") ? Verdict::Unusable : Verdict::Shown;
    }
    if (f == u"分離") {
        if (!AllPartsExist(e)) return Verdict::LeftOut;
        // Splitting needs at least as many pilots aboard as the parts have seats together.
        return unit.CountPilot() < SeatsOfParts(e) ? Verdict::Unusable : Verdict::Shown;
    }
    if (f == u"ハイパーモード") {
        // Level 3 asks for morale 130, and level 1.5 for 115.
        const int threshold = 100 + RoundToInt(10 * e.Level());
        // At a quarter of the maximum HP or less, the morale threshold no longer applies.
        if (e.morale < threshold && unit.HP() > unit.MaxHP() / 4) return Verdict::Unusable;
        return unit.IsConditionSatisfied(u"ノーマルモード付加") ? Verdict::Unusable : Verdict::Shown;
    }
    if (f == u"修理装置" || f == u"補給装置") {
        return e.IsWordNumeric(2) && e.en < e.Number(2) ? Verdict::Unusable : Verdict::Shown;
    }
    // The cost is 40 EN unless word 2 gives a number; a written 0 makes it free.
    if (f == u"テレポート") return e.en < (e.IsWordNumeric(2) ? e.Number(2) : 40) ? Verdict::Unusable : Verdict::Shown;
    if (f == u"分身") return e.morale < 130 ? Verdict::Unusable : Verdict::Shown;
    if (f == u"超回避") return EnAndMorale(e, e.Number(2), e.Number(3));
    if (f == u"緊急テレポート") return EnAndMorale(e, e.Number(3), e.Number(4));
    if (f == u"エネルギーシールド") return e.en < 5 ? Verdict::Unusable : Verdict::Shown;
    if (f == u"バリア" || f == u"バリアシールド" || f == u"プロテクション" || f == u"アクティブプロテクション") {
        // A cost that is missing or not numeric counts as 10 here, while the fields below take it
        // as 0.
        const int en = e.IsWordNumeric(3) ? e.Number(3) : 10;
        return SwitchedOff(e, WithAbilities(e, EnAndMorale(e, en, e.Number(4)), 5));
    }
    if (f == u"フィールド" || f == u"アクティブフィールド") {
        return SwitchedOff(e, WithAbilities(e, EnAndMorale(e, e.Number(3), e.Number(4)), 5));
    }
    if (f == u"広域バリア" || f == u"広域フィールド" || f == u"広域プロテクション") {
        // Without a cost in word 4, the cost is 20 EN per square of range, so range 3 needs 60.
        // With neither number it is 0.
        const int en = e.IsWordNumeric(4) ? e.Number(4) : e.IsWordNumeric(2) ? 20 * e.Number(2) : 0;
        shown += Range(e.Word(2));
        return SwitchedOff(e, EnAndMorale(e, en, e.Number(5)));
    }
    // These cost no EN, and true makes words such as 相殺 count as required abilities.
    if (f == u"アーマー" || f == u"レジスト") return WithAbilities(e, EnAndMorale(e, 0, e.Number(3)), 4, true);
    if (f == u"攻撃回避") return EnAndMorale(e, 0, e.Number(3));
    if (f == u"反射" || f == u"阻止") return WithAbilities(e, EnAndMorale(e, e.Number(4), e.Number(5)), 6);
    if (f == u"広域阻止") {
        shown += Range(e.Word(2));
        return EnAndMorale(e, e.Number(5), e.Number(6));
    }
    if (f == u"当て身技" || f == u"自動反撃") return WithAbilities(e, EnAndMorale(e, e.Number(5), e.Number(6)), 7);
    // Below 130 the boost keeps the ordinary colour instead of turning unusable.
    if (f == u"ブースト") return e.morale >= 130 ? Verdict::Usable : Verdict::Shown;
    if (f == u"盾") {
        const double level = e.Level();
        // Damage written without a level counts as none.
        const double written = unit.ConditionLevel(u"盾ダメージ");
        const double damage = written == kDefaultLevel ? 0 : written;
        // Level 3 with 1 damage shows (2/3). The remainder stops at 0 when the damage exceeds the
        // level.
        shown += Concat(u"(", ToText(std::max(0, RoundToInt(level - damage))), u"/", FormatNum(level), u")");
        return damage >= level ? Verdict::Unusable : Verdict::Shown;
    }
    if (f == u"ＨＰ回復" || f == u"ＥＮ回復") {
        return unit.IsConditionSatisfied(u"回復不能") || unit.IsSpecialPowerInEffect(u"回復不能") ? Verdict::Unusable
                                                                                                  : Verdict::Shown;
    }
    if (std::ranges::find(kBoosts, TextView{f}) != std::end(kBoosts)) {
        return e.IsWordNumeric(2) && e.morale >= e.Number(2) ? Verdict::Usable : Verdict::Shown;
    }
    if (f == u"ＺＯＣ") {
        // Data of a single word means range 1. A written range of 0 or less adds no suffix.
        const int range = LLength(e.data) > 1 ? e.Number(2) : 1;
        if (range > 0) shown += Concat(u"(", ZocShape(e.data), ToText(range), u"マス)");
        return Verdict::Shown;
    }
    if (f == u"広域ＺＯＣ無効化") {
        shown += Range(e.Word(2));
        return Verdict::Shown;
    }
    if (f == u"追加攻撃") return EnAndMorale(e, e.Number(5), e.Number(6));
    return Verdict::Shown;
}

// An empty unit is judged at 150, which passes the fixed thresholds of 130 and a ハイパーモード of up to
// level 5.
int RuleMorale(Unit& unit) {
    if (unit.CountPilot() == 0) return 150;
    Pilot* main = unit.MainPilot();
    return main ? main->Morale() : 150;
}

/// Without a map a few internal features show by their own name.
Text UnnamedFeatureShown(const Text& feature) {
    if (feature == u"パーツ合体" || feature == u"ノーマルモード") return feature;
    if (feature == u"換装") {
        const AliasDataList& aliases = Qel::AliasList();
        // The first alias whose first type is 換装 lends its name; the feature's own name is the
        // fallback.
        for (int i = 1; i <= aliases.Count(); ++i) {
            const AliasData* alias = aliases.Item(i);
            if (alias != nullptr && alias->Count() >= 1 && alias->AliasType(1) == u"換装") return alias->Name;
        }
        return u"換装";
    }
    return {};
}

void WriteFeatures(UnitStatusContext& status) {
    Unit& unit = status.unit;
    TwoColumns cells{status.unitLines, kCellWidth};
    std::set<Text> shownNames;
    status.unitLines.StartLine();
    if (Expression::IsOptionDefined(u"アイテム交換") &&
        (unit.IsFeatureAvailable(u"武器クラス") || unit.IsFeatureAvailable(u"防具クラス"))) {
        cells.Cell(u"武器・防具クラス", status.colours.value, false);
        shownNames.insert(u"武器・防具クラス");
    }
    const int morale = RuleMorale(unit);
    // The first AdditionalFeaturesNum entries are skipped.
    for (int j = unit.AdditionalFeaturesNum + 1; j <= unit.CountAllFeature(); ++j) {
        Text shown = unit.AllFeatureName(j);
        const Text feature = unit.AllFeature(j);
        if (shown.empty()) {
            if (status.withMap) continue;
            const Text own = UnnamedFeatureShown(feature);
            // These cells bypass both the rules and shownNames.
            if (!own.empty()) cells.Cell(own, status.colours.value, false);
            continue;
        }
        // The name is claimed before the rule runs and without its suffix, so a later feature of
        // the same name is skipped even if this one ends up left out.
        if (!shownNames.insert(shown).second) continue;
        const FeatureEntry entry{unit, j, feature, unit.AllFeatureData(j), morale, unit.EN()};
        const Verdict verdict = ApplyRule(entry, feature, shown);
        if (verdict == Verdict::LeftOut) continue;
        Colour colour = verdict == Verdict::Unusable ? status.colours.unusable
                        : verdict == Verdict::Usable ? status.colours.usable
                                                     : status.colours.value;
        // An inactive feature overrides whatever colour the verdict chose.
        if (!unit.IsFeatureActivated(j)) colour = status.colours.unusable;
        // The width includes any suffix the rule added. Ten full-width characters take 20 bytes
        // and exceed the 19 of a cell.
        cells.Cell(shown, colour, ByteWidth(shown) > kCellWidth);
    }
    cells.Finish();
}

void WriteItems(UnitStatusContext& status) {
    TwoColumns cells{status.unitLines, kCellWidth};
    status.unitLines.StartLine();
    for (Item* item : status.unit.Items()) {
        if (item == nullptr || !item->IsFeatureAvailable(u"表示")) continue;
        const Text name = item->Nickname();
        // Items are measured in characters, not bytes, so ten half-width ones already count as
        // long.
        cells.Cell(name, status.colours.value, Length(name) >= 10);
    }
    cells.Finish();
}

}  // namespace

void DrawFeaturesAndItems(UnitStatusContext& status) {
    WriteFeatures(status);
    WriteItems(status);
}

}  // namespace qel::Status
