// Which items the unit command menu offers, from the unit's side, actions, features, crew,
// neighbours and the terrain under it, and the scenario's own commands.
#include <array>
#include <cstdlib>

#include "base/lists.h"
#include "base/numbers.h"
#include "data/alias_data.h"
#include "data/unit_data.h"
#include "data/weapon_data.h"
#include "map/map_grid.h"
#include "map/terrain_queries.h"
#include "player/command_menus_build.h"
#include "player/commands.h"
#include "rules/availability.h"
#include "rules/weapon_availability.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/labels.h"
#include "shell/command_menus.h"
#include "shell/view_pictures.h"
#include "status/status_panel.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Commands {
namespace {

// Decides which items of the unit command menu are visible and under which caption, and leaves the
// result in the shared list behind GUI::UnitCommandItems. BuildUnitCommandMenu hides everything,
// shows the lists and then branches into units not under command, allies without actions and
// allies that can act; BuildAfterMoveMenu makes the shorter menu of a moved unit. The Show helpers
// write the same items one after another and a later call may take back an earlier one, so their
// order matters. The item numbers are those that UnitCommand carries out, and the scenario's
// commands also fill UnitCommandLabels for it.
constexpr int kFirstUserItem = 25;
constexpr int kLastUserItem = 34;

GUI::UnitCommandMenu& Menu() { return GUI::UnitCommandItems(); }
// Changes the visibility alone. As HideAll does not touch captions either, an item shown this way
// carries whatever caption it had before; the overload below replaces both.
void Show(int item, bool visible = true) { Menu()[item].visible = visible; }
void Show(int item, Text caption, bool visible = true) { Menu()[item] = {std::move(caption), visible}; }
bool Shown(int item) { return Menu()[item].visible; }

void HideAll() {
    for (auto& item : Menu()) item.visible = false;
}

// The four squares that share an edge with the unit; diagonals do not count. The bounds test comes
// first because a unit at the edge of the map has offsets that lead outside, and empty squares add
// nothing, so the pointers returned are not null.
std::vector<Unit*> Neighbours(const Unit& unit) {
    static constexpr std::array<std::array<int, 2>, 4> kOffsets{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    std::vector<Unit*> units;
    for (const auto& [dx, dy] : kOffsets) {
        if (!Map::IsInside(unit.X + dx, unit.Y + dy)) continue;
        if (Unit* other = Map::UnitAtPoint(unit.X + dx, unit.Y + dy)) units.push_back(other);
    }
    return units;
}

// There are two separate grounds. The option hides enemies and neutrals until they are 識別済み; the
// condition of the same name hides a unit of whatever side, even an identified one.
bool IsInformationHidden(Unit& unit) {
    const Side side = unit.Party0();
    return ((side == Side::Enemy || side == Side::Neutral) && Expression::IsOptionDefined(u"ユニット情報隠蔽") &&
            !unit.IsConditionSatisfied(u"識別済み")) ||
           unit.IsConditionSatisfied(u"ユニット情報隠蔽");
}

// The feature list is worth opening when something in it has a name to show.
bool HasListableFeature(Unit& unit) {
    for (int i = 1; i <= unit.CountAllFeature(); ++i) {
        const Text feature = unit.AllFeature(i);
        if (!unit.AllFeatureName(i).empty()) {
            // A combination whose result is not defined does not make the list worth opening,
            // though a later feature still may.
            if (feature == u"合体" && !Units::IsDefined(LIndex(unit.AllFeatureData(i), 2))) continue;
            return true;
        }
        // Reached only by features without a name. These few kinds count all the same: added or
        // strengthened pilot skills unless marked 非表示, and equipment classes while items can be
        // exchanged.
        if ((feature == u"パイロット能力付加" || feature == u"パイロット能力強化") &&
            !Contains(unit.AllFeatureData(i), u"非表示")) {
            return true;
        }
        if ((feature == u"武器クラス" || feature == u"防具クラス") && Expression::IsOptionDefined(u"アイテム交換"))
            return true;
    }
    return false;
}

bool HasListableSkill(Unit& unit) {
    if (unit.CountPilot() == 0) return false;
    static constexpr TextView kUnlisted[] = {
        u"追加レベル",   u"格闘ＵＰ",     u"射撃ＵＰ",     u"命中ＵＰ",     u"回避ＵＰ",     u"技量ＵＰ",
        u"反応ＵＰ",     u"ＳＰＵＰ",     u"格闘ＤＯＷＮ", u"射撃ＤＯＷＮ", u"命中ＤＯＷＮ", u"回避ＤＯＷＮ",
        u"技量ＤＯＷＮ", u"反応ＤＯＷＮ", u"ＳＰＤＯＷＮ", u"メッセージ",   u"魔力所有"};
    Pilot& pilot = *unit.MainPilot();
    for (int i = 1; i <= pilot.CountSkill(); ++i) {
        // The shown name decides whether the skill is hidden, while the comparisons below use the
        // skill's own name, so renaming a skill does not bring an unlisted one into view.
        const Text shown = pilot.SkillName0(i);
        if (shown.empty() || shown == u"非表示") continue;
        const Text skill = pilot.Skill(i);
        // This skill is judged by the options alone: it counts only while neither option for the
        // growth of defence is set.
        if (skill == u"耐久") {
            if (!Expression::IsOptionDefined(u"防御力成長") && !Expression::IsOptionDefined(u"防御力レベルアップ"))
                return true;
            continue;
        }
        if (std::find(std::begin(kUnlisted), std::end(kUnlisted), skill) == std::end(kUnlisted)) return true;
    }
    return false;
}

// One fitting ability is enough, and the search ends there. It must be mastered, not disabled and
// not an item's; one of class 合 must also have its combination available.
void ShowAbilityListItem(Unit& unit) {
    for (int a = 1; a <= unit.CountAbility(); ++a) {
        if (!unit.IsAbilityMastered(a) || unit.IsDisabled(unit.Ability(a).Name) || unit.Ability(a).IsItem()) continue;
        if (unit.IsAbilityClassifiedAs(a, u"合") && !IsCombinationAbilityAvailable(unit, a, true)) continue;
        Show(24, Concat(Expression::Term(u"アビリティ", &unit), u"一覧"));
        return;
    }
}

// Which labels a menu takes, by their prefix.
enum class UserMenu { Full, AfterMove, NoActionLeft, NotCommanded };

// The number of the label's prefix selects the menus: 2 fits only the menu after a move, 1 only
// the one without actions, and 3 both. Another number, such as 0, appears in neither. The
// remaining menus take every label.
bool TakesLabel(UserMenu menu, int asterNum) {
    switch (menu) {
        case UserMenu::AfterMove: return asterNum == 2 || asterNum == 3;
        case UserMenu::NoActionLeft: return asterNum == 1 || asterNum == 3;
        default: return true;
    }
}

// Parameter 3 says for whom the command is, parameter 4 whether it applies now; a label without
// the fourth applies at once. For a unit not under command both are evaluated as expressions,
// elsewhere they are used as Para returns them. Names of unit or pilot are compared only for
// allies, so an enemy can be reached only by 全 or its side.
bool LabelApplies(const LabelData& label, Unit& unit, UserMenu menu) {
    const bool evaluated = menu == UserMenu::NotCommanded;
    const Text who = evaluated ? Expression::GetValueAsString(label.Para(3)) : label.Para(3);
    bool applies = who == u"全" || who == ToWord(unit.Party());
    if (!applies && unit.Party() == Side::Ally) {
        applies = who == unit.Name();
        if (!applies && unit.CountPilot() > 0) {
            Pilot& pilot = *unit.MainPilot();
            applies = who == pilot.Name() || who == pilot.Nickname();
        }
    }
    if (!applies) return false;
    if (label.CountPara() < 4) return true;
    return (evaluated ? Expression::GetValueAsLong(label.Para(4)) : StrToLng(label.Para(4))) != 0;
}

// Fills items 25 to 34 without gaps, in the order of the labels; once ten are taken, further
// labels are left out.
void ShowUserCommands(Unit& unit, UserMenu menu) {
    int item = kFirstUserItem;
    // A label's parameters run script, which may remove the label being read.
    const Event::LabelWalk walk;
    for (const LabelData* label : Event::EventLabels()) {
        if (item > kLastUserItem) break;
        if (label->Name() != LabelKind::UnitCommand || !TakesLabel(menu, label->AsterNum()) || !label->Enable) continue;
        if (!LabelApplies(*label, unit, menu)) continue;
        Show(item, label->Para(2));
        // The line number is stored under the item's place counted from 1, so item 25 goes to slot
        // 1. UnitCommand subtracts the same 24 when it raises the event.
        UnitCommandLabels[item - 24] = ToText(label->LineNum());
        ++item;
    }
}

bool IsOnSideWithMaster(Unit* other) { return other != nullptr && other->Party() == Side::Ally; }

bool HasAnyCondition(Unit& unit, std::initializer_list<TextView> conditions) {
    for (TextView condition : conditions) {
        if (unit.IsConditionSatisfied(condition)) return true;
    }
    return false;
}

// Forms: the unit may change into another of its forms when that form may be used now.

bool IsFormUsable(Unit& unit, TextView name) {
    Unit* form = unit.OtherForm(name);
    return form != nullptr && form->IsAvailable();
}

// firstWord skips the caption where the data has one: 変形 starts its forms at word 2, 換装 at word 1.
// Data too short to hold a form gives false.
bool SomeFormUsable(Unit& unit, TextView data, int firstWord) {
    for (int i = firstWord; i <= LLength(data); ++i) {
        if (IsFormUsable(unit, LIndex(data, i))) return true;
    }
    return false;
}

bool IsFormFixed(Unit& unit) {
    return unit.IsConditionSatisfied(u"形態固定") || unit.IsConditionSatisfied(u"機体固定");
}

Text NameOr(Unit& unit, Symbol feature, TextView fallback) {
    const Text name = unit.FeatureName(feature);
    return name.empty() ? Text{fallback} : name;
}

// On a map an unnamed feature or a fixed form keeps the item away. Without a map neither matters,
// and a missing name falls back to the plain word.
void ShowTransform(Unit& unit, bool withMap) {
    if (!unit.IsFeatureAvailable(u"変形")) return;
    if (withMap && (unit.FeatureName(u"変形").empty() || IsFormFixed(unit))) return;
    Show(10, NameOr(unit, u"変形", u"変形"), SomeFormUsable(unit, unit.FeatureData(u"変形"), 2));
}

// Every part must exist, and the crew must fill the seats of the parts that are no summons.
bool CanSplit(Unit& unit) {
    const Text& data = unit.FeatureData(u"分離");
    int seats = 0;
    for (int i = 2; i <= LLength(data); ++i) {
        const TextView part = LIndex(data, i);
        if (!Units::IsDefined(part)) return false;
        const UnitData* definition = Qel::UnitDefList().Item(part);
        // The absolute value is added, so the sign of PilotNum does not matter: parts with 1 and
        // -2 need three pilots, and a crew of two cannot split. Summoned parts add no seats.
        if (definition != nullptr && !definition->IsFeatureAvailable(u"召喚ユニット"))
            seats += std::abs(definition->PilotNum);
    }
    return unit.CountPilot() >= seats;
}

void ShowSplit(Unit& unit, bool withMap) {
    if (unit.IsFeatureAvailable(u"分離") && !(withMap && (unit.FeatureName(u"分離").empty() || IsFormFixed(unit)))) {
        Show(11, NameOr(unit, u"分離", u"分離"), CanSplit(unit));
    }
    // Both kinds of splitting share item 11, so when a unit has both, this one replaces the
    // caption and the visibility set above. It asks nothing about the crew.
    if (unit.IsFeatureAvailable(u"パーツ分離") && !(withMap && unit.FeatureName(u"パーツ分離").empty())) {
        Show(11, NameOr(unit, u"パーツ分離", u"パーツ分離"));
    }
}

// Steps along the rows and columns: units at (3,4) and (4,5) are 2 apart, which is the farthest a
// partner on the map may be.
int Distance(const Unit& a, const Unit& b) { return std::abs(a.X - b.X) + std::abs(a.Y - b.Y); }

// The partners named from word 3 on that may join now; counting stops at the first that may not.
int JoiningPartners(Unit& unit, TextView data, bool withMap) {
    // Word 2 names the combined unit. If it does not exist, or on a map cannot act, no partner is
    // counted and the feature does not fit.
    Unit* combined = Units::Item(LIndex(data, 2));
    if (combined == nullptr || (withMap && combined->IsConditionSatisfied(u"行動不能"))) return 0;
    int count = 0;
    for (int i = 3; i <= LLength(data); ++i) {
        Unit* partner = Units::Item(LIndex(data, i));
        if (partner == nullptr) break;
        Unit& current = partner->CurrentForm();
        // A partner with 合体制限 must be deployed itself, with or without a map. The test is made on
        // its current form, since the named one may have been replaced.
        if (current.Status != UnitStatus::Deployed && current.IsFeatureAvailable(u"合体制限")) break;
        if (withMap && (!partner->IsOperational() || Distance(unit, current) > 2)) break;
        ++count;
    }
    return count;
}

void ShowCombine(Unit& unit, bool withMap) {
    if (unit.IsFeatureAvailable(u"合体") && !(withMap && IsFormFixed(unit))) {
        for (int f = 1; f <= unit.CountFeature(); ++f) {
            if (unit.Feature(f) != u"合体") continue;
            const Text& data = unit.FeatureData(f);
            // On a map, data of three words, that is with a single partner, is passed over here.
            if (withMap && (unit.FeatureName(f).empty() || LLength(data) <= 3)) continue;
            // The caption and the combined unit are the two words that are no partners, so every
            // partner must have been counted. "X Y A B" has 4 words: with A and B ready the count
            // is 2 and it fits; with B three squares away it is 1 and the next feature is tried.
            if (LLength(data) != JoiningPartners(unit, data, withMap) + 2) continue;
            const TextView word = LIndex(data, 1);
            Show(12, !withMap && word == u"非表示" ? Text{u"合体"} : Text{word});
            return;
        }
        // A unit that has 合体 but no feature that fits ends here, so パーツ合体 is offered only to units
        // without 合体.
        return;
    }
    if (!withMap && unit.IsFeatureAvailable(u"パーツ合体")) Show(12, u"パーツ合体");
}

// Shown only when the data allows leaving the mode by hand. The caption is the unit's own, if it
// has that feature, then the one for heroes, then the general one.
void ShowBackFromSpecialMode(Unit& unit) {
    if (!Contains(unit.FeatureData(u"ノーマルモード"), u"手動解除")) return;
    Text caption = unit.IsFeatureAvailable(u"変身解除コマンド名") ? unit.FeatureData(u"変身解除コマンド名")
                   : unit.IsHero()                                ? Text{u"変身解除"}
                                                                  : Text{u"特殊モード解除"};
    Show(13, std::move(caption));
}

void ShowHyperModeWithoutMap(Unit& unit) {
    if (unit.IsConditionSatisfied(u"ノーマルモード付加")) {
        ShowBackFromSpecialMode(unit);
    } else if (unit.IsFeatureAvailable(u"ハイパーモード")) {
        const Text& data = unit.FeatureData(u"ハイパーモード");
        const TextView word = LIndex(data, 1);
        if (IsFormUsable(unit, LIndex(data, 2))) Show(13, word == u"非表示" ? Text{u"ハイパーモード"} : Text{word});
    } else if (unit.IsFeatureAvailable(u"ノーマルモード")) {
        const TextView normal = LIndex(unit.FeatureData(u"ノーマルモード"), 1);
        if (IsFormUsable(unit, normal)) Show(13, u"ノーマルモード");
        // When the normal form is also the first form listed under 変形, item 10 already leads
        // there, and the item just shown is taken back.
        if (normal == LIndex(unit.FeatureData(u"変形"), 2)) Show(13, false);
    }
}

// Morale, or a unit in trouble, may start the hyper mode by the player's choice.
bool MayStartHyperMode(Unit& unit) {
    // The crew is tested before MainPilot is used. 自動発動 rules out a start by hand altogether,
    // while 気力発動 rules out only the way through low HP.
    const Text& data = unit.FeatureData(u"ハイパーモード");
    if (Contains(data, u"自動発動") || unit.CountPilot() == 0) return false;
    // Level 3 asks for a morale of 130, and level 0.5 for 105. Failing that, HP down to a quarter
    // will do: with a maximum of 4000, that is 1000 or less.
    const int morale = 100 + RoundToInt(10 * unit.FeatureLevel(u"ハイパーモード"));
    return unit.MainPilot()->Morale() >= morale || (unit.HP() <= unit.MaxHP() / 4 && !Contains(data, u"気力発動"));
}

void ShowHyperMode(Unit& unit) {
    if (unit.IsConditionSatisfied(u"ノーマルモード付加")) {
        ShowBackFromSpecialMode(unit);
        return;
    }
    if (!unit.IsFeatureAvailable(u"ハイパーモード") || unit.FeatureName(u"ハイパーモード").empty() ||
        IsFormFixed(unit) || !MayStartHyperMode(unit)) {
        return;
    }
    const Text& data = unit.FeatureData(u"ハイパーモード");
    Unit* hyper = unit.OtherForm(LIndex(data, 2));
    // HyperModeOnTheMap makes the same terrain test again before it changes anything.
    if (hyper != nullptr && hyper->IsAbleToEnter(unit.X, unit.Y) && !hyper->IsConditionSatisfied(u"行動不能"))
        Show(13, Text{LIndex(data, 1)});
}

void ShowExchangeForm(Unit& unit) {
    if (!unit.IsFeatureAvailable(u"換装")) return;
    // The caption may be replaced below by the name of the first alias whose first type is 換装; the
    // visibility set here stays as it is.
    Show(21, u"換装", SomeFormUsable(unit, unit.FeatureData(u"換装"), 1));
    const AliasDataList& aliases = Qel::AliasList();
    for (int i = 1; i <= aliases.Count(); ++i) {
        const AliasData& alias = *aliases.Item(i);
        if (alias.Count() > 0 && alias.AliasType(1) == u"換装") {
            Menu()[21].caption = alias.Name;
            break;
        }
    }
}

// Returns false when no menu is to be shown.
bool BuildNotCommandedMenu(Unit& unit) {
    if (unit.Party() == Side::Npc) {
        // A charmed unit is left out here because it obeys whoever charmed it: the second test
        // then looks at its Master instead of its Summoner. Either way that unit must be an ally,
        // and the other disorders rule out orders altogether.
        const bool summoned = !HasAnyCondition(unit, {u"狂戦士", u"魅了", u"混乱", u"恐怖", u"暴走"}) &&
                              unit.IsFeatureAvailable(u"召喚ユニット") && IsOnSideWithMaster(unit.Summoner);
        const bool charmed = unit.IsConditionSatisfied(u"魅了") &&
                             !HasAnyCondition(unit, {u"混乱", u"恐怖", u"暴走", u"狂戦士"}) &&
                             IsOnSideWithMaster(unit.Master);
        if (summoned || charmed) Show(21, u"命令");
    }
    // A dummy unit gets no menu. Its feature list opens directly if there is something to list, so
    // item 22 must have been decided before this function is called.
    if (unit.IsFeatureAvailable(u"ダミーユニット")) {
        if (Shown(22))
            UnitCommand(22);
        else
            CommandState = u"ユニット選択";
        return false;
    }
    if (!Map::MapFileName.empty()) {
        // This caption and 射程範囲 below are what UnitCommand compares to show a range instead of
        // starting a move or an attack.
        Show(0, u"移動範囲");
        for (int w = 1; w <= unit.CountWeapon(); ++w) {
            if (IsWeaponAvailable(unit, w, u"") && !unit.IsWeaponClassifiedAs(w, u"Ｍ")) {
                Show(4, u"射程範囲");
                break;
            }
        }
    }
    if (Map::MapFileName.empty()) {
        ShowTransform(unit, false);
        ShowSplit(unit, false);
        ShowCombine(unit, false);
        ShowHyperModeWithoutMap(unit);
        ShowExchangeForm(unit);
    }
    ShowUserCommands(unit, UserMenu::NotCommanded);
    // Comes last, because it takes back what was shown above and in the caller. An order or a
    // command of the scenario may still be left; if nothing is, no menu opens and the state
    // returns to unit selection.
    if (IsInformationHidden(unit)) {
        for (int item : {0, 4, 22, 23, 24}) Show(item, false);
        for (const auto& item : Menu()) {
            if (item.visible) return true;
        }
        CommandState = u"ユニット選択";
        return false;
    }
    return true;
}

void BuildNoActionMenu(Unit& unit) {
    // Launching does not need an action of the carrier, only that it is not underground and has
    // somebody on board.
    Show(18, unit.IsFeatureAvailable(u"母艦") && unit.Area != Area::Underground && unit.CountUnitOnBoard() > 0);
    ShowUserCommands(unit, UserMenu::NoActionLeft);
}

// Teleport and jump: a feature whose data names an EN cost, and which may replace walking.
void ShowLeap(Unit& unit, int item, Symbol feature, TextView name, bool isJump) {
    if (!unit.IsFeatureAvailable(feature)) return;
    if (isJump && (unit.Area == Area::Air || unit.Area == Area::Space)) return;
    const Text& data = unit.FeatureData(feature);
    // Sets the caption and hides the item; the branches below then decide whether it is shown.
    Show(item, data.empty() ? Text{name} : Text{LIndex(data, 1)}, false);
    const bool levelSet = unit.FeatureLevel(feature) >= 0;
    // Two words mean a caption and an EN cost: with a cost of 20, a unit with 15 EN is not offered
    // the leap. Without a cost a jump is free, while a teleport asks for 40 EN.
    if (LLength(data) == 2) {
        Show(item, unit.EN() >= StrToLng(LIndex(data, 2)));
        // Takes back the move item, so this has to run after the item is shown. A unit that cannot
        // walk loses it, and so does one whose level is set and whose leap is written as costing
        // 0.
        if (unit.Speed0() == 0 || (levelSet && LIndex(data, 2) == u"0")) Show(0, false);
    } else if (isJump) {
        Show(item, true);
        if (levelSet) Show(0, false);
    } else {
        Show(item, unit.EN() >= 40);
    }
    // Stands last, so that it overrides whichever branch showed the leap.
    if (unit.IsConditionSatisfied(u"移動不能")) Show(item, false);
}

// The label names this unit's pilot first and the neighbour's second, in the same order in which
// the talk command looks for it. A label written the other way round does not count.
bool CanTalk(Unit& unit) {
    const Text id = MainPilotID(unit);
    for (Unit* other : Neighbours(unit)) {
        if (Event::IsEventDefined(Concat(u"会話 ", id, u" ", MainPilotID(*other)), false)) return true;
    }
    return false;
}

bool IsAllyOrNpc(const Unit& unit) { return unit.Party() == Side::Ally || unit.Party() == Side::Npc; }

void ShowAttack(Unit& unit, TextView when) {
    bool useful = false;
    // Stops at the first useful weapon. The word passed on tells the rules whether the unit has
    // moved, since a weapon may be usable only before a move.
    for (int w = 1; w <= unit.CountWeapon() && !useful; ++w) useful = IsWeaponUseful(unit, w, when);
    Show(4, u"攻撃", useful && unit.Area != Area::Underground && !unit.IsConditionSatisfied(u"攻撃不能"));
}

void ShowRepair(Unit& unit, bool afterMove) {
    if (!unit.IsFeatureAvailable(u"修理装置") || unit.Area == Area::Underground) return;
    bool someone = false;
    for (Unit* other : Neighbours(unit)) {
        if (IsAllyOrNpc(*other) && other->HP() < other->MaxHP() &&
            (afterMove || !other->IsConditionSatisfied(u"ゾンビ")))
            someone = true;
    }
    const Text& data = unit.FeatureData(u"修理装置");
    Show(5, data.empty() ? Text{u"修理装置"} : Text{LIndex(data, 1)}, someone);
    // Word 2 is a cost only if it is a number; a missing one leaves the item as the neighbours
    // decided. With a cost of 10, a unit with 9 EN is refused.
    if (IsNumber(LIndex(data, 2)) && unit.EN() < StrToLng(LIndex(data, 2))) Show(5, false);
}

// Any single shortage is enough: EN, the bullets of one weapon or the stock of one ability.
bool NeedsSupply(Unit& other, bool afterMove) {
    if (other.EN() < other.MaxEN() && (afterMove || !other.IsConditionSatisfied(u"ゾンビ"))) return true;
    for (int w = 1; w <= other.CountWeapon(); ++w) {
        if (other.Bullet(w) < other.MaxBullet(w)) return true;
    }
    for (int a = 1; a <= other.CountAbility(); ++a) {
        if (other.Stock(a) < other.MaxStock(a)) return true;
    }
    return false;
}

void ShowSupply(Unit& unit, bool afterMove) {
    if (!unit.IsFeatureAvailable(u"補給装置") || unit.Area == Area::Underground) return;
    bool someone = false;
    for (Unit* other : Neighbours(unit)) {
        if (IsAllyOrNpc(*other) && NeedsSupply(*other, afterMove)) someone = true;
    }
    const Text& data = unit.FeatureData(u"補給装置");
    Show(6, data.empty() ? Text{u"補給装置"} : Text{LIndex(data, 1)}, someone);
    // The demand for a crew and a morale of 100 belongs to the EN cost: without a numeric word 2
    // neither is asked for. The test of the crew comes before MainPilot is used.
    if (IsNumber(LIndex(data, 2)) &&
        (unit.EN() < StrToLng(LIndex(data, 2)) || unit.CountPilot() == 0 || unit.MainPilot()->Morale() < 100)) {
        Show(6, false);
    }
}

void ShowAbilities(Unit& unit, TextView when, bool masteredOnly) {
    // A unit with exactly one such ability shows its name as the caption. single holds the last
    // one counted and so means something only when count is 1; with none, the general term is set
    // but the item stays hidden.
    int count = 0;
    int single = 0;
    bool useful = false;
    for (int a = 1; a <= unit.CountAbility(); ++a) {
        if (unit.Ability(a).IsItem() || (masteredOnly && !unit.IsAbilityMastered(a))) continue;
        ++count;
        single = a;
        if (IsAbilityUseful(unit, a, when)) useful = true;
    }
    Text caption = count == 1 ? unit.AbilityNickname(single) : Expression::Term(u"アビリティ", &unit);
    Show(7, std::move(caption), useful && unit.Area != Area::Underground);
}

// Abilities that come from items are counted here alone, as ShowAbilities skips them.
void ShowItemAbilities(Unit& unit, TextView when) {
    bool useful = false;
    for (int a = 1; a <= unit.CountAbility() && !useful; ++a)
        useful = unit.Ability(a).IsItem() && IsAbilityUseful(unit, a, when);
    Show(19, useful && unit.Area != Area::Underground);
}

void ShowCharge(Unit& unit) {
    // Leaves the item hidden, as HideAll made it. Otherwise one weapon or ability of class Ｃ that
    // can be charged is enough.
    if (unit.IsConditionSatisfied(u"チャージ完了")) return;
    bool chargeable = false;
    for (int w = 1; w <= unit.CountWeapon() && !chargeable; ++w)
        chargeable = unit.IsWeaponClassifiedAs(w, u"Ｃ") && IsWeaponAvailable(unit, w, u"チャージ");
    for (int a = 1; a <= unit.CountAbility() && !chargeable; ++a)
        chargeable = unit.IsAbilityClassifiedAs(a, u"Ｃ") && IsAbilityAvailable(unit, a, u"チャージ");
    Show(8, chargeable);
}

// Looks through the main pilot, the other pilots, the supporters and the additional support, and
// ends at the first who has a special power. Without a pilot the answer is no, even if there is
// support.
bool CrewHasSpecialPower(Unit& unit) {
    if (unit.CountPilot() == 0) return false;
    if (unit.MainPilot()->CountSpecialPower() > 0) return true;
    for (int i = 1; i <= unit.CountPilot(); ++i) {
        if (unit.Pilot(i).CountSpecialPower() > 0) return true;
    }
    for (int i = 1; i <= unit.CountSupport(); ++i) {
        if (unit.Support(i).CountSpecialPower() > 0) return true;
    }
    if (unit.IsFeatureAvailable(u"追加サポート") && unit.AdditionalSupport() != nullptr &&
        unit.AdditionalSupport()->CountSpecialPower() > 0) {
        return true;
    }
    return false;
}

void ShowSpecialPower(Unit& unit) {
    Show(9, Expression::Term(u"スペシャルパワー", &unit),
         CrewHasSpecialPower(unit) && !unit.IsConditionSatisfied(u"憑依") &&
             !unit.IsConditionSatisfied(u"スペシャルパワー使用不能"));
}

// Items 14 to 17: the areas the terrain under the unit allows.
void ShowAreaChanges(Unit& unit) {
    // The conditions here must agree with NewArea, which turns the item number back into an area
    // from the same terrain. On terrain that neither branch for item 14 names, that item stays
    // hidden.
    const Text& terrain = Map::TerrainClass(unit.X, unit.Y);
    const auto differs = [&](TextView area) { return ToWord(unit.Area) != area; };
    if (terrain == u"陸" || terrain == u"屋内" || terrain == u"月面") {
        Show(14, u"地上", differs(u"地上") && unit.IsTransAvailable(u"陸"));
    } else if (terrain == u"水" || terrain == u"深水") {
        Show(14, u"水上", differs(u"水上") && unit.IsTransAvailable(u"水上"));
    }
    if (terrain == u"月面") {
        // On 月面 the area above the ground is space, and the ability to fly is enough to reach it.
        // Where the terrain itself is 宇宙, item 15 is not offered.
        Show(15, u"宇宙", differs(u"宇宙") && (unit.IsTransAvailable(u"空") || unit.IsTransAvailable(u"宇宙")));
    } else if (terrain != u"宇宙") {
        Show(15, u"空中", differs(u"空中") && unit.IsTransAvailable(u"空"));
    }
    Show(16,
         unit.IsTransAvailable(u"地中") && unit.Area != Area::Underground && (terrain == u"陸" || terrain == u"月面"));
    if (unit.Area != Area::Underwater && unit.Data != nullptr) {
        // The third letter of the adaption stands for water, so "AA-A" rules out diving; the
        // length is tested first because shorter text has no such letter. 深水 further asks for
        // movement in water or 水泳, while on 水 the adaption is enough.
        const bool adapts = unit.Data->Adaption.size() >= 3 && unit.Data->Adaption[2] != u'-';
        Show(17, (terrain == u"深水" && adapts && (unit.IsTransAvailable(u"水") || unit.IsFeatureAvailable(u"水泳"))) ||
                     (terrain == u"水" && adapts));
    }
}

bool IsInPlay(const Unit* unit) {
    return unit != nullptr && (unit->Status == UnitStatus::Deployed || unit->Status == UnitStatus::Stored);
}

void ShowDismissSummons(Unit& unit) {
    for (int i = 1; i <= unit.CountServant(); ++i) {
        Unit& servant = unit.Servant(i)->CurrentForm();
        if (IsInPlay(&servant)) {
            // A servant that is now an old form may have gone into a combination. It can be
            // dismissed unless the combined unit is itself in play.
            Show(20);
        } else if (servant.Status == UnitStatus::OldMainForm || servant.Status == UnitStatus::OldForm) {
            Show(20);
            for (int f = 1; f <= servant.CountFeature(); ++f) {
                if (servant.Feature(f) != u"合体") continue;
                Unit* combined = Units::Item(LIndex(servant.FeatureData(f), 2));
                if (combined != nullptr && IsInPlay(&combined->CurrentForm())) Show(20, false);
            }
        }
    }
    // Set after the loop, since Show without a caption leaves the old text in place, which may
    // belong to another summoner.
    Menu()[20].caption =
        unit.IsFeatureAvailable(u"召喚解除コマンド名") ? unit.FeatureData(u"召喚解除コマンド名") : Text{u"召喚解除"};
}

void BuildFullMenu(Unit& unit) {
    // A unit that cannot move is offered waiting in place of moving. This precedes the leaps,
    // which may hide item 0 again.
    if (unit.Speed() > 0)
        Show(0, u"移動");
    else
        Show(35);
    ShowLeap(unit, 1, u"テレポート", u"テレポート", false);
    ShowLeap(unit, 2, u"ジャンプ", u"ジャンプ", true);
    Show(3, CanTalk(unit));
    ShowAttack(unit, u"移動前");
    ShowRepair(unit, false);
    ShowSupply(unit, false);
    ShowAbilities(unit, u"移動前", true);
    ShowCharge(unit);
    ShowSpecialPower(unit);
    ShowTransform(unit, true);
    ShowSplit(unit, true);
    ShowCombine(unit, true);
    ShowHyperMode(unit);
    ShowAreaChanges(unit);
    Show(18, unit.IsFeatureAvailable(u"母艦") && unit.Area != Area::Underground && unit.CountUnitOnBoard() > 0);
    ShowItemAbilities(unit, u"移動前");
    ShowDismissSummons(unit);
    ShowUserCommands(unit, UserMenu::Full);
    if (!GUI::NewGUIMode) Status::DisplayUnitStatus(unit, 0);
}

}  // namespace

// SelectedUnit must not be null. The result is false when no menu is to open, which only units
// outside the player's command can bring about.
bool BuildUnitCommandMenu() {
    Unit& unit = *SelectedUnit;
    if (GUI::NewGUIMode)
        Status::ClearUnitStatus();
    else
        Status::DisplayUnitStatus(unit, 0);
    HideAll();
    Show(23);
    // Set before the scenario's commands are collected, because reading their parameters runs
    // script that may refer to the selected unit; the target is cleared so that none is left from
    // an earlier command.
    Event::SelectedUnitForEvent = &unit;
    SelectedTarget = nullptr;
    Event::SelectedTargetForEvent = nullptr;
    Show(22, HasListableFeature(unit) || HasListableSkill(unit));
    ShowAbilityListItem(unit);
    if (unit.Party() != Side::Ally || unit.IsConditionSatisfied(u"非操作")) return BuildNotCommandedMenu(unit);
    if (unit.Action() == 0)
        BuildNoActionMenu(unit);
    else
        BuildFullMenu(unit);
    return true;
}

void BuildAfterMoveMenu() {
    Unit& unit = *SelectedUnit;
    Event::SelectedUnitForEvent = &unit;
    // The panel is drawn again only when the move has changed the unit's EN.
    if (!GUI::NewGUIMode && unit.EN() != PrevUnitEN) Status::DisplayUnitStatus(unit, 0);
    // No lists here: they end in the state of choosing a unit, which would leave the moved unit
    // free to move again under the range still drawn.
    HideAll();
    Show(35);
    Show(3, CanTalk(unit));
    ShowAttack(unit, u"移動後");
    ShowRepair(unit, true);
    ShowSupply(unit, true);
    // Follows ShowSupply, as it can only take back what was shown there. Under this option only a
    // main pilot with the skill 補給 may still supply after moving.
    if (Expression::IsOptionDefined(u"移動後補給不可") &&
        (unit.CountPilot() == 0 || !unit.MainPilot()->IsSkillAvailable(u"補給"))) {
        Show(6, false);
    }
    // After a move, abilities that are not mastered are counted too; whether one can be used is
    // left to IsAbilityUseful.
    ShowAbilities(unit, u"移動後", false);
    ShowCombine(unit, true);
    ShowItemAbilities(unit, u"移動後");
    ShowUserCommands(unit, UserMenu::AfterMove);
}

}  // namespace qel::Commands
