// The zombie base on the real game: difficulty, walking and eating, damage and the three deaths,
// the game-over line, and the draw orders of many zombies.
#include <gtest/gtest.h>

#include <algorithm>

#include "anim/animator.h"
#include "core/registry.h"
#include "core/scene.h"
#include "io/log.h"
#include "lawn/plant.h"
#include "level_play/lawn_mower.h"
#include "render/sprite.h"
#include "waves/zombie_management.h"
#include "zombies/shield1.h"
#include "zombies/zombie_game.h"

namespace {

using zombietest::highlightOf;
using zombietest::orderOf;
using zombietest::ZombieGame;

// Hit points and speed are settled by the zombie's first frame, not by the spawn. Levels 1 and 3
// keep the base 270, level 4 gives 324 (270 times 1.2) and level 5 gives 378 (270 times 1.4).
// Speed is a range, so only its bounds are checked, and level 1 pins it to exactly 1.
TEST(ZombieDifficulty, HitPointsAndSpeedScaleBeforeTheFirstFrame) {
    struct Case {
        int level;
        int hitPoints;
        float maxFactor;
    } cases[] = {{1, 270, 1.0f}, {3, 270, 1.3f}, {4, 324, 1.4f}, {5, 378, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ZombieGame g;
        g.run("difficulty " + std::to_string(c.level));
        game::Zombie& z = g.spawn(2);
        EXPECT_EQ(z.bloodVolume, 270) << "nothing changes before the first frame";
        g.engine().runFrames(1);
        EXPECT_EQ(z.bloodVolume, c.hitPoints);
        EXPECT_EQ(z.bloodVolumeMax, c.hitPoints);
        EXPECT_GE(z.oriSpeed, 1.0f);
        EXPECT_LE(z.oriSpeed, c.maxFactor);
        EXPECT_FLOAT_EQ(z.myAnimator->speed, z.oriSpeed) << "the animator runs at the zombie's own speed";
    }
}

// Works only at a difficulty whose speed range is wider than one value: at level 1 the bounds are
// 1.0 and 1.0, and both zombies would walk alike.
TEST(ZombieDifficulty, TheSpeedFactorIsDrawnPerZombie) {
    ZombieGame g;
    game::Zombie& a = g.spawn(1);
    game::Zombie& b = g.spawn(2);
    g.engine().runFrames(1);
    EXPECT_NE(a.oriSpeed, b.oriSpeed);
}

TEST(ZombieWalk, ItWalksLeftAlongItsRowAtItsAnimationSpeed) {
    ZombieGame g;
    game::Zombie& z = g.spawn(3);
    // Checked before any frame runs, so this is the entry point itself, with no walking mixed in.
    EXPECT_FLOAT_EQ(z.gameObject().position().x, 6.0f);
    EXPECT_FLOAT_EQ(z.gameObject().position().y, 0.7f);
    EXPECT_EQ(z.pos_row, 3);
    g.engine().runFrames(1);
    // The start is taken after the first frame, which draws oriSpeed; the distance then covers
    // only time walked at the final speed.
    const float x0 = z.gameObject().position().x;
    g.run("wait 4");
    const float perSecond = (x0 - z.gameObject().position().x) / 4;
    // A factor of 1.2 means 0.24 units a second, or 0.96 over the four seconds. The 0.01 tolerance
    // on the average allows 0.04 units of drift in total.
    EXPECT_NEAR(perSecond, 0.2f * z.oriSpeed, 0.01f);
    EXPECT_FLOAT_EQ(z.gameObject().position().y, 0.7f);
    EXPECT_EQ(g.state(z), "walking");
}

TEST(ZombieEating, ItBitesThePlantItMeetsInItsRowUntilThePlantGoes) {
    ZombieGame g;
    game::Plant& nut = g.place(2, 4, "WallNut");
    const float nutX = nut.gameObject().position().x;
    // Starts 0.8 to the right of the nut, so the zombie has to walk into contact instead of
    // beginning inside it.
    game::Zombie& z = g.spawnAt(2, nutX + 0.8f);
    g.clearSounds();
    g.run("wait 4");
    EXPECT_EQ(g.state(z), "eating");
    EXPECT_EQ(z.plant.get(), &nut);
    // 4000 is a fresh WallNut's hit points. The number of bites in four seconds is left open; only
    // a loss made of whole attackPower steps is required.
    const int bitten = 4000 - nut.bloodVolume;
    EXPECT_GT(bitten, 0);
    EXPECT_EQ(bitten % z.attackPower, 0) << "whole bites only";
    EXPECT_TRUE(g.played("Sounds/Zombies/chomp1") || g.played("Sounds/Zombies/chomp2"));
    const float eatingAt = z.gameObject().position().x;
    g.run("wait 1");
    EXPECT_FLOAT_EQ(z.gameObject().position().x, eatingAt) << "it stands while it eats";

    // Removing the plant directly frees the zombie at a known moment, instead of waiting for 4000
    // points to be bitten away.
    nut.die(game::DeathReason::Silent);
    g.run("wait 0.5");
    EXPECT_EQ(g.state(z), "walking");
    EXPECT_LT(z.gameObject().position().x, eatingAt);
    z.attack();  // a bite landing after the plant has gone does nothing
}

// Each case puts the nut within 0.3 of the zombie but breaks one condition for eating: the same
// row, or the plant lying ahead, to the left.
TEST(ZombieEating, PlantsOutOfReachOrInAnotherRowAreNeverBitten) {
    struct Case {
        const char* what;
        int plantRow;
        float zombieOffset;  // the zombie's x minus the plant's when the contact begins
    } cases[] = {
        {"another row, colliders overlapping", 3, 0.3f},
        {"its row, but behind the zombie", 2, -0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZombieGame g;
        game::Plant& nut = g.place(c.plantRow, 4, "WallNut");
        game::Zombie& z = g.spawnAt(2, nut.gameObject().position().x + c.zombieOffset);
        // Three seconds at 0.2 units or more a second is at least 0.6, so in the first case the
        // zombie walks from 0.3 right of the nut to 0.3 left of it or further, passing right over
        // it.
        g.run("wait 3");
        EXPECT_EQ(nut.bloodVolume, 4000);
        EXPECT_EQ(g.state(z), "walking");
    }
}

// Eating starts when a contact begins. A contact that begins during a meal is dropped, and since
// it does not begin again, that plant stays uneaten after the meal ends.
TEST(ZombieEating, APlantMetWhileEatingIsNotRememberedWhenTheEatenOneGoes) {
    ZombieGame g;
    game::Plant& eaten = g.place(2, 5, "WallNut");
    game::Zombie& z = g.spawnAt(2, eaten.gameObject().position().x + 0.6f);
    g.run("wait 1.5");
    ASSERT_EQ(g.state(z), "eating");
    // A second plant right under the eating zombie: its contact begins while the first is eaten.
    game::Plant& under = g.place(2, 4, "WallNut");
    engine::Vec3 p = under.gameObject().position();
    // The plant is moved to 0.2 ahead of the zombie and stays in row 2, so neither the row nor the
    // side rules it out; being busy eating is the only reason left to ignore it.
    under.gameObject().setPosition({z.gameObject().position().x - 0.2f, p.y, p.z});
    g.run("wait 1");
    EXPECT_EQ(z.plant.get(), &eaten);
    EXPECT_EQ(under.bloodVolume, 4000);

    eaten.die(game::DeathReason::Silent);
    g.run("wait 1.5");
    EXPECT_EQ(g.state(z), "walking") << "the zombie walks on over the plant it already touches";
    EXPECT_EQ(under.bloodVolume, 4000);

    // A new contact makes it eat again.
    game::Plant& ahead = g.place(2, 2, "WallNut");
    // Setting the zombie down 0.6 to the right of a third nut produces a fresh contact, which
    // shows that the ignored one did not stop it from eating for good.
    z.gameObject().setPosition({ahead.gameObject().position().x + 0.6f, z.gameObject().position().y, 0});
    g.run("wait 1.5");
    EXPECT_EQ(g.state(z), "eating");
    EXPECT_EQ(z.plant.get(), &ahead);
    EXPECT_LT(ahead.bloodVolume, 4000);
}

TEST(ZombieDamage, HitsFlashAndAHitExactlyToZeroKillsOnce) {
    ZombieGame g;
    game::Zombie& z = g.spawn(2);
    // The first frame sets the hit points from the difficulty, so the damage is dealt after it and
    // the sums start from a settled 270.
    g.engine().runFrames(1);
    z.beAttacked(game::Hit::shot(170));
    g.engine().runFrames(2);
    EXPECT_EQ(z.bloodVolume, 100);
    EXPECT_GT(highlightOf(z, "Zombie_body"), 1.0f) << "the hit flash";
    EXPECT_FLOAT_EQ(highlightOf(z, "Shadow"), 1.0f) << "the shadow never flashes";
    g.run("wait 0.2");
    EXPECT_FLOAT_EQ(highlightOf(z, "Zombie_body"), 1.0f);
    EXPECT_TRUE(z.alive);

    g.clearSounds();
    // Takes exactly the 100 points left. Zero already counts as dead, and the checks below run
    // with no frame in between, so the death is complete when beAttacked returns.
    z.beAttacked(game::Hit::shot(100));
    EXPECT_EQ(z.bloodVolume, 0);
    EXPECT_FALSE(z.alive);
    EXPECT_EQ(g.deaths(), 1);
    EXPECT_EQ(g.state(z), "dying");
    EXPECT_FALSE(z.head->activeSelf()) << "the head falls";
    EXPECT_TRUE(z.Drops[0]->activeSelf());
    EXPECT_TRUE(g.played("Sounds/Zombies/fallhead"));
    // Both ways into death are tried again on the dying zombie; a second report would throw off
    // the wave controller's count.
    z.beAttacked(game::Hit::shot(50));
    z.die();
    EXPECT_EQ(z.bloodVolume, 0) << "a dying zombie takes no more damage";
    EXPECT_EQ(g.deaths(), 1);

    // The Ref is taken while the object exists and turns empty once it is destroyed, so it can be
    // tested after z itself may no longer be used.
    engine::Ref<engine::GameObject> body(z.gameObject());
    g.run("wait 1");
    EXPECT_TRUE(g.played("Sounds/Zombies/zombie_falling")) << "the death clip's fallDown";
    g.run("wait 1");
    EXPECT_FALSE(body) << "the death clip's disappear removes it";
}

TEST(ZombieDamage, WornArmourTakesTheHitsWhileItIsThere) {
    ZombieGame g;
    game::Zombie& z = g.spawn(2);
    // The armour is built by hand: a child object with a Shield1 that knows its zombie, and the
    // zombie's shield1 pointing back at the object. Damage goes through that second link.
    engine::GameObject& cap = g.scene().createObject("Cap", &z.gameObject());
    auto* armour = cap.addComponent<game::Shield1>();
    armour->myZombie = &z.gameObject();
    armour->bloodVolume = 100;
    z.shield1 = &cap;
    g.engine().runFrames(1);
    z.beAttacked(game::Hit::shot(50));
    g.engine().runFrames(2);
    EXPECT_EQ(armour->bloodVolume, 50);
    EXPECT_EQ(z.bloodVolume, 270);
    EXPECT_GT(highlightOf(z, "Zombie_body"), 1.0f) << "the zombie flashes all the same";

    // Destruction takes effect at the end of a frame, hence the frame before the next hit. shield1
    // is not cleared here, so the zombie has to notice by itself that its armour is gone.
    g.scene().destroy(&cap);
    g.engine().runFrames(1);
    z.beAttacked(game::Hit::shot(50));
    EXPECT_EQ(z.bloodVolume, 220) << "with the armour gone the zombie is hit";

    // This piece only has to vanish with its wearer, so its myZombie is left unset.
    engine::GameObject& bucket = g.scene().createObject("Bucket", &z.gameObject());
    bucket.addComponent<game::Shield1>()->bloodVolume = 100;
    z.shield1 = &bucket;
    engine::Ref<engine::GameObject> worn(bucket);
    z.die();
    g.engine().runFrames(1);
    EXPECT_FALSE(worn) << "death removes the armour";
}

TEST(ZombieDamage, HitSoundsAlternate) {
    ZombieGame g;
    game::Zombie& z = g.spawn(2);
    g.clearSounds();
    for (int i = 0; i < 3; ++i) z.playAudioOfBeingAttacked();
    std::vector<std::string> hits;
    // Keeps only the body hits, in the order played, and cuts each name down to start at
    // "Sounds/". A clip name without that part would make substr throw.
    for (const std::string& c : g.harness().playedClips())
        if (c.find("bodyhit") != std::string::npos) hits.push_back(c.substr(c.find("Sounds/")));
    EXPECT_EQ(hits, (std::vector<std::string>{"Sounds/Zombies/bodyhit1", "Sounds/Zombies/bodyhit2", "Sounds/Zombies/bodyhit1"}));
}

TEST(ZombieDamage, HealingIsCappedAndNothingHappensAtFullHealth) {
    ZombieGame g;
    game::Zombie& z = g.spawn(2);
    g.engine().runFrames(1);
    // At full health even the healing effect must stay away, so its absence is checked here,
    // before the damage that makes it appear.
    z.recover(50);
    EXPECT_EQ(z.bloodVolume, 270);
    EXPECT_EQ(z.gameObject().find("Recover(Clone)"), nullptr);
    z.beAttacked(game::Hit::shot(30));
    // 270 less 30 is 240, and 50 more would be 290, so the result of 270 shows the cap at
    // bloodVolumeMax.
    z.recover(50);
    EXPECT_EQ(z.bloodVolume, 270);
    EXPECT_NE(z.gameObject().find("Recover(Clone)"), nullptr);
}

TEST(ZombieDeaths, CrushingAndBlastsTake1800AndKillOnlyAtZero) {
    struct Case {
        const char* what;
        void (game::Zombie::*blow)();
        bool leavesAsh;
    } cases[] = {{"crushed", &game::Zombie::beSquashed, false}, {"blasted", &game::Zombie::BeBoomed, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZombieGame g;
        game::Zombie& z = g.spawn(2);
        g.engine().runFrames(1);
        // Raised after the first frame, which sets the hit points itself. The first blow leaves
        // 2000 - 1800 = 200 and the zombie lives; the second exceeds those 200 and kills.
        z.bloodVolume = 2000;
        (z.*c.blow)();
        g.engine().runFrames(2);
        EXPECT_EQ(z.bloodVolume, 200);
        EXPECT_TRUE(z.alive);
        EXPECT_FLOAT_EQ(highlightOf(z, "Zombie_body"), 1.0f) << "no flash";
        EXPECT_EQ(g.deaths(), 0);

        engine::Ref<engine::GameObject> body(z.gameObject());
        (z.*c.blow)();
        EXPECT_EQ(g.deaths(), 1);
        g.engine().runFrames(1);
        EXPECT_FALSE(body) << "removed at once, with no death clip";
        EXPECT_EQ(g.scene().find("NormalAsh(Clone)") != nullptr, c.leavesAsh);
    }
}

// Pairs of deaths in both orders, since each route (die, crushing, blast, a fatal hit) must see
// that another has already reported the zombie.
TEST(ZombieDeaths, ADyingZombieHitAgainIsCountedDeadOnce) {
    using Blow = void (*)(game::Zombie&);
    struct Case {
        const char* what;
        Blow first;
        Blow second;
    } cases[] = {
        {"dies, then crushed", [](game::Zombie& z) { z.die(); }, [](game::Zombie& z) { z.beSquashed(); }},
        {"dies, then blasted", [](game::Zombie& z) { z.die(); }, [](game::Zombie& z) { z.BeBoomed(); }},
        {"crushed, then a mower's die", [](game::Zombie& z) { z.beSquashed(); }, [](game::Zombie& z) { z.die(); }},
        {"blasted, then crushed", [](game::Zombie& z) { z.BeBoomed(); }, [](game::Zombie& z) { z.beSquashed(); }},
        {"killed by a hit, then blasted", [](game::Zombie& z) { z.beAttacked(game::Hit::shot(1000)); }, [](game::Zombie& z) { z.BeBoomed(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZombieGame g;
        game::Zombie& z = g.spawn(2);
        g.engine().runFrames(1);
        c.first(z);
        // No frame runs between the blows, so z still exists here even where the first one removes
        // the zombie at once.
        c.second(z);
        EXPECT_EQ(g.deaths(), 1);
        // Long enough for the death clip to finish, so a late second report from the clip would
        // show up as well.
        g.run("wait 2.5");
        EXPECT_EQ(g.deaths(), 1);
    }
}

// Uses the plain LawnGame instead of ZombieGame. All three deaths must clear the zombie away
// without writing a line to the log.
TEST(ZombieDeaths, WithNothingCountingZombiesADeathIsQuiet) {
    lawntest::LawnGame g;
    engine::log::Capture log;
    for (void (game::Zombie::*death)() : {&game::Zombie::die, &game::Zombie::beSquashed, &game::Zombie::BeBoomed}) {
        g.run("spawn NormZombie 2\nwait 0.1");
        // The newest zombie is the last child; the two-second wait that ends each round lets the
        // previous one disappear first.
        auto* z = g.scene().find("Zombie Management")->children().back()->getComponent<game::Zombie>();
        (z->*death)();
        g.run("wait 2");
    }
    EXPECT_TRUE(g.scene().find("Zombie Management")->children().empty());
    EXPECT_EQ(log.lines(), std::vector<std::string>{});
}

TEST(ZombieGameOver, TouchingTheGameOverLineLosesTheLevel) {
    ZombieGame g;
    // The row's mower has gone already; otherwise it would take the zombie first.
    for (engine::GameObject* mower : g.scene().find("Mowers")->children())
        if (mower->getComponent<game::LawnMower>()->row == 2) g.scene().destroy(mower);
    g.harness().frames(1);  // destroyed at the frame's end
    const float lineX = g.scene().find("GameOverLine")->position().x;
    // Half a unit before the line: at 0.2 units or more a second, three seconds cover at least 0.6
    // and carry the zombie onto it.
    g.spawnAt(2, lineX + 0.5f);
    g.run("wait 3");
    EXPECT_TRUE(g.harness().gm().lost());
    EXPECT_EQ(g.engine().time().timeScale(), 0.0f);
}

// Draw order follows the order of spawning across the whole lawn, in steps of 20 for matching
// parts, while the row picks the sorting layer.
TEST(ZombieDrawOrder, EachZombieDrawsInItsRowAboveTheOnesBefore) {
    ZombieGame g;
    game::Zombie& a = g.spawn(2);
    game::Zombie& b = g.spawn(4);
    for (const char* part : {"Shadow", "Zombie_body", "Zombie_body/Head"}) {
        SCOPED_TRACE(part);
        EXPECT_EQ(orderOf(b, part) - orderOf(a, part), 20);
    }
    EXPECT_EQ(a.gameObject().find("Zombie_body")->getComponent<engine::Sprite>()->sortingLayer, "Zombie-2");
    EXPECT_EQ(b.gameObject().find("HeadDrop/Pic")->getComponent<engine::Sprite>()->sortingLayer, "Zombie-4");
    // An empty list would let the loop below pass without checking anything. Keeping the shadow
    // out of this list fits with it not flashing on a hit.
    EXPECT_FALSE(a.spriteRenderers.empty());
    for (auto& s : a.spriteRenderers) EXPECT_NE(s->gameObject().name(), "Shadow");
}

TEST(ZombieDrawOrder, OrdersStayInRangeAfterManyZombiesAndTheLivingKeepTheirOrder) {
    ZombieGame g;
    // The zombies here are destroyed without dying, so the wave controller never counts them down:
    // the cap on living zombies is lifted for the run.
    g.waves().mostZombies = 3000;
    // Refs, so that a kept zombie that was wrongly destroyed shows up as an empty entry instead of
    // a dangling pointer.
    std::vector<engine::Ref<game::Zombie>> kept;
    // At 20 orders a zombie, 2500 spawns would reach 50000, past the 16-bit limit, so orders have
    // to be reused. Zombies 0, 600, 1200, 1800 and 2400 are kept and live through that reuse.
    for (int i = 0; i < 2500; ++i) {
        game::Zombie& z = g.spawn(i % 5);
        if (i % 600 == 0) {
            kept.emplace_back(&z);
        } else {
            g.scene().destroy(&z.gameObject());
        }
        // Destroyed objects go at a frame's end, so a frame every 50 spawns stops them from piling
        // up over the whole run.
        if (i % 50 == 0) g.engine().runFrames(1);
    }
    // One more after the churn: the newest zombie must still draw above the five older survivors.
    kept.emplace_back(&g.spawn(1));
    // Below the lowest allowed order, 0, so the first zombie passes the strict comparison.
    int last = -1;
    for (auto& ref : kept) {
        ASSERT_TRUE(ref);
        for (engine::Sprite* s : ref->gameObject().getComponentsInChildren<engine::Sprite>(true)) {
            EXPECT_GE(s->sortingOrder, 0);
            EXPECT_LT(s->sortingOrder, 32767) << "within the renderer's 16-bit range";
        }
        // kept is in spawn order, so the body orders must rise strictly from one entry to the
        // next.
        const int body = orderOf(*ref, "Zombie_body");
        EXPECT_GT(body, last) << "living zombies keep their order";
        last = body;
    }
}

}  // namespace
