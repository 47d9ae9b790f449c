// The cherry-bomb family in the real game: the heads on a cherry-bomb root going off (and taking the
// root) however they die, the shovel on the root staying silent, the cherry mine's chain to the
// mines beside it, the cherries on a wall-nut set off by its hits, and the potato head's enlarged
// explosion on a cherry-bomb root.
#include "plants/cherry_bomb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "anim/animator.h"
#include "core/game_object.h"
#include "core/scene.h"
#include "engine.h"
#include "lawn/head_grid.h"
#include "lawn/plant_grid.h"
#include "plants/cherry_root_heads.h"
#include "plants/sensor_blasts.h"
#include "plants/sensors_game.h"
#include "plants/wall_nut.h"
#include "projectiles/cherry_bullet.h"
#include "zombies/zombie.h"

namespace {

using sensortest::SensorGame;

// The effects of `name` ("BombCloud", "SunLight" ...) in the scene now.
std::vector<engine::GameObject*> effects(SensorGame& s, const std::string& name) {
    std::vector<engine::GameObject*> out;
    s.g.scene().forEachObject([&](engine::GameObject& o) {
        if (o.name() == name + "(Clone)" && !o.destroyRequested()) out.push_back(&o);
    });
    return out;
}

game::Head* headIn(game::Plant* root, int socket = 0) {
    game::HeadGrid* s = root ? root->filledSocket(socket) : nullptr;
    return s ? s->head() : nullptr;
}

// A root from its card in cell (2, 3) with a head from its card on it, as a player plants them.
struct Grafted {
    SensorGame s;
    game::Plant* root = nullptr;
    game::Head* head = nullptr;
    Grafted(const std::string& rootCard, const std::string& headCard) {
        s.g.setSun(5000);
        s.g.run("card " + rootCard + "\ncell 2 3\nwait 0.05\ncard " + headCard + "\ncell 2 3\nwait 0.05");
        root = s.g.root(2, 3);
        head = headIn(root);
    }
    float x() const { return root->gameObject().position().x; }
};

// However the head on a cherry-bomb root dies, it goes off its own way and the root goes with it.
TEST(CherryBombRoot, EachHeadOnItGoesOffAndTakesTheRootWhateverKillsIt) {
    struct Form {
        const char* card;
        const char* object;  // the planted head's name
        const char* effect;  // what its death leaves on the lawn
    } forms[] = {
        {"CherryBombHead", "CherryBombHead", "BombCloud"},
        {"SunFlowerHead", "SunFlowerHead_CherryBombRoot", "SunLight"},
        {"PotatoHead", "PotatoHead_CherryBombRoot", "PotatoMine"},
    };
    struct Death {
        const char* how;
        std::function<void(Grafted&)> kill;
    } deaths[] = {
        {"bitten through", [](Grafted& t) { t.root->beAttacked(game::Hit::bite(300)); }},
        {"cut by a gardener", [](Grafted& t) { EXPECT_EQ(t.root->beCut(), t.head->gameObject().name()); }},
        {"cut with the scissors", [](Grafted& t) { t.s.g.run("scissors\ncell 2 3"); }},
    };
    for (const Form& f : forms)
        for (const Death& d : deaths) {
            SCOPED_TRACE(std::string(f.card) + ", " + d.how);
            Grafted t("CherryBombRoot", f.card);
            ASSERT_NE(t.root, nullptr);
            ASSERT_EQ(t.s.g.rootName(2, 3), "CherryBombRoot");
            ASSERT_NE(t.head, nullptr);
            EXPECT_EQ(t.head->gameObject().name(), f.object);
            d.kill(t);
            t.s.wait(0.05f);
            std::vector<engine::GameObject*> left = effects(t.s, f.effect);
            ASSERT_EQ(left.size(), 1u) << "one " << f.effect;
            if (auto* blast = left[0]->getComponent<game::CherryDetection>()) {
                EXPECT_EQ(blast->row, 2);
            }
            if (auto* light = left[0]->getComponent<game::SunDetection>()) {
                EXPECT_EQ(light->row, 2);
            }
            EXPECT_EQ(t.s.g.root(2, 3), nullptr) << "the root went with its head";
        }
}

TEST(CherryBombRoot, ABittenCherryTakesTheZombiesOfThreeRowsAndTheShovelOnItsRootIsSilent) {
    {
        Grafted t("CherryBombRoot", "CherryBombHead");
        ASSERT_NE(t.head, nullptr);
        engine::Ref<game::Zombie> biter(&t.s.zombie(2, t.x() + 0.3f, std::nullopt, "StillZombie"));
        engine::Ref<game::Zombie> below(&t.s.zombie(1, t.x(), std::nullopt, "StillZombie"));
        engine::Ref<game::Zombie> away(&t.s.zombie(4, t.x(), 2, "StillZombie"));  // over the cherry, but two rows off
        t.s.wait(0.05f);
        EXPECT_EQ(t.root->beAttacked(game::Hit::bite(100)), t.root->bloodVolume) << "the head takes the bite";
        EXPECT_TRUE(t.s.g.root(2, 3)) << "a bite it survives sets nothing off";
        EXPECT_TRUE(effects(t.s, "BombCloud").empty());
        t.root->beAttacked(game::Hit::bite(200));
        t.s.wait(0.3f);
        EXPECT_FALSE(biter && biter->alive) << "the zombie that bit it through is blown up";
        EXPECT_FALSE(below && below->alive) << "so is one in the row below";
        ASSERT_TRUE(away);
        EXPECT_TRUE(away->alive) << "a zombie of a row two away is left";
        EXPECT_EQ(t.s.g.root(2, 3), nullptr);
    }
    {
        Grafted t("CherryBombRoot", "CherryBombHead");
        ASSERT_NE(t.head, nullptr);
        engine::Ref<game::Head> head(t.head);
        t.s.g.run("shovel\ncell 2 3\nwait 0.3");
        EXPECT_EQ(t.s.g.root(2, 3), nullptr);
        EXPECT_FALSE(head);
        EXPECT_TRUE(effects(t.s, "BombCloud").empty()) << "shovelled with its root, the head does not go off";
    }
}

// With no combined form, the plain cherry head stands on a pea root and takes that root as well.
TEST(CherryBombRoot, OnAPeaRootThePlainCherryHeadGoesOffAndTakesThePeaRoot) {
    Grafted t("PeaRoot", "CherryBombHead");
    ASSERT_NE(t.head, nullptr);
    EXPECT_EQ(t.head->gameObject().name(), "CherryBombHead");
    t.s.g.run("scissors\ncell 2 3\nwait 0.05");
    EXPECT_EQ(effects(t.s, "BombCloud").size(), 1u);
    EXPECT_EQ(t.s.g.root(2, 3), nullptr);
}

// Three rows of zombies beside a potato head on a cherry-bomb root: only its own row is crushed by
// the enlarged explosion (half as wide again on each side as the plain one), though the ring of
// lumps flies into the rows beside.
TEST(CherryBombRoot, ThePotatoHeadsEnlargedExplosionCrushesItsOwnRowOnly) {
    Grafted t("CherryBombRoot", "PotatoHead");
    ASSERT_NE(dynamic_cast<game::PotatoHead_CherryBombRoot*>(t.head), nullptr);
    // 1.2 ahead: beyond the plain explosion's half width (0.75), inside the enlarged one's (1.35).
    engine::Ref<game::Zombie> ahead(&t.s.zombie(2, t.x() + 1.2f, std::nullopt, "StillZombie"));
    engine::Ref<game::Zombie> below(&t.s.zombie(1, t.x() + 0.3f, std::nullopt, "StillZombie"));
    engine::Ref<game::Zombie> above(&t.s.zombie(3, t.x() + 0.3f, std::nullopt, "StillZombie"));
    t.s.wait(0.05f);
    t.s.g.run("scissors\ncell 2 3\nwait 0.05");
    std::vector<engine::GameObject*> blast = effects(t.s, "PotatoMine");
    ASSERT_EQ(blast.size(), 1u);
    EXPECT_FLOAT_EQ(blast[0]->localScale().x, 1.8f);
    int lumps = 0;
    t.s.g.scene().forEachObject([&](engine::GameObject& o) { lumps += o.name() == "PotatoBullet(Clone)"; });
    EXPECT_EQ(lumps, 8);
    t.s.wait(0.5f);
    EXPECT_FALSE(ahead && ahead->alive) << "its own row, inside the enlarged box";
    ASSERT_TRUE(below);
    ASSERT_TRUE(above);
    EXPECT_TRUE(below->alive) << "the row below is not crushed";
    EXPECT_TRUE(above->alive) << "nor the row above";
    EXPECT_EQ(t.s.g.root(2, 3), nullptr);
}

// A cherry mine in (2, 3) armed and set off by a zombie of its row; the mine beside it in (2, 4)
// is met by its chain area.
struct ChainGame {
    SensorGame s;
    game::Plant* cherryMine = nullptr;
    game::Plant* other = nullptr;
    ChainGame() {
        s.g.setSun(9000);
        s.g.run("card Mine\ncell 2 3\nwait 0.05\ncard Mine\ncell 2 4\nwait 0.05\ncard CherryBombHead\ncell 2 3\nwait 0.05");
        cherryMine = s.g.root(2, 3);
        other = s.g.root(2, 4);
    }
    void arm() { s.wait(16.5f); }
    void setOff() {
        s.zombie(2, cherryMine->gameObject().position().x - 0.3f, std::nullopt, "StillZombie");
        s.wait(0.3f);
    }
    bool armed(game::Plant* mine) { return SensorGame::animatorOf(mine->gameObject()).getBool("haveGrouth"); }
};

TEST(CherryMine, TheChainBlowsAnUnarmedMineAwayAndAnArmedEmptyOneWithABigBlast) {
    {
        ChainGame c;
        ASSERT_NE(dynamic_cast<game::CBH_Mine*>(headIn(c.cherryMine)), nullptr);
        ASSERT_NE(c.other, nullptr);
        c.arm();
        ASSERT_TRUE(c.armed(c.cherryMine));
        ASSERT_FALSE(c.armed(c.other)) << "nothing grew in the other mine";
        c.setOff();
        EXPECT_EQ(effects(c.s, "BombCloudLittle").size(), 1u) << "a small blast at the unarmed mine";
        EXPECT_EQ(c.s.g.root(2, 4), nullptr) << "which is gone";
        c.s.wait(0.5f);
        EXPECT_EQ(c.s.g.root(2, 3), nullptr) << "the cherry mine went with its head";
        EXPECT_EQ(effects(c.s, "BombCloud").size(), 1u) << "in its own big blast";
    }
    {
        ChainGame c;
        c.s.g.run("card PotatoHead\ncell 2 4\nwait 0.05");
        c.arm();
        c.s.g.run("scissors\ncell 2 4\nwait 0.05");
        ASSERT_TRUE(c.armed(c.other));
        ASSERT_EQ(headIn(c.other), nullptr) << "armed and empty";
        const float otherX = c.other->gameObject().position().x;
        c.setOff();
        std::vector<engine::GameObject*> blasts = effects(c.s, "BombCloud");
        ASSERT_EQ(blasts.size(), 1u) << "a big blast at the empty mine";
        EXPECT_FLOAT_EQ(blasts[0]->position().x, otherX);
        EXPECT_EQ(blasts[0]->getComponent<game::CherryDetection>()->row, 2);
        EXPECT_EQ(c.s.g.root(2, 4), nullptr);
        EXPECT_TRUE(effects(c.s, "BombCloudLittle").empty());
    }
}

TEST(CherryMine, TheChainSetsOffACherryMineBesideItWhichGoesOffByItself) {
    ChainGame c;
    c.s.g.run("card CherryBombHead\ncell 2 4\nwait 0.05");
    c.arm();
    game::Head* second = headIn(c.other);
    ASSERT_NE(dynamic_cast<game::CBH_Mine*>(second), nullptr);
    engine::Animator& secondAnim = SensorGame::animatorOf(second->gameObject());
    c.setOff();
    EXPECT_TRUE(secondAnim.getBool("boomed")) << "the chain set the second cherry off";
    EXPECT_TRUE(c.s.g.root(2, 4)) << "which is still going off on its own";
    EXPECT_TRUE(effects(c.s, "BombCloud").empty()) << "no blast of the chain's own at it";
    c.s.wait(1.0f);
    EXPECT_EQ(c.s.g.root(2, 3), nullptr);
    EXPECT_EQ(c.s.g.root(2, 4), nullptr) << "it went off in its own blast";
}

TEST(CherryMine, ShovelledWithItsMineItIsSilent) {
    ChainGame c;
    c.arm();
    c.s.g.run("shovel\ncell 2 3\nwait 0.3");
    EXPECT_EQ(c.s.g.root(2, 3), nullptr);
    EXPECT_TRUE(effects(c.s, "BombCloud").empty());
    EXPECT_TRUE(c.s.g.root(2, 4)) << "no chain either";
}

// The cherries on a wall-nut: the nut's hits set the first cherry head off by chance (seeded runs).
struct NutCherries {
    SensorGame s;
    game::WallNut* nut = nullptr;
    game::CBH_WallNut* cherry = nullptr;
    NutCherries() {
        s.g.setSun(5000);
        s.g.run("card WallNut\ncell 2 3\nwait 0.05\ncard CherryBombHead\ncell 2 3\nwait 0.05");
        nut = dynamic_cast<game::WallNut*>(s.g.root(2, 3));
        if (!nut) return;
        for (int i = 0; i < 2 && !cherry; ++i) cherry = dynamic_cast<game::CBH_WallNut*>(headIn(nut, i));
    }
    int boom() { return SensorGame::animatorOf(cherry->gameObject()).getInt("Boom"); }
};

TEST(NutCherries, AHitThatChangesTheWearPictureSetsTheFrontCherryOffAndTheLastGoesWithTheHead) {
    NutCherries n;
    ASSERT_NE(n.nut, nullptr);
    ASSERT_NE(n.cherry, nullptr);
    ASSERT_EQ(n.cherry->gameObject().name(), "CherryBombHead_WallNut");
    engine::Ref<game::CBH_WallNut> cherry(n.cherry);
    n.nut->beAttacked(game::Hit::bite(1334));  // 4000 down to 2666: cracked
    ASSERT_EQ(n.nut->wear(), game::WallNut::cracked::cra1);
    EXPECT_EQ(n.boom(), 1) << "the front cherry goes for certain";
    n.s.wait(0.4f);
    EXPECT_EQ(effects(n.s, "BombCloudLittle").size(), 1u);
    EXPECT_FALSE(n.cherry->c2->activeSelf());
    EXPECT_TRUE(cherry) << "the head keeps its last cherry";
    EXPECT_EQ(n.boom(), 0);
    n.s.wait(1.0f);  // the first small blast has faded
    ASSERT_TRUE(effects(n.s, "BombCloudLittle").empty());

    n.nut->beAttacked(game::Hit::bite(1334));  // down to 1332: badly cracked
    EXPECT_EQ(n.boom(), 2) << "now the last one";
    n.s.wait(0.4f);
    EXPECT_FALSE(cherry) << "the head went with its last cherry";
    EXPECT_EQ(effects(n.s, "BombCloudLittle").size(), 1u) << "in one blast of its own, not two";
    EXPECT_TRUE(n.s.g.root(2, 3)) << "the nut stands";
    EXPECT_TRUE(n.nut->cherrys.empty());
}

TEST(NutCherries, PlainHitsSetACherryOffAtFourPercentAndNeedlesAtHalf) {
    struct Case {
        const char* what;
        game::Hit hit;  // takes nothing that would change the wear picture
        int hits;
        int atLeast, atMost;  // of the draws that set it off (expected 4 and 50 percent)
    } cases[] = {
        {"a bite of 1", game::Hit::bite(1), 1000, 20, 65},
        {"a needle that takes nothing", game::Hit::percent(0.0001f), 400, 160, 240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NutCherries n;
        ASSERT_NE(n.cherry, nullptr);
        engine::Animator& anim = SensorGame::animatorOf(n.cherry->gameObject());
        int setOff = 0;
        for (int i = 0; i < c.hits; ++i) {
            n.nut->beAttacked(c.hit);
            if (anim.getInt("Boom") == 0) continue;
            ++setOff;
            anim.setInt("Boom", 0);  // no frame runs in between, so the cherry stays
        }
        EXPECT_GE(setOff, c.atLeast);
        EXPECT_LE(setOff, c.atMost);
        EXPECT_EQ(n.nut->wear(), game::WallNut::cracked::norm);
    }
    // A needle's share that changes the picture sets it off for certain.
    NutCherries n;
    ASSERT_NE(n.cherry, nullptr);
    n.nut->beAttacked(game::Hit::percent(0.5f));
    EXPECT_EQ(n.nut->wear(), game::WallNut::cracked::cra1);
    EXPECT_EQ(n.boom(), 1);
}

// The tall nut takes wall-nut forms by its kind's name but keeps no cherry list: the head is hit as
// any head and goes off when it dies.
TEST(NutCherries, OnTheTallNutTheCherriesGoWithTheHead) {
    SensorGame s;
    s.g.setSun(5000);
    auto* tall = dynamic_cast<game::WallNut1*>(&s.g.place(2, 3, "WallNut1"));
    ASSERT_NE(tall, nullptr);
    s.g.run("wait 0.05\ncard CherryBombHead\ncell 2 3\nwait 0.05");
    auto* socket = tall->headgrid->getComponent<game::HeadGrid>();
    auto* h = dynamic_cast<game::CBH_WallNut*>(socket->head());
    ASSERT_NE(h, nullptr);
    engine::Ref<game::Head> head(h);
    tall->beAttacked(game::Hit::bite(h->bloodVolume));
    s.wait(0.05f);
    EXPECT_FALSE(head);
    EXPECT_EQ(effects(s, "BombCloudLittle").size(), 1u);
    EXPECT_TRUE(s.g.root(2, 3)) << "the tall nut stands";
}

}  // namespace
