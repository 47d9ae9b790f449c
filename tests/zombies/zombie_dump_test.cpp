// The state dump of a zombie: its armour with hit points, and each running effect with the time it
// has left, as a bug report would show them.
#include <gtest/gtest.h>

#include "app/state_dump.h"
#include "zombies/shield2.h"
#include "zombies/zombie_game.h"

namespace {

using zombietest::ZombieGame;

// Dumps the whole engine state and picks the entry whose path matches the zombie's. The first
// match is returned, so two zombies with the same path could not be told apart; with no match the
// result is an empty Json.
engine::Json dumpOf(ZombieGame& g, const game::Zombie& z) {
    engine::Json dumped = app::dumpState(g.engine());
    for (auto& o : dumped["objects"])
        if (o["path"] == z.gameObject().path()) return o["zombie"];
    return {};
}

TEST(ZombieDump, ShowsTheArmourAndTheTimeEachEffectHasLeft) {
    ZombieGame g;
    game::Zombie& bucket = g.spawn(1, "BucketZombie");
    game::Zombie& door = g.spawn(3, "DoorZombie");
    g.engine().runFrames(1);
    bucket.beAttacked(game::Hit::shot(100));
    bucket.poisoning();
    bucket.beCold();
    // The effects start at two moments so that their remaining times differ. At 1.5 s the poison
    // has 5 - 1.5 = 3.5 s left and the chill 10 - 1.5 = 8.5 s; the later speed-up has 5 - 0.5 =
    // 4.5 s and the pause 2 - 0.5 = 1.5 s.
    g.run("wait 1");
    bucket.speedUp(1.1f);
    bucket.SunPause(2);
    g.run("wait 0.5");

    engine::Json b = dumpOf(g, bucket);
    EXPECT_EQ(b["row"], 1);
    EXPECT_EQ(b["hitPoints"], 270);
    EXPECT_EQ(b["worn"], (engine::Json{{"name", "Bucket"}, {"hitPoints", 1100 - 100 - 20}})) << "a hit and a poison tick";
    EXPECT_FALSE(b.contains("held"));
    const engine::Json& e = b["effects"];
    EXPECT_NEAR(e["poison"].get<double>(), 3.5, 0.02);
    EXPECT_NEAR(e["poisonTick"].get<double>(), 1.0, 0.02) << "the second tick, at 2.5 s";
    EXPECT_NEAR(e["cold"].get<double>(), 8.5, 0.02);
    ASSERT_EQ(e["speedUp"].size(), 1u);
    EXPECT_NEAR(e["speedUp"][0].get<double>(), 4.5, 0.02);
    EXPECT_NEAR(e["sunPause"].get<double>(), 1.5, 0.02);
    EXPECT_EQ(e["sunMark"], true);

    // The door has 1100 points, so 1200 takes it to -100. The dump shows that value as it is, not
    // cut off at 0.
    door.shield2->getComponent<game::Shield2>()->beAttacked(game::Hit::shot(1200));
    engine::Json d = dumpOf(g, door);
    EXPECT_EQ(d["held"], (engine::Json{{"name", "Door"}, {"hitPoints", -100}, {"lost", true}}));
    EXPECT_FALSE(d.contains("effects")) << "nothing running, nothing shown";

    // Brings the clock to about 12.5 s, past the chill's end at 10 s, the last of the timers to
    // run out.
    g.run("wait 11");
    b = dumpOf(g, bucket);
    EXPECT_EQ(b["effects"], (engine::Json{{"sunMark", true}})) << "every timer has ended; the mark stays";
}

}  // namespace
