// The fights and powers that scripts stage: Attack (one attack and its counter), MapAttack (also
// MapWeapon), MapAbility, UseAbility, SpecialPower (also Mind) and StopSummoning. The battle rules
// are the battle's own; these commands choose the participants, weapons and reactions, set the
// selection that the battle and its messages read, and put it back afterwards.
#include <optional>

#include "base/errors.h"
#include "base/scope.h"
#include "battle/abilities/ability.h"
#include "battle/attack.h"
#include "battle/map_attack.h"
#include "battle/special_powers/special_powers.h"
#include "battle_fx/pilot_messages.h"
#include "commands/conventions.h"
#include "commands/registry.h"
#include "commands/unit_arguments.h"
#include "data/special_power.h"
#include "data/weapon_data.h"
#include "rules/weapon_availability.h"
#include "rules/weapon_choice.h"
#include "script/events.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/ports.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::Commands {
namespace {

constexpr TextView kOrdinaryBattle = u"通常戦闘";
constexpr TextView kMapAttribute = u"Ｍ";

enum class MapOnly { Yes, No };

// The first weapon of that name, among map weapons or among the others; 0 when none.
int WeaponNamed(const Unit& unit, TextView name, MapOnly mapOnly) {
    for (int w = 1; w <= unit.CountWeapon(); ++w) {
        if (unit.Weapon(w).Name != name) continue;
        if (unit.IsWeaponClassifiedAs(w, kMapAttribute) == (mapOnly == MapOnly::Yes)) return w;
    }
    return 0;
}

// The first ability of that name; with MapOnly::Yes only a map ability. 0 when none.
int AbilityNamed(const Unit& unit, TextView name, MapOnly mapOnly) {
    for (int a = 1; a <= unit.CountAbility(); ++a) {
        if (unit.Ability(a).Name != name) continue;
        if (mapOnly == MapOnly::No || unit.IsAbilityClassifiedAs(a, kMapAttribute)) return a;
    }
    return 0;
}

int RequireWeapon(const Unit& unit, TextView name) {
    const int w = WeaponNamed(unit, name, MapOnly::No);
    if (w == 0) throw ScriptError{Concat(u"ユニット「", unit.Name(), u"」には武装「", name, u"」は存在しません")};
    return w;
}

void RequireDeployed(Unit& unit) {
    if (unit.Status != UnitStatus::Deployed) throw ScriptError{Concat(unit.Nickname(), u"は出撃していません")};
}

int RedrawnNextLine(const CmdData& line) {
    View().RedrawScreen();
    return NextLine(line);
}

// Attack.

// The defender's answer: its defence mode, and the weapon it counters with (0 or below: none).
struct Reaction {
    Text defenceMode;
    int counterWeapon = 0;
    bool automatic = false;
};

Reaction ReadReaction(Unit& attacker, Unit& defender, TextView word) {
    if (IsOneOf(word, {u"防御", u"回避", u"無抵抗"})) return {Text{word}, 0, false};
    if (word == u"反撃不能") return {u"反撃", 0, false};
    if (word == u"自動") return {u"反撃", COM::SelectWeapon(defender, attacker, u"反撃 イベント").weapon, true};
    return {u"反撃", RequireWeapon(defender, word), false};
}

// A counter weapon that the main attack has put out of reach or use is chosen again.
void RechooseCounter(Unit& attacker, Unit& defender, Reaction& reaction) {
    const int w = reaction.counterWeapon;
    if (w > 0 && IsTargetWithinRange(defender, w, attacker) && IsWeaponAvailable(defender, w, u"移動前")) return;
    reaction.counterWeapon = COM::SelectWeapon(defender, attacker, u"反撃 イベント").weapon;
    Commands::SelectedTargetWeapon = reaction.counterWeapon;
}

bool CanCounter(Unit& defender, const Reaction& reaction) {
    return reaction.defenceMode == u"反撃" && defender.Status == UnitStatus::Deployed &&
           defender.MaxAction(false) > 0 && !defender.IsConditionSatisfied(u"攻撃不能");
}

void SettleAfterBattle(Unit& attacker, Unit& defender) {
    attacker.CurrentForm().UpdateCondition(false);
    defender.CurrentForm().UpdateCondition(false);
    for (Unit* unit : {&attacker, &defender}) {
        Unit& current = unit->CurrentForm();
        current.CheckAutoHyperMode();
        current.CurrentForm().CheckAutoNormalMode(false);
    }
}

void Fight(Unit* attacker, int weapon, Unit& defender, Reaction reaction, bool isEvent) {
    const ScopedValue savedUnit{SelectedUnit, attacker};
    const ScopedValue savedTarget{SelectedTarget, &defender};
    const ScopedValue savedWeapon{SelectedWeapon, weapon};
    const ScopedValue savedTargetWeapon{SelectedTargetWeapon, reaction.counterWeapon};
    // The player's side is shown on the left.
    if (IsAllySide(attacker->Party0())) {
        View().OpenMessageForm(&defender, attacker);
    } else {
        View().OpenMessageForm(attacker, &defender);
    }
    {
        const ScopedValue phase{Qel::Phase, Text{ToWord(attacker->Party())}};
        Attack(*attacker, weapon, defender, {}, reaction.defenceMode, isEvent);
        attacker = &attacker->CurrentForm();
        if (reaction.automatic && defender.Status == UnitStatus::Deployed) {
            RechooseCounter(*attacker, defender, reaction);
        }
        if (CanCounter(defender, reaction)) {
            if (reaction.counterWeapon <= 0) {
                PilotMessage(defender, u"射程外");
            } else {
                Attack(defender, reaction.counterWeapon, *attacker, {}, {}, isEvent);
            }
        }
    }
    View().CloseMessageForm();
    SettleAfterBattle(*attacker, defender);
}

int ExecAttack(CmdData& line) {
    const int count = line.ArgNum();
    if (count == 6 && line.GetArgAsString(6) != kOrdinaryBattle)
        throw ScriptError{u"Attackコマンドのオプションが不正です"};
    if (count != 5 && count != 6) ThrowArgumentCount(CmdId::Attack);
    const bool isEvent = count == 5;
    Unit* attacker = line.GetArgAsUnit(2);
    Unit* defender = line.GetArgAsUnit(4);
    if (attacker == nullptr || defender == nullptr || attacker->Status != UnitStatus::Deployed ||
        defender->Status != UnitStatus::Deployed) {
        return RedrawnNextLine(line);
    }
    const Text weaponName = line.GetArgAsString(3);
    const int weapon = weaponName == u"自動" ? COM::SelectWeapon(*attacker, *defender, u"イベント").weapon
                                             : RequireWeapon(*attacker, weaponName);
    const Reaction reaction = ReadReaction(*attacker, *defender, line.GetArgAsString(5));
    if (weapon > 0) Fight(attacker, weapon, *defender, reaction, isEvent);
    return RedrawnNextLine(line);
}

// MapAttack, MapAbility and UseAbility.

// The acting unit and where its arguments begin: with `countWithUnit` elements the unit is
// argument 2, otherwise the event's subject.
struct Actor {
    Unit* unit = nullptr;
    int first = 2;
};

Actor ReadActor(CmdData& line, int count, int countWithUnit) {
    if (count == countWithUnit) return {line.GetArgAsUnit(2), 3};
    return {Event::SelectedUnitForEvent, 2};
}

int ExecMapAttack(CmdData& line) {
    int count = line.ArgNum();
    bool isEvent = true;
    if (count >= 2 && count <= 6 && line.GetArgAsString(count) == kOrdinaryBattle) {
        isEvent = false;
        --count;
    }
    if (count != 4 && count != 5) throw ScriptError{u"MapAttackコマンドの引数の数が違います"};
    const Actor actor = ReadActor(line, count, 5);
    if (actor.unit == nullptr) return NextLine(line);
    Unit& unit = *actor.unit;
    const int weapon = WeaponNamed(unit, line.GetArgAsString(actor.first), MapOnly::Yes);
    if (weapon == 0) throw ScriptError{u"マップ攻撃名が間違っています"};
    const Square square = ClampedSquare(line, actor.first + 1);
    RequireDeployed(unit);
    {
        const ScopedValue phase{Qel::Phase, Text{ToWord(unit.Party())}};
        const ScopedValue savedWeapon{SelectedWeapon, weapon};
        const ScopedValue savedTargetWeapon{SelectedTargetWeapon, 0};
        // The aimed square stays selected afterwards.
        SelectedX = square.x;
        SelectedY = square.y;
        MapAttack(unit, weapon, square.x, square.y, isEvent);
    }
    return RedrawnNextLine(line);
}

int ExecMapAbility(CmdData& line) {
    const int count = line.ArgNum();
    if (count != 4 && count != 5) ThrowArgumentCount(CmdId::MapAbility);
    const Actor actor = ReadActor(line, count, 5);
    if (actor.unit == nullptr) return NextLine(line);
    Unit& unit = *actor.unit;
    const int ability = AbilityNamed(unit, line.GetArgAsString(actor.first), MapOnly::Yes);
    if (ability == 0) throw ScriptError{u"アビリティ名が間違っています"};
    const Square square = ClampedSquare(line, actor.first + 1);
    RequireDeployed(unit);
    View().OpenMessageForm(nullptr, nullptr);
    ExecuteMapAbility(unit, ability, square.x, square.y, true);
    View().CloseMessageForm();
    return RedrawnNextLine(line);
}

struct AbilityUse {
    Unit* user = nullptr;
    Text name;
    Unit* target = nullptr;
};

AbilityUse ReadAbilityUse(CmdData& line, int count) {
    Unit* subject = Event::SelectedUnitForEvent;
    switch (count) {
        case 4: return {line.GetArgAsUnit(2), line.GetArgAsString(3), line.GetArgAsUnit(4)};
        case 3: {
            Text first = line.GetArgAsString(2);
            if (subject != nullptr && AbilityNamed(*subject, first, MapOnly::No) > 0) {
                return {subject, std::move(first), line.GetArgAsUnit(3)};
            }
            Unit* user = line.GetArgAsUnit(2);
            return {user, line.GetArgAsString(3), user};
        }
        case 2: return {subject, line.GetArgAsString(2), subject};
        default: ThrowArgumentCount(CmdId::UseAbility);
    }
}

int ExecUseAbility(CmdData& line) {
    AbilityUse use = ReadAbilityUse(line, line.ArgNum());
    if (use.user == nullptr || use.target == nullptr) return NextLine(line);
    const int ability = AbilityNamed(*use.user, use.name, MapOnly::No);
    if (ability == 0) throw ScriptError{u"アビリティ名が間違っています"};
    RequireDeployed(*use.user);
    ExecuteAbility(*use.user, ability, use.target, false, true);
    View().CloseMessageForm();
    return RedrawnNextLine(line);
}

// SpecialPower.

struct PowerUse {
    Unit* user = nullptr;
    Text name;
    Unit* target = nullptr;
};

// Powers that act on a chosen unit take it after their name even when the user is left out.
bool TakesTargetAfterName(TextView name) {
    const SpecialPowerData* power = Qel::SpecialPowerDefList().Item(name);
    return power != nullptr && (power->IsEffectAvailable(u"みがわり") || power->IsEffectAvailable(u"挑発"));
}

PowerUse ReadPowerUse(CmdData& line, int count) {
    switch (count) {
        case 4: return {line.GetArgAsUnit(2), line.GetArgAsString(3), line.GetArgAsUnit(4)};
        case 3: {
            Text first = line.GetArgAsString(2);
            if (TakesTargetAfterName(first))
                return {Event::SelectedUnitForEvent, std::move(first), line.GetArgAsUnit(3)};
            return {line.GetArgAsUnit(2), line.GetArgAsString(3), nullptr};
        }
        case 2: return {Event::SelectedUnitForEvent, line.GetArgAsString(2), nullptr};
        default: ThrowArgumentCount(CmdId::SpecialPower);
    }
}

// The power is used in the name of the user's main pilot: asking a unit without crew for one ends
// the program. A discarded unit with an additional pilot but nobody aboard is given its empty first
// seat as commander; using a power through that empty seat would read a pilot that does not exist,
// so the line ends with the crew error.
Pilot& PowerUser(Unit& unit) {
    Pilot* pilot = unit.MainPilot();
    if (pilot == nullptr) throw ScriptError{u"指定されたユニットにパイロットが乗っていません"};
    return *pilot;
}

// A lasting power on the user itself carries no pilot; a power on a target carries the user's main
// pilot as its data, and an instant one acts in that pilot's name.
bool NeedsPilot(const SpecialPowerData& power, const Unit* target) {
    return power.Duration == u"即効" || target != nullptr;
}

// Lasting powers go on one unit; instant ones act through the power's own targeting, in the name of
// `pilot`, which NeedsPilot says is given. The unit whose actions may change is answered.
Unit& CarryOut(const SpecialPowerData& power, Unit& user, Unit* target, Pilot* pilot) {
    if (power.Duration != u"即効") {
        if (target == nullptr) {
            user.MakeSpecialPowerInEffect(power.Name);
            return user;
        }
        target->MakeSpecialPowerInEffect(power.Name, pilot->ID);
        return *target;
    }
    Unit* saved = SelectedTarget;
    SelectedTarget = target != nullptr ? target : Event::SelectedTargetForEvent;
    SpecialPowers::Execute(power, *pilot, true);
    if (saved != nullptr) SelectedTarget = &saved->CurrentForm();
    return user;
}

int ExecSpecialPower(CmdData& line) {
    const PowerUse use = ReadPowerUse(line, line.ArgNum());
    const SpecialPowerData* power = Qel::SpecialPowerDefList().Item(use.name);
    if (power == nullptr) {
        throw ScriptError{
            Concat(u"SpecialPowerコマンドで指定されたスペシャルパワー「", use.name, u"」が見つかりません")};
    }
    if (use.user == nullptr) return NextLine(line);
    // Asked before anything changes, so that a unit without crew fails with nothing done.
    Pilot* const pilot = NeedsPilot(*power, use.target) ? &PowerUser(*use.user) : nullptr;
    const bool wasOpen = View().IsMessageFormVisible();
    Unit& watched = power->Duration != u"即効" && use.target != nullptr ? *use.target : *use.user;
    const bool couldAct = watched.Action() > 0;
    Unit& affected = CarryOut(*power, *use.user, use.target, pilot);
    if ((affected.Action() > 0) != couldAct) View().RedrawScreen();
    if (!wasOpen) View().CloseMessageForm();
    return NextLine(line);
}

int ExecStopSummoning(CmdData& line) {
    const int count = line.ArgNum();
    if (count != 1 && count != 2) ThrowArgumentCount(CmdId::StopSummoning);
    if (Unit* unit = UnitOrSubject(line, count, 2)) unit->DismissServant();
    return NextLine(line);
}

constexpr Command kBattleCommands[] = {
    {CmdId::Attack, ExecAttack},
    {CmdId::MapAttack, ExecMapAttack},
    {CmdId::MapAbility, ExecMapAbility},
    {CmdId::UseAbility, ExecUseAbility},
    {CmdId::SpecialPower, ExecSpecialPower},
    {CmdId::StopSummoning, ExecStopSummoning},
};

}  // namespace

void RegisterBattleCommands() { RegisterCommands(kBattleCommands); }

}  // namespace qel::Commands
