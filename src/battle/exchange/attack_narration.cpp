// The narration that opens an attack (who attacks whom, with what, at which rates) and the
// sentence about the target's reaction that starts the narration of a pass.
#include <algorithm>

#include "battle/exchange/attack_state.h"
#include "battle_fx/system_messages.h"
#include "rules/critical.h"
#include "rules/hit_probability.h"
#include "shell/message_text.h"
#include "support/settings.h"
#include "units/unit.h"

namespace qel {
namespace {

// Composes the opening narration of a pass from a subject, a weapon phrase and a hit-rate line,
// and supplies the sentence about the target's reaction. OpeningSentence joins Subject and
// WeaponPart; ShowOpeningNarration then shows a defined system message or that sentence. It reads
// partners, hitRate and defMode, so the helper search and the rate must be finished first. Pieces
// end in ";" so that the next can be appended directly.
Text Subject(AttackState& s) {
    Unit& attacker = *s.attacker;
    const Text nickname = attacker.Nickname();
    const std::vector<Unit*>& partners = s.partners;
    if (partners.empty()) return Concat(nickname, u"は");
    if (partners.size() <= 2) {
        Unit& first = *partners[0];
        const Text firstNickname = first.Nickname();
        // Only the first partner is compared with the attacker. If the unit nicknames match,
        // pilots are named instead; if those match too, the group wording at the end is used, as
        // it is for three or more partners.
        const bool sameUnitName = firstNickname == nickname;
        const bool otherPilot = PilotNickname(first) != PilotNickname(attacker);
        if (partners.size() == 1) {
            if (!sameUnitName) return Concat(nickname, u"は[", firstNickname, u"]と共に");
            if (otherPilot) return Concat(PilotNickname(attacker), u"と[", PilotNickname(first), u"]は");
        } else {
            Unit& second = *partners[1];
            if (!sameUnitName) return Concat(nickname, u"は[", firstNickname, u"]、[", second.Nickname(), u"]と共に");
            if (otherPilot) {
                return Concat(PilotNickname(attacker), u"は[", PilotNickname(first), u"]、[", PilotNickname(second),
                              u"]と共に");
            }
        }
    }
    return Concat(nickname, u"達は");
}

bool EndsWithAny(TextView text, std::initializer_list<TextView> endings) {
    return std::any_of(endings.begin(), endings.end(), [&](TextView ending) { return text.ends_with(ending); });
}

// The first match wins, so the order matters: a spell whose name ends in "攻撃" is narrated as an
// attack, not as a chant.
Text WeaponPart(AttackState& s) {
    Unit& attacker = *s.attacker;
    const Text& n = s.weaponNickname;
    const auto has = [&](TextView attribute) { return attacker.IsWeaponClassifiedAs(s.w, attribute); };
    if (EndsWithAny(n, {u"攻撃", u"アタック"}) || n == u"突撃") return Concat(u"[", n, u"]をかけた。;");
    if (attacker.IsSpellWeapon(s.w)) {
        if (n.ends_with(u"呪文")) return Concat(u"[", n, u"]を唱えた。;");
        // Drops the two characters "の杖" so that the spell is named, not the staff: "炎の杖" becomes
        // "[炎]の呪文を唱えた".
        if (n.ends_with(u"の杖")) return Concat(u"[", DropRight(n, 2), u"]の呪文を唱えた。;");
        return Concat(u"[", n, u"]の呪文を唱えた。;");
    }
    if (has(u"盗")) return Concat(u"[", s.target->Nickname(), u"]の持ち物を盗もうとした。;");
    if (has(u"習")) return Concat(u"[", s.target->Nickname(), u"]の技を習得しようと試みた。;");
    if (has(u"実") && (Contains(n, u"ミサイル") || Contains(n, u"ロケット"))) return Concat(u"[", n, u"]を発射した。;");
    if (EndsWithAny(n, {u"息", u"ブレス", u"光線", u"光", u"ビーム", u"レーザー"}))
        return Concat(u"[", n, u"]を放った。;");
    if (n.ends_with(u"歌")) return Concat(u"[", n, u"]を歌った。;");
    if (n.ends_with(u"踊り")) return Concat(u"[", n, u"]を踊った。;");
    return Concat(u"[", n, u"]で攻撃をかけた。;");
}

Text OpeningSentence(AttackState& s) {
    Unit& attacker = *s.attacker;
    Text text = Subject(s);
    // The jump is added only when the target is in the air, the attacker cannot move there and the
    // weapon has one of the three attributes.
    if (s.target->Area == Area::Air && !attacker.IsTransAvailable(u"空") &&
        (attacker.IsWeaponClassifiedAs(s.w, u"武") || attacker.IsWeaponClassifiedAs(s.w, u"突") ||
         attacker.IsWeaponClassifiedAs(s.w, u"接"))) {
        text += u"ジャンプし、";
    }
    // On a second pass "再度" wins over the first-strike wording, even if the mode is a counter.
    if (s.reattackPass) {
        text += u"再度";
    } else if (IsOneOf(s.attackMode, {u"カウンター", u"先制攻撃"})) {
        text = Concat(u"先制攻撃！;", text, u"先手を取り");
    }
    return text + WeaponPart(s);
}

Text HitRateLine(AttackState& s) {
    int hit = s.hitRate;
    if (s.isEvent) {
        // For an event the rate is worked out afresh for display, with the last argument false;
        // s.hitRate, which the rolls use, is untouched.
        hit = HitProbability(*s.attacker, s.w, *s.target, false);
        if (s.defMode == u"回避") hit /= 2;
    }
    const int critical = CriticalProbability(*s.attacker, s.w, *s.target, s.defMode);
    // The cap is for display: a rate of 135 reads as 100 while s.hitRate keeps its value.
    return Concat(u"命中率 = ", std::min(hit, 100), u"％（", critical, u"％）");
}

}  // namespace

void ShowOpeningNarration(AttackState& s) {
    Unit& attacker = *s.attacker;
    const Text sentence = OpeningSentence(s);
    const Text line = HitRateLine(s);
    // The weapon's own message goes before the general attack message. Either one replaces the
    // built sentence but still receives the hit-rate line.
    if (IsSysMessageDefined(attacker, s.weaponName)) {
        SysMessage(attacker, s.weaponName, {}, line);
    } else if (IsSysMessageDefined(attacker, u"攻撃")) {
        SysMessage(attacker, u"攻撃", {}, line);
    } else {
        GUI::DisplaySysMessage(sentence + line, Qel::BattleAnimation);
    }
}

Text ReactionSentence(AttackState& s) {
    Unit& target = *s.target;
    if (s.defMode == u"回避") {
        return Concat(target.Nickname(),
                      target.IsConditionSatisfied(u"踊り") ? u"は踊っている。;" : u"は回避運動をとった。;");
    }
    if (s.defMode == u"防御") return Concat(target.Nickname(), u"は防御行動をとった。;");
    // Without a reaction the narration of the pass starts empty.
    return {};
}

}  // namespace qel
