// The heads with a form of their own on a chomper root, in the real game: the sunflower head that
// throws its stunning sun one glow in eight while a zombie is ahead, and the potato head that lobs
// a potato every 20 s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_object.h"
#include "core/scene.h"
#include "engine.h"
#include "lawn/head_grid.h"
#include "lawn/plant.h"
#include "plants/potato_mine.h"
#include "plants/sunflower_head.h"
#include "sun/sun_management.h"
#include "zombies/zombie_game.h"

namespace {

using zombietest::ZombieGame;

double now(ZombieGame& g) { return g.engine().time().time(); }

// The creation times of objects named `name` under `parent` (or the scene root) over `seconds`.
std::vector<double> arrivals(ZombieGame& g, const std::string& name, double seconds, engine::GameObject* parent = nullptr,
                             std::vector<float>* xs = nullptr) {
    std::vector<double> times;
    std::vector<engine::Ref<engine::GameObject>> seen;
    const double start = now(g);
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        g.harness().frames(1);
        std::vector<engine::GameObject*> objects = parent ? parent->children() : g.scene().roots();
        for (engine::GameObject* o : objects) {
            if (o->name() != name) continue;
            bool known = false;
            for (auto& r : seen) known |= r.get() == o;
            if (known) continue;
            seen.emplace_back(o);
            times.push_back(now(g) - start);
            if (xs) xs->push_back(o->position().x);
        }
    }
    return times;
}

template <class H>
H* headOn(ZombieGame& g, const std::string& kind) {
    g.setSun(1000);
    g.run("card ChomperRoot\ncell 2 2\ncard " + kind + "\ncell 2 2\nwait 0.05");
    game::Plant* root = g.root(2, 2);
    return root ? dynamic_cast<H*>(root->socket(0)->head()) : nullptr;
}

TEST(SunFlowerOnAChomperRoot, ThrowsItsStunningSunOneGlowInEightOnlyWhileAZombieIsAhead) {
    ZombieGame g;
    g.scene().find("Sun Management")->getComponent<game::SunManagement>()->cancelInvoke("createSun");
    auto* head = headOn<game::SunFlowerHead_ChomperRoot>(g, "SunFlowerHead");
    ASSERT_NE(head, nullptr);
    engine::GameObject* suns = g.scene().find("Sun Management");

    // Nobody ahead: no sun, though the count runs on.
    const int queueBefore = head->queue();
    EXPECT_TRUE(arrivals(g, "FlowerSun_ChomperRoot(Clone)", 13, suns).empty());
    EXPECT_NE(head->queue(), queueBefore);

    // A zombie of its row far ahead (held still), and one of the row above that it does not count.
    game::Zombie& other = g.spawnAt(3, 4);
    g.harness().frames(1);
    other.SunPause(100);
    EXPECT_TRUE(arrivals(g, "FlowerSun_ChomperRoot(Clone)", 13, suns).empty()) << "a zombie of another row";
    game::Zombie& z = g.spawnAt(2, 4);
    g.harness().frames(1);
    z.SunPause(100);
    const std::vector<double> times = arrivals(g, "FlowerSun_ChomperRoot(Clone)", 36, suns);
    ASSERT_EQ(times.size(), 3u) << "one in 8 glows of 1.5 s";
    EXPECT_NEAR(times[1] - times[0], 12, 0.05);
    EXPECT_NEAR(times[2] - times[1], 12, 0.05);
}

TEST(PotatoOnAChomperRoot, LobsAPotatoThatCrushesItsRowWhereItLandsEveryTwentySeconds) {
    ZombieGame g;
    auto* head = headOn<game::PotatoHead_ChomperRoot>(g, "PotatoHead");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->gameObject().name(), "PotatoHead_ChomperRoot");
    const float x = head->gameObject().position().x;
    engine::Ref<game::Zombie> inRow(&g.spawnAt(2, x + 2.4f));
    engine::Ref<game::Zombie> above(&g.spawnAt(3, x + 2.4f));
    g.harness().frames(1);
    inRow->SunPause(100);
    above->SunPause(100);
    g.clearSounds();

    std::vector<float> where;
    const std::vector<double> booms = arrivals(g, "PotatoMine(Clone)", 40, nullptr, &where);
    ASSERT_EQ(booms.size(), 2u);
    EXPECT_NEAR(where[0], x + 2.4f, 0.05f) << "the potato lands 2.4 ahead, however small the socket draws the head";
    EXPECT_NEAR(booms[1] - booms[0], 21, 0.1) << "20 s of reloading after the landing, then the 1 s throw";
    EXPECT_TRUE(g.played(game::PotatoHead_ChomperRoot::kThrowSound));
    EXPECT_FALSE(inRow) << "crushed where the potato landed";
    ASSERT_TRUE(above);
    EXPECT_TRUE(above->alive) << "the row above is not";
}

}  // namespace
