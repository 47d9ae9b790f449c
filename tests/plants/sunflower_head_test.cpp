// The sunflower heads in the real game: when the plain head throws its suns and how its face lights
// up for each, a head removed mid-glow throwing nothing, the wall-nut form healing its nut, the mine
// form's two suns (once, however it goes), presents opening into sunflower heads, and the suns of the
// lawn's outer cells landing where a tap collects them.
#include "plants/sunflower_head.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "anim/animator.h"
#include "core/game_object.h"
#include "core/scene.h"
#include "engine.h"
#include "lawn/head_grid.h"
#include "lawn/plant.h"
#include "lawn/plant_grid.h"
#include "physics/collider.h"
#include "plants/potato_mine.h"
#include "render/camera.h"
#include "render/sprite.h"
#include "sun/sun_drops.h"
#include "sun/sun_management.h"
#include "ui/rect_transform.h"
#include "zombies/zombie_game.h"

namespace {

using zombietest::ZombieGame;

constexpr double kFrame = 1.0 / 60;
constexpr double kSlack = 2 * kFrame;  // a head starts the frame after it is planted

double now(ZombieGame& g) { return g.engine().time().time(); }

// Objects named `name` as they appear under `parent`: when each was first seen and where.
class Arrivals {
public:
    struct Arrival {
        double time;
        engine::Vec3 at;
        engine::Ref<engine::GameObject> object;
    };

    Arrivals(engine::GameObject* parent, std::string name) : parent_(parent), name_(std::move(name)) {}

    void look(double time) {
        engine::GameObject* p = parent_.get();
        if (!p) return;
        for (engine::GameObject* o : p->children()) {
            if (o->name() != name_) continue;
            bool known = std::any_of(all_.begin(), all_.end(), [o](const Arrival& a) { return a.object.get() == o; });
            if (!known) all_.push_back({time, o->position(), o});
        }
    }
    const std::vector<Arrival>& all() const { return all_; }
    size_t count() const { return all_.size(); }

private:
    engine::Ref<engine::GameObject> parent_;
    std::string name_;
    std::vector<Arrival> all_;
};

Arrivals flowerSuns(ZombieGame& g) { return Arrivals(g.scene().find("Sun Management"), "FlowerSun(Clone)"); }

void runWatching(ZombieGame& g, double seconds, std::vector<Arrivals*> watchers) {
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) {
        g.harness().frames(1);
        for (Arrivals* w : watchers) w->look(now(g));
    }
}

// No sky sun: every sun on the lawn is one a head threw.
void stopSkySun(ZombieGame& g) { g.scene().find("Sun Management")->getComponent<game::SunManagement>()->cancelInvoke("createSun"); }

game::Head* headIn(game::Plant& root, int socket = 0) {
    game::HeadGrid* s = root.filledSocket(socket);
    return s ? s->head() : nullptr;
}

float faceLight(game::Head& head) {
    return head.gameObject().find("Face")->getComponent<engine::Sprite>()->material.getFloat("_HighLight", 1);
}

// ---- the plain head ----

TEST(SunFlowerHead, FirstSunFiveAndAHalfToTenAndAHalfSecondsAfterPlantingThenOneEveryTwentyThreeAndAHalfToTwentyFiveAndAHalf) {
    std::vector<double> firsts;
    for (uint64_t seed : {1u, 7u, 2024u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ZombieGame g;
        stopSkySun(g);
        g.engine().random().setSeed(seed);
        std::vector<game::Plant*> roots;
        for (int col = 0; col < 9; ++col) roots.push_back(&g.place(2, col, "PeaRoot"));
        while (now(g) < 10) g.harness().frames(1);
        const double planted = now(g);
        for (game::Plant* r : roots) r->plantHead(0, true, "SunFlowerHead");
        g.harness().frames(1);
        auto* watched = dynamic_cast<game::SunFlowerHead*>(headIn(*roots[0]));
        ASSERT_NE(watched, nullptr) << "the plain head, on a pea root";

        // The first head's light, frame by frame, to see each sun come at the top of a glow.
        std::vector<std::pair<double, float>> light;
        Arrivals suns = flowerSuns(g);
        const int frames = static_cast<int>(std::lround(63.0 / kFrame));
        for (int i = 0; i < frames; ++i) {
            const size_t known = suns.count();
            g.harness().frames(1);
            suns.look(now(g));
            light.emplace_back(now(g), faceLight(*watched));
            for (size_t k = known; k < suns.count(); ++k)
                EXPECT_EQ(suns.all()[k].object->getComponent<game::FlowerSun>()->row, 2) << "the sun carries the head's row";
        }

        for (size_t col = 0; col < roots.size(); ++col) {
            SCOPED_TRACE("column " + std::to_string(col));
            const float x = roots[col]->gameObject().position().x;
            std::vector<double> times;
            for (const Arrivals::Arrival& a : suns.all())
                if (std::abs(a.at.x - x) < 0.3f) times.push_back(a.time);
            ASSERT_GE(times.size(), 3u) << "three suns in 63 s";
            const double first = times[0] - planted;
            firsts.push_back(first);
            EXPECT_GE(first, 5.5 - kSlack);
            EXPECT_LE(first, 10.5 + kSlack);
            EXPECT_LE(times[0], 22.0) << "planted at 10 s, it has thrown a sun by 22 s";
            for (size_t i = 1; i < times.size(); ++i) {
                EXPECT_GE(times[i] - times[i - 1], 23.5 - kSlack) << "sun " << i;
                EXPECT_LE(times[i] - times[i - 1], 25.5 + kSlack) << "sun " << i;
            }
        }

        // The watched head: its face lit up over the half second before each of its suns and is back
        // to normal half a second after.
        const float x0 = roots[0]->gameObject().position().x;
        auto lightAt = [&light](double t) {
            auto it = std::lower_bound(light.begin(), light.end(), t, [](const auto& s, double v) { return s.first < v; });
            return it == light.end() ? light.back().second : it->second;
        };
        for (const Arrivals::Arrival& a : suns.all()) {
            if (std::abs(a.at.x - x0) >= 0.3f) continue;
            EXPECT_NEAR(lightAt(a.time - kFrame), 1.5f, 0.02f) << "full light as the sun leaves";
            // Quadratic easing: out on the way up, in on the way down, so both halfway points sit at
            // 1.375 where a straight line would pass 1.25.
            EXPECT_NEAR(lightAt(a.time - 0.25), 1.375f, 0.02f) << "rising fast, then settling";
            EXPECT_NEAR(lightAt(a.time + 0.25), 1.375f, 0.02f) << "falling slowly, then fast";
            EXPECT_NEAR(lightAt(a.time + 0.55), 1.0f, 0.001f);
            EXPECT_NEAR(lightAt(a.time - 0.6), 1.0f, 0.001f) << "unlit between glows";
        }
    }
    auto [lo, hi] = std::minmax_element(firsts.begin(), firsts.end());
    EXPECT_GT(*hi - *lo, 2.0) << "27 first suns, all within two seconds of each other: the delay is not drawn";
}

TEST(SunFlowerHead, RemovedWhileItsFaceLightsUpThrowsNoSunThenOrLater) {
    struct Case {
        const char* tool;
        float caughtAbove;  // the face's light when the tool lands
        const char* when;
    } cases[] = {
        {"shovel", 1.1f, "rising"},
        {"scissors", 1.1f, "rising"},
        // 1.4994 a frame before the top: the press lands in the frame the light tops, before the
        // head is destroyed at the frame's end.
        {"shovel", 1.499f, "as it tops"},
        {"scissors", 1.499f, "as it tops"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tool) + ", " + c.when);
        ZombieGame g;
        stopSkySun(g);
        game::Plant& root = g.place(2, 3, "PeaRoot");
        root.plantHead(0, true, "SunFlowerHead");
        g.run(c.tool);  // in hand already, so the press comes on the frame chosen
        game::Head* head = headIn(root);
        ASSERT_NE(head, nullptr);
        engine::Ref<engine::GameObject> headObject(&head->gameObject());
        Arrivals suns = flowerSuns(g);
        for (int i = 0; i < 12 * 60 && faceLight(*head) <= c.caughtAbove; ++i) runWatching(g, kFrame, {&suns});
        ASSERT_GT(faceLight(*head), c.caughtAbove) << "no glow within 12 s";
        ASSERT_LT(faceLight(*head), 1.5f) << "caught before the top";
        ASSERT_EQ(suns.count(), 0u);

        g.clearSounds();
        g.run("cell 2 3");
        runWatching(g, 30, {&suns});
        EXPECT_FALSE(headObject) << "removed";
        EXPECT_EQ(suns.count(), 0u);
        EXPECT_FALSE(g.played("Sounds/Plants/SunFlower/produce"));
    }
}

// ---- on a wall-nut ----

TEST(SFHead_WallNut, HealsItsBittenNutAHundredEveryFiveAndAHalfSecondsUpToFullAndAWholeNutNotAtAll) {
    ZombieGame g;
    game::Plant& bitten = g.place(2, 3, "WallNut");
    game::Plant& whole = g.place(3, 3, "WallNut");
    const int full = bitten.bloodVolumeMax;
    bitten.beAttacked(game::Hit::bite(350));
    const double planted = now(g);
    bitten.plantHead(0, true, "SunFlowerHead");
    whole.plantHead(0, true, "SunFlowerHead");
    g.harness().frames(1);
    ASSERT_NE(dynamic_cast<game::SFHead_WallNut*>(headIn(bitten)), nullptr) << "the wall-nut form";
    EXPECT_EQ(headIn(bitten)->gameObject().name(), "SunFlowerHead") << "granted, it keeps the kind's name";

    Arrivals bittenHeals(&bitten.gameObject(), "Recover(Clone)"), wholeHeals(&whole.gameObject(), "Recover(Clone)");
    std::vector<std::pair<double, int>> changes;  // (time, hit points) at every change of the bitten nut
    int last = bitten.bloodVolume;
    for (int i = 0; i < 30 * 60; ++i) {
        g.harness().frames(1);
        bittenHeals.look(now(g));
        wholeHeals.look(now(g));
        if (bitten.bloodVolume != last) changes.emplace_back(now(g) - planted, last = bitten.bloodVolume);
        ASSERT_EQ(whole.bloodVolume, full);
    }
    // At the top of the first glow, then one glow (5 s and the half second the light takes to rise)
    // after another; 350 short, the fourth heal fills it.
    const std::vector<int> expected{full - 250, full - 150, full - 50, full};
    ASSERT_EQ(changes.size(), expected.size());
    EXPECT_NEAR(changes[0].first, 0.5, kSlack);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(changes[i].second, expected[i]) << "heal " << i;
        if (i > 0) {
            EXPECT_NEAR(changes[i].first - changes[i - 1].first, 5.5, kSlack) << "heal " << i;
        }
    }
    EXPECT_EQ(bittenHeals.count(), 4u) << "a healing glow for each heal, none once it is whole";
    EXPECT_EQ(wholeHeals.count(), 0u) << "a nut at full hit points is not healed";
}

// ---- on a potato mine ----

// A potato mine in cell (2, 4) with the sunflower head planted on it, as a player does.
struct MineGame {
    ZombieGame g;
    game::PotatoMine* mine = nullptr;
    game::SFHead_Mine* head = nullptr;
    engine::Ref<engine::GameObject> headObject;
    Arrivals suns = flowerSuns(g);
    MineGame() {
        stopSkySun(g);
        g.setSun(1000);
        g.run("card Mine\ncell 2 4\ncard SunFlowerHead\ncell 2 4\nwait 0.05");
        mine = dynamic_cast<game::PotatoMine*>(g.root(2, 4));
        if (mine) head = dynamic_cast<game::SFHead_Mine*>(headIn(*mine));
        if (head) headObject = &head->gameObject();
    }
    void wait(double seconds) { runWatching(g, seconds, {&suns}); }
    bool boomed() { return headObject && headObject->getComponent<engine::Animator>()->getBool("boomed"); }
};

TEST(SFHead_Mine, LeftToItselfArmsTheMineAndBurstsIntoTwoSunsTwoSecondsLater) {
    MineGame m;
    ASSERT_NE(m.head, nullptr) << "the mine form";
    EXPECT_EQ(m.head->gameObject().name(), "SunFlowerHead_Mine");
    const engine::Vec3 at = m.head->gameObject().position();
    m.wait(14.8);
    EXPECT_FALSE(m.head->armed()) << "it grows as the potato head does";
    EXPECT_EQ(m.suns.count(), 0u);
    for (int i = 0; i < 3 * 60 && !m.head->armed(); ++i) m.wait(kFrame);
    ASSERT_TRUE(m.head->armed());
    const double armed = now(m.g);

    m.wait(1.9);
    EXPECT_EQ(m.suns.count(), 0u) << "not before two seconds";
    m.wait(1.0);
    ASSERT_EQ(m.suns.count(), 2u);
    EXPECT_GE(m.suns.all()[0].time - armed, 2.0);
    EXPECT_FALSE(m.headObject) << "spent";
    EXPECT_TRUE(m.g.played("Sounds/Plants/SunFlower/burst"));
    std::vector<float> xs{m.suns.all()[0].at.x, m.suns.all()[1].at.x};
    std::sort(xs.begin(), xs.end());
    EXPECT_NEAR(xs[0], at.x - 0.1f, 0.02f);
    EXPECT_NEAR(xs[1], at.x + 0.1f, 0.02f);
    ASSERT_EQ(m.g.root(2, 4), m.mine) << "the mine stays";
    EXPECT_TRUE(m.mine->mud->activeSelf()) << "under its mound again";
    m.wait(5);
    EXPECT_EQ(m.suns.count(), 2u) << "two suns, not four";
}

TEST(SFHead_Mine, EveryWayItGoesDropsItsTwoSunsOnce) {
    struct Case {
        const char* how;
        bool armedFirst;  // wait until it bursts ("boomed") before it goes
        void (*end)(MineGame&);
    } cases[] = {
        {"eaten before it arms", false,
         [](MineGame& m) {
             m.g.spawnAt(2, m.mine->gameObject().position().x + 0.3f);
             for (int i = 0; i < 10 * 60 && m.headObject; ++i) m.wait(kFrame);
         }},
        {"cut with the scissors", false, [](MineGame& m) { m.g.run("scissors\ncell 2 4"); }},
        {"shovelled with its mine", false, [](MineGame& m) { m.g.run("shovel\ncell 2 4"); }},
        // A bite and the shovel in the same frame, in either order.
        {"bitten, then shovelled", false,
         [](MineGame& m) {
             m.mine->beAttacked(game::Hit::bite(1000));
             m.mine->die(game::DeathReason::Shovel);
         }},
        {"shovelled, then bitten", false,
         [](MineGame& m) {
             m.mine->die(game::DeathReason::Shovel);
             m.mine->beAttacked(game::Hit::bite(1000));
         }},
        {"bitten as it bursts", true, [](MineGame& m) { m.mine->beAttacked(game::Hit::bite(1000)); }},
        {"shovelled as it bursts", true, [](MineGame& m) { m.g.run("shovel\ncell 2 4"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        MineGame m;
        ASSERT_NE(m.head, nullptr);
        m.wait(1);
        if (c.armedFirst)
            for (int i = 0; i < 20 * 60 && !m.boomed(); ++i) m.wait(kFrame);
        ASSERT_EQ(m.boomed(), c.armedFirst);
        ASSERT_EQ(m.suns.count(), 0u);
        c.end(m);
        m.wait(0.1);
        EXPECT_FALSE(m.headObject) << "the head is gone";
        EXPECT_EQ(m.suns.count(), 2u);
        m.wait(3);
        EXPECT_EQ(m.suns.count(), 2u) << "and nothing more comes";
        if (m.g.root(2, 4)) {
            EXPECT_TRUE(m.mine->mud->activeSelf()) << "a mine left standing shows its mound";
        }
    }
}

// ---- from a present ----

TEST(SunFlowerHead, IsAmongTheHeadsAPresentOpensIntoAndTakesTheFormOfItsRoot) {
    ZombieGame g;
    std::vector<game::Plant*> nuts;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 9; ++col) nuts.push_back(&g.place(row, col, "WallNut"));
    for (game::Plant* nut : nuts)
        for (int socket = 0; socket < 2; ++socket) nut->plantHead(socket, true, "PresentHead");
    g.run("wait 1.6");
    int sunflowers = 0;
    for (game::Plant* nut : nuts)
        for (int socket = 0; socket < 2; ++socket) {
            game::Head* h = headIn(*nut, socket);
            ASSERT_NE(h, nullptr);
            if (h->gameObject().name() != "SunFlowerHead") continue;
            ++sunflowers;
            EXPECT_NE(dynamic_cast<game::SFHead_WallNut*>(h), nullptr) << "the wall-nut form";
        }
    EXPECT_GT(sunflowers, 0) << "90 presents opened, no sunflower head among them";
}

// ---- where the suns land ----

TEST(SunFlowerHead, SunsOfTheLawnsCornersAndTallestGraftsLandInViewClearOfTheSeedBankAndATapCollectsThem) {
    ZombieGame g;
    stopSkySun(g);
    g.setSun(100000);
    // The corner cells, and the three heads of a fully grown pea root in the top row (its upper
    // socket holds the highest face on the lawn).
    g.run("card PeaRoot\ncell 4 0\ncard PeaRoot\ncell 4 8\ncard PeaRoot\ncell 0 0\ncard PeaRoot\ncell 0 8\n"
          "card PeaRoot\ncell 4 4\ncard PeaRoot\ncell 4 4\ncard PeaRoot\ncell 4 4");
    std::vector<std::pair<int, int>> cells{{4, 0}, {4, 8}, {0, 0}, {0, 8}};
    for (auto [row, col] : cells) g.root(row, col)->plantHead(0, true, "SunFlowerHead");
    for (int socket = 0; socket < 3; ++socket) g.root(4, 4)->plantHead(socket, true, "SunFlowerHead");
    g.harness().frames(1);
    ASSERT_EQ(g.root(4, 4)->gameObject().name(), "PeaRoot2");

    const engine::Camera& cam = *g.engine().mainCamera();
    const engine::Rect bank = g.scene().findPath("TopCanvas/MotionPanel-top/Seed Bank")->getComponent<engine::RectTransform>()->worldRect();
    const float bankBottom = std::max(cam.worldToScreen({0, bank.min.y, 0}).y, cam.worldToScreen({0, bank.max.y, 0}).y);  // pixels, y down
    const float bankRight = std::max(cam.worldToScreen({bank.min.x, 0, 0}).x, cam.worldToScreen({bank.max.x, 0, 0}).x);

    // Each sun is looked at where it lands and tapped there at once, as a player does.
    Arrivals suns = flowerSuns(g);
    std::vector<engine::Ref<engine::GameObject>> tapped;
    const int before = g.sun();
    int worth = 0;
    for (int i = 0; i < 14 * 60; ++i) {
        g.harness().frames(1);
        suns.look(now(g));
        for (const Arrivals::Arrival& a : suns.all()) {
            engine::GameObject* o = a.object.get();
            auto* sun = o ? o->getComponent<game::FlowerSun>() : nullptr;
            if (!sun || sun->dropState || sun->pickState) continue;
            SCOPED_TRACE("the sun thrown at " + std::to_string(a.at.x) + ", " + std::to_string(a.at.y));
            const engine::Vec3 p = o->position();
            const float r = o->getComponent<engine::CircleCollider>()->radius;
            const engine::Vec2 topLeft = cam.worldToScreen({p.x - r, p.y + r, 0}), bottomRight = cam.worldToScreen({p.x + r, p.y - r, 0});
            EXPECT_GE(topLeft.x, 0.0f);
            EXPECT_LE(bottomRight.x, 1280.0f);
            EXPECT_GE(topLeft.y, 0.0f);
            EXPECT_LE(bottomRight.y, 720.0f);
            EXPECT_TRUE(topLeft.y >= bankBottom || topLeft.x >= bankRight) << "under the seed bank";
            g.harness().click(cam.worldToScreen(p));
            EXPECT_TRUE(sun->pickState) << "the tap picked this sun";
            worth += sun->sunNumber;
            tapped.emplace_back(o);
        }
    }
    EXPECT_EQ(suns.count(), 7u) << "every head's first sun";
    EXPECT_EQ(tapped.size(), suns.count());
    EXPECT_EQ(worth, 7 * 25);
    for (const auto& t : tapped) EXPECT_FALSE(t) << "flown to the counter";
    EXPECT_EQ(g.sun() - before, worth) << "the counter shows every sun tapped";
}

}  // namespace
