// A pea head's row sensor on the real game: it fires at zombies of its row only, and its count
// returns to zero whatever the zombie did inside.
#include "plants/sensor_counters.h"

#include <gtest/gtest.h>

#include "anim/animator.h"
#include "core/game_object.h"
#include "lawn/head.h"
#include "lawn/lawn_game.h"
#include "lawn/plant_grid.h"
#include "zombies/zombie.h"
#include "zombies/zombie_game.h"

namespace {

using game::Zombie;

struct SensorGame {
    zombietest::ZombieGame g;  // level 3, its schedule stopped
    game::HeadStrightDetection* sensor = nullptr;
    engine::Animator* head = nullptr;
    SensorGame() {
        g.setSun(1000);
        g.run("card PeaRoot\ncell 2 0\ncard PeaHead\ncell 2 0\nwait 0.1");
        for (engine::GameObject* o : g.cell(2, 0).gameObject().children())
            if (auto* s = o->getComponentInChildren<game::HeadStrightDetection>()) sensor = s;
        if (sensor) head = sensor->myPlant->getComponent<engine::Animator>();
    }
    Zombie& zombie(int row, float x) { return g.spawnAt(row, x); }
};

TEST(HeadSensor, WatchesItsOwnRowAndCountsEachZombieOnce) {
    SensorGame s;
    ASSERT_NE(s.sensor, nullptr);
    ASSERT_NE(s.head, nullptr);
    s.zombie(3, 4);  // the row above, overlapping the box's edge or not: not counted
    s.g.run("wait 0.1");
    EXPECT_EQ(s.sensor->zombieNum, 0);
    EXPECT_FALSE(s.head->getBool("Attack"));

    Zombie& a = s.zombie(2, 4);
    Zombie& b = s.zombie(2, 5);
    s.g.run("wait 0.1");
    EXPECT_EQ(s.sensor->zombieNum, 2);
    EXPECT_TRUE(s.head->getBool("Attack"));

    a.setPosRow(4);  // it changes rows inside the box, then goes
    s.g.scene().destroy(&a.gameObject());
    s.g.run("wait 0.1");
    EXPECT_EQ(s.sensor->zombieNum, 1) << "uncounted by identity, whatever its row is by then";
    EXPECT_TRUE(s.head->getBool("Attack"));

    b.beSquashed();  // dies inside: its contact ends
    s.g.run("wait 0.1");
    EXPECT_EQ(s.sensor->zombieNum, 0);
    EXPECT_FALSE(s.head->getBool("Attack"));
}

}  // namespace

namespace {

TEST(HeadSensor, AHeadInASocketTurnedUpWatchesAndHitsTheRowAbove) {
    SensorGame s;  // a pea root with a straight head stands in row 2, column 0
    s.g.run("card PeaRoot\ncell 1 1\ncard PeaRoot\ncell 1 1\ncard PeaHead\ncell 1 1 0\nwait 0.1");
    ASSERT_EQ(s.g.rootName(1, 1), "PeaRoot1");
    ASSERT_EQ(s.g.heads(1, 1)[0], "PeaHead_PeaRoot") << "quarter 0 of the two-socket root is its upper, turned socket";
    s.g.scene().destroy(&s.g.cell(2, 0).gameObject());  // only the turned head is left to shoot
    Zombie& above = s.zombie(2, 3.5f);
    Zombie& own = s.zombie(1, 3.5f);
    s.g.run("wait 0.1");
    int aboveBefore = above.bloodVolume, ownBefore = own.bloodVolume;
    s.g.run("wait 4");
    EXPECT_LT(above.bloodVolume, aboveBefore) << "the row above is watched and hit";
    EXPECT_EQ(own.bloodVolume, ownBefore) << "the root's own row is not the turned head's";
}

}  // namespace
