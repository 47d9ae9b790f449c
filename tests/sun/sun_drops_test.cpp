// Sun drops in the real game: sky sun falling and fading, taps picking one drop and flying it to the
// counter, the difficulty bonus, flower sun and falling stars, and the cards following the counter.
#include "sun/sun_drops.h"

#include <gtest/gtest.h>

#include <cmath>

#include "cards/card.h"
#include "core/scene.h"
#include "engine.h"
#include "lawn/lawn_game.h"
#include "render/camera.h"
#include "render/sprite.h"
#include "sun/sun_management.h"
#include "cards/sun_number.h"
#include "waves/zombie_management.h"
#include "zombies/shield2.h"
#include "zombies/zombie_game.h"

namespace {

using game::SunNumber;

game::SunManagement& sunManagement(lawntest::LawnGame& g) {
    return *g.scene().find("Sun Management")->getComponent<game::SunManagement>();
}

template <class T = game::SunBase>
T& dropAt(lawntest::LawnGame& g, const std::string& templ, engine::Vec3 at) {
    // The drop is made under Sun Management, where dropsUnder looks for it. T has to be a
    // component the template carries, since the result is dereferenced.
    engine::GameObject* o = g.engine().instantiate(templ, at, {}, g.scene().find("Sun Management"));
    EXPECT_NE(o, nullptr) << templ;
    return *o->getComponent<T>();
}

// Taps go through the camera to screen coordinates and then the harness's click, so they take the
// same route as input rather than calling the drop directly.
void tapWorld(lawntest::LawnGame& g, engine::Vec3 world) {
    g.harness().clickInOneFrame(g.engine().mainCamera()->worldToScreen(world));
}

int sprays(lawntest::LawnGame& g) {
    // Counts by the name an instantiated spray gets, adding 1 for each match. Tests compare the
    // count before and after, as a spray is only known by its appearance in the scene.
    int n = 0;
    g.scene().forEachObject([&n](engine::GameObject& o) { n += o.name() == "SunSpray(Clone)"; });
    return n;
}

int dropsUnder(lawntest::LawnGame& g) {
    return static_cast<int>(g.scene().find("Sun Management")->getComponentsInChildren<game::SunBase>().size());
}

TEST(SunBonus, HighDifficultiesGiveSunHalfASecondInWhileASeedBankIsUp) {
    struct Case {
        int difficulty;
        bool bank;
        int bonus;
    };
    for (Case c : {Case{1, true, 0}, Case{3, true, 0}, Case{4, true, 25}, Case{5, true, 50}, Case{5, false, 0}}) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << (c.bank ? "" : ", no seed bank"));
        testsupport::GameHarness g;
        // Set before the level starts, so that the level is started at this difficulty. Each case
        // has its own harness, and no sun carries over from the one before.
        g.session().difficulty = c.difficulty;
        ASSERT_TRUE(g.startLevel(3));
        if (!c.bank) g.engine().scene().findIncludingInactive("Seed Bank")->setActive(false);
        g.frames(1);
        int before = g.session().nowSun;
        g.seconds(0.3);
        EXPECT_EQ(g.session().nowSun, before) << "not before half a second";
        // About 0.7 s have now passed, beyond the half second at which the bonus comes: 25 for
        // each step above difficulty 3, so 25 at 4 and 50 at 5.
        g.seconds(0.4);
        EXPECT_EQ(g.session().nowSun - before, c.bonus);
    }
}

TEST(SkySun, FallsToARandomHeightLiesFifteenSecondsAndFades) {
    lawntest::LawnGame g;
    auto& sun = dropAt<game::SkySun>(g, "Prefabs/Sun/SkySun", {0, 3.4f, 0});
    // One frame has to run before finalY is read; the height is checked against the class's own
    // limits.
    g.harness().frames(1);
    float finalY = sun.finalY;
    EXPECT_GE(finalY, game::SkySun::lowerEdge);
    EXPECT_LE(finalY, game::SkySun::upperEdge);
    g.harness().seconds(14);
    EXPECT_FALSE(sun.dropState) << "it has landed";
    EXPECT_NEAR(sun.gameObject().position().y, finalY, 0.02);
    engine::Ref<game::SkySun> ref(&sun);
    // This brings the clock to about 15.1 s, just into the fade, and the next 0.3 s to 15.4 s,
    // past its end. From here the drop is reached through the Ref, because it may already be
    // destroyed.
    g.harness().seconds(1.1);
    ASSERT_TRUE(ref) << "still there just after 15 s";
    EXPECT_LT(ref->getComponent<engine::Sprite>()->color.a, 1) << "fading";
    g.harness().seconds(0.3);
    EXPECT_FALSE(ref) << "gone within a third of a second";
}

TEST(SkySun, ComesOnlyWhileASeedBankIsUpAndStopsForGoodWithout) {
    lawntest::LawnGame g;
    game::SunManagement& sm = sunManagement(g);
    // With both ends of the interval at 1 the random wait is exactly one second, so 1.1 s is
    // enough to pass the next sky sun's turn.
    sm.minInterval = sm.maxInterval = 1;
    int before = dropsUnder(g);
    sm.createSun();
    EXPECT_EQ(dropsUnder(g), before + 1);
    g.scene().find("Seed Bank")->setActive(false);
    g.harness().seconds(1.1);
    EXPECT_EQ(dropsUnder(g), before + 1) << "the next one is not made";
    g.scene().findIncludingInactive("Seed Bank")->setActive(true);
    // Three more intervals with the bank back up: a chain still running would have made new drops
    // by now.
    g.harness().seconds(3);
    EXPECT_EQ(dropsUnder(g), before + 1) << "and nothing reschedules it";
}

// The card phase is no sun farm: however long the cards are chosen, the sky stays empty.
TEST(SkySun, FallsOnlyOnceTheFightHasBegun) {
    testsupport::GameHarness g;
    ASSERT_TRUE(g.startLevel(3));
    auto skySuns = [&g] {
        int n = 0;
        for (game::SunBase* s : g.scene().find("Sun Management")->getComponentsInChildren<game::SunBase>())
            n += dynamic_cast<game::SkySun*>(s) != nullptr;
        return n;
    };
    // Far longer than the longest wait of just under 12 s, so sky suns running in the card phase
    // would have shown themselves.
    g.seconds(40);
    EXPECT_FALSE(g.gm().fightBegun());
    EXPECT_EQ(skySuns(), 0);
    g.gm().awakeAll();
    g.seconds(12);  // the longest wait between two sky suns, and a little more
    EXPECT_GE(skySuns(), 1);
}

TEST(SunTap, PicksOneOfTwoOverlappingDropsAndFliesItToTheCounter) {
    lawntest::LawnGame g;
    g.setSun(0);
    engine::Vec3 at{0, 0, 0};
    auto& first = dropAt<game::SkySun>(g, "Prefabs/Sun/SkySun", at);
    auto& second = dropAt<game::SkySun>(g, "Prefabs/Sun/SkySun", at);
    // A long life keeps both drops from fading during the test's waits.
    first.disappearTime = second.disappearTime = 1000;
    g.harness().frames(2);
    // The drops have been moving since they were made, so they are put back on one spot and marked
    // as landed; otherwise they would fall on and the tap could miss them.
    first.gameObject().setPosition(at);
    second.gameObject().setPosition(at);
    first.dropState = second.dropState = false;
    g.harness().frames(1);
    g.clearSounds();
    tapWorld(g, at);
    EXPECT_NE(first.pickState, second.pickState) << "exactly one is picked";
    EXPECT_TRUE(g.played("Sounds/UI/sunPick"));
    // Which of the two gets picked is left open; the rest of the test works from whichever it was.
    game::SkySun& picked = first.pickState ? first : second;
    game::SkySun& left = first.pickState ? second : first;
    EXPECT_EQ(picked.getComponent<engine::Sprite>()->sortingLayer, "Overlay") << "it flies over the seed bank to the counter";
    EXPECT_EQ(left.getComponent<engine::Sprite>()->sortingLayer, "Effect");
    g.harness().seconds(3);
    // One drop is worth 25 and has left the scene on arrival, so one remains for the second tap at
    // the same place.
    EXPECT_EQ(g.sun(), 25);
    EXPECT_EQ(dropsUnder(g), 1);
    tapWorld(g, at);
    g.harness().seconds(3);
    EXPECT_EQ(g.sun(), 50) << "the second tap takes the other";
}

TEST(SunCounter, CardsFollowEveryChangeButTheQuietAdd) {
    lawntest::LawnGame g;
    auto& counter = *g.scene().find("Sun Text")->getComponent<SunNumber>();
    game::Card& cheap = g.seedCard(lawntest::rootCard("PeaRoot", 50));
    game::Card& dear = g.seedCard(lawntest::rootCard("WallNut", 100));
    counter.setCardGroup({engine::Ref<game::Card>(&cheap), engine::Ref<game::Card>(&dear)});
    g.setSun(0);
    ASSERT_EQ(g.sun(), 0);
    ASSERT_EQ(counter.cardGroup.size(), 2u);
    EXPECT_FALSE(cheap.sunEnough);
    // The counter holds 60, enough for the card of 50, yet the card keeps its old state until a
    // change that tells the cards. Adding 0 without the second argument is such a change.
    counter.addSun(60, false);
    EXPECT_FALSE(cheap.sunEnough) << "the quiet add leaves the cards alone";
    counter.addSun(0);
    EXPECT_TRUE(cheap.sunEnough);
    EXPECT_FALSE(dear.sunEnough);
    // Exactly 100 is enough for the card of 100, and after the subtraction exactly 50 is enough
    // for the card of 50: the price itself counts as enough.
    counter.addSun(40);
    EXPECT_TRUE(dear.sunEnough);
    counter.subSun(50);
    EXPECT_TRUE(cheap.sunEnough);
    EXPECT_FALSE(dear.sunEnough);
}

TEST(FlowerSun, HopsUpAndLandsBelowWhereItStarted) {
    lawntest::LawnGame g;
    auto& sun = dropAt<game::FlowerSun>(g, "Prefabs/Sun/FlowerSun", {0, 0, 0});
    g.harness().frames(1);
    EXPECT_LE(std::fabs(sun.v1), 0.25f);
    float top = 0;
    // Follows the hop frame by frame to catch its highest point, ending on landing or after 240
    // frames so that a drop that never lands fails the test instead of hanging it.
    for (int i = 0; i < 240 && sun.dropState; ++i) {
        g.harness().frames(1);
        top = std::max(top, sun.gameObject().position().y);
    }
    EXPECT_FALSE(sun.dropState);
    EXPECT_GT(top, 0.15f) << "it hops up first";
    EXPECT_NEAR(sun.gameObject().position().y, -0.3f, 0.05f);
}

TEST(FlowerSunOfTheChomperRoot, StunsTheFirstLivingZombieOfItsRowAndIsCollected) {
    zombietest::ZombieGame g;
    g.setSun(0);
    // This zombie stands nearer to the sun than the one in row 2, so a sun that ignored rows would
    // be stopped by it first.
    game::Zombie& other = g.spawnAt(1, 1.0f);
    game::Zombie& z = g.spawnAt(2, 1.5f);
    auto& sun = dropAt<game::FlowerSun>(g, "Prefabs/Sun/FlowerSun_ChomperRoot", {-2, z.gameObject().position().y + 0.3f, 0});
    sun.row = 2;
    int spraysBefore = sprays(g);
    // Ends on the frame of the pick, so the position and the spray are checked right at the
    // meeting.
    for (int i = 0; i < 180 && !sun.pickState; ++i) g.harness().frames(1);
    ASSERT_TRUE(sun.pickState) << "picked on meeting the zombie of its row";
    EXPECT_GT(sun.gameObject().position().x, -0.5f) << "it flew right, past the zombie of row 1";
    EXPECT_EQ(sprays(g), spraysBefore + 1);
    EXPECT_TRUE(sun.gameObject().find("boom")->activeSelf());
    g.harness().seconds(4);
    // This sun is worth 15, not the 25 of a sky sun.
    EXPECT_EQ(g.sun(), 15);
    (void)other;
}

TEST(FlowerSunOfTheChomperRoot, MeetingADeadZombieIsJustCollected) {
    zombietest::ZombieGame g;
    game::Zombie& z = g.spawnAt(2, 1.5f);
    g.harness().frames(1);
    auto& sun = dropAt<game::FlowerSun>(g, "Prefabs/Sun/FlowerSun_ChomperRoot", {1.4f, z.gameObject().position().y + 0.3f, 0});
    sun.row = 2;
    // Dead, with its collider still on: the moment between the last hit and the death clip.
    z.alive = false;
    // The sun starts 0.1 from the zombie, so two frames suffice for the meeting. It is still
    // picked, but an unchanged spray count shows that no stun was given.
    int spraysBefore = sprays(g);
    g.harness().frames(2);
    ASSERT_TRUE(sun.pickState);
    EXPECT_EQ(sprays(g), spraysBefore);
}

TEST(FlowerSunOfTheChomperRoot, MarksHeldArmourOfItsRowWithSun) {
    zombietest::ZombieGame g("sensors");
    game::Zombie& z = g.spawnAt(2, 3.0f);
    float y = z.gameObject().position().y;
    engine::GameObject* armour = g.engine().instantiate("Prefabs/Fixtures/HeldArmour", {0.5f, y, 0});
    ASSERT_NE(armour, nullptr);
    auto& shield = *armour->getComponent<game::Shield2>();
    // The armour is made on its own, without a zombie holding it, so its row is set by hand to
    // match the sun's.
    shield.pos_row = 2;
    auto& sun = dropAt<game::FlowerSun>(g, "Prefabs/Sun/FlowerSun_ChomperRoot", {-1, y + 0.3f, 0});
    sun.row = 2;
    int spraysBefore = sprays(g);
    for (int i = 0; i < 120 && !sun.pickState; ++i) g.harness().frames(1);
    ASSERT_TRUE(sun.pickState);
    EXPECT_TRUE(shield.sunPause);
    EXPECT_LT(sun.gameObject().position().x, 1.0f) << "stopped at the armour, before the zombie behind it";
    EXPECT_EQ(sprays(g), spraysBefore + 1);
}

TEST(FallingStar, BurstsOnTheFirstZombieItTouchesAndHurtsIt) {
    zombietest::ZombieGame g;
    game::Zombie& z = g.spawnAt(2, 1.5f);
    g.harness().frames(1);
    int before = z.bloodVolume;
    engine::Vec3 p = z.gameObject().position();
    auto& star = dropAt<game::fallingStar>(g, "Prefabs/Sun/FallingStar", {p.x - 0.6f, p.y + 1.3f, 0});
    engine::Ref<game::fallingStar> ref(&star);
    // Stops on the frame of the hit. The star's damage is read while it still exists, and the 0.25
    // s that follow are counted from the burst.
    for (int i = 0; i < 120 && z.bloodVolume == before; ++i) g.harness().frames(1);
    EXPECT_EQ(before - z.bloodVolume, star.hurt);
    g.harness().seconds(0.25);
    EXPECT_FALSE(ref) << "gone 0.2 s after its burst";
}

TEST(FallingStar, ExplodesWhereItLandsUntappedAndASecondTapChangesNothing) {
    lawntest::LawnGame g;
    auto& landing = dropAt<game::fallingStar>(g, "Prefabs/Sun/FallingStar", {-3, 1.4f, 0});
    engine::Ref<game::fallingStar> landed(&landing);
    g.harness().seconds(4);
    EXPECT_FALSE(landed) << "an untapped star bursts where it lands";

    g.setSun(0);
    auto& star = dropAt<game::fallingStar>(g, "Prefabs/Sun/FallingStar", {-3, 1.4f, 0});
    g.harness().frames(2);
    star.bePickedUp();
    // Forgets the first pick-up's sound, so that one heard afterwards could only come from the
    // second call.
    g.clearSounds();
    star.bePickedUp();
    EXPECT_FALSE(g.played("Sounds/UI/sunPick")) << "no second pick-up";
    g.harness().seconds(3);
    // Collected once: a second pick-up that counted would have made it 50.
    EXPECT_EQ(g.sun(), 25);
}

}  // namespace
