// A small world for the defensive features: an attacker with a spread of weapons, defenders made
// with the features and pilot skills a test names, a 10 × 10 map, dice that the test decides,
// and the narration as it was shown.
#pragma once

#include <deque>
#include <vector>

#include "base/text.h"
#include "harness/answers.h"
#include "units/unit.h"

namespace qel::defence_tests {

/// The attacker's weapons, in their order.
enum Weapon {
    BeamGun = 1,  // Ｂ射
    Missile,      // 実射, 8 rounds
    Sabre,        // 武
    Ram,          // 突
    Grapple,      // 接
    PiercingGun,  // 無
    BreakerGun,   // 破射
    LastingShot,  // 永実, 4 rounds
    SleepShot,    // 眠, no power
    MapGun,       // Ｍ直
    SealShot,     // 封
    SpiritShot,   // 精
    FunnelShot,   // 実サ
};

struct UnitSetup {
    /// The feature line of the unit definition, features separated by commas.
    TextView features = {};
    /// The pilot's skills, each with the level at which it is learnt ("Ｓ防御Lv2, 1").
    TextView skills = {};
    /// The weapon lines; the attacker's set when empty.
    TextView weapons = {};
    int x = 5;
    int y = 5;
    Side side = Side::Ally;
    /// Without a pilot aboard.
    bool unmanned = false;
};

class DefenceTest : public OffscreenTest {
protected:
    DefenceTest();
    ~DefenceTest() override;

    /// An enemy at (5, 3) with the attacker's weapons, two squares above the defender.
    Unit& Attacker(UnitSetup setup = {.x = 5, .y = 3, .side = Side::Enemy});
    /// A unit of its own definition; morale 100.
    Unit& Make(const UnitSetup& setup);
    static void Place(Unit& unit, int x, int y);
    static void GiveSpecialPower(Unit& unit, TextView power);
    static void DefineOption(TextView name);

    /// The next rolls; once they are used up, every die shows its highest face.
    void Roll(std::initializer_list<int> faces) { faces_.insert(faces_.end(), faces); }
    /// The sides of every die thrown so far.
    const std::vector<int>& DiceThrown() const { return thrown_; }
    /// The narration lines shown so far.
    static std::vector<Text> Narration();

private:
    std::deque<int> faces_;
    std::vector<int> thrown_;
    int made_ = 0;
};

}  // namespace qel::defence_tests
