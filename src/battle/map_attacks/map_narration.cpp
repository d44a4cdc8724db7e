/*
 * Builds the fallback sentence for a map weapon by joining the subject, partners included, to a
 * verb phrase chosen from the weapon's nickname. The tests in Verb run in a fixed order and the
 * first match wins, so moving one changes the wording of names that fit several.
 */
#include "battle/map_attacks/map_narration.h"

#include "battle/abilities/narration.h"
#include "units/unit.h"

namespace qel {
namespace {

bool EndsWithAny(TextView text, std::initializer_list<TextView> endings) {
    for (const TextView ending : endings) {
        if (text.ends_with(ending)) return true;
    }
    return false;
}

Text Verb(Unit& user, int w) {
    const Text nick = user.WeaponNickname(w);
    const TextView n = nick;
    if (EndsWithAny(n, {u"攻撃", u"アタック"}) || n == u"突撃") return Concat(u"[", n, u"]をかけた。");
    if (user.IsSpellWeapon(w)) {
        if (n.ends_with(u"呪文")) return Concat(u"[", n, u"]を唱えた。");
        // The two characters of "の杖" are cut off, so "炎の杖" is told as "[炎]の呪文を唱えた。".
        if (n.ends_with(u"の杖")) return Concat(u"[", n.substr(0, n.size() - 2), u"]の呪文を唱えた。");
        return Concat(u"[", n, u"]の呪文を唱えた。");
    }
    const bool rocket = n.find(u"ミサイル") != TextView::npos || n.find(u"ロケット") != TextView::npos;
    // Without the attribute "実", a missile or rocket name goes on to the endings below.
    if (rocket && user.IsWeaponClassifiedAs(w, u"実")) return Concat(u"[", n, u"]を発射した。");
    if (EndsWithAny(n, {u"息", u"ブレス", u"光線", u"光", u"ビーム", u"レーザー"}))
        return Concat(u"[", n, u"]を放った。");
    if (n.ends_with(u"歌")) return Concat(u"[", n, u"]を歌った。");
    if (n.ends_with(u"踊り")) return Concat(u"[", n, u"]を踊った。");
    return Concat(u"[", n, u"]で攻撃をかけた。");
}

}  // namespace

Text MapAttackSentence(Unit& user, int w, const std::vector<Unit*>& partners) {
    return Concat(CombinationSubject(user, partners), Verb(user, w));
}

}  // namespace qel
