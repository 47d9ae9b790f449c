// The chomper head on a chomper root in the real game: what a bite does at the swallowing limit and
// to a target that is gone or dying, and the whole meal driven by its sensor and its clips.
#include "plants/chomper_head.h"

#include <gtest/gtest.h>

#include <string>

#include "anim/animator.h"
#include "core/game_object.h"
#include "lawn/head_grid.h"
#include "lawn/plant.h"
#include "zombies/zombie_game.h"

namespace {

using zombietest::ZombieGame;

// One chomper root in cell (2, 3) with a chomper head planted on it from the cards.
struct ChomperGame {
    ZombieGame g;
    game::ChomperHead* head = nullptr;
    ChomperGame() {
        g.setSun(1000);
        g.run("card ChomperRoot\ncell 2 3\ncard ChomperHead\ncell 2 3\nwait 0.05");
        game::Plant* root = g.root(2, 3);
        head = root ? dynamic_cast<game::ChomperHead*>(root->socket(0)->head()) : nullptr;
    }
    float x() const { return head->gameObject().position().x; }
    // A zombie of the head's row far from it, with `blood` full hit points, after its first frame.
    game::Zombie& zombie(int blood) {
        game::Zombie& z = g.spawnAt(2, 5);
        g.harness().frames(1);
        z.bloodVolume = z.bloodVolumeMax = blood;
        return z;
    }
    // The sensor's choice, without the sensor.
    void target(game::Zombie& z) {
        head->eatZombie = engine::Ref<game::Zombie>(&z);
        head->getComponent<engine::Animator>()->setInt("ChomperState", 1);
    }
};

TEST(ChomperBite, SwallowsUpToTheLimitAndNibblesAboveIt) {
    struct Case {
        int blood;
        bool swallowed;
        int state;  // after the bite
    } cases[] = {
        {1800, true, 2},
        {1801, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blood);
        ChomperGame s;
        ASSERT_NE(s.head, nullptr);
        engine::Ref<game::Zombie> z(&s.zombie(c.blood));
        s.target(*z);
        s.head->bite();
        s.g.harness().frames(1);
        EXPECT_EQ(s.head->chomperState(), c.state);
        EXPECT_EQ(!z, c.swallowed);
        EXPECT_EQ(s.g.deaths(), c.swallowed ? 1 : 0);
        if (!c.swallowed) {
            EXPECT_EQ(z->bloodVolume, c.blood - 20);
            s.head->bite();
            EXPECT_EQ(z->bloodVolume, c.blood - 40) << "each bite nibbles again";
        }
    }
}

TEST(ChomperBite, ATargetGoneOrDyingIsNoMeal) {
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "gone" : "in its death clip");
        ChomperGame s;
        ASSERT_NE(s.head, nullptr);
        game::Zombie& z = s.zombie(270);
        engine::Ref<game::Zombie> ref(&z);
        s.target(z);
        z.die();  // its death is counted here, once
        if (destroyed) {
            s.g.harness().frames(1);
            z.gameObject().scene().destroy(&z.gameObject());
            s.g.harness().frames(1);
            ASSERT_FALSE(ref);
        }
        s.head->bite();
        EXPECT_EQ(s.head->chomperState(), 0) << "ready again, not chewing";
        s.g.harness().frames(1);
        EXPECT_EQ(s.g.deaths(), 1) << "the dying zombie is not counted dead again";
    }
}

TEST(ChomperMeal, TheSensorPicksTheZombieTheLungeSwallowsItAndAfterChewingTheNextInFrontIsBitten) {
    ChomperGame s;
    ASSERT_NE(s.head, nullptr);
    s.g.clearSounds();
    engine::Ref<game::Zombie> first(&s.g.spawnAt(2, s.x() + 0.9f));
    int frames = 0;
    while (s.head->chomperState() != 2 && frames < 120) {
        s.g.harness().frames(1);
        ++frames;
    }
    ASSERT_EQ(s.head->chomperState(), 2) << "the lunge bites within two seconds";
    s.g.harness().frames(1);
    EXPECT_FALSE(first) << "swallowed";
    EXPECT_TRUE(s.g.played("Sounds/Plants/Chomper/bite"));

    // While it chews, a zombie comes to stand in front of it (held still, out of biting reach).
    engine::Ref<game::Zombie> second(&s.g.spawnAt(2, s.x() + 0.9f));
    s.g.harness().frames(1);
    second->SunPause(60);
    int chewed = 2;  // frames since the bite
    while (s.head->chomperState() == 2 && chewed < 60 * 50) {
        s.g.harness().frames(1);
        ++chewed;
    }
    EXPECT_NEAR(chewed / 60.0, 42.0, 0.05) << "the meal goes down 42 s after the bite";
    EXPECT_EQ(s.head->chomperState(), 3);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->alive) << "not bitten while the head chewed";
    // The zombie that stood there all along is seen again once the head is ready.
    s.g.harness().seconds(2);
    EXPECT_FALSE(second) << "the ready head swallows the zombie in front of it";
    EXPECT_EQ(s.g.deaths(), 2);
}

TEST(ChomperMeal, ATargetThatVanishesBeforeTheBiteLeavesTheHeadToBiteTheZombieBehindIt) {
    ChomperGame s;
    ASSERT_NE(s.head, nullptr);
    s.g.spawnAt(2, s.x() + 0.9f);
    engine::Ref<game::Zombie> behind(&s.g.spawnAt(2, s.x() + 1.0f));
    s.g.harness().frames(2);
    behind->SunPause(100);
    ASSERT_EQ(s.head->chomperState(), 1);
    engine::Ref<game::Zombie> target = s.head->eatZombie;
    ASSERT_TRUE(target);
    target->gameObject().scene().destroy(&target->gameObject());  // gone before the jaws close
    s.g.harness().seconds(1);
    EXPECT_EQ(s.g.deaths(), 0) << "nothing was eaten";
    s.g.harness().seconds(2.5);
    EXPECT_EQ(s.head->chomperState(), 2) << "the one behind is seen again and swallowed";
    EXPECT_EQ(s.g.deaths(), 1);
}

}  // namespace
