// The working state of one attack, kept on the stack of Attack and handed from step to step.
// Attacks nest (reflections, counter-techniques, automatic counters and additional attacks strike
// from inside an attack), so nothing of it lives anywhere else.
#pragma once

#include <vector>

#include "base/text.h"
#include "data/vocabulary.h"

namespace qel {

class Unit;
struct WeaponData;

struct AttackState {
    // What the caller gave.
    /// The unit that attacks as it was called; an attack whose striker has left for another form
    /// during a pass strikes no more.
    Unit* striker = nullptr;
    /// The striker's form that acts now.
    Unit* attacker = nullptr;
    int w = 0;
    Text attackMode;
    /// The target's reaction; a guard turns it into "防御".
    Text defMode;
    bool isEvent = false;

    // Taken once at the start.
    const WeaponData* weaponData = nullptr;
    Text weaponName;
    Text weaponNickname;
    Unit* firstTarget = nullptr;
    /// The square that the first target stood on, where a guard takes its place.
    int targetX = 0;
    int targetY = 0;
    UnitArea targetArea;
    bool quiet = false;

    /// Whoever takes the hit now: the first target, a guard, or the form left after separation.
    Unit* target = nullptr;
    bool reattackPass = false;

    // Per pass.
    int hitRate = 0;
    int damage = 0;
    int hpBefore = 0;
    bool critical = false;
    /// Words of the special effects that took hold, each with a leading blank.
    Text effectList;
    /// Narration lines ending in ";", shown with the next narration.
    Text narration;
    std::vector<Unit*> partners;
    int hits = 1;
    int hitsLanded = 0;
    bool supportGuard = false;
    bool guardLineSpoken = false;
    bool shieldUsed = false;
    bool shieldMessageShown = false;
    bool barrierPierced = false;

    // Across passes.
    Unit* guard = nullptr;
    int guardHomeX = 0;
    int guardHomeY = 0;
    UnitArea guardHomeArea;
    bool reachedDefences = false;
    bool separation = false;

    bool CountsAsSupport() const;
    bool IsMapAttack() const { return attackMode == u"マップ攻撃"; }
    bool IsReflection() const { return attackMode == u"反射"; }
    /// What the defences receive as their quiet flag: quiet, or a guard spoke its cover line.
    bool QuietOrCovered() const { return quiet || guardLineSpoken; }
    /// The attacker's weapon, found again in its current form by its definition; 0 when gone.
    int CurrentWeapon();
    bool Has(TextView attribute);
};

/// How a pass of hit resolution ended.
enum class HitOutcome { Stopped, Damage };

// The steps, one file each.

/// A landed hit: guard, defences, effects; Damage when the damage is to be applied.
HitOutcome ResolveHit(AttackState& s);
/// The damage's application, the reactions and destruction.
void ApplyDamage(AttackState& s);
/// The re-attack test at the end of a pass: true when a second pass is granted.
bool GrantsReattack(AttackState& s);
/// The closing steps, once per attack.
void CloseAttack(AttackState& s);
/// The critical multiplier of a critical hit.
int CriticalDamage(AttackState& s, int damage);
/// The opening sentence and hit-rate line; the reaction sentence of the pass.
void ShowOpeningNarration(AttackState& s);
Text ReactionSentence(AttackState& s);
/// The unit's main pilot's nickname, empty for a unit with nobody aboard.
Text PilotNickname(Unit& unit);
/// Writes the guard into the selection record of the side that is defending.
void RecordGuard(AttackState& s);

}  // namespace qel
