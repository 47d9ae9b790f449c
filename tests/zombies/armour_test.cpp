// Worn and held armour on the real game: overflow from a breaking cone or bucket into the zombie,
// the damage stages, hit sounds by material, and held armour that is lost once: a door the zombie
// keeps without a collider, a newspaper that drops, shears that go; and who drops a sun.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim/animator.h"
#include "core/scene.h"
#include "lawn/plant.h"
#include "physics/collider.h"
#include "projectiles/shot_game.h"
#include "render/sprite.h"
#include "zombies/held_armour.h"
#include "zombies/worn_armour.h"
#include "zombies/zombie_game.h"

namespace {

using zombietest::ZombieGame;

// Worn armour hangs on shield1 and held armour on shield2. A missing object or component throws,
// which fails the test before a null is used. The reference is good only while the armour object
// lives, and broken worn armour is gone after the next frame.
template <class T>
T& armourOf(game::Zombie& z, bool worn) {
    engine::GameObject* o = worn ? z.shield1.get() : z.shield2.get();
    if (!o || !o->getComponent<T>()) throw std::runtime_error("no armour of the wanted kind");
    return *o->getComponent<T>();
}

std::string pictureOf(const engine::Component& armour) { return armour.getComponent<engine::Sprite>()->picture.path; }

// The numbers are set by hand so the overflow is easy to follow: a hit of 130 on a bucket with 100
// points leaves 30, and the zombie goes from 200 to 170.
TEST(WornArmour, ABreakingBucketPassesTheRestOfTheHitIntoTheZombie) {
    ZombieGame g;
    game::Zombie& z = g.spawn(2, "BucketZombie");
    g.engine().runFrames(1);
    auto& bucket = armourOf<game::StagedArmour>(z, true);
    EXPECT_EQ(z.audioOfBeingAttacked, "Sounds/Zombies/buckethit");
    bucket.bloodVolume = 100;
    z.bloodVolume = 200;
    // This handle follows the bucket object itself, so the test can tell that the object was
    // destroyed and not merely let go by the zombie.
    engine::Ref<engine::GameObject> worn(bucket.gameObject());
    z.beAttacked(game::Hit::shot(130));
    EXPECT_EQ(z.bloodVolume, 170);
    EXPECT_EQ(z.audioOfBeingAttacked, "Sounds/Zombies/bodyhit") << "sounds like a plain zombie again";
    // No frame has run since the bucket broke, so its object may still be there, yet it must soak
    // nothing more: 170 less 20 is 150.
    z.beAttacked(game::Hit::shot(20));
    EXPECT_EQ(z.bloodVolume, 150) << "the next hit, in the same frame, meets the zombie";
    g.engine().runFrames(1);
    EXPECT_FALSE(worn);
    EXPECT_FALSE(z.shield1);
}

// The boundary of the overflow: the hit equals the cone's points, the rest is 0, and the zombie
// keeps its 270 although the cone is lost.
TEST(WornArmour, AHitOfExactlyTheArmoursPointsBreaksItAndPassesNothing) {
    ZombieGame g;
    game::Zombie& z = g.spawn(2, "WornConeZombie");
    g.engine().runFrames(1);
    EXPECT_EQ(z.audioOfBeingAttacked, "Sounds/Zombies/conehit");
    auto& cone = armourOf<game::StagedArmour>(z, true);
    z.beAttacked(game::Hit::shot(cone.bloodVolume));
    EXPECT_EQ(z.bloodVolume, 270);
    g.engine().runFrames(1);
    EXPECT_FALSE(z.shield1);
    z.beAttacked(game::Hit::shot(30));
    EXPECT_EQ(z.bloodVolume, 240);
}

// The cone and the bucket are one kind of armour: each shows its own pictures at the same points.
TEST(WornArmour, ConeAndBucketStagesShowWhenAHitCrossesAThreshold) {
    struct Kind {
        const char* zombie;
        const char* pictures;  // the stage pictures without their number
    } kinds[] = {
        {"WornConeZombie", "Sprites/Zombies/ConeZombie/Zombie_cone"},
        {"BucketZombie", "Sprites/Zombies/BucketZombie/Zombie_bucket"},
    };
    // The stage is the number at the end of the picture's path, with 1 for intact armour. Landing
    // exactly on a threshold counts as crossing it: 90 less 29 is 61 and still intact, 90 less 30
    // is 60 and shows picture 2. One blow of 70 leaves 20 and goes straight to picture 3.
    struct Case {
        const char* what;
        std::vector<int> hits;
        int stage;
    } cases[] = {
        {"90 to 61: intact", {29}, 1},
        {"90 to 60: stage 1", {30}, 2},
        {"60 to 30: stage 2", {30, 30}, 3},
        {"90 to 20 at once: stage 2", {70}, 3},
        {"a hit within stage 1 keeps it", {30, 10}, 2},
    };
    for (const Kind& k : kinds)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(k.zombie) + ": " + c.what);
            ZombieGame g;
            game::Zombie& z = g.spawn(2, k.zombie);
            auto& armour = armourOf<game::StagedArmour>(z, true);
            armour.bloodVolume = 90;  // before the first frame, where the thresholds are taken
            g.engine().runFrames(1);
            // The thresholds are two thirds and one third of the points held when the first frame
            // runs, here 60 and 30 of 90.
            EXPECT_EQ(armour.crack1, 60);
            EXPECT_EQ(armour.crack2, 30);
            for (int hit : c.hits) z.beAttacked(game::Hit::shot(hit));
            EXPECT_EQ(pictureOf(armour), k.pictures + std::to_string(c.stage));
            EXPECT_EQ(z.bloodVolume, 270);
        }
}

TEST(WornArmour, ArmourWhoseTemplateLacksItsStagesStillSoaksAndBreaks) {
    ZombieGame g;
    game::Zombie& z = g.spawn(2, "BucketZombie");
    auto& bucket = armourOf<game::StagedArmour>(z, true);
    // The fields are emptied before the first frame, because by the end of that frame the armour
    // has already given the zombie its hit sound.
    bucket.hitSound.clear();
    bucket.stage1 = {};
    bucket.stage2 = {};
    bucket.bloodVolume = 90;
    g.engine().runFrames(1);
    EXPECT_EQ(z.audioOfBeingAttacked, "Sounds/Zombies/bodyhit") << "no sound of its own: the zombie keeps its";
    z.beAttacked(game::Hit::shot(60));
    EXPECT_EQ(pictureOf(bucket), "Sprites/Zombies/BucketZombie/Zombie_bucket1") << "no stage picture: it keeps its look";
    // The earlier 60 left the bucket 30 points, so this hit of 50 passes on 20, and 270 becomes
    // 250.
    z.beAttacked(game::Hit::shot(50));
    EXPECT_EQ(z.bloodVolume, 250) << "it breaks and passes the rest on as ever";
}

// A crushing blow does not go through the armour's points: the zombie dies at once under an
// undamaged bucket.
TEST(WornArmour, CrushingSkipsIt) {
    ZombieGame g;
    game::Zombie& z = g.spawn(2, "BucketZombie");
    g.engine().runFrames(1);
    z.beSquashed();
    EXPECT_EQ(g.deaths(), 1);
}

// Held armour has a collider and a row of its own, so the pea strikes the door directly. The pea's
// 20 points come off the door's 1100 and the zombie keeps its 270.
TEST(HeldDoor, APeaStopsAtTheDoorAndTheZombieBehindIsUntouched) {
    shottest::ShotGame s;
    game::Zombie& z = s.g.spawnAt(2, 2.5f, "DoorZombie");
    s.seconds(0.05);
    auto& door = armourOf<game::Door>(z, false);
    EXPECT_EQ(door.pos_row, 2);
    s.g.clearSounds();
    s.shot("Prefabs/Bullets/Pea", 2, 0.5f).initialize(2);
    s.seconds(0.6);
    EXPECT_EQ(door.bloodVolume, 1100 - 20);
    EXPECT_EQ(z.bloodVolume, 270);
    EXPECT_TRUE(s.played("Sounds/Zombies/buckethit1"));
}

TEST(HeldDoor, ALostDoorStaysWithoutItsColliderAndTheZombieBitesFromFurtherAhead) {
    ZombieGame g;
    game::Plant& nut = g.place(2, 4, "WallNut");
    game::Zombie& z = g.spawn(2, "DoorZombie");
    g.engine().runFrames(1);
    auto& door = armourOf<game::Door>(z, false);
    // The door is hit directly here, not through the zombie. This blow leaves 300 points, and the
    // next one takes exactly those.
    door.beAttacked(game::Hit::shot(800));
    EXPECT_EQ(pictureOf(door), "Sprites/Zombies/DoorZombie/door3") << "1100 to 300 crosses both thresholds";
    door.beAttacked(game::Hit::shot(300));
    EXPECT_FALSE(door.alive);
    EXPECT_TRUE(z.myAnimator->getBool("LostDoor"));
    EXPECT_FLOAT_EQ(z.eatOffset, 0.6f);
    EXPECT_FALSE(door.getComponent<engine::BoxCollider>()->enabled());
    door.beAttacked(game::Hit::shot(50));  // a later blow changes nothing more
    // Met 0.3 in front of the nut: out of a plain zombie's reach, within 0.6.
    engine::Vec3 p = z.gameObject().position();
    z.gameObject().setPosition({nut.gameObject().position().x - 0.3f, p.y, p.z});
    g.run("wait 2");
    EXPECT_TRUE(z.shield2) << "the door stays with its zombie";
    EXPECT_EQ(g.state(z), "eating");
    EXPECT_LT(nut.bloodVolume, 4000);
    // The door took 800, 300 and then 50 after it was lost, and none of it was passed on to the
    // zombie.
    EXPECT_EQ(z.bloodVolume, 270);
}

// The four hits of 50, 50, 10 and 40 add up to 150. The first two land on the thresholds of 100
// and 50, the third stays below both, and the last one uses the paper up.
TEST(HeldPaper, StagesRepeatBelowAThresholdAndTheLossDropsIt) {
    ZombieGame g("armour");
    game::Zombie& z = g.spawn(2, "PaperHolder");
    g.engine().runFrames(1);
    auto& paper = armourOf<game::Paper>(z, false);
    EXPECT_EQ(paper.crackedPoint1, 100);
    EXPECT_EQ(paper.crackedPoint2, 50);
    paper.beAttacked(game::Hit::shot(50));
    EXPECT_EQ(pictureOf(paper), "Sprites/Zombies/PaperZombie/Zombie_paper2");
    paper.beAttacked(game::Hit::shot(50));
    EXPECT_EQ(pictureOf(paper), "Sprites/Zombies/PaperZombie/Zombie_paper3");
    // The intact picture is put back by hand because the coming hit of 10 crosses no threshold, so
    // the worn picture can return only if the paper sets it again.
    paper.getComponent<engine::Sprite>()->setPicture("Sprites/Zombies/PaperZombie/Zombie_paper1");
    paper.beAttacked(game::Hit::shot(10));
    EXPECT_EQ(pictureOf(paper), "Sprites/Zombies/PaperZombie/Zombie_paper3") << "set again on every hit";

    g.clearSounds();
    paper.beAttacked(game::Hit::shot(40));
    EXPECT_FALSE(paper.alive);
    EXPECT_TRUE(z.myAnimator->getBool("Drop"));
    EXPECT_FALSE(paper.getComponent<engine::BoxCollider>()->enabled());
    EXPECT_TRUE(g.played("Sounds/Zombies/bodyhit1")) << "its own sound source plays";
    g.engine().runFrames(1);
    EXPECT_TRUE(z.shield2) << "the paper stays attached";
}

// Who drops a flower sun when lost with the sun mark, and that it happens once however many blows
// follow.
TEST(HeldArmourSun, ASunMarkedDoorDropsNoSunAPaperOrShearsDropOneOnce) {
    struct Case {
        const char* kind;
        const char* fixtures;
        int suns;
        // Whether the armour object is gone a frame after the loss. The door and the paper stay
        // attached to their zombie, the shears do not.
        bool removed;
    } cases[] = {{"DoorZombie", "lawn", 0, false}, {"PaperHolder", "armour", 1, false}, {"ShearsHolder", "armour", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ZombieGame g(c.fixtures);
        game::Zombie& z = g.spawn(2, c.kind);
        g.engine().runFrames(1);
        game::Shield2& armour = *z.shield2->getComponent<game::Shield2>();
        // With the flag cleared first, finding it set at the end can be put down to the loss of
        // the shears.
        z.myAnimator->setBool("Walk", false);  // a gardener stands still while it holds its shears
        armour.SunPause();
        // Five points more than the armour has, so it is lost in one blow. The blow and the drop
        // that follow are two further chances for a second sun, which must not come.
        armour.beAttacked(game::Hit::shot(armour.bloodVolume + 5));
        armour.beAttacked(game::Hit::shot(30));
        armour.drop();  // a chomper's bite, say
        g.engine().runFrames(1);
        EXPECT_EQ(g.flowerSuns(), c.suns);
        EXPECT_EQ(!z.shield2, c.removed);
        EXPECT_EQ(z.myAnimator->getBool("Walk"), c.removed) << "lost shears set the holder walking";
    }
}

}  // namespace
