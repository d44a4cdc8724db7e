// On the moon's surface a unit on the ground fights with its space rank, and the terrain's own
// modifiers reach only what stands on it.
#include "data/data_file.h"
#include "data/terrain.h"
#include "map/map_grid.h"
#include "rules/damage.h"
#include "rules/hit_probability.h"
#include "rules/terrain_adaption.h"
#include "rules_fixture.h"

namespace qel::rules_tests {
namespace {

// Plain ground, and a moon whose dust would take a third off damage and hits.
constexpr TextView kTerrain = u"0\n平地, plain\n陸, 1, 0, 0\n\n1\n月面, moon\n月面, 1, 30, 30\n";
constexpr int kPlain = 0;
constexpr int kMoon = 1;

class Silent : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

class MoonSurface : public RulesTest {
protected:
    MoonSurface() {
        Silent silent;
        Qel::TerrainList().Clear();
        Qel::TerrainList().LoadText(u"terrain.txt", Text{kTerrain}, silent);
        for (int x = 1; x <= Map::MapWidth; ++x) {
            for (int y = 1; y <= Map::MapHeight; ++y) Map::MapData(x, y).terrain = kPlain;
        }
        attacker.SetParty(Side::Enemy);
        Place(attacker, 5, 5);
    }
    ~MoonSurface() override { Qel::TerrainList().Clear(); }

    static void MakeMoon(int x, int y) { Map::MapData(x, y).terrain = kMoon; }

    Unit& attacker = Make(u"標準機");
};

TEST_F(MoonSurface, TheGroundCountsAsSpaceForTheRanksOfUnitAndWeapon) {
    // 砲台機 is B on the ground and A in space.
    Unit& gun = Make(u"砲台機");
    Place(gun, 2, 2);
    gun.Area = Area::Ground;
    EXPECT_DOUBLE_EQ(WeaponAdaption(gun, Rifle, u"空中"), 1.0);
    MakeMoon(2, 2);
    EXPECT_DOUBLE_EQ(WeaponAdaption(gun, Rifle, u"空中"), 1.2);
}

TEST_F(MoonSurface, ATargetOnTheMoonDefendsWithItsSpaceRank) {
    Unit& gun = Make(u"砲台機");
    Unit& standard = Make(u"標準機");
    Place(gun, 5, 6);
    Place(standard, 4, 5);
    ASSERT_NE(Damage(attacker, Rifle, gun, true), Damage(attacker, Rifle, standard, true));
    MakeMoon(5, 6);
    MakeMoon(4, 5);
    const int rankA = Damage(attacker, Rifle, standard, true);
    EXPECT_EQ(Damage(attacker, Rifle, gun, true), rankA);
    // The dust shields what stands on the ground alone.
    gun.Area = Area::Air;
    standard.Area = Area::Air;
    EXPECT_GT(Damage(attacker, Rifle, standard, true), rankA);
}

TEST_F(MoonSurface, TheDustDoesNotHideAUnitInSpaceAboveIt) {
    Unit& target = Make(u"標準機");
    Place(target, 5, 6);
    target.Area = Area::Space;
    const int open = HitProbability(attacker, Rifle, target, true);
    MakeMoon(5, 6);
    EXPECT_EQ(HitProbability(attacker, Rifle, target, true), open);
    target.Area = Area::Ground;
    EXPECT_LT(HitProbability(attacker, Rifle, target, true), open);
}

}  // namespace
}  // namespace qel::rules_tests
