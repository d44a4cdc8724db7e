// Necessary-skill terms that look at the squares around a unit.
#include <gtest/gtest.h>

#include "forms_fixture.h"
#include "harness/printers.h"

namespace qel::units_tests {
namespace {

// Unit and ship share row 3 two columns apart, so a reach of 1 and a reach of 2 give different
// answers.
class NeighbourTerms : public FormsTest {
protected:
    NeighbourTerms() {
        LoadMap();
        unit = &Deployed(u"ジム", u"新兵", 3, 3);
        ship = &Deployed(u"輸送艦", u"古兵", 5, 3);
    }
    bool Holds(TextView list) { return unit->IsNecessarySkillSatisfied(list); }
    Unit* unit = nullptr;
    Unit* ship = nullptr;
};

TEST_F(NeighbourTerms, RangeNameAndCarrierTerms) {
    struct Case {
        TextView term;
        bool holds;
    };
    // A larger number is not simply a wider reach: the term with 12 fails at a distance of 2. A
    // level written after the term does not stop it from holding.
    for (const Case c :
         {Case{u"母艦隣接", false}, Case{u"輸送艦2マス以内", true}, Case{u"古兵2マス以内", true},
          Case{u"輸送艦1マス以内", false}, Case{u"輸送艦12マス以内", false}, Case{u"輸送艦2マス以内Lv99", true}}) {
        EXPECT_EQ(Holds(c.term), c.holds) << ToUtf8(c.term);
    }
    // This carrier fills (4, 3), the square between the two.
    Unit& beside = Deployed(u"輸送艦", u"機械兵", 4, 3);
    EXPECT_TRUE(Holds(u"母艦隣接"));
    beside.AddCondition(u"混乱", 1);
    EXPECT_FALSE(Holds(u"母艦隣接")) << "a carrier that cannot act does not count";
}

}  // namespace
}  // namespace qel::units_tests
