// The pilot's skills: the 霊力 and synchro lines, the favourite and weak techniques, and the list,
// two to a line, each lit by whether it works at this moment.
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

#include "base/cp932.h"
#include "base/general_lib.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "data/weapon_data.h"
#include "rules/support_attack.h"
#include "rules/weapon_availability.h"
#include "script/expression.h"
#include "status/panel/status_context.h"
#include "status/status_panel.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel::Status {
namespace {

constexpr int kCellWidth = 19;

// Features that stand in for a shield or for parrying, and those whose data may name a skill.
constexpr TextView kShields[] = {u"シールド",           u"大型シールド",         u"小型シールド",
                                 u"エネルギーシールド", u"アクティブシールド",   u"盾",
                                 u"バリアシールド",     u"アクティブフィールド", u"アクティブプロテクション"};
constexpr TextView kCounterFeatures[] = {u"阻止", u"広域阻止", u"反射", u"当て身技", u"自動反撃"};

struct SkillEntry {
    Text name;
    /// The pilot's own list position; 0 for a skill lent by a condition, asked by name.
    int position;
};

// A skill from the pilot's own list is asked for by position, so two entries of the same name each
// get their own level and data.
NameOrPosition KeyOf(const SkillEntry& entry) {
    return entry.position > 0 ? NameOrPosition{entry.position} : NameOrPosition{TextView{entry.name}};
}

bool EndsWith(TextView text, TextView ending) { return text.size() >= ending.size() && text.ends_with(ending); }

// Collects the pilot's own skills first, then those lent by the unit's conditions. The order
// matters, because the duplicate test for a lent skill looks at what is already in the list.
std::vector<SkillEntry> SkillList(const Pilot& pilot, const Unit& unit) {
    std::vector<SkillEntry> list;
    for (int i = 1; i <= pilot.CountSkill(); ++i) list.push_back({pilot.Skill(i), i});
    for (int j = 1; j <= unit.CountCondition(); ++j) {
        const Text condition = unit.Condition(j);
        // A condition whose lifetime is 0 lends nothing.
        if (unit.ConditionLifetime(j) == 0) continue;
        if (!EndsWith(condition, u"付加２") && !EndsWith(condition, u"強化２")) continue;
        const Text data = unit.ConditionData(j);
        const TextView first = LIndex(data, 1);
        // The first item of the condition's data can mark it as one that is not to be listed.
        if (first == u"非表示" || first == u"解説") continue;
        // Both endings accepted above are three characters long, so the cut cannot run below zero:
        // 切り払い付加２ gives 切り払い.
        Text name = condition.substr(0, condition.size() - 3);
        // These three skills may appear several times, each entry on its own cell. Any other lent
        // skill is dropped if its name is already there.
        const bool always = name == u"ハンター" || name == u"ＳＰ消費減少" || name == u"スペシャルパワー自動発動";
        const bool listed = std::ranges::any_of(list, [&](const SkillEntry& e) { return e.name == name; });
        if (always || !listed) list.push_back({std::move(name), 0});
    }
    return list;
}

// Searches for the skill's name anywhere in the data text of each counter feature, so it need not
// be a separate item.
bool NamedByCounterFeature(const Unit& unit, TextView skill) {
    return std::ranges::any_of(kCounterFeatures,
                               [&](TextView f) { return unit.FeatureData(f).find(skill) != Text::npos; });
}

// Weapons are numbered from 1. The search stops at the first match, and a unit without weapons
// gives false.
bool AnyWeapon(Unit& unit, const std::function<bool(int)>& test) {
    for (int w = 1; w <= unit.CountWeapon(); ++w) {
        if (test(w)) return true;
    }
    return false;
}

// Asks only for the class and that the weapon is not disabled. Unlike CanIntercept, it does not
// consult IsWeaponAvailable.
bool HasUsableWeaponOf(Unit& unit, TextView attribute) {
    return AnyWeapon(
        unit, [&](int w) { return unit.IsWeaponClassifiedAs(w, attribute) && !unit.IsDisabled(unit.Weapon(w).Name); });
}

bool CanShieldDefend(Unit& unit) {
    const bool shield =
        std::ranges::any_of(kShields, [&](TextView name) { return unit.IsFeatureAvailable(Symbol{name}); });
    return shield || NamedByCounterFeature(unit, u"Ｓ防御");
}

bool CanParry(Unit& unit) {
    return HasUsableWeaponOf(unit, u"武") || unit.IsFeatureAvailable(u"格闘武器") ||
           NamedByCounterFeature(unit, u"切り払い");
}

bool CanIntercept(Unit& unit) {
    const bool weapon = AnyWeapon(unit, [&](int w) {
        if (!IsWeaponAvailable(unit, w, u"移動後") || !unit.IsWeaponClassifiedAs(w, u"射撃系")) return false;
        const WeaponData& data = unit.Weapon(w);
        // A weapon qualifies with at least 10 rounds, or with no ammunition count and an energy
        // cost of at most 5. One with 6 rounds fails even if it costs no energy.
        return data.Bullet > 9 || (data.Bullet == 0 && data.ENConsumption < 6);
    });
    return weapon || unit.IsFeatureAvailable(u"迎撃武器") || NamedByCounterFeature(unit, u"迎撃");
}

Text Remaining(int count) { return Concat(u" (残り", ToText(std::max(0, count)), u"回)"); }

/// How a skill is shown: left out, or its colour and text.
struct Shown {
    bool listed = true;
    Colour colour;
    Text text;
};

// Adjusts a skill whose level the unit reports both with and without its cap. With a pilot level
// of 3, a capped level of 4 and an uncapped level of 5, the text gains "+2" and, on a map, the
// colour turns to unusable. Only the pilot at index 1 gets this.
void ApplyCrewLevelRule(UnitStatusContext& status, double level, double capped, double uncapped, Shown& shown) {
    if (DisplayedPilotIndex != 1) return;
    if (status.withMap && capped < uncapped) shown.colour = status.colours.unusable;
    if (uncapped > level) shown.text += Concat(u"+", FormatNum(uncapped - level));
}

// Adds the uses left, but only with a map. A blocked skill is coloured as unusable yet still shows
// its count.
void ApplySupportCount(UnitStatusContext& status, int remaining, bool blocked, Shown& shown) {
    if (!status.withMap) return;
    remaining = std::max(0, remaining);
    if (remaining == 0 || blocked) shown.colour = status.colours.unusable;
    shown.text += Remaining(remaining);
}

bool DefenceOptionDefined() {
    return Expression::IsOptionDefined(u"防御力成長") || Expression::IsOptionDefined(u"防御力レベルアップ");
}

// Adjusts the colour, text or listing of one skill. It matches on the entry's own name, not on the
// display name, which can differ. Names without a branch keep what the caller set up.
void ApplyRule(UnitStatusContext& status, Pilot& pilot, const SkillEntry& entry, double level, Shown& shown) {
    Unit& unit = status.unit;
    const Palette& colours = status.colours;
    const Text& name = entry.name;
    const bool guardBlocked = unit.IsUnderSpecialPowerEffect(u"サポートガード不能");
    if (name == u"オーラ") {
        ApplyCrewLevelRule(status, level, unit.AuraLevel(), unit.AuraLevel(true), shown);
    } else if (name == u"超能力") {
        ApplyCrewLevelRule(status, level, unit.PsychicLevel(), unit.PsychicLevel(true), shown);
    } else if (name == u"底力" || name == u"超底力" || name == u"覚悟") {
        // With a maximum of 4200 HP this lights at 1050 or below; 不屈 below uses half, so 2100.
        if (unit.HP() <= unit.MaxHP() / 4) shown.colour = colours.usable;
    } else if (name == u"不屈") {
        if (unit.HP() <= unit.MaxHP() / 2) shown.colour = colours.usable;
    } else if (name == u"潜在力開放") {
        if (pilot.Morale() >= 130) shown.colour = colours.usable;
    } else if (name == u"スペシャルパワー自動発動") {
        // The morale needed is the third item of the skill's data. Reading it through KeyOf gives
        // repeated entries of the pilot's own list their own thresholds.
        if (pilot.Morale() >= StrToLng(LIndex(pilot.SkillData(KeyOf(entry)), 3))) shown.colour = colours.usable;
    } else if (name == u"Ｓ防御") {
        if (status.withMap && !CanShieldDefend(unit)) shown.colour = colours.unusable;
    } else if (name == u"切り払い") {
        if (status.withMap && !CanParry(unit)) shown.colour = colours.unusable;
    } else if (name == u"迎撃") {
        if (status.withMap && !CanIntercept(unit)) shown.colour = colours.unusable;
    } else if (name == u"浄化") {
        if (status.withMap && !HasUsableWeaponOf(unit, u"浄")) shown.colour = colours.unusable;
    } else if (name == u"援護") {
        // This skill covers both attack and guard, so the unit's present mode decides which count
        // is shown. The block on guarding applies only to the guard count.
        if (unit.IsDefense()) {
            ApplySupportCount(status, MaxSupportGuard(unit) - unit.UsedSupportGuard, guardBlocked, shown);
        } else {
            ApplySupportCount(status, MaxSupportAttack(unit) - unit.UsedSupportAttack, false, shown);
        }
    } else if (name == u"援護攻撃") {
        ApplySupportCount(status, MaxSupportAttack(unit) - unit.UsedSupportAttack, false, shown);
    } else if (name == u"援護防御") {
        ApplySupportCount(status, MaxSupportGuard(unit) - unit.UsedSupportGuard, guardBlocked, shown);
    } else if (name == u"統率") {
        ApplySupportCount(status, MaxSyncAttack(unit) - unit.UsedSyncAttack, false, shown);
    } else if (name == u"カウンター") {
        if (!status.withMap) return;
        const int remaining = std::max(0, MaxCounterAttack(unit) - unit.UsedCounterAttack);
        // More than 100 remaining counters are shown as unlimited; exactly 100 is still printed as
        // a number.
        if (remaining > 100) {
            shown.text += u" (残り∞回)";
        } else {
            if (remaining == 0) shown.colour = colours.unusable;
            shown.text += Remaining(remaining);
        }
    } else if (name == u"先手必勝") {
        // This looks at the maximum, not at what remains, so counters already used do not put it
        // out. It also works without a map.
        if (MaxCounterAttack(unit) > 100) shown.colour = colours.usable;
    } else if (name == u"耐久") {
        if (DefenceOptionDefined()) shown.listed = false;
    } else if (name == u"霊力" || name == u"同調率" || name == u"得意技" || name == u"不得手") {
        // The first two have lines of their own above the list and so do the two techniques, so
        // listing them here would show them twice.
        shown.listed = false;
    }
}

void WritePlanaLine(UnitStatusContext& status, Pilot& pilot) {
    if (pilot.MaxPlana() <= 0) return;
    // Only the name may come from the first pilot, when the displayed one lacks the skill. The
    // figures below are still the displayed pilot's.
    Pilot* named = pilot.IsSkillAvailable(u"霊力") ? &pilot : status.unit.FirstPilot();
    if (named == nullptr) named = &pilot;
    const Text name = named->SkillName(u"霊力");
    if (name.find(u"非表示") != Text::npos) return;
    StatusWriter& lines = status.unitLines;
    lines.StartLine();
    lines.Write(Concat(name, u" "), status.colours.label);
    const int plana = pilot.Plana();
    // The unit's converter caps what the pilot has.
    const bool capped = status.unit.PlanaLevel() < plana;
    lines.Write(Concat(ToText(plana), u"/", ToText(pilot.MaxPlana())),
                capped ? status.colours.unusable : status.colours.value);
    lines.EndLine();
}

void WriteSynchroLine(UnitStatusContext& status, Pilot& pilot) {
    const int rate = pilot.SynchroRate();
    if (rate <= 0) return;
    const Text name = pilot.SkillName(u"同調率");
    if (name.find(u"非表示") != Text::npos) return;
    StatusWriter& lines = status.unitLines;
    lines.StartLine();
    lines.Write(Concat(name, u" "), status.colours.label);
    // A unit level of 60 against a rate of 80 prints "80%" in the unusable colour: the pilot's own
    // rate is shown, not the capped one.
    const bool capped = status.unit.SyncLevel() < rate;
    lines.Write(Concat(ToText(rate), u"%"), capped ? status.colours.unusable : status.colours.value);
    lines.EndLine();
}

void WriteTechniqueLine(UnitStatusContext& status, Pilot& pilot) {
    StatusWriter& lines = status.unitLines;
    bool written = false;
    lines.StartLine();
    if (pilot.IsSkillAvailable(u"得意技")) {
        lines.Write(u"得意技 ", status.colours.label);
        lines.Write(RightPaddedString(pilot.SkillData(u"得意技"), 12), status.colours.value);
        written = true;
    }
    if (pilot.IsSkillAvailable(u"不得手")) {
        lines.Write(u"不得手 ", status.colours.label);
        lines.Write(pilot.SkillData(u"不得手"), status.colours.value);
        written = true;
    }
    // The line is ended only if something was written, so a pilot with neither technique leaves no
    // blank line.
    if (written) lines.EndLine();
}

}  // namespace

// Writes the separate lines first, then the list in two columns. It does nothing without a pilot
// or for a hidden unit.
void DrawPilotSkills(UnitStatusContext& status) {
    Pilot* pilot = status.pilot;
    if (pilot == nullptr || status.hidden) return;
    WritePlanaLine(status, *pilot);
    WriteSynchroLine(status, *pilot);
    WriteTechniqueLine(status, *pilot);
    StatusWriter& lines = status.unitLines;
    TwoColumns cells{lines, kCellWidth};
    lines.StartLine();
    for (const SkillEntry& entry : SkillList(*pilot, status.unit)) {
        const NameOrPosition key = KeyOf(entry);
        // Each skill starts out listed, in the normal colour and under its display name, and
        // ApplyRule changes only what its rule concerns.
        Shown shown{true, status.colours.value, pilot->SkillName(key)};
        if (shown.text.find(u"非表示") != Text::npos) continue;
        ApplyRule(status, *pilot, entry, pilot->SkillLevel(key), shown);
        if (!shown.listed) continue;
        // The width is measured after ApplyRule, because counts and level bonuses lengthen the
        // text. A text of exactly 19 still counts as fitting one cell.
        cells.Cell(shown.text, shown.colour, ByteWidth(shown.text) > kCellWidth);
    }
    cells.Finish();
    lines.MoveDown(8);
}

}  // namespace qel::Status
