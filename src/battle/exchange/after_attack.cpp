// What follows the last hit or miss of a pass: the re-attack, the additional attack, the guard's
// way home, morale and expiries, and the costs and side effects of the weapon.
#include "base/dice.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "battle/effects/hit_effects.h"
#include "battle/exchange/attack_state.h"
#include "battle/exchange/guard_record.h"
#include "battle_fx/system_messages.h"
#include "battle_fx/unit_animations.h"
#include "data/item_data.h"
#include "data/weapon_data.h"
#include "map/map_grid.h"
#include "rules/form_fit.h"
#include "rules/shot.h"
#include "rules/weapon_availability.h"
#include "script/expression.h"
#include "shell/main_window.h"
#include "shell/message_text.h"
#include "shell/message_window.h"
#include "shell/unit_images.h"
#include "shell/view_pictures.h"
#include "support/settings.h"
#include "units/item.h"
#include "units/pilot.h"
#include "units/unit.h"
#include "units/unit_items.h"

namespace qel {
namespace {

// Besides answering, this moves s.target on to its current form, which RollsReattack and the
// additional attack then use. The early returns above that step leave s.target as it was.
bool MayStrikeAgain(AttackState& s) {
    if (s.IsReflection() || s.IsMapAttack() || s.CountsAsSupport()) return false;
    if (s.striker->Status != UnitStatus::Deployed) return false;
    Unit& attacker = s.attacker->CurrentForm();
    s.target = &s.target->CurrentForm();
    const Unit& target = *s.target;
    if (attacker.Status != UnitStatus::Deployed || target.Status != UnitStatus::Deployed) return false;
    if (attacker.HP() < 1 || target.HP() < 1) return false;
    return s.CurrentWeapon() > 0 && !s.attacker->IsWeaponClassifiedAs(s.w, u"合");
}

// Tries the special power, then the pilot's skill, then the weapon's attribute, and stops at the
// first success. The order also decides how many dice are drawn: none for the special power, up to
// two otherwise.
bool RollsReattack(AttackState& s) {
    Unit& attacker = *s.attacker;
    Unit& target = *s.target;
    if (!IsWeaponAvailable(attacker, s.w, u"ステータス") || !IsTargetWithinRange(attacker, s.w, target)) return false;
    if (attacker.IsUnderSpecialPowerEffect(u"再攻撃")) return true;
    if (Pilot* pilot = CommanderOf(attacker); pilot && pilot->IsSkillAvailable(u"再攻撃")) {
        const double level = pilot->SkillLevel(u"再攻撃");
        const Pilot* other = CommanderOf(target);
        // The chance is out of 32. At level 4 it is 8 in 32, or 4 in 32 when the opposing pilot
        // has the higher intuition; a target with nobody aboard counts as 0.
        const int chance =
            pilot->Intuition < (other ? other->Intuition : 0) ? RoundToInt(level) : RoundToInt(2 * level);
        if (chance >= Dice(32)) return true;
    }
    // Drawn whenever this point is reached, for weapons without the attribute too.
    return attacker.WeaponLevel(s.w, u"再") >= Dice(16);
}

// Forms a unit changes into after its own weapon: "a form that is not defined cannot stand there".

bool CanEnterAsForm(Unit& unit, TextView form) { return CanFormStandHere(unit, form); }

bool CanSeparate(Unit& unit) {
    return unit.IsFeatureAvailable(u"パーツ分離") && CanEnterAsForm(unit, LIndex(unit.FeatureData(u"パーツ分離"), 2));
}

void SeparateSelf(Unit& unit) {
    unit.Transform(LIndex(unit.FeatureData(u"パーツ分離"), 2));
    // Transform may leave another unit object as the current form, so HP and actions are set on
    // that one. It starts with full HP and no action left.
    Unit& now = unit.CurrentForm();
    now.SetHP(now.MaxHP());
    now.UsedAction = now.MaxAction();
}

void BackToNormalMode(Unit& unit) {
    if (!unit.IsFeatureAvailable(u"ノーマルモード")) return;
    const Text form{LIndex(unit.FeatureData(u"ノーマルモード"), 1)};
    if (CanEnterAsForm(unit, form)) unit.Transform(form);
}

// The first 変形技 entry for this weapon decides, even if its form cannot stand here. Without a
// matching entry, or when the change did not happen, the unit falls back to its normal mode.
void TransformByWeapon(Unit& unit, TextView weaponName) {
    Text form;
    for (int i = 1; i <= unit.CountFeature(); ++i) {
        if (unit.Feature(i) != u"変形技" || LIndex(unit.FeatureData(i), 1) != weaponName) continue;
        form = Text{LIndex(unit.FeatureData(i), 2)};
        if (CanEnterAsForm(unit, form)) unit.Transform(form);
        break;
    }
    Unit& now = unit.CurrentForm();
    if (!form.empty() && now.Name() == form) return;
    BackToNormalMode(now);
}

// Puts the guard back on its home square and the first target back on the attacked one. The map
// grid is settled before the animation setting is looked at, so switching animation off skips the
// drawing alone.
void ReturnGuard(AttackState& s) {
    if (!s.guard) return;
    Unit& guard = s.guard->CurrentForm();
    // This has to run before X and Y are overwritten, since they tell which square to clear.
    // Comparing the pointer spares a square that another unit holds.
    if (Map::IsInside(guard.X, guard.Y) && Map::UnitGrid(guard.X, guard.Y) == &guard) {
        Map::UnitGrid(guard.X, guard.Y) = nullptr;
    }
    guard.X = s.guardHomeX;
    guard.Y = s.guardHomeY;
    guard.Area = s.guardHomeArea;
    Unit& first = s.firstTarget->CurrentForm();
    const bool home = Map::IsInside(s.guardHomeX, s.guardHomeY);
    const bool square = Map::IsInside(s.targetX, s.targetY);
    if (guard.Status != UnitStatus::Deployed) {
        if (home) Map::UnitGrid(s.guardHomeX, s.guardHomeY) = nullptr;
        // A target that guarded itself and fell is not put back: the map would hold a destroyed unit.
        if (&first == &guard) return;
        if (square) Map::UnitGrid(s.targetX, s.targetY) = &first;
        GUI::PaintUnitBitmap(first, u"リフレッシュ無し");
        return;
    }
    if (home) Map::UnitGrid(s.guardHomeX, s.guardHomeY) = &guard;
    if (square) Map::UnitGrid(s.targetX, s.targetY) = &first;
    if (!Qel::BattleAnimation) return;
    if (IsAnimationDefined(guard, u"サポートガード終了")) {
        // Holding the right button skips the show; without a defined animation both units are then
        // painted in place instead of the guard sliding home.
        if (!GUI::IsRButtonPressed(false)) PlayAnimation(guard, u"サポートガード終了");
    } else if (GUI::IsRButtonPressed(false)) {
        GUI::PaintUnitBitmap(guard, u"リフレッシュ無し");
        GUI::PaintUnitBitmap(first, u"リフレッシュ無し");
    } else {
        GUI::PaintUnitBitmap(first, u"リフレッシュ無し");
        const int steps = s.supportGuard ? 4 : 2;
        const int time = s.supportGuard ? 80 : 50;
        GUI::MoveUnitBitmap2(guard, s.targetX, s.targetY, s.guardHomeX, s.guardHomeY, time, steps);
    }
}

void RaiseBySkill(Unit& unit, Symbol skill) {
    Pilot* pilot = CommanderOf(unit);
    // The skill is read from the commander but the morale goes to the first pilot, so both must
    // exist. Morale 100 with a level of 3 becomes 103.
    if (!pilot || !pilot->IsSkillAvailable(skill) || unit.CountPilot() == 0) return;
    Pilot& first = unit.Pilot(1);
    first.SetMorale(RoundToInt(first.Morale() + pilot->SkillLevel(skill)));
}

// Relies on CloseAttack having set s.target to the current form. A map attack or a reflection
// gives the attacker nothing, while the target still gains; on a hit it gets 1 point even without
// the skill.
void ApplyMoraleSkills(AttackState& s) {
    Unit& attacker = s.attacker->CurrentForm();
    Unit& target = *s.target;
    const bool own = !s.IsMapAttack() && !s.IsReflection();
    if (s.reachedDefences) {
        if (own) RaiseBySkill(attacker, u"命中時気力増加");
        target.IncreaseMorale(1, false);
        RaiseBySkill(target, u"損傷時気力増加");
    } else {
        if (own) RaiseBySkill(attacker, u"失敗時気力増加");
        RaiseBySkill(target, u"回避時気力増加");
    }
}

/// The conditions that change a unit's picture for one attack only.
void DropPictureConditions(Unit& unit, bool onlyOnMap, TextView paintOption) {
    for (const Symbol condition : {Symbol{u"ユニット画像"}, Symbol{u"非表示付加"}}) {
        if (!unit.IsConditionSatisfied(condition)) continue;
        unit.DeleteCondition(condition);
        // The bitmap is made after the condition is deleted, so that it shows the unit without it.
        // onlyOnMap holds back the painting, not the new bitmap.
        unit.BitmapID = GUI::MakeUnitBitmap(unit);
        if (!onlyOnMap || unit.Status == UnitStatus::Deployed) GUI::PaintUnitBitmap(unit, paintOption);
    }
}

void UpdateIdentification(Unit& attacker, Unit& target) {
    for (Unit* unit : {&attacker, &target}) {
        // With the option on, enemy and neutral units that took part are marked as identified for
        // good. With it off, hiding is a condition of the single unit, and the fight removes it.
        if (Expression::IsOptionDefined(u"ユニット情報隠蔽")) {
            const Side side = unit->Party0();
            if (side == Side::Enemy || side == Side::Neutral) {
                unit->AddCondition(u"識別済み", UnitCondition::kPermanent, 0, u"非表示");
            }
        } else if (unit->IsConditionSatisfied(u"ユニット情報隠蔽")) {
            unit->DeleteCondition(u"ユニット情報隠蔽");
        }
    }
}

void EndStealth(AttackState& s, int w) {
    Unit& attacker = *s.attacker;
    if (!attacker.IsFeatureAvailable(u"ステルス")) return;
    // A 忍 weapon keeps the stealth if the target is no longer deployed or has no actions. With w
    // at 0 this test is skipped and the stealth ends.
    if (w > 0 && attacker.IsWeaponClassifiedAs(w, u"忍")) {
        Unit& target = s.target->CurrentForm();
        if (target.Status != UnitStatus::Deployed || target.MaxAction() <= 0) return;
    }
    attacker.AddCondition(u"ステルス無効", 1);
}

/// After a partner's own weapon or its share of the attacker's: 自, 失 or 変 by `has`.
template <class Has>
void PartnerAftermath(Unit& partner, Has has, bool transformWithWeapon, TextView weaponName) {
    // The attributes are tried in this order and the first one found settles it: a weapon with
    // both 自 and 失 separates or destroys the partner and never gets to the HP test.
    if (has(u"自")) {
        if (CanSeparate(partner)) {
            SeparateSelf(partner);
        } else {
            partner.Die(false);
        }
    } else if (has(u"失")) {
        if (partner.HP() == 0) partner.Die(false);
    } else if (has(u"変")) {
        if (transformWithWeapon) {
            TransformByWeapon(partner, weaponName);
        } else {
            BackToNormalMode(partner);
        }
    }
}

// Charges the partner for the attacker's weapon: costs and levels are read from the attacker, and
// the losses fall on p. ChargePartners uses it for partners without a weapon of the same name.
void PayShare(AttackState& s, Unit& p, int w) {
    Unit& attacker = *s.attacker;
    const auto has = [&](TextView attribute) { return attacker.IsWeaponClassifiedAs(w, attribute); };
    if (s.weaponData->ENConsumption > 0) p.SetEN(p.EN() - attacker.WeaponENConsumption(w));
    if (has(u"消")) p.AddCondition(u"消耗", 1);
    if (has(u"Ｃ") && p.IsConditionSatisfied(u"チャージ完了")) p.DeleteCondition(u"チャージ完了");
    if (has(u"気")) p.IncreaseMorale(-RoundToInt(5 * attacker.WeaponLevel(w, u"気")));
    const TextView spirit = has(u"霊") ? u"霊" : has(u"プ") ? u"プ" : u"";
    if (!spirit.empty() && p.CountPilot() > 0) {
        // The shares of HP and EN are taken before plana drops and restored after it, in case the
        // maxima move with plana. At 50 of 100 HP, a new maximum of 80 leaves 40.
        const double hpRatio = static_cast<double>(p.HP()) / p.MaxHP();
        const double enRatio = static_cast<double>(p.EN()) / p.MaxEN();
        Pilot& main = *p.MainPilot();
        main.SetPlana(main.Plana() - RoundToInt(5 * attacker.WeaponLevel(w, spirit)));
        p.SetHP(RoundToInt(p.MaxHP() * hpRatio));
        p.SetEN(RoundToInt(p.MaxEN() * enRatio));
    }
    if (has(u"失")) {
        // Each level costs a tenth of the maximum HP, the remainder dropped: 3055 HP at level 1
        // loses 305. HP stops at 0, and PartnerAftermath then lets the partner die.
        const int loss = RoundToInt(p.MaxHP() * attacker.WeaponLevel(w, u"失")) / 10;
        p.SetHP(std::max(0, p.HP() - loss));
    }
    PartnerAftermath(p, has, false, s.weaponName);
}

void ChargePartners(AttackState& s, int w) {
    for (Unit* partner : s.partners) {
        Unit& p = partner->CurrentForm();
        // Weapons count from 1, so 0 means that the partner has none of this name. It then pays a
        // share of the attacker's weapon, or nothing when w is 0 as well.
        int own = 0;
        for (int j = 1; j <= p.CountWeapon(); ++j) {
            if (p.Weapon(j).Name == s.weaponName) {
                own = j;
                break;
            }
        }
        if (own > 0) {
            UseWeapon(p, own);
            const auto has = [&](TextView attribute) { return p.IsWeaponClassifiedAs(own, attribute); };
            PartnerAftermath(p, has, true, s.weaponName);
        } else if (w > 0) {
            PayShare(s, p, w);
        }
    }
}

void ShowSelfSeparation(Unit& old) {
    const Text part = old.FeatureName(u"パーツ分離");
    // The narrations run from the most specific to the plainest, with all 破壊時分離 ones ahead of the
    // 分離 ones. The first one defined is shown, and the built-in sentence appears if none is.
    for (const Text& situation :
         {Concat(u"破壊時分離(", old.Name(), u")"), Concat(u"破壊時分離(", part, u")"), Text{u"破壊時分離"},
          Concat(u"分離(", old.Name(), u")"), Concat(u"分離(", part, u")"), Text{u"分離"}}) {
        if (IsSysMessageDefined(old, situation)) {
            SysMessage(old, situation);
            return;
        }
    }
    GUI::DisplaySysMessage(Concat(old.Nickname(), u"は破壊されたパーツを分離させた。"));
}

// At most one side effect applies, in the order of the branches. A weapon with both 自 and 変, for
// example, separates or destroys the attacker and does not transform it.
void ApplyWeaponSideEffects(AttackState& s, int w) {
    Unit& attacker = *s.attacker;
    if (attacker.Status == UnitStatus::Destroyed || w == 0) return;
    if (attacker.IsWeaponClassifiedAs(w, u"自")) {
        if (CanSeparate(attacker)) {
            SeparateSelf(attacker);
            ShowSelfSeparation(attacker);
        } else {
            attacker.Die(false);
        }
    } else if (attacker.IsWeaponClassifiedAs(w, u"失")) {
        if (attacker.HP() == 0) attacker.Die(false);
    } else if (attacker.IsWeaponClassifiedAs(w, u"変")) {
        // An item weapon that has fired its last bullet uses up the item. The test on MaxBullet
        // leaves out weapons with a maximum of 0, whose count could otherwise pass for spent.
        TransformByWeapon(attacker, s.weaponName);
    } else if (s.weaponData->IsItem() && attacker.MaxBullet(w) >= 1 && attacker.Bullet(w) == 0) {
        if (Item* item = ItemOfWeapon(attacker, w)) {
            item->Exist = false;
            attacker.DeleteItem(item->ID, false);
        }
    } else if (s.reachedDefences &&
               (attacker.IsWeaponClassifiedAs(w, u"写") || attacker.IsWeaponClassifiedAs(w, u"化")) &&
               (s.damage >= 1 || !attacker.IsWeaponClassifiedAs(w, u"殺"))) {
        // Copying the target takes a hit, and for a 殺 weapon also at least 1 point of damage.
        CheckMetamorphAttack(attacker, w, s.target->CurrentForm(), s.defMode);
    }
}

void Finish(AttackState& s) {
    Unit& u = s.attacker->CurrentForm();
    // A support attack leaves the unit's attack and hit powers in effect. Otherwise the attack
    // powers end with a miss too, the hit powers only after a hit.
    if (!s.CountsAsSupport()) {
        if (u.IsUnderSpecialPowerEffect(u"攻撃後消耗")) u.AddCondition(u"消耗", 1);
        u.RemoveSpecialPowerInEffect(u"攻撃");
        if (s.reachedDefences) u.RemoveSpecialPowerInEffect(u"命中");
    }
    DropPictureConditions(u, false, {});
    for (Unit* partner : s.partners) DropPictureConditions(partner->CurrentForm(), false, {});
    if (GUI::IsPictureDrawn && !Expression::IsOptionDefined(u"戦闘中画面初期化無効")) {
        GUI::ClearPicture();
        GUI::RefreshView();
    }
    const Text closing = Concat(s.weaponName, u"(終了)");
    if (IsAnimationDefined(u, closing)) {
        PlayAnimation(u, closing);
    } else if (IsAnimationDefined(u, u"終了")) {
        PlayAnimation(u, u"終了");
    }
}

}  // namespace

// True asks for another pass with the same weapon, and the additional attack is not checked in
// this one. A pass that is itself a re-attack rolls no dice for another and goes straight on to
// that check.
bool GrantsReattack(AttackState& s) {
    if (!MayStrikeAgain(s)) return false;
    if (!s.reattackPass && RollsReattack(s)) {
        s.attacker->RemoveSpecialPowerInEffect(u"攻撃");
        return true;
    }
    {
        const KeepGuardRecord keep{s};
        CheckAdditionalAttack(*s.attacker, s.w, s.target, s.quiet, s.attackMode, s.guard ? u"援護防御" : u"", s.damage);
    }
    // The additional attack may have left the attacker in another form, so the pointer is renewed
    // for CloseAttack.
    s.attacker = &s.attacker->CurrentForm();
    return false;
}

// The guard goes home first, then the target is brought to its current form for the steps that
// read it. Costs and side effects of the weapon come last, as they may destroy or transform the
// attacker.
void CloseAttack(AttackState& s) {
    ReturnGuard(s);
    s.target = &s.target->CurrentForm();
    ApplyMoraleSkills(s);
    Unit& target = *s.target;
    // A unit that stepped in to cover was not on guard itself, but it was still hit.
    if (!Contains(s.narration, u"かばった")) target.RemoveSpecialPowerInEffect(u"防御");
    if (s.reachedDefences) target.RemoveSpecialPowerInEffect(u"被弾");
    DropPictureConditions(target, true, u"リフレッシュ無し");
    s.attacker = &s.attacker->CurrentForm();
    UpdateIdentification(*s.attacker, target);
    s.attacker->Update(false);
    target.Update(false);
    // Map attacks and reflections end here: no stealth is lost, no partner pays, and neither the
    // weapon's side effects nor the closing animation follow.
    if (s.IsMapAttack() || s.IsReflection()) return;
    const int w = s.CurrentWeapon();
    EndStealth(s, w);
    ChargePartners(s, w);
    s.attacker = &s.attacker->CurrentForm();
    // The weapon number is asked for again because the attacker pointer was just renewed, and w
    // may not fit the form it now has.
    ApplyWeaponSideEffects(s, s.CurrentWeapon());
    Finish(s);
}

}  // namespace qel
