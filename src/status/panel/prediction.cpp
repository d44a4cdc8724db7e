// While the player chooses the target of an attack, the unit pointed at shows what the attack
// would do and how it would answer: its counter with the same figures, or its defence.
#include <algorithm>

#include "rules/critical.h"
#include "rules/damage.h"
#include "rules/defence_choice.h"
#include "rules/hit_probability.h"
#include "rules/support_attack.h"
#include "rules/weapon_choice.h"
#include "script/expression.h"
#include "status/panel/status_context.h"
#include "support/game_state.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::Status {
namespace {

// Decides whether a forecast applies. The attacker and the weapon number are checked here, so
// DrawPrediction can use both without testing them again. A unit on another side is also accepted
// if it has one of the listed conditions.
bool IsPredicted(const Unit& target, Unit* attacker, int weapon) {
    const Text& state = Commands::CommandState;
    const Text& command = Commands::SelectedCommand;
    if (state != u"ターゲット選択" && state != u"移動後ターゲット選択") return false;
    if (command != u"攻撃" && command != u"マップ攻撃") return false;
    if (attacker == nullptr || weapon < 1 || weapon > attacker->CountWeapon()) return false;
    if (Qel::Phase == u"プロローグ" || Qel::Phase == u"エピローグ") return false;
    const Side side = target.Party();
    return side == Side::Enemy || side == Side::Neutral ||
           target.HasAnyCondition({u"暴走", u"魅了", u"憑依", u"混乱", u"睡眠"});
}

void WriteDamage(UnitStatusContext& status, int damage, const Unit& victim, bool dataUnknown) {
    StatusWriter& lines = status.unitLines;
    lines.StartLine();
    lines.Write(u"ダメージ ", status.colours.label);
    // Damage equal to the remaining HP already counts as fatal. When the victim's data is unknown
    // the colour stays normal, since it would otherwise give away how much HP is left.
    const bool fatal = damage >= victim.HP() && !dataUnknown;
    lines.Write(ToText(damage), fatal ? kFatalColour : status.colours.value);
    lines.EndLine();
}

void WriteHitRate(UnitStatusContext& status, int hit, int critical) {
    StatusWriter& lines = status.unitLines;
    lines.StartLine();
    lines.Write(u"命中率   ", status.colours.label);
    // A rate of 135 is printed as 100; the critical rate is printed as given.
    lines.Write(Concat(ToText(std::min(hit, 100)), u"％（", ToText(critical), u"％）"), status.colours.value);
    lines.EndLine();
}

}  // namespace

// Works out the target's reaction before any figures, because defending changes the damage,
// evading changes the hit rate, and the critical rate takes the reaction as an argument.
void DrawPrediction(UnitStatusContext& status) {
    Unit& target = status.unit;
    Unit* attacker = Commands::SelectedUnit;
    const int w = Commands::SelectedWeapon;
    if (!IsPredicted(target, attacker, w)) return;
    StatusWriter& lines = status.unitLines;
    const Palette& colours = status.colours;

    lines.EndLine();
    lines.StartLine();
    lines.Write(u"攻撃     ", colours.label);
    lines.Write(attacker->WeaponNickname(w), colours.value);
    if (Commands::UseSupportAttack && !attacker->IsWeaponClassifiedAs(w, u"合") &&
        !attacker->IsWeaponClassifiedAs(w, u"Ｍ") && LookForSupportAttack(*attacker, &target) != nullptr) {
        lines.Write(u" [援]", colours.value);
    }
    lines.EndLine();

    int counter = 0;
    if (target.MaxAction() > 0 && !attacker->IsWeaponClassifiedAs(w, u"Ｍ") &&
        !attacker->IsWeaponClassifiedAs(w, u"間")) {
        // A result below 1 means no counter weapon. The counter also stays 0 if the target has no
        // actions or the attack belongs to one of the two classes tested above.
        counter = std::max(0, COM::SelectWeapon(target, *attacker, u"反撃").weapon);
    }
    const Text defence{COM::SelectDefense(*attacker, w, target, counter)};
    // A chosen defence replaces the counter, so only one of the two is shown.
    if (!defence.empty()) counter = 0;

    const bool hideDamage = Expression::IsOptionDefined(u"予測ダメージ非表示");
    const bool hideHit = Expression::IsOptionDefined(u"予測命中率非表示");
    if (!hideDamage) {
        int damage = Damage(*attacker, w, target, true, false);
        // Halved before WriteDamage, so the fatal colour is judged on the reduced amount: 2500
        // becomes 1250.
        if (defence == u"防御") damage /= 2;
        WriteDamage(status, damage, target, target.IsConditionSatisfied(u"データ不明"));
    }
    if (!hideHit) {
        int hit = HitProbability(*attacker, w, target, true);
        // Halved before WriteHitRate applies its cap, so 150 becomes 75 and not 50.
        if (defence == u"回避") hit /= 2;
        WriteHitRate(status, hit, CriticalProbability(*attacker, w, target, defence));
    }
    const bool guarded = LookForSupportGuard(target, *attacker, w) != nullptr;
    lines.StartLine();
    if (counter < 1) {
        // With neither a counter nor a defence, the line says that the target cannot answer.
        lines.Write(defence.empty() ? Text{u"反撃不能"} : defence, colours.label);
        if (guarded) lines.Write(u" [援]", colours.label);
        lines.EndLine();
        return;
    }
    lines.Write(u"反撃     ", colours.label);
    lines.Write(target.WeaponNickname(counter), colours.value);
    if (guarded) lines.Write(u" [援]", colours.value);
    lines.EndLine();
    // The roles are swapped here: the target strikes and the attacker is the victim. No defence is
    // assumed for the attacker, so nothing is halved and the critical rate below gets an empty
    // reaction.
    if (!hideDamage) WriteDamage(status, Damage(target, counter, *attacker, true, false), *attacker, false);
    if (!hideHit) {
        WriteHitRate(status, HitProbability(target, counter, *attacker, true),
                     CriticalProbability(target, counter, *attacker, {}));
    }
}

}  // namespace qel::Status
