// The sentence that tells of a use when the scenario gives none of its own.
#include "ability_fixture.h"
#include "battle/abilities/narration.h"
#include "units/unit.h"

namespace qel::ability_tests {
namespace {

using Narration = AbilityTest;

TEST_F(Narration, TheVerbFollowsTheKindOfAbilityAndItsName) {
    Unit& user = Crewed(u"支援機", u"技師", 5, 5);
    Unit& target = Crewed(u"標的機", u"兵士(ザコ)", 6, 5);
    struct Case {
        int ability;
        Unit* on;
        TextView sentence;
    };
    // 回復呪文 already ends in 呪文, so nothing is added before を唱えた, while 癒し and 耐火付与 gain の呪文. The
    // song and the dance leave out the target although one is passed, and SelfOnly does not even
    // say 自分.
    const Case cases[] = {
        {Repair, &target, u"支援機は[標的機]に[修理装置]を使った。"},
        {Repair, &user, u"支援機は自分に[修理装置]を使った。"},
        {SelfOnly, &user, u"支援機は[自己修理]を使った。"},
        {HealSpell, &target, u"支援機は[標的機]に[回復呪文]を唱えた。"},
        {HealingStaff, &target, u"支援機は[標的機]に[癒し]の呪文を唱えた。"},
        {GrantResistance, &target, u"支援機は[標的機]に[耐火付与]の呪文を唱えた。"},
        {HealingSong, &target, u"支援機は[癒しの歌]を歌った。"},
        {HealingDance, &target, u"支援機は[癒しの踊り]を踊った。"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AbilityUseSentence(user, c.ability, c.on, {}), c.sentence) << c.ability;
    }
}

TEST_F(Narration, PartnersJoinTheSubject) {
    Unit& user = Crewed(u"支援機", u"兵士(ザコ)", 5, 5);
    Unit& other = Crewed(u"標的機", u"兵士(ザコ)", 6, 5);
    Unit& twin = Crewed(u"支援機", u"機械兵", 4, 5);
    Unit& sameCrew = Crewed(u"支援機", u"兵士(ザコ)", 5, 4);
    struct Case {
        std::vector<Unit*> partners;
        TextView subject;
    };
    // A partner in another kind of unit is named after the user. One in the same kind of unit is
    // told apart by its pilot, and with the same pilot name too the subject shrinks to 達. Two
    // mixed partners are still listed; the three here are not.
    const Case cases[] = {
        {{&other}, u"支援機は[標的機]と共に"},          {{&other, &twin}, u"支援機は[標的機]、[支援機]と共に"},
        {{&twin}, u"兵士(ザコ)と[機械兵]の[支援機]は"}, {{&sameCrew}, u"支援機達は"},
        {{&other, &twin, &sameCrew}, u"支援機達は"},
    };
    for (const Case& c : cases) {
        // SelfOnly on the user keeps the ending constant, so only the subject varies.
        EXPECT_EQ(AbilityUseSentence(user, SelfOnly, &user, c.partners), Concat(c.subject, u"[自己修理]を使った。"));
    }
}

}  // namespace
}  // namespace qel::ability_tests
