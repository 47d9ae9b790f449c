// The chomper head's forms on other roots in the real game: on a wall-nut, jaws that bite 80 and
// steal loose armour for the nut; on a potato mine, a head that waits for the mine to arm, then
// launches along its row with its tongue out. And the pro chomper, a plant of its own.
#include <gtest/gtest.h>

#include <string>

#include "anim/animator.h"
#include "core/game_object.h"
#include "core/scene.h"
#include "lawn/head_grid.h"
#include "lawn/plant.h"
#include "physics/collider.h"
#include "plants/chomper_mine.h"
#include "plants/chomper_nut.h"
#include "plants/chomper_pro.h"
#include "plants/wall_nut.h"
#include "zombies/shield1.h"
#include "zombies/zombie_game.h"

namespace {

using zombietest::ZombieGame;

// A nut in cell (2, 3) with a chomper head planted on it from the cards.
struct NutChomper {
    ZombieGame g;
    game::Plant* nut = nullptr;
    game::ChomperHead_WallNut* head = nullptr;
    // Stays null unless the wall-nut form was found on the root, so the tests assert it or the
    // head before they use either.
    game::ChomperHead_WallNut_Mouse* jaws = nullptr;
    explicit NutChomper(const std::string& nutKind = "WallNut") {
        g.setSun(1000);
        g.run("card " + nutKind + "\ncell 2 3\ncard ChomperHead\ncell 2 3\nwait 0.05");
        nut = g.root(2, 3);
        // The head may sit in any of the sockets tried, so the first one holding the wall-nut form
        // ends the search; empty sockets and other heads are passed over.
        for (int i = 0; nut && i < 4 && !head; ++i)
            if (game::HeadGrid* socket = nut->filledSocket(i)) head = dynamic_cast<game::ChomperHead_WallNut*>(socket->head());
        if (head) jaws = head->mouse->getComponent<game::ChomperHead_WallNut_Mouse>();
    }
    // Null when the root is missing or is not a WallNut; the tests that use the result without a
    // check plant the default nut.
    game::HeadGrid* helmet() const {
        auto* wallNut = dynamic_cast<game::WallNut*>(nut);
        return wallNut ? wallNut->helmetGrid.get() : nullptr;
    }
};

// One bite of 80 is spent on the armour first. Armour it uses up moves to the nut if it is loose,
// has a helmet form and finds the socket free, and what is left of the bite hits the zombie: a
// bucket of 60 is taken and 80 - 60 = 20 goes through. A cone of 81 stays on with 1 point.
TEST(WallNutChomper, BitesEightyAndPutsLooseArmourOfEightyOrLessOnTheNut) {
    struct Case {
        const char* what;
        const char* zombie;
        // With 0 the worn armour is neither looked for nor changed, which suits the cone that is
        // part of the zombie's hit points.
        int armour;             // the worn armour's points left; 0: the zombie's own
        const char* rename;     // the armour object renamed, or ""
        bool helmetTaken;
        bool dying;             // in its death clip when bitten
        const char* helmetAfter;
        int zombieLoses;        // of its own hit points
    } cases[] = {
        {"a cone of 80", "WornConeZombie", 80, "", false, false, "Cone", 0},
        {"a cone of 81", "WornConeZombie", 81, "", false, false, "", 0},
        {"a bucket of 80", "BucketZombie", 80, "", false, false, "Bucket", 0},
        {"a bucket of 60: the rest of the bite goes through", "BucketZombie", 60, "", false, false, "Bucket", 20},
        {"a cone of 80 with the helmet socket taken", "WornConeZombie", 80, "", true, false, "Bucket", 0},
        {"armour no helmet is made of", "WornConeZombie", 80, "Hat", false, false, "", 0},
        {"a cone inside the zombie's hit points", "ConeZombie", 0, "", false, false, "", 80},
        {"a cone of 80 on a zombie in its death clip", "WornConeZombie", 80, "", false, true, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NutChomper s;
        ASSERT_NE(s.jaws, nullptr);
        // A bucket is put there beforehand, so finding "Bucket" afterwards shows that the bitten
        // cone did not replace it.
        if (c.helmetTaken) s.helmet()->plant("Bucket", false, s.nut->row);
        game::Zombie& z = s.g.spawnAt(2, 5, c.zombie);
        s.g.harness().frames(1);
        if (c.armour) {
            ASSERT_TRUE(z.shield1);
            z.shield1->getComponent<game::Shield1>()->bloodVolume = c.armour;
            // Only the object's name changes, so this case differs from the plain cone of 80 in
            // nothing but the name.
            if (*c.rename) z.shield1->setName(c.rename);
        }
        // Dies before its hit points are read, so the loss counted below is the bite's alone.
        if (c.dying) z.die();
        const int blood = z.bloodVolume;
        // The target is set by hand and the bite called directly, so the case depends neither on
        // the jaws finding a zombie nor on the timing of their clip.
        s.jaws->eatZombie = engine::Ref<game::Zombie>(&z);
        s.jaws->bite();
        s.g.harness().frames(1);
        EXPECT_EQ(z.bloodVolume, blood - c.zombieLoses);
        game::HeadGrid* helmet = s.helmet();
        EXPECT_EQ(helmet->havePlanted ? helmet->nowHead->name() : "", c.helmetAfter);
        // Read only where the armour outlasts the bite; in the other cases shield1 may be gone by
        // now.
        if (c.armour > 80) {
            EXPECT_EQ(z.shield1->getComponent<game::Shield1>()->bloodVolume, c.armour - 80);
        }
    }
}

TEST(WallNutChomper, OnATallNutItBitesWithoutStealing) {
    NutChomper s("WallNut1");
    ASSERT_NE(s.jaws, nullptr) << "the tall nut takes the wall-nut form";
    game::Zombie& z = s.g.spawnAt(2, 5, "WornConeZombie");
    s.g.harness().frames(1);
    // Loose and under 80, so an ordinary nut would take it. Here it only soaks up 50 of the bite,
    // and 80 - 50 = 30 reaches the zombie.
    z.shield1->getComponent<game::Shield1>()->bloodVolume = 50;
    const int blood = z.bloodVolume;
    s.jaws->eatZombie = engine::Ref<game::Zombie>(&z);
    s.jaws->bite();
    s.g.harness().frames(1);
    EXPECT_EQ(z.bloodVolume, blood - 30) << "the cone is knocked off; the rest of the 80 goes through";
    EXPECT_EQ(s.g.heads(2, 3)[0], "ChomperHead_WallNut");
}

// Nothing is set by hand here: the zombie walks up, and the jaws have to find it and bite through
// the bucket in their own time.
TEST(WallNutChomper, ABucketZombieEatingTheNutEndsWithItsBucketOnTheNut) {
    NutChomper s;
    ASSERT_NE(s.head, nullptr);
    // Cleared before the zombie comes, so the bite sound checked below belongs to this fight.
    s.g.clearSounds();
    engine::Ref<game::Zombie> z(&s.g.spawnAt(2, s.nut->gameObject().position().x + 1.0f, "BucketZombie"));
    game::HeadGrid* helmet = s.helmet();
    // Goes in steps of a second and stops once the helmet is on, so the zombie is looked at soon
    // after the theft.
    for (int i = 0; i < 60 && !helmet->havePlanted; ++i) s.g.harness().seconds(1);
    ASSERT_TRUE(helmet->havePlanted) << "within a minute";
    EXPECT_EQ(helmet->nowHead->name(), "Bucket");
    EXPECT_TRUE(s.g.played("Sounds/Plants/Chomper/bite"));
    ASSERT_TRUE(z);
    // Armour already marked for destruction counts as gone, even if the reference to it still
    // holds.
    EXPECT_FALSE(z->shield1 && !z->shield1->destroyRequested()) << "the zombie goes bare-headed";
}

// A potato mine in cell (2, 1) with a chomper head planted on it from the cards.
struct MineChomper {
    ZombieGame g;
    game::Plant* mine = nullptr;
    game::ChomperHead_Mine* head = nullptr;
    // Tells whether the head still exists; the plain pointer beside it must not be followed once
    // the head is destroyed.
    engine::Ref<engine::GameObject> headObject;
    // Plants only the mine, so that each test chooses when the head comes.
    MineChomper() {
        g.setSun(1000);
        g.run("card Mine\ncell 2 1\nwait 0.05");
        mine = g.root(2, 1);
    }
    // Plants through the socket, not from a card, and can be called again once the socket is free.
    // It needs a mine, and returns null if the head did not become the mine form; headObject then
    // keeps its old value.
    game::ChomperHead_Mine* plant() {
        mine->socket(0)->plant("ChomperHead", true, mine->row);
        g.harness().frames(1);
        head = dynamic_cast<game::ChomperHead_Mine*>(mine->socket(0)->head());
        if (head) headObject = engine::Ref<engine::GameObject>(&head->gameObject());
        return head;
    }
    // Judged by the head's box, which is off while it grows. Needs a head that still exists.
    bool ready() const { return head->getComponent<engine::BoxCollider>()->enabled(); }
    float x() const { return mine->gameObject().position().x; }
};

TEST(MineChomper, OnABuriedMineItWaitsTheGrowingTimeOnAnArmedOneItIsReadyAtOnce) {
    MineChomper s;
    ASSERT_NE(s.mine, nullptr);
    ASSERT_NE(s.plant(), nullptr);
    EXPECT_EQ(s.head->gameObject().name(), "ChomperHead_Mine");
    // Not ready at 14.8 seconds but ready at 16.3, so the growing time is held between the two.
    s.g.harness().seconds(14.8);
    EXPECT_FALSE(s.ready()) << "still growing";
    EXPECT_FALSE(s.head->getComponent<engine::Animator>()->enabled());
    s.g.harness().seconds(1.5);
    EXPECT_TRUE(s.ready());
    EXPECT_TRUE(s.head->armed());

    // On the mine it armed, a second chomper is ready after its grow clip alone.
    s.headObject->getComponent<game::Head>()->die(game::DeathReason::Shovel);
    // Lets the shovelled head go before the next one is planted in the same socket.
    s.g.harness().frames(1);
    ASSERT_NE(s.plant(), nullptr);
    // Far short of the 14.8 seconds that were not enough on the buried mine, so the growing time
    // cannot have run again.
    s.g.harness().seconds(1.1);
    EXPECT_TRUE(s.ready());
}

TEST(MineChomper, LaunchedItLeavesTheMineBitesEighteenHundredThenAHundredAndEndsAtTheLine) {
    MineChomper s;
    ASSERT_NE(s.mine, nullptr);
    ASSERT_NE(s.plant(), nullptr);
    s.g.harness().seconds(16.5);
    ASSERT_TRUE(s.ready());

    // Close enough to set the head off, while the second zombie stands 3 further along the row and
    // is met in flight.
    game::Zombie& first = s.g.spawnAt(2, s.x() + 0.3f);
    engine::Ref<game::Zombie> firstRef(&first);
    game::Zombie& big = s.g.spawnAt(2, s.x() + 3);
    s.g.harness().frames(1);
    // Enough to survive either bite, so the loss tells which one it was: 100 leaves 4900, 1800
    // would leave 3200.
    big.bloodVolume = big.bloodVolumeMax = 5000;
    s.g.harness().frames(3);
    ASSERT_TRUE(s.headObject);
    EXPECT_TRUE(s.head->launched());
    EXPECT_NE(s.head->gameObject().parent(), &s.mine->socket(0)->gameObject()) << "it no longer rides the mine";
    EXPECT_FALSE(s.mine->socket(0)->havePlanted) << "the socket is free";

    // A new head in the old socket, while the launched one is still on its way.
    s.mine->socket(0)->plant("PotatoHead", false, s.mine->row);
    s.g.harness().frames(1);
    // Held by reference so that its destruction would show when the launched head ends.
    engine::Ref<engine::GameObject> newHead(s.mine->socket(0)->nowHead);
    ASSERT_TRUE(newHead);

    // At most 20 seconds of flight, cut short as soon as the head is gone.
    for (int i = 0; i < 40 && s.headObject; ++i) s.g.harness().seconds(0.5);
    EXPECT_FALSE(s.headObject) << "it ends at the disappear line";
    EXPECT_FALSE(firstRef && firstRef->alive) << "the first it met took 1800";
    EXPECT_EQ(big.bloodVolume, 4900) << "every later one takes 100";
    EXPECT_TRUE(newHead) << "the head planted since is not touched by the launched one's end";
    EXPECT_TRUE(s.mine->socket(0)->havePlanted);
}

TEST(ChomperPro, CrushesOneZombieOfItsRowALungeAndTheNextOnTheNext) {
    ZombieGame g;
    g.setSun(1000);
    g.run("card ChomperPro\ncell 2 2\nwait 0.05");
    auto* pro = dynamic_cast<game::ChomperPro*>(g.root(2, 2));
    ASSERT_NE(pro, nullptr);
    const float x = pro->gameObject().position().x;
    // The two stand 0.05 apart, both within reach of one lunge, so a bite that did not stop at its
    // first zombie would take both. The third has the first one's x but another row.
    engine::Ref<game::Zombie> first(&g.spawnAt(2, x + 0.9f));
    engine::Ref<game::Zombie> second(&g.spawnAt(2, x + 0.95f));
    engine::Ref<game::Zombie> above(&g.spawnAt(3, x + 0.9f));
    g.harness().frames(1);
    for (game::Zombie* z : {first.get(), second.get(), above.get()}) z->SunPause(100);
    g.harness().seconds(0.7);
    // True when exactly one of the two is gone; which of them goes first is left open.
    EXPECT_NE(!first, !second) << "one zombie a lunge";
    EXPECT_FALSE(pro->Att->activeSelf()) << "the bite area closes after its zombie";
    g.harness().seconds(2);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second) << "the next lunge takes the next";
    ASSERT_TRUE(above);
    EXPECT_TRUE(above->alive) << "the row above is not its";
    // Counts both crushed zombies once each and nothing from the row above.
    EXPECT_EQ(g.deaths(), 2);
    EXPECT_TRUE(pro->getComponent<engine::BoxCollider>()->enabled()) << "standing again, it can be bitten";
}

}  // namespace
