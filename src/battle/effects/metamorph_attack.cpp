// A hit that lets the attacker take the shape of what it hit, for a while or for the stage.
#include <algorithm>
#include <cstdlib>

#include "base/numbers.h"
#include "battle/effects/effect_roll.h"
#include "battle/effects/hit_effects.h"
#include "data/vocabulary.h"
#include "shell/message_text.h"
#include "units/attribute_defences.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {
namespace {

/// A copy (写) keeps close to the attacker's own size: one class up or down at most.
bool IsCopyableSize(const Unit& attacker, const Unit& target) {
    const auto own = ParseSize(attacker.Size());
    if (!own) return true;
    const auto other = ParseSize(target.Size());
    return other && std::abs(static_cast<int>(*other) - static_cast<int>(*own)) <= 1;
}

bool MayTransform(Unit& attacker, int w, Unit& target) {
    if (attacker.IsFeatureAvailable(u"ノーマルモード") || SpecialEffectImmune(target, u"写")) return false;
    if (target.BossRank() >= 0 || &target == &attacker) return false;
    return !attacker.IsWeaponClassifiedAs(w, u"写") || IsCopyableSize(attacker, target);
}

/// What makes the new shape a borrowed one: how long it lasts, the way back, and the face and
/// lines of the one copied.
void MarkAsCopy(Unit& copy, int w, Unit& attacker, TextView oldForm, Unit& target) {
    const int turns = RoundToInt(std::max(attacker.WeaponLevel(w, u"写"), attacker.WeaponLevel(w, u"化")));
    if (turns > 0) copy.AddCondition(u"残り時間", turns);
    copy.AddCondition(u"ノーマルモード付加", UnitCondition::kPermanent, 1, Concat(oldForm, u" 手動解除可"));
    copy.AddCondition(u"能力コピー", UnitCondition::kPermanent);
    const Pilot* pilot = CommanderOf(target);
    copy.AddCondition(u"パイロット画像", UnitCondition::kPermanent, 0,
                      Concat(u"非表示 ", pilot ? pilot->Bitmap() : Text{}));
    copy.AddCondition(u"メッセージ", UnitCondition::kPermanent, 0,
                      Concat(u"非表示 ", pilot ? pilot->MessageType() : Text{}));
}

}  // namespace

bool CheckMetamorphAttack(Unit& attacker, int w, Unit& target, TextView defMode) {
    if (!MayTransform(attacker, w, target)) return false;
    if (!RollEffect(EffectRate(attacker, w, target, defMode))) return false;
    const Text targetName = target.Name();
    Unit* form = DefinedOtherForm(attacker, targetName);
    if (!form || !form->IsAbleToEnter(attacker.X, attacker.Y)) return false;

    const Text oldNickname = attacker.Nickname();
    const Text oldForm = attacker.Name();
    attacker.Transform(targetName);
    MarkAsCopy(attacker.CurrentForm(), w, attacker, oldForm, target);
    GUI::DisplaySysMessage(Concat(oldNickname, u"は", target.Nickname(), u"に変身した。"));
    return true;
}

}  // namespace qel
