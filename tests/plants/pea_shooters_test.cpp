// The root-less pea shooters: they shoot along their row while a zombie of that row is ahead, and
// not at zombies of other rows.
#include "plants/pea_shooters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_object.h"
#include "lawn/plant.h"
#include "plants/pea_game.h"
#include "zombies/zombie.h"

namespace {

using peatest::PeaGame;
using peatest::Shot;

struct ShooterCase {
    const char* plant;
    const char* shot;
};

TEST(PeaShooters, ShootAlongTheirRowOnlyWhileAZombieOfItIsAhead) {
    for (const ShooterCase& c : {ShooterCase{"PeaPodShooter", "PeaPod"}, ShooterCase{"SnowPeaShooter", "SnowPea"}}) {
        SCOPED_TRACE(c.plant);
        PeaGame g;
        g.run(std::string("card ") + c.plant + "\ncell 2 0\nwait 0.1");
        ASSERT_EQ(g.rootName(2, 0), c.plant);
        game::Plant* plant = g.root(2, 0);
        EXPECT_TRUE(plant->heads.empty()) << "no sockets";

        g.spawnAt(3, 3.5f).bloodVolume = 5000;  // the row above
        g.watch(3);
        EXPECT_TRUE(g.takeShots().empty()) << "a zombie of another row is not its business";

        game::Zombie& own = g.spawnAt(2, 3.5f);
        own.bloodVolume = 5000;
        g.watch(4);
        std::vector<Shot> shots;  // the plant's own: a pod's burst of short peas is the pod's doing
        for (const Shot& s : g.takeShots())
            if (s.name == c.shot) shots.push_back(s);
        ASSERT_FALSE(shots.empty());
        const engine::Vec3 base = plant->gameObject().position();
        for (const Shot& s : shots) {
            EXPECT_NEAR(s.start.x, base.x + 0.4f, 1e-4f);
            EXPECT_NEAR(s.start.y, base.y + 0.14f, 1e-4f);
            EXPECT_GT(s.speedX, 0) << "along the row, at the shot's own speed";
        }
        EXPECT_LT(own.bloodVolume, 5000) << "hit";
    }
}

}  // namespace
