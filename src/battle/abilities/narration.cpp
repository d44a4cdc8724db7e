/*
 * Builds the sentence for a use from two halves: who acts, then what is done to whom.
 * AbilityUseSentence joins them, passing the target phrase into the verb so that each wording can
 * place or drop it. Nothing is displayed or changed here; the caller gets the text.
 */
#include "battle/abilities/narration.h"

#include "units/pilot.h"
#include "units/unit.h"

namespace qel {
namespace {

Text PilotName(Unit& unit) { return unit.CountPilot() > 0 ? unit.MainPilot()->Nickname() : Text{}; }

Text TargetPhrase(Unit& user, int a, Unit* target) {
    if (!target || user.AbilityMaxRange(a) == 0) return {};
    if (target == &user) return Text{u"自分に"};
    return Concat(u"[", target->Nickname(), u"]に");
}

// The spell test comes first, so a spell whose name ends in 歌 is still chanted. Songs and dances
// of other kinds leave the target phrase out.
Text Verb(Unit& user, int a, TextView phrase) {
    const Text nick = user.AbilityNickname(a);
    const TextView n = nick;
    if (user.IsSpellAbility(a)) {
        if (n.ends_with(u"呪文")) return Concat(phrase, u"[", n, u"]を唱えた。");
        // Cuts the two characters "の杖": "炎の杖" is told as "[炎]の呪文".
        if (n.ends_with(u"の杖")) return Concat(phrase, u"[", n.substr(0, n.size() - 2), u"]の呪文を唱えた。");
        return Concat(phrase, u"[", n, u"]の呪文を唱えた。");
    }
    if (n.ends_with(u"歌")) return Concat(u"[", n, u"]を歌った。");
    if (n.ends_with(u"踊り")) return Concat(u"[", n, u"]を踊った。");
    return Concat(phrase, u"[", n, u"]を使った。");
}

}  // namespace

Text CombinationSubject(Unit& user, const std::vector<Unit*>& partners) {
    const Text me = user.Nickname();
    if (partners.empty()) return Concat(me, u"は");
    if (partners.size() > 2) return Concat(me, u"達は");
    Unit& first = *partners[0];
    const Text firstName = first.Nickname();
    // Units of different names are told apart by unit name, those of one name by their pilots.
    if (me != firstName) {
        if (partners.size() == 1) return Concat(me, u"は[", firstName, u"]と共に");
        return Concat(me, u"は[", firstName, u"]、[", partners[1]->Nickname(), u"]と共に");
    }
    const Text myPilot = PilotName(user);
    const Text firstPilot = PilotName(first);
    // Two units without pilots both give an empty name and so end here too.
    if (myPilot == firstPilot) return Concat(me, u"達は");
    if (partners.size() == 1) return Concat(myPilot, u"と[", firstPilot, u"]の[", me, u"]は");
    return Concat(myPilot, u"、[", firstPilot, u"]、[", PilotName(*partners[1]), u"]の[", me, u"]は");
}

Text AbilityUseSentence(Unit& user, int a, Unit* target, const std::vector<Unit*>& partners) {
    return Concat(CombinationSubject(user, partners), Verb(user, a, TargetPhrase(user, a, target)));
}

}  // namespace qel
