// The tower in the real game: one tower planted on a five-row lawn, driven by its keys, its
// controls and its shops as a player drives them, and read back from the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "anim/animator.h"
#include "core/game_object.h"
#include "core/scene.h"
#include "engine.h"
#include "input/input.h"
#include "lawn/lawn_game.h"
#include "lawn/plant_grid.h"
#include "render/sprite.h"
#include "support/game_harness.h"
#include "tower/tower.h"
#include "ui/text.h"
#include "zombies/zombie.h"

namespace {

using lawntest::LawnGame;

constexpr const char* kShotSound = "Sounds/Plants/Tower/shoot";

// One tower in row 2, column 0 of the plain five-row lawn. Its clip is stopped unless a test wants
// the weapons to fire, so what a test counts comes from what it does.
class TowerGame {
public:
    LawnGame g;
    game::Tower* tower = nullptr;

    explicit TowerGame(bool firing = false) {
        // The pointer form of the cast gives null for another plant class, so a wrong template
        // ends in the throw below instead of a bad reference.
        tower = dynamic_cast<game::Tower*>(&g.place(2, 0, "Tower"));
        if (!tower) throw std::runtime_error("the Tower template did not give a Tower");
        // Stops the clip only: keys, controls and shops still work, and tests fire by calling
        // shoot() themselves.
        if (!firing) tower->getComponent<engine::Animator>()->setEnabled(false);
    }

    testsupport::GameHarness& h() { return g.harness(); }
    // Matches the whole name, so spawned shots are asked for with their "(Clone)" ending. Objects
    // already marked for destruction are left out even while the scene still lists them.
    int count(const std::string& name) {
        int n = 0;
        g.scene().forEachObject([&](engine::GameObject& o) { n += o.name() == name && !o.destroyRequested(); });
        return n;
    }
    // A running total, not the shots since the last call: the volley test reads 1, then 10, from
    // the same game.
    int shotSounds() {
        auto clips = h().playedClips();
        return static_cast<int>(std::count(clips.begin(), clips.end(), kShotSound));
    }
    void keyDown(const std::string& key) { event(engine::InputEvent::Type::KeyDown, key); }
    void keyUp(const std::string& key) { event(engine::InputEvent::Type::KeyUp, key); }
    // The part is found below the tower first and passed on by its full path, because
    // screenPointOf searches from the scene's roots.
    engine::Vec2 screenPointOfPart(const std::string& name) { return h().screenPointOf(part(name).path()); }
    void clickPart(const std::string& name) { h().click(screenPointOfPart(name)); }
    engine::GameObject& part(const std::string& path) { return *tower->gameObject().find(path); }

private:
    // Sends one half of a key press and runs one frame. Without a matching keyUp the key stays
    // held, which lets a test overlap two keys; press() on the harness would release it a frame
    // later.
    void event(engine::InputEvent::Type type, const std::string& key) {
        h().backend().queue({type, {}, 0, key}, 0);
        h().frames(1);
    }
};

TEST(Tower, StartsWithTheGatlingHeadAloneShown) {
    TowerGame t;
    // headNum counts from 0, while the keys and shoot() count from 1: head 2 is key "3" and
    // shoot(3).
    EXPECT_EQ(t.tower->headNum, 2);
    engine::GameObject* turret = t.tower->head.get();
    ASSERT_EQ(turret->childCount(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(turret->child(i)->activeSelf(), i == 2) << "head " << i;
}

// The first call comes 1.5 s after the first frame; from then on every 1.5 / (peaNum + 1) s.
TEST(Tower, ExtraPeasComeAtAPaceSetByHowManyWereBought) {
    // Counted at 1.45 + 2.05 = 3.5 s. One bought gives a step of 0.75 s, so calls at 1.5, 2.25 and
    // 3.0 make 3 peas; two bought give 0.5 s, so 1.5, 2.0, 2.5, 3.0 and 3.5 make 5. With none
    // bought no pea comes.
    struct Case {
        int bought;
        int peasInTwoSeconds;
    } cases[] = {{0, 0}, {1, 3}, {2, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE("bought " + std::to_string(c.bought));
        TowerGame t;
        t.tower->peaNum = c.bought;
        t.h().seconds(1.45);
        ASSERT_EQ(t.count("Pea(Clone)"), 0);
        t.h().seconds(2.05);  // to 3.5 s: calls at 1.5, 2.0 (or 2.25), ... 3.5
        EXPECT_EQ(t.count("Pea(Clone)"), c.peasInTwoSeconds);
    }
}

TEST(Tower, WeaponKeysShowTheirHeadAndAmmunitionAndTheShownOneAgainDoesNothing) {
    TowerGame t;
    engine::GameObject* turret = t.tower->head.get();
    t.g.clearSounds();
    t.h().press("3");  // the gatling head, shown already
    EXPECT_EQ(t.tower->headNum, 2);
    EXPECT_FALSE(t.g.played("Sounds/Plants/Tower/switch")) << "no sound for the weapon already shown";
    // The order matters: the gatling head (2) is showing, so the cases go 0, 1, 3 and back to 2. A
    // case that asked for the head already shown would make no switch sound and fail.
    struct Case {
        const char* key;
        int head;
        const char* ammunition;
    } cases[] = {{"1", 0, "PeaPod"}, {"2", 1, "snowpea"}, {"4", 3, "pea"}, {"3", 2, "pea"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("key ") + c.key);
        // Without this the switch sound of the case before would satisfy the check below.
        t.g.clearSounds();
        t.h().press(c.key);
        EXPECT_EQ(t.tower->headNum, c.head);
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(turret->child(i)->activeSelf(), static_cast<int>(i) == c.head);
        EXPECT_TRUE(t.g.played("Sounds/Plants/Tower/switch"));
        EXPECT_EQ(t.tower->b1->picture.path, std::string("Sprites/Plants/Tower/") + c.ammunition);
        EXPECT_EQ(t.tower->b6->picture.path, std::string("Sprites/Plants/Tower/") + c.ammunition);
    }
}

TEST(Tower, EveryEighteenthSnowPeaBringsAnArrowAndSwitchingKeepsTheCount) {
    TowerGame t;
    t.h().press("2");
    // The shots are fired with no frames between them, so the count depends on calls to shoot()
    // and not on time.
    for (int i = 0; i < 17; ++i) t.tower->shoot(2);
    EXPECT_EQ(t.count("SnowArrow(Clone)"), 0);
    t.tower->shoot(2);
    EXPECT_EQ(t.count("SnowArrow(Clone)"), 1) << "the 18th";
    t.h().press("1");
    t.tower->shoot(2);  // the snow pea head is hidden: nothing
    EXPECT_EQ(t.tower->snowNum, 18);
    t.h().press("2");
    // The count stands at 18, so 17 more reach 35 and bring nothing; the next is 36, twice 18, and
    // brings the second arrow.
    for (int i = 0; i < 17; ++i) t.tower->shoot(2);
    EXPECT_EQ(t.count("SnowArrow(Clone)"), 1);
    t.tower->shoot(2);
    EXPECT_EQ(t.count("SnowArrow(Clone)"), 2) << "the 36th, counted across the switch";
}

TEST(Tower, OnlyTheShownHeadFiresAndAWeaponItDoesNotHaveIsNothing) {
    TowerGame t;  // the gatling head shown
    t.tower->shoot(1);
    t.tower->shoot(2);
    t.tower->shoot(4);
    // Weapons are numbered 1 to 4, so 0 and 7 try a number below and one above the range.
    t.tower->shoot(0);
    t.tower->shoot(7);
    EXPECT_EQ(t.shotSounds(), 0);
    t.tower->shoot(3);
    EXPECT_EQ(t.count("Pea(Clone)"), 1);
    t.h().press("4");
    t.tower->shoot(4);
    EXPECT_EQ(t.count("ShortPea(Clone)"), 4) << "a fan of four";
    t.tower->changeBullet("NoSuchPicture");
    EXPECT_EQ(t.tower->b1->picture.path, "Sprites/Plants/Tower/pea") << "a missing picture changes nothing";
}

// A second volley bought while one runs adds its ten to the one chain: all twenty are fired, one
// every 0.15 s.
TEST(Tower, AVolleyIsTenPodsAndASecondOneJoinsTheChain) {
    TowerGame t;
    t.tower->addVolley(10);
    EXPECT_EQ(t.shotSounds(), 1);
    // The first pod leaves at once and the others at 0.15, 0.30 and so on to 1.35 s, so the tenth
    // is out just before 1.4 s.
    t.h().seconds(1.4);
    EXPECT_EQ(t.shotSounds(), 10) << "0.15 s apart";
    EXPECT_EQ(t.tower->boomNum, 0);
    t.h().seconds(1);
    EXPECT_EQ(t.shotSounds(), 10) << "and then no more";

    TowerGame second;
    second.tower->addVolley(10);
    // Pods have left at 0, 0.15, 0.30 and 0.45 s. Six remain and the second purchase makes that
    // sixteen; a separate second chain would push the total past ten by 1.4 s.
    second.h().seconds(0.5);  // four fired
    second.tower->addVolley(10);
    second.h().seconds(0.9);  // to 1.4 s: still one pod every 0.15 s
    EXPECT_EQ(second.shotSounds(), 10);
    // The twentieth pod is due at 19 x 0.15 = 2.85 s, and this runs to 3.0 s.
    second.h().seconds(1.6);
    EXPECT_EQ(second.shotSounds(), 20) << "every pod paid for is fired";
}

TEST(Tower, TheControlHeldLastTurnsTheTurretAndReleasingItHandsBackToTheOther) {
    TowerGame t;
    t.keyDown("W");
    t.h().seconds(0.5);
    const float up = t.tower->turretAngle();
    // Half a second of turning gives about 30 degrees, or 60 a second. The tolerance leaves room
    // for the extra frame keyDown runs.
    EXPECT_NEAR(up, 30, 1.5);
    t.keyDown("S");
    t.h().seconds(0.25);
    EXPECT_LT(t.tower->turretAngle(), up) << "the last pressed turns it";
    t.keyUp("S");
    // Read after keyUp has run its frame, so the rise checked next comes from W alone.
    const float handedBack = t.tower->turretAngle();
    t.h().seconds(0.25);
    EXPECT_GT(t.tower->turretAngle(), handedBack) << "W is still held";
    EXPECT_FLOAT_EQ(t.part("Turn Up").getComponent<engine::Sprite>()->material.getFloat("_HighLight"), 1.5f);
    t.keyUp("W");
    const float stopped = t.tower->turretAngle();
    t.h().seconds(0.25);
    EXPECT_FLOAT_EQ(t.tower->turretAngle(), stopped);
    EXPECT_FALSE(t.tower->turn);
    EXPECT_FLOAT_EQ(t.part("Turn Up").getComponent<engine::Sprite>()->material.getFloat("_HighLight"), 1.0f);
}

TEST(Tower, TheTurretTurnsNoFurtherThanItsLimitEitherWay) {
    TowerGame t;
    t.g.run("hold W 3");
    EXPECT_FLOAT_EQ(t.tower->turretAngle(), t.tower->maxAngle);
    // Held twice as long as W because the turret starts at the upper limit and has to cross the
    // whole range to the lower one.
    t.g.run("hold S 6");
    EXPECT_FLOAT_EQ(t.tower->turretAngle(), -t.tower->maxAngle);
}

TEST(Tower, APressOnTheTurningControlTurnsWhileHeld) {
    TowerGame t;
    const engine::Vec2 at = t.screenPointOfPart("Turn Down");
    // The move is queued ahead of the press so the pointer is on the control when the button goes
    // down. The release is queued only after the half second, which makes this a hold and not a
    // click.
    t.h().backend().queue({engine::InputEvent::Type::PointerMove, at, 0, {}}, 0);
    t.h().backend().queue({engine::InputEvent::Type::ButtonDown, at, 0, {}}, 0);
    t.h().seconds(0.5);
    EXPECT_NEAR(t.tower->turretAngle(), -30, 1.5);
    t.h().backend().queue({engine::InputEvent::Type::ButtonUp, at, 0, {}}, 0);
    t.h().frames(1);
    EXPECT_FALSE(t.tower->turn);
}

// Shots fired straight up and straight down fly that way and are gone at the tower's lines.
TEST(Tower, TurnedShotsFlyAlongTheTurretAndLeaveAtTheLines) {
    for (float angle : {90.f, -90.f}) {
        SCOPED_TRACE(angle);
        TowerGame t;
        // Widens the range first so that 90 and -90 lie within the turret's limit.
        t.tower->maxAngle = 90;
        t.tower->setTurretAngle(angle);
        t.tower->shoot(3);
        engine::GameObject* pea = t.g.scene().find("Pea(Clone)");
        ASSERT_NE(pea, nullptr);
        const engine::Vec3 from = pea->position();
        t.h().seconds(0.25);
        const engine::Vec3 to = pea->position();
        EXPECT_NEAR(to.x, from.x, 0.01);
        // One unit in 0.25 s is a speed of 4 units a second; the sign follows the angle.
        EXPECT_NEAR(to.y - from.y, angle > 0 ? 1 : -1, 0.05);
        t.h().seconds(2);
        EXPECT_EQ(t.count("Pea(Clone)"), 0);
    }
}

// A turned shot crosses rows: it meets a zombie in the row it flies into, not only the tower's own.
TEST(Tower, ATurnedShotHitsAZombieOfTheRowItFliesInto) {
    TowerGame t;
    t.g.run("spawn NormZombie 3");
    game::Zombie* zombie = nullptr;
    // Keeps the last zombie found, which is enough as the test spawns one.
    t.g.scene().forEachObject([&](engine::GameObject& o) {
        if (auto* z = o.getComponent<game::Zombie>()) zombie = z;
    });
    ASSERT_NE(zombie, nullptr);
    const int full = zombie->bloodVolume;
    const engine::Vec3 from = t.tower->head.get()->position(), to = zombie->gameObject().position();
    // Aims 0.4 above the zombie's position and turns radians into degrees: a rise equal to the run
    // gives 45.
    t.tower->setTurretAngle(std::atan2(to.y + 0.4f - from.y, to.x - from.x) * 180.f / 3.14159265f);
    // The aim is set once, so six shots half a second apart give several chances; a single hit
    // lowers the hit points enough to pass.
    for (int i = 0; i < 6; ++i) {
        t.tower->shoot(3);
        t.h().seconds(0.5);
    }
    EXPECT_LT(zombie->bloodVolume, full);
}

TEST(Tower, TheShopsSellAtTheirPriceAndRefuseBelowIt) {
    // The prices show in the sun left over: Shop 1 takes 200, the other two 100. Exact sums (200
    // and 100) must sell, and 99 is one short and must leave the sun untouched.
    struct Case {
        const char* shop;
        int sun;
        bool sells;
        int sunAfter;
        const char* caution;
    } cases[] = {
        {"Shop 1", 150, false, 150, "阳光不足"},
        {"Shop 2", 150, true, 50, "发射额外豌豆+1"},
        {"Shop 3", 150, true, 50, "子弹倾泻"},
        {"Shop 1", 200, true, 0, "射击速度提升！"},
        {"Shop 2", 100, true, 0, "发射额外豌豆+1"},
        {"Shop 3", 99, false, 99, "阳光不足"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shop) + " with " + std::to_string(c.sun));
        TowerGame t;
        t.g.setSun(c.sun);
        // Read before the click, as the check further down compares the speed after the sale with
        // it.
        const float speed = t.tower->getComponent<engine::Animator>()->speed;
        t.clickPart(c.shop);
        EXPECT_EQ(t.g.sun(), c.sunAfter);
        EXPECT_EQ(t.g.cautionShown(), c.caution);
        EXPECT_EQ(t.g.played("Sounds/Plants/Tower/refuse"), !c.sells);
        EXPECT_EQ(t.g.played("Sounds/Plants/Tower/buy"), c.sells);
        const bool faster = t.tower->getComponent<engine::Animator>()->speed > speed;
        // The three effects are checked for every case, so a shop that sold another shop's goods
        // would fail as well.
        EXPECT_EQ(faster, c.sells && std::string(c.shop) == "Shop 1");
        EXPECT_EQ(t.tower->peaNum, c.sells && std::string(c.shop) == "Shop 2" ? 1 : 0);
        EXPECT_EQ(t.shotSounds() > 0, c.sells && std::string(c.shop) == "Shop 3");
    }
}

TEST(Tower, HitsTakeHitPointsWithoutAFlashAndTheLastOneKills) {
    TowerGame t;
    const int full = t.tower->bloodVolumeMax;
    EXPECT_EQ(t.tower->beAttacked(game::Hit::bite(100)), full - 100);
    EXPECT_FLOAT_EQ(t.part("Base").getComponent<engine::Sprite>()->material.getFloat("_HighLight", 1), 1.0f);
    // The tower has full - 100 left, so this bite takes more than remains. The frame after it lets
    // the cell give up the plant before it is checked.
    t.tower->beAttacked(game::Hit::bite(full));
    t.h().frames(1);
    EXPECT_FALSE(t.g.cell(2, 0).rootPlant());
}

TEST(TowerScript, HoldAndClickDriveTheTowerAndClickStopsWhenNothingMatches) {
    TowerGame t;
    t.g.setSun(300);
    // The commands run in order. "click TowerHead 4" counts from 1 and so gives headNum 3, and 300
    // sun is more than the 100 that Shop 2 takes.
    t.g.run("hold W 0.5\nclick TowerHead 4\nclick TowerShop2");
    EXPECT_NEAR(t.tower->turretAngle(), 30, 1.5);
    EXPECT_EQ(t.tower->headNum, 3) << "the fourth weapon button";
    EXPECT_EQ(t.tower->peaNum, 1);
    std::string error;
    // tryRun hands the failure back as text instead of failing the test, so the wording of the
    // message can be checked.
    EXPECT_FALSE(t.g.tryRun("click TowerHead 5", error));
    EXPECT_NE(error.find("4 active objects with a TowerHead, none to be number 5"), std::string::npos) << error;
    EXPECT_FALSE(t.g.tryRun("click NoSuchClass", error));
    EXPECT_NE(error.find("no component class NoSuchClass"), std::string::npos) << error;
}

}  // namespace
