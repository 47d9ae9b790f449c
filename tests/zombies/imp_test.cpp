// The imp on the real game: it destroys a plant of its own row on touch and never eats, leaves
// other rows alone, yaps after 1.5 s, shrugs off cold, keeps going through a sun pause, and dies
// counted once with at most one flower sun, in its little cloud.
#include <gtest/gtest.h>

#include "anim/animator.h"
#include "core/scene.h"
#include "lawn/plant.h"
#include "render/sprite.h"
#include "zombies/imp.h"
#include "zombies/zombie_game.h"

namespace {

using zombietest::ZombieGame;

// Counts the direct children of the sun manager by their exact clone name, so other objects under
// it do not add to the number. The find result is used unchecked: the scene must hold a "Sun
// Management".
int flowerSuns(ZombieGame& g) {
    int n = 0;
    for (engine::GameObject* o : g.scene().find("Sun Management")->children()) n += o->name() == "FlowerSun(Clone)";
    return n;
}

TEST(Imp, DestroysAPlantOfItsOwnRowAtOnceAndLeavesOtherRowsAlone) {
    ZombieGame g;
    game::Plant& own = g.place(2, 4, "WallNut");
    game::Plant& other = g.place(3, 6, "WallNut");
    // A Ref turns false once its plant is destroyed, which is how the loss is seen. The plain
    // reference must not be touched after the run below, as the plant may be gone.
    engine::Ref<game::Plant> ownRef(&own);
    game::Zombie& imp = g.spawnAt(2, own.gameObject().position().x + 0.5f, "Imp");
    // The other row's plant stands right in the imp's way.
    engine::Vec3 p = other.gameObject().position();
    other.gameObject().setPosition({own.gameObject().position().x + 1.2f, own.gameObject().position().y, p.z});
    engine::Ref<game::Plant> otherRef(&other);
    g.run("wait 1");
    EXPECT_FALSE(ownRef) << "4000 hit points, gone at the touch";
    EXPECT_TRUE(otherRef);
    EXPECT_EQ(other.bloodVolume, 4000);
    EXPECT_EQ(g.state(imp), "walking") << "it never stops to eat";
    const float x = imp.gameObject().position().x;
    g.run("wait 1");
    EXPECT_LT(imp.gameObject().position().x, x);
}

TEST(Imp, YapsAfterASecondAndAHalfIgnoresColdAndIsNotStoppedBySun) {
    ZombieGame g;
    game::Zombie& imp = g.spawn(2, "Imp");
    g.clearSounds();
    // The two waits bracket the yap: silent at 1.4 s, heard by 1.6 s. Clearing the sounds first
    // keeps anything played at the spawn out of the check.
    g.run("wait 1.4");
    EXPECT_FALSE(g.played("Sounds/Zombies/Imp"));
    g.run("wait 0.2");
    EXPECT_TRUE(g.played("Sounds/Zombies/Imp"));

    // On a plain zombie a chill halves the animator's speed and a sun pause sets it to 0, so one
    // unchanged reading after both calls rules out either effect.
    const float speed = imp.myAnimator->speed;
    imp.beCold();
    EXPECT_FALSE(imp.cold);
    imp.SunPause(3);
    EXPECT_TRUE(imp.sunPause);
    EXPECT_FLOAT_EQ(imp.myAnimator->speed, speed);
    EXPECT_EQ(imp.head->getComponent<engine::Sprite>()->material.getColor("_Color"), (engine::Color{1, 1, 0, 1})) << "the sun mark on its head";
    const float x = imp.gameObject().position().x;
    g.run("wait 1");
    EXPECT_LT(imp.gameObject().position().x, x);
}

TEST(Imp, EveryDeathCountsOnceWithAtMostOneSun) {
    using Blow = void (*)(game::Zombie&);
    // The two blows of a case land with no frame between them, so the second strikes a body that
    // is still in the scene. That is when a death could be counted twice.
    struct Case {
        const char* what;
        Blow first;
        Blow second;
    } cases[] = {
        {"crushed, then crushed again", [](game::Zombie& z) { z.beSquashed(); }, [](game::Zombie& z) { z.beSquashed(); }},
        {"crushed, then shot", [](game::Zombie& z) { z.beSquashed(); }, [](game::Zombie& z) { z.beAttacked(game::Hit::shot(50)); }},
        {"shot dead, then crushed", [](game::Zombie& z) { z.beAttacked(game::Hit::shot(500)); }, [](game::Zombie& z) { z.beSquashed(); }},
        {"a mower, then a blast", [](game::Zombie& z) { z.die(); }, [](game::Zombie& z) { z.BeBoomed(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZombieGame g;
        game::Zombie& imp = g.spawn(2, "Imp");
        g.engine().runFrames(1);
        // The sun mark is what earns a flower sun at death. Without it the count below would be 0,
        // and a death handled twice would show as 2.
        imp.SunPause(2);
        g.clearSounds();
        c.first(imp);
        c.second(imp);
        EXPECT_EQ(g.deaths(), 1);
        EXPECT_EQ(flowerSuns(g), 1);
        EXPECT_FALSE(imp.alive);
        EXPECT_FALSE(g.played("Sounds/Zombies/fallhead")) << "the imp dies without the falling head";
        // Taken while the imp still exists, because the reference dangles once the object is
        // destroyed. After the one-second wait the code asks this Ref and the counters, not the
        // imp.
        engine::Ref<engine::GameObject> body(imp.gameObject());
        g.engine().runFrames(2);
        EXPECT_TRUE(g.played("Sounds/Zombies/CarBoom")) << "its death clip's playBoom";
        EXPECT_TRUE(imp.getComponent<game::Imp>()->BombCloudLittle->activeSelf());
        g.run("wait 1");
        EXPECT_FALSE(body) << "gone at the clip's end";
        // Asked again now that the body is gone: its removal must not count as another death or
        // drop another sun.
        EXPECT_EQ(g.deaths(), 1);
        EXPECT_EQ(flowerSuns(g), 1);
    }
}

}  // namespace
