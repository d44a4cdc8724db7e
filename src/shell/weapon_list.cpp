/*
 * Builds the rows of the weapon, counter-attack and ability lists, shows them and turns the chosen
 * row back into a number. Rows, grey flags and numbers run in parallel, and row 0 is a filler. The
 * attack and ability lists are shown by ShowList, wait for a choice and end in Finish, which reads
 * the row from Commands::SelectedListItem. The counter list gets its row straight from ListBox.
 */
#include "shell/weapon_list.h"

#include <algorithm>

#include "data/weapon_data.h"
#include "platform/input.h"
#include "rules/availability.h"
#include "rules/hit.h"
#include "rules/support_attack.h"
#include "rules/weapon_power.h"
#include "script/expression.h"
#include "shell/list_box.h"
#include "shell/list_form.h"
#include "shell/main_window.h"
#include "shell/sound.h"
#include "shell/weapon_rows.h"
#include "support/settings.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::GUI {
namespace {

constexpr TextView kSupportOn = u"援護攻撃：使用する";
constexpr TextView kSupportOff = u"援護攻撃：使用しない";

// The rows being built, and for each the weapon or ability it stands for (row 0: none).
struct ListRows {
    // The fillers make real rows count from 1. Grow the three vectors through Add alone, or a row
    // would return another row's number.
    std::vector<Text> items{Text{}};
    std::vector<bool> flags{false};
    std::vector<int> numbers{0};
    void Add(Text text, bool greyed, int number) {
        items.push_back(std::move(text));
        flags.push_back(greyed);
        numbers.push_back(number);
    }
    // A row outside the list gives 0, the same as no choice. The support row's -1 is the one
    // negative result.
    int NumberOf(int row) const {
        return row >= 0 && row < static_cast<int>(numbers.size()) ? numbers[static_cast<std::size_t>(row)] : 0;
    }
};

bool IsCombination(Unit& unit, int w) { return unit.IsWeaponClassifiedAs(w, u"合"); }

// Left out of a list altogether: disabled by the script, not mastered, or partners not ready.
bool IsWeaponLeftOut(Unit& unit, int w) {
    const WeaponData& weapon = unit.Weapon(w);
    return unit.IsDisabled(weapon.Name) || !unit.IsWeaponMastered(w) ||
           (IsCombination(unit, w) && !IsCombinationAttackAvailable(unit, w, true));
}

bool IsAbilityLeftOut(Unit& unit, int a) {
    return unit.IsDisabled(unit.Ability(a).Name) || !unit.IsAbilityMastered(a) ||
           (unit.IsAbilityClassifiedAs(a, u"合") && !IsCombinationAbilityAvailable(unit, a, true));
}

// Keys are pushed in weapon order, so key w - 1 belongs to weapon w, as WeaponOrder expects. EN
// and bullets come from the weapon data, not from the unit's present count, so firing does not
// reorder equals.
std::vector<int> SortedWeapons(Unit& unit) {
    std::vector<WeaponSortKey> keys;
    for (int w = 1; w <= unit.CountWeapon(); ++w) {
        const WeaponData& weapon = unit.Weapon(w);
        keys.push_back({WeaponPower(unit, w, u""), weapon.ENConsumption, weapon.Bullet});
    }
    return WeaponOrder(keys);
}

// The weapon data decides whether bullets or EN apply, and the unit supplies the figure. A weapon
// with no bullets left therefore shows 0, while -1 stands for a weapon that uses none and becomes
// a dash.
WeaponColumns CommonColumns(Unit& unit, int w) {
    const WeaponData& weapon = unit.Weapon(w);
    WeaponColumns c;
    c.name = weapon.Nickname();
    c.power = WeaponPower(unit, w, u"");
    c.bullets = weapon.Bullet > 0 ? unit.Bullet(w) : -1;
    c.en = weapon.ENConsumption > 0 ? unit.WeaponENConsumption(w) : -1;
    c.adaption = weapon.Adaption;
    c.morale = weapon.NecessaryMorale;
    c.weaponClass = unit.WeaponClass(w);
    return c;
}

Text AttackRow(Unit& unit, int w) {
    WeaponColumns c = CommonColumns(unit, w);
    c.range = RangeText(unit.Weapon(w).MinRange, unit.WeaponMaxRange(w));
    c.hit = Signed(unit.WeaponPrecision(w));
    c.critical = Signed(unit.WeaponCritical(w));
    return WeaponRow(c);
}

// A computed rate can exceed 100; 135 is shown as 100%.
Text Percent(int rate) { return Concat(ToText(std::min(rate, 100)), u"%"); }

Text CounterRow(Unit& unit, int w, Unit& attacker) {
    WeaponColumns c = CommonColumns(unit, w);
    // With this option the row shows the weapon's own signed modifiers, so no predicted chance is
    // revealed.
    if (Expression::IsOptionDefined(u"予測命中率非表示")) {
        c.hit = Signed(unit.WeaponPrecision(w));
        c.critical = Signed(unit.WeaponCritical(w));
    } else {
        c.hit = Percent(HitProbability(unit, w, attacker, true));
        c.critical = Percent(CriticalProbability(unit, w, attacker));
    }
    return CounterWeaponRow(c);
}

// Decides whether a counter row can be chosen or is greyed. The weapon must be usable and in
// range, and must be neither Ｍ class nor a combination attack. It then needs at least 1 damage;
// failing that, a weapon that is not a normal one still passes with a critical chance of 1 or
// more.
bool CanCounter(Unit& unit, int w, Unit& attacker) {
    if (!IsWeaponAvailable(unit, w, u"移動前") || !IsTargetWithinRange(unit, w, attacker)) return false;
    if (unit.IsWeaponClassifiedAs(w, u"Ｍ") || IsCombination(unit, w)) return false;
    if (Damage(unit, w, attacker, true) >= 1) return true;
    return !unit.IsNormalWeapon(w) && CriticalProbability(unit, w, attacker) >= 1;
}

// In "一覧" mode no row is greyed, and a weapon passing the status test appears even if
// IsWeaponLeftOut holds. In the other modes a useful weapon can be chosen, one that is merely not
// useful now is greyed, and one left out gets no row.
ListRows AttackRows(Unit& unit, TextView mode) {
    ListRows rows;
    const bool listOnly = mode == u"一覧";
    for (const int w : SortedWeapons(unit)) {
        if (listOnly) {
            if (IsWeaponAvailable(unit, w, u"ステータス") || !IsWeaponLeftOut(unit, w)) {
                rows.Add(AttackRow(unit, w), false, w);
            }
        } else if (IsWeaponUseful(unit, w, mode)) {
            rows.Add(AttackRow(unit, w), false, w);
        } else if (!IsWeaponLeftOut(unit, w)) {
            rows.Add(AttackRow(unit, w), true, w);
        }
    }
    return rows;
}

// The list is shown without waiting, the pointer brought to it, the music started.
void ShowList(TextView caption, const ListRows& rows, TextView heading, TextView pointerTarget, TextView music) {
    // The flags match the items entry for entry and are set before the list is shown.
    ListItemFlag = rows.flags;
    TopItem = -1;
    ListBox(caption, rows.items, heading, u"表示のみ");
    if (Qel::AutoMoveCursor) MoveCursorPos(pointerTarget);
    // An empty name leaves the current music playing.
    if (!music.empty()) Sound::ChangeBGM(music);
}

// After the choice: hidden unless only listed, the comments emptied.
int Finish(const ListRows& rows, bool listOnly) {
    // A list opened only for viewing stays on screen after the choice.
    if (!listOnly) HideListBox();
    ListItemComment.assign(1, Text{});
    return rows.NumberOf(Commands::SelectedListItem);
}

int ChooseAttack(Unit& unit, TextView caption, TextView mode, TextView music) {
    ListRows rows = AttackRows(unit, mode);
    const bool listOnly = mode == u"一覧";
    // The extra row appears only when a supporting unit is found, and support then starts switched
    // on. Its number, -1, cannot clash with a weapon, as those count from 1.
    if (!listOnly && LookForSupportAttack(unit, nullptr) != nullptr) {
        Commands::UseSupportAttack = true;
        rows.Add(Text{kSupportOn}, false, -1);
    }
    const Text heading = Concat(u"名称                       攻撃 射程  命 弾  ", Expression::Term(u"EN", &unit, 2),
                                u"  ", Expression::Term(u"CT", &unit, 2), u" 適応 分類");
    ShowList(caption, rows, heading, listOnly ? u"ダイアログ" : u"武器選択", music);
    for (;;) {
        WaitForListChoice();
        // A weapon or 0 ends the loop; only the support row's -1 goes on to the toggle.
        if (rows.NumberOf(Commands::SelectedListItem) >= 0) return Finish(rows, listOnly);
        // The support row toggles and the list waits on.
        Commands::UseSupportAttack = !Commands::UseSupportAttack;
        // The support row was added last, so back() is that row. ListBox is called directly
        // because ShowList would reset TopItem, move the pointer and change the music again.
        rows.items.back() = Commands::UseSupportAttack ? kSupportOn : kSupportOff;
        ListItemFlag = rows.flags;
        ListBox(caption, rows.items, heading, u"表示のみ");
    }
}

int ChooseCounter(Unit& unit, TextView caption) {
    ListRows rows;
    // The selected unit is the attacker here; the unit passed in is the one that answers.
    Unit* attacker = Commands::SelectedUnit;
    for (const int w : SortedWeapons(unit)) {
        if (IsWeaponLeftOut(unit, w)) continue;
        // With no attacker there is nothing to test range or damage against, so the row is greyed.
        if (attacker == nullptr) {
            rows.Add(AttackRow(unit, w), true, w);
            continue;
        }
        rows.Add(CounterRow(unit, w, *attacker), !CanCounter(unit, w, *attacker), w);
    }
    const Text heading = Concat(u"名称                         攻撃 命中 ", Expression::Term(u"CT", &unit, 2),
                                u"   弾  ", Expression::Term(u"EN", &unit, 2), u" 適応 分類");
    ListItemFlag = rows.flags;
    TopItem = -1;
    // This call returns the chosen row itself, so neither WaitForListChoice nor Finish is needed.
    const int row = ListBox(caption, rows.items, heading, u"連続表示,カーソル移動");
    return rows.NumberOf(row);
}

// --- Abilities --------------------------------------------------------------------------------

Text EffectText(Unit& unit, int a) {
    const AbilityData& ability = unit.Ability(a);
    std::vector<EffectPhrase> phrases;
    for (int e = 1; e <= ability.CountEffect(); ++e) {
        const Text& type = ability.EffectType(e);
        // A 解説 carries its wording in the effect data; other effects are listed by name.
        phrases.push_back({type, type == u"解説" ? ability.EffectData(e) : ability.EffectName(e)});
    }
    return AbilityEffectText(phrases);
}

// A long effect takes a second row. Both rows carry the same number and greying, so choosing
// either one picks the same ability.
void AddAbilityRows(ListRows& rows, Unit& unit, int a, bool greyed) {
    const AbilityData& ability = unit.Ability(a);
    const EffectLines effect = SplitEffectText(EffectText(unit, a));
    AbilityColumns c;
    c.name = ability.Nickname();
    c.effect = effect.first;
    c.minRange = unit.AbilityMinRange(a);
    c.maxRange = unit.AbilityMaxRange(a);
    c.stock = ability.Stock >= 1 ? unit.Stock(a) : -1;
    c.en = ability.ENConsumption > 0 ? unit.AbilityENConsumption(a) : -1;
    c.morale = ability.NecessaryMorale;
    c.abilityClass = ability.Class;
    rows.Add(AbilityRow(c), greyed, a);
    if (!effect.rest.empty()) rows.Add(ContinuationRow(effect.rest), greyed, a);
}

ListRows AbilityRows(Unit& unit, TextView mode, bool itemAbilities) {
    ListRows rows;
    const bool listOnly = mode == u"一覧";
    for (int a = 1; a <= unit.CountAbility(); ++a) {
        const bool ofKind = unit.Ability(a).IsItem() == itemAbilities;
        if (listOnly) {
            if ((IsAbilityAvailable(unit, a, u"ステータス") && ofKind) ||
                (!IsAbilityAvailable(unit, a, u"ステータス") && !IsAbilityLeftOut(unit, a))) {
                AddAbilityRows(rows, unit, a, false);
            }
            continue;
        }
        // For a real choice the other kind is dropped first; the rest are selectable, greyed or
        // left out, as in AttackRows.
        if (!ofKind) continue;
        if (IsAbilityUseful(unit, a, mode)) {
            AddAbilityRows(rows, unit, a, false);
        } else if (!IsAbilityLeftOut(unit, a)) {
            AddAbilityRows(rows, unit, a, true);
        }
    }
    return rows;
}

// A unit whose menu names its single ability by another word uses it at once, without a list.
int ShortcutAbility(Unit& unit) {
    // Takes the first mastered ability that is not an item's, without asking whether it is useful
    // now; 0 when there is none.
    for (int a = 1; a <= unit.CountAbility(); ++a) {
        if (unit.IsAbilityMastered(a) && !unit.Ability(a).IsItem()) return a;
    }
    return 0;
}

}  // namespace

// The counter list takes no music, so a name passed with "反撃" is ignored. An unknown mode shows
// nothing, lets pending events run and returns 0.
int WeaponListBox(Unit& unit, TextView caption, TextView mode, TextView music) {
    if (mode == u"移動前" || mode == u"移動後" || mode == u"一覧") return ChooseAttack(unit, caption, mode, music);
    if (mode == u"反撃") return ChooseCounter(unit, caption);
    DoEvents();
    return 0;
}

int AbilityListBox(Unit& unit, TextView caption, TextView mode, bool itemAbilities) {
    const bool listOnly = mode == u"一覧";
    // The menu caption is compared with the usual term for abilities; a different word means the
    // shortcut. Item abilities and the "一覧" list skip this test.
    if (!listOnly && !itemAbilities && UnitCommandItemCaption(7) != Expression::Term(u"アビリティ", &unit)) {
        return ShortcutAbility(unit);
    }
    const ListRows rows = AbilityRows(unit, mode, itemAbilities);
    // Only the filler row is there, so return before any list is opened.
    if (rows.items.size() <= 1) return 0;
    const Text heading = Concat(u"名称                 効果                            射程 数  ",
                                Expression::Term(u"EN", &unit, 2), u" 分類");
    ShowList(caption, rows, heading, u"ダイアログ", {});
    WaitForListChoice();
    return Finish(rows, listOnly);
}

}  // namespace qel::GUI
