// What follows a use of an ability, whether or not it took hold: the partners pay, the crew
// learns, the user may break apart, fall or change form, a spent item goes, and the pictures that
// lasted for the use are put back.
#include <algorithm>

#include "base/lists.h"
#include "base/numbers.h"
#include "battle/abilities/ability.h"
#include "battle/abilities/ability_use.h"
#include "battle/forms_after_use.h"
#include "battle_fx/system_messages.h"
#include "battle_fx/unit_animations.h"
#include "data/item_data.h"
#include "data/pilot_data.h"
#include "data/unit_data.h"
#include "data/weapon_data.h"
#include "rules/availability.h"
#include "rules/form_fit.h"
#include "rules/plana_spending.h"
#include "script/expression.h"
#include "shell/main_window.h"
#include "shell/message_text.h"
#include "shell/unit_images.h"
#include "units/item.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {
namespace {

bool Carries(const Unit& unit, int a, TextView attribute) { return unit.IsAbilityClassifiedAs(a, attribute); }

int FindAbility(const Unit& unit, TextView name) {
    // A summoning empties the name of the use. No ability is then looked up, and every partner is
    // charged by the user's costs.
    if (name.empty()) return 0;
    for (int j = 1; j <= unit.CountAbility(); ++j) {
        if (unit.Ability(j).Name == name) return j;
    }
    return 0;
}

/// Self-destruction, a fatal loss of HP or a change of form, by the attributes of `source`'s
/// ability `a`; false when none of them applies.
bool PartnerAfterEffects(Unit& partner, const Unit& source, int a, TextView name, bool byTechnique) {
    // The first attribute that applies decides: "自" hides the other two, while "失" with HP left
    // still lets "変" act. `source` is the partner itself when it has the ability, otherwise the
    // user.
    if (Carries(source, a, u"自")) {
        // The partner is destroyed only when it has no parts to separate.
        if (!SeparateBrokenParts(partner)) partner.Die();
    } else if (Carries(source, a, u"失") && partner.HP() == 0) {
        partner.Die();
    } else if (Carries(source, a, u"変")) {
        ChangeFormAfterUse(partner, name, byTechnique);
    }
    return true;
}

/// A partner without the ability pays what the user's costs would be: no uses, no money, no charge.
void PayUsersCosts(Unit& partner, Unit& user, int a) {
    // The definition's cost decides whether EN is paid at all; the amount is the user's adjusted
    // consumption, not one worked out for the partner.
    if (user.Ability(a).ENConsumption > 0) partner.SetEN(partner.EN() - user.AbilityENConsumption(a));
    if (Carries(user, a, u"消")) partner.AddCondition(u"消耗", 1);
    if (Carries(user, a, u"Ｃ") && partner.IsConditionSatisfied(u"チャージ完了"))
        partner.DeleteCondition(u"チャージ完了");
    // Five points of morale go per level, so level 2 lowers it by 10.
    if (Carries(user, a, u"気")) partner.IncreaseMorale(RoundToInt(-5 * user.AbilityLevel(a, u"気")));
    // "霊" and "プ" draw on the same plana; with both present only "霊" is charged.
    if (Carries(user, a, u"霊")) {
        SpendPlana(partner, RoundToInt(5 * user.AbilityLevel(a, u"霊")));
    } else if (Carries(user, a, u"プ")) {
        SpendPlana(partner, RoundToInt(5 * user.AbilityLevel(a, u"プ")));
    }
    if (Carries(user, a, u"失")) {
        // The level stands for tenths of the partner's maximum HP. The product is rounded first
        // and the integer division drops the rest: 5005 HP at level 1 lose 500. HP stop at 0,
        // which PartnerAfterEffects then treats as fatal.
        const int loss = RoundToInt(partner.MaxHP() * user.AbilityLevel(a, u"失")) / 10;
        partner.SetHP(std::max(partner.HP() - loss, 0));
    }
}

/// The activated item whose abilities cover position `a` of the unit's list.
Item* ItemSupplying(Unit& unit, int a) {
    // Counts through the abilities in the order unit, pilots, supports, items, which has to match
    // the order of the unit's own ability list. With 2 from the unit, 1 from the pilot and 2 from
    // the first item, positions 4 and 5 belong to that item. `a` must be an item's ability, since
    // a smaller position would also yield the first active item.
    int covered = unit.Data ? unit.Data->CountAbility() : 0;
    if (unit.CountPilot() > 0) {
        const auto add = [&covered](const Pilot& pilot) { covered += pilot.Data ? pilot.Data->CountAbility() : 0; };
        add(*unit.MainPilot());
        // Starts at 2 because the main pilot was added just above.
        for (int i = 2; i <= unit.CountPilot(); ++i) add(unit.Pilot(i));
        for (int i = 1; i <= unit.CountSupport(); ++i) add(unit.Support(i));
        if (unit.IsFeatureAvailable(u"追加サポート")) {
            if (Pilot* extra = unit.AdditionalSupport()) add(*extra);
        }
    }
    for (Item* item : unit.Items()) {
        // An item that is not activated adds nothing to the count, so it must not shift the
        // positions of the items after it.
        if (!item->Activated || !item->Data) continue;
        covered += item->CountAbility();
        if (covered >= a) return item;
    }
    return nullptr;
}

int FindAbilityInItem(const Item& item, TextView name) {
    for (int k = 1; k <= item.CountAbility(); ++k) {
        if (item.Ability(k).Name == name) return k;
    }
    return 0;
}

bool IsSpentItemAbility(const Unit& unit, int a) {
    // The maximum is tested as well, because an ability with a maximum of 0 also shows a stock of
    // 0 without having been spent.
    return unit.Stock(a) == 0 && unit.MaxStock(a) >= 1 && unit.Ability(a).IsItem();
}

void UseUpItem(Unit& unit, int a) {
    if (!IsSpentItemAbility(unit, a)) return;
    Item* item = ItemSupplying(unit, a);
    if (!item) return;
    item->Exist = false;
    unit.DeleteItem(item->ID);
}

void TellOfSeparation(Unit& user, TextView definitionName, TextView featureName) {
    // From the most specific key to the most general; the first one defined is shown and ends the
    // search. The stock sentence appears only when none of the six exists.
    const Text keys[] = {
        Concat(u"破壊時分離(", definitionName, u")"), Concat(u"破壊時分離(", featureName, u")"), Text{u"破壊時分離"},
        Concat(u"分離(", definitionName, u")"),       Concat(u"分離(", featureName, u")"),       Text{u"分離"},
    };
    for (const Text& key : keys) {
        if (!IsSysMessageDefined(user, key)) continue;
        SysMessage(user, key);
        return;
    }
    GUI::DisplaySysMessage(Concat(user.Nickname(), u"は破壊されたパーツを分離させた。"));
}

void GiveExperience(AbilityUse& use) {
    // A use without effect or one made by a script teaches nobody. The second option below
    // withholds experience from the partners alone.
    if (!use.result || use.isEvent || Expression::IsOptionDefined(u"アビリティ経験値無効")) return;
    use.User().GetExp(use.target, u"アビリティ");
    if (Expression::IsOptionDefined(u"合体技パートナー経験値無効")) return;
    for (Unit* partner : use.partners) partner->CurrentForm().GetExp(use.target, u"アビリティ", u"パートナー");
}

void PlayClosingAnimation(AbilityUse& use) {
    // The after-effects may have changed the form just before, so the animation is looked up for
    // the form now on the map.
    Unit& user = use.User().CurrentForm();
    const Text closing = Concat(use.name, u"(終了)");
    if (IsAnimationDefined(user, closing)) {
        PlayAnimation(user, closing);
    } else if (IsAnimationDefined(user, u"終了")) {
        PlayAnimation(user, u"終了");
    }
}

/// The user changed form during the use: a spent item ability of the new form goes, and a form
/// left without HP falls.
void SettleChangedUser(AbilityUse& use) {
    Unit& now = use.User().CurrentForm();
    for (int j = 1; j <= now.CountAbility(); ++j) {
        // Searched by name, because `use.a` is a position in the form that made the use and may
        // mean another ability here.
        if (now.Ability(j).Name != use.name || !IsSpentItemAbility(now, j)) continue;
        for (int i = 1; i <= now.CountItem(); ++i) {
            Item* item = now.Item(i);
            // The first item that has an ability of this name is taken, whether or not it is
            // activated.
            if (!item->Data || FindAbilityInItem(*item, use.name) == 0) continue;
            item->Exist = false;
            now.DeleteItem(i);
            now.Update();
            // Leaves the loop at once, since the deletion changes the list that `i` runs over.
            break;
        }
        break;
    }
    // This path skips ApplyAbilityAfterEffects, so a form without HP has to be brought down here.
    if (now.HP() == 0) now.Die();
    GUI::RedrawScreen();
}

}  // namespace

void ChargeAbilityPartners(Unit& user, int a, TextView name, const std::vector<Unit*>& partners) {
    for (Unit* each : partners) {
        if (!each) continue;
        // An earlier partner's payment or the use itself may have left the pointer on an old form,
        // so the current one is charged.
        Unit& partner = each->CurrentForm();
        if (const int j = FindAbility(partner, name)) {
            // Paying comes before the after-effects, which look at the HP that are left.
            UseAbility(partner, j);
            PartnerAfterEffects(partner, partner, j, name, true);
        } else {
            PayUsersCosts(partner, user, a);
            PartnerAfterEffects(partner, user, a, name, false);
        }
    }
}

bool ApplyAbilityAfterEffects(Unit& user, int a, TextView name) {
    if (Carries(user, a, u"自")) {
        // Both names are copied before the separation, which may change the unit they are read
        // from; the messages are looked up by the old ones.
        const Text definitionName = user.Name();
        const Text featureName = user.FeatureName(u"パーツ分離");
        if (SeparateBrokenParts(user)) {
            TellOfSeparation(user, definitionName, featureName);
            // The unit lives on without its parts, so the answer is false although "自" took
            // effect.
            return false;
        }
        user.Die();
        return true;
    }
    if (Carries(user, a, u"失") && user.HP() == 0) {
        user.Die();
        return true;
    }
    if (Carries(user, a, u"変")) {
        ChangeFormAfterUse(user, name, true);
        return false;
    }
    // Reached only when none of the returns above was taken, so an ability that changes the form
    // does not use up its item here.
    UseUpItem(user, a);
    return false;
}

void ClearAbilityPictureConditions(Unit& unit) {
    for (const TextView condition : {TextView{u"ユニット画像"}, TextView{u"非表示付加"}}) {
        if (!unit.IsConditionSatisfied(condition)) continue;
        unit.DeleteCondition(condition);
        // The picture is made after the condition is gone, otherwise it would still show it.
        unit.BitmapID = GUI::MakeUnitBitmap(unit);
        GUI::PaintUnitBitmap(unit);
    }
}

void SettleAftermath(AbilityUse& use) {
    // Partners pay in every case, even when the ability failed or the user has changed form.
    ChargeAbilityPartners(use.User(), use.a, use.name, use.partners);
    // The use left its user in another form, so `use.a` no longer fits the current one.
    // Experience, the attributes' after-effects and the closing animation are all passed over.
    if (use.User().Status == UnitStatus::OtherForm) {
        SettleChangedUser(use);
        return;
    }
    // Comes before the after-effects, which may destroy the user or change its form.
    GiveExperience(use);
    ApplyAbilityAfterEffects(use.User(), use.a, use.name);
    PlayClosingAnimation(use);
    ClearAbilityPictureConditions(use.User().CurrentForm());
    // The partners hold no null entries, since FindPartners removed them.
    for (Unit* partner : use.partners) ClearAbilityPictureConditions(partner->CurrentForm());
}

}  // namespace qel
