// The sun commands of a script: a tap on the first drop that can be picked, and the attentive
// player who taps every drop as soon as it can be.
#include <gtest/gtest.h>

#include <vector>

#include "core/scene.h"
#include "engine.h"
#include "lawn/lawn_game.h"
#include "sun/sun_drops.h"
#include "sun/sun_management.h"
#include "cards/sun_number.h"

namespace {

game::SkySun& skySun(lawntest::LawnGame& g, engine::Vec3 at) {
    engine::GameObject* o = g.engine().instantiate("Prefabs/Sun/SkySun", at, {}, g.scene().find("Sun Management"));
    EXPECT_NE(o, nullptr);
    return *o->getComponent<game::SkySun>();
}

TEST(SunCommands, TapSunPicksTheFirstDropThatCanStillBePickedAndNothingWithoutOne) {
    lawntest::LawnGame g;
    g.setSun(0);
    g.run("tap-sun");  // nothing lies on the lawn yet: nothing happens
    auto& lying = skySun(g, {-1, 0, 0});
    auto& falling = skySun(g, {1, 3, 0});
    g.harness().frames(1);
    g.run("tap-sun");
    EXPECT_TRUE(lying.pickState);
    EXPECT_FALSE(falling.pickState) << "one tap, one drop";
    g.run("tap-sun");
    EXPECT_TRUE(falling.pickState) << "the next tap passes over the picked one";
    g.run("wait 3");
    EXPECT_EQ(g.sun(), 50);
}

TEST(SunCommands, CollectTapsEveryDropAsSoonAsItCanBeUntilItIsSwitchedOff) {
    lawntest::LawnGame g;
    g.setSun(0);
    g.run("collect on\nwait 0.1");
    // Made by the sun generator during a frame, as sky sun is: it can be tapped from its first frame on.
    auto& first = skySun(g, {0, 3, 0});
    g.run("wait 0.05");
    EXPECT_TRUE(first.pickState) << "tapped as soon as it could be, still falling";
    game::SunManagement& sm = *g.scene().find("Sun Management")->getComponent<game::SunManagement>();
    sm.minInterval = sm.maxInterval = 0.5f;
    sm.createSun();
    g.run("wait 4");
    int picked = 0;
    for (game::SunBase* sun : g.scene().find("Sun Management")->getComponentsInChildren<game::SunBase>()) {
        if (!sun->started()) continue;  // made in the frame just run
        EXPECT_TRUE(sun->pickState) << "every sun the generator made is tapped";
        ++picked;
    }
    EXPECT_GE(picked, 1);
    sm.minInterval = sm.maxInterval = 1000;
    // Every drop made so far (the generator's, and the one it had planned when the level began)
    // lands in the counter before the next is far off.
    for (int i = 0; i < 40 && !g.scene().find("Sun Management")->children().empty(); ++i) g.run("wait 0.5");
    EXPECT_GE(g.sun(), 25 * 8);
    g.run("collect off");
    auto& second = skySun(g, {1, 3, 0});
    const int collected = g.sun();
    g.run("wait 3");
    EXPECT_FALSE(second.pickState);
    EXPECT_EQ(g.sun(), collected);
}

}  // namespace
