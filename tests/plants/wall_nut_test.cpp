// The wall-nut family in the real game: the wear pictures of both nuts and of the helmets, healing
// back to the picture the hit points call for, the helmet taking the bites, cutting, and the potato
// heads that shield a wall-nut.
#include "plants/wall_nut.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_object.h"
#include "core/scene.h"
#include "lawn/head.h"
#include "lawn/head_grid.h"
#include "lawn/plant_grid.h"
#include "plants/potato_mine.h"
#include "render/sprite.h"
#include "zombies/zombie_game.h"

namespace {

using zombietest::ZombieGame;

// Path prefixes that the cases complete with a picture name. The two nuts differ in case: "Body"
// and "Cracked1" here, "body" and "cracked1" for the tall nut.
const std::string kNut = "Sprites/Plants/WallNut/Wallnut_";
const std::string kTall = "Sprites/Plants/TallNut/Tallnut_";

// Neither the reference nor the Sprite is checked for null, so the part must still exist and carry
// a Sprite.
std::string pictureOf(const engine::Ref<engine::GameObject>& part) { return part->getComponent<engine::Sprite>()->picture.path; }

// Returns a reference, so a wrong template has to throw: gtest's ASSERT macros cannot be used in a
// function that returns a value, and the exception fails the test anyway.
game::WallNut& wallNut(ZombieGame& g, int row = 2, int col = 3) {
    auto* nut = dynamic_cast<game::WallNut*>(&g.place(row, col, "WallNut"));
    if (!nut) throw std::runtime_error("the wall-nut template carries no WallNut");
    return *nut;
}

// Plants straight into the helmet grid, without a card, and runs one frame before the helmet is
// used. The reference is good only until the helmet is destroyed.
game::Head& helmetOn(ZombieGame& g, game::WallNut& nut, const std::string& kind) {
    nut.helmetGrid->plant(kind, false, nut.row);
    g.harness().frames(1);
    game::Head* h = nut.helmetGrid->head();
    if (!h) throw std::runtime_error("no helmet " + kind);
    return *h;
}

// The hits land on both sides of each threshold. On the wall-nut 1333 leaves 2667, still whole,
// and 1334 leaves 2666, the first crack; 2666 leaves 1334 and 2667 leaves 1333, the second. On the
// tall nut 2666 leaves 5334, 2667 leaves 5333 and 5334 leaves 2666. A threshold itself therefore
// belongs to the more worn picture.
TEST(NutWear, EachNutShowsThePictureItsHitPointsReachAtEveryThreshold) {
    // Full hit points 4000 (wear at 2666 and 1333) and 8000 (5333 and 2666), hit from full.
    struct Case {
        const char* root;
        int hit;
        std::string picture;
    } cases[] = {
        {"WallNut", 1333, kNut + "Body"},       {"WallNut", 1334, kNut + "Cracked1"}, {"WallNut", 2666, kNut + "Cracked1"},
        {"WallNut", 2667, kNut + "Cracked2"},   {"WallNut", 3999, kNut + "Cracked2"}, {"WallNut1", 2666, kTall + "body"},
        {"WallNut1", 2667, kTall + "cracked1"}, {"WallNut1", 5334, kTall + "cracked2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.root) + " hit for " + std::to_string(c.hit));
        ZombieGame g;
        game::Plant& nut = g.place(2, 3, c.root);
        nut.beAttacked(game::Hit::bite(c.hit));
        // Looked up by child name, so the same loop serves both roots without casting to either
        // nut's class.
        engine::Ref<engine::GameObject> body = nut.gameObject().find("Body");
        EXPECT_EQ(pictureOf(body), c.picture);
        EXPECT_EQ(nut.bloodVolume, nut.bloodVolumeMax - c.hit);
    }
}

// The hit points after each heal are 3500, 2000, 1300, 2700 and 2600, set against the thresholds
// 2666 and 1333. The first row jumps back over the middle picture in one heal.
TEST(NutWear, HealingShowsThePictureTheHealedHitPointsCallFor) {
    struct Case {
        int hit;     // from full 4000
        int heal;
        std::string picture;
        // The nut's own record of its wear, checked beside the sprite because the two must agree
        // after a heal.
        game::WallNut::cracked wear;
    } cases[] = {
        {3000, 2500, kNut + "Body", game::WallNut::cracked::norm},       // badly cracked straight to whole
        {3000, 1000, kNut + "Cracked1", game::WallNut::cracked::cra1},   // to the middle picture
        {3000, 300, kNut + "Cracked2", game::WallNut::cracked::cra2},    // still at or below a third
        {1500, 200, kNut + "Body", game::WallNut::cracked::norm},        // cracked to whole
        {1500, 100, kNut + "Cracked1", game::WallNut::cracked::cra1},    // 2600: still cracked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("hit " + std::to_string(c.hit) + ", healed " + std::to_string(c.heal));
        ZombieGame g;
        game::WallNut& nut = wallNut(g);
        nut.beAttacked(game::Hit::bite(c.hit));
        nut.recover(c.heal);
        EXPECT_EQ(pictureOf(nut.body), c.picture);
        EXPECT_EQ(nut.wear(), c.wear);
        // One point crosses no threshold in any row (2700 becomes 2699, 1300 becomes 1299), so a
        // picture that changes here would mean the heal left the wear out of step with the hit
        // points.
        nut.beAttacked(game::Hit::bite(1));
        EXPECT_EQ(pictureOf(nut.body), c.picture) << "a light bite after the heal changes nothing";
    }
}

TEST(NutHelmet, TakesTheBitesAndWearsThroughItsPicturesWhileTheNutKeepsItsHitPoints) {
    struct Case {
        const char* kind;
        int blood;
        std::string pictures;  // prefix of the three pictures
    } cases[] = {
        {"Cone", 400, "Sprites/Zombies/ConeZombie/Zombie_cone"},
        {"Bucket", 1100, "Sprites/Zombies/BucketZombie/Zombie_bucket"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ZombieGame g;
        game::WallNut& nut = wallNut(g);
        game::Head& helmet = helmetOn(g, nut, c.kind);
        EXPECT_EQ(helmet.gameObject().name(), c.kind) << "a helmet carried over keeps the name it was given";
        ASSERT_EQ(helmet.bloodVolume, c.blood);
        // Reads through the helmet reference on each call, so it must not be called once the
        // helmet has been destroyed.
        auto picture = [&] { return helmet.getComponent<engine::Sprite>()->picture.path; };
        EXPECT_EQ(picture(), c.pictures + "1");

        // Whole-number thirds: 133 and 266 for the cone, 366 and 733 for the bucket. The cone's
        // bites are 133, 1, 133 and 133, leaving 267, 266, 133 and 0; the bucket's are 366, 1, 367
        // and 366, leaving 734, 733, 366 and 0.
        const int third = c.blood / 3, twoThirds = 2 * c.blood / 3;
        // beAttacked returns the nut's own remaining hit points, so 4000 means that the helmet
        // took the whole bite.
        EXPECT_EQ(nut.beAttacked(game::Hit::bite(c.blood - twoThirds - 1)), 4000);
        EXPECT_EQ(picture(), c.pictures + "1") << "just above two thirds";
        nut.beAttacked(game::Hit::bite(1));
        EXPECT_EQ(picture(), c.pictures + "2");
        nut.beAttacked(game::Hit::bite(twoThirds - third));
        EXPECT_EQ(picture(), c.pictures + "3");
        EXPECT_EQ(nut.bloodVolume, 4000);
        EXPECT_EQ(pictureOf(nut.body), kNut + "Body");

        // Taken while the helmet lives. The Ref turns false when the object is destroyed, whereas
        // the plain reference would dangle.
        engine::Ref<engine::GameObject> helmetObject(&helmet.gameObject());
        // Forgets the sounds of the earlier bites, so the one checked below must come from the
        // last bite.
        g.clearSounds();
        nut.beAttacked(game::Hit::bite(third));
        g.harness().frames(1);
        EXPECT_FALSE(helmetObject) << "worn through";
        EXPECT_FALSE(nut.helmetGrid->havePlanted);
        EXPECT_TRUE(g.played("Sounds/Plants/beEated"));
        EXPECT_EQ(nut.beAttacked(game::Hit::bite(100)), 3900) << "the nut takes the bites again";
    }
}

TEST(NutCutting, TheGardenerTakesTheHelmetThenTheHeadsFromSocketOneThenTheNut) {
    ZombieGame g;
    game::WallNut& nut = wallNut(g);
    engine::Ref<engine::GameObject> nutObject(&nut.gameObject());
    nut.socket(0)->plant("PeaHead", false, nut.row);
    nut.socket(1)->plant("PeaHead", false, nut.row);
    // Both heads were planted as the same kind; renaming the one in socket 1 lets the name beCut
    // returns tell which socket was cut first.
    nut.socket(1)->nowHead->setName("PeaHead_WallNut");
    helmetOn(g, nut, "Cone");

    EXPECT_EQ(nut.beCut(), "") << "a helmet is no head to wear";
    g.harness().frames(1);
    EXPECT_FALSE(nut.helmetGrid->havePlanted);
    // The two heads are cut with no frame between them, so the second cut must already pass over
    // the head just taken.
    EXPECT_EQ(nut.beCut(), "PeaHead_WallNut");
    EXPECT_EQ(nut.beCut(), "PeaHead");
    g.harness().frames(1);
    // Stops the test here if the nut went with its heads, since the lines below use the nut
    // reference.
    ASSERT_TRUE(nutObject);
    EXPECT_EQ(nut.bloodVolume, 4000);
    EXPECT_EQ(nut.beCut(), "WallNut") << "the bare nut is cut itself";
    g.harness().frames(1);
    EXPECT_FALSE(nutObject);
    // Cutting the bare nut must also free its cell for planting.
    EXPECT_FALSE(g.cell(2, 3).havePlanted);

    game::Plant& tall = g.place(1, 3, "WallNut1");
    engine::Ref<engine::GameObject> tallObject(&tall.gameObject());
    tall.socket(0)->plant("PeaHead", false, tall.row);
    EXPECT_EQ(tall.beCut(), "PeaHead");
    g.harness().frames(1);
    EXPECT_EQ(tall.beCut(), "WallNut1");
    g.harness().frames(1);
    EXPECT_FALSE(tallObject);
}

TEST(TallNut, ItsHeadTakesTheHitsWithoutTheNutFlashing) {
    ZombieGame g;
    g.setSun(1000);
    g.run("card WallNut1\ncell 2 3\ncard PeaHead\ncell 2 3 2\nwait 0.1");
    game::Plant* tall = g.root(2, 3);
    ASSERT_NE(tall, nullptr);
    ASSERT_EQ(g.heads(2, 3)[0], "PeaHead") << "every quarter plants into the one socket";
    game::Head* head = tall->socket(0)->head();
    ASSERT_NE(head, nullptr);
    // The result is the tall nut's own hit points, untouched at 8000; the next line finds the 100
    // missing from the head.
    EXPECT_EQ(tall->beAttacked(game::Hit::bite(100)), 8000);
    EXPECT_EQ(head->bloodVolume, head->maxBlood() - 100);
    // Gives a flash time to reach the material before the light is read; 1.0 is the unlit value.
    g.harness().frames(3);
    EXPECT_FLOAT_EQ(tall->gameObject().find("Body")->getComponent<engine::Sprite>()->material.getFloat("_HighLight", 1), 1.0f)
        << "the nut does not flash for its head's hits";
    // The full 1000 finishes the head, and nothing beyond what it had left spills over to the nut,
    // which still reports 8000.
    EXPECT_EQ(tall->beAttacked(game::Hit::bow(1000)), 8000) << "no tenth for arrows on the tall nut";
    g.harness().frames(1);
    EXPECT_EQ(tall->beAttacked(game::Hit::bite(100)), 7900) << "the head is gone; the nut is bitten";
}

// ---- potato heads on a wall-nut ----

struct PotatoNut {
    ZombieGame g;
    game::WallNut* nut = nullptr;
    // A constructor cannot use ASSERT, so a failed cast leaves nut null and each test checks it
    // before calling potato().
    PotatoNut() {
        g.setSun(2000);
        g.run("card WallNut\ncell 2 3\nwait 0.05");
        nut = dynamic_cast<game::WallNut*>(g.root(2, 3));
    }
    // Plants a potato head from a card into the nut's socket for that quarter (0: "Head1", 1: "Head2").
    game::Head& potato(int quarter) {
        g.run("card PotatoHead\ncell 2 3 " + std::to_string(quarter) + "\nwait 0.05");
        // The quarter doubles as the socket index here, which holds for the wall-nut's quarters 0
        // and 1.
        game::Head* h = nut->socket(quarter)->head();
        if (!h) throw std::runtime_error("no potato head planted");
        return *h;
    }
};

TEST(PotatoOnAWallNut, TakesTheNutsHitsAndAnArrowAtATenth) {
    PotatoNut s;
    ASSERT_NE(s.nut, nullptr);
    game::Head& potato = s.potato(0);
    EXPECT_EQ(potato.gameObject().name(), "PotatoHead_WallNut");
    ASSERT_NE(dynamic_cast<game::PotatoHead_WallNut*>(&potato), nullptr);
    const int full = potato.bloodVolume;

    EXPECT_EQ(s.nut->beAttacked(game::Hit::bow(1000)), 4000);
    EXPECT_EQ(potato.bloodVolume, full - 100) << "an arrow does a tenth to the potato";
    // 99 divided by ten is cut down to 9, which with the 100 before makes 109.
    EXPECT_EQ(s.nut->beAttacked(game::Hit::bow(99)), 4000);
    EXPECT_EQ(potato.bloodVolume, full - 109) << "a tenth in whole numbers";
    EXPECT_EQ(s.nut->beAttacked(game::Hit::bite(100)), 4000);
    EXPECT_EQ(potato.bloodVolume, full - 209) << "a bite in full";
    // The share is taken from the nut: a tenth of 4000 is 400, leaving 3600.
    EXPECT_EQ(s.nut->beAttacked(game::Hit::percent(0.1f)), 3600) << "a needle's share goes to the nut, past the potato";
}

TEST(PotatoOnAWallNut, ThePotatoInHead2IsHitFirstInEitherPlantingOrder) {
    for (bool head2First : {false, true}) {
        SCOPED_TRACE(head2First ? "Head2 planted first" : "Head1 planted first");
        PotatoNut s;
        ASSERT_NE(s.nut, nullptr);
        // a and b are in planting order; the two names below sort them by socket again, so the
        // same checks serve both orders. The parent's name then confirms that quarter 1 really is
        // "Head2".
        game::Head& a = s.potato(head2First ? 1 : 0);
        game::Head& b = s.potato(head2First ? 0 : 1);
        game::Head& inHead2 = head2First ? a : b;
        game::Head& inHead1 = head2First ? b : a;
        ASSERT_EQ(inHead2.gameObject().parent()->name(), "Head2");
        const int full = inHead2.bloodVolume;

        s.nut->beAttacked(game::Hit::bite(50));
        EXPECT_EQ(inHead2.bloodVolume, full - 50);
        EXPECT_EQ(inHead1.bloodVolume, full);

        engine::Ref<engine::GameObject> second(&inHead2.gameObject());
        // The potato has full - 50 left, so this bite is 50 too strong. The excess is lost: the
        // other potato is down only its own 50 afterwards, and the nut still has 4000.
        s.nut->beAttacked(game::Hit::bite(full));  // the potato in Head2 dies of it
        s.g.harness().frames(1);
        EXPECT_FALSE(second);
        s.nut->beAttacked(game::Hit::bite(50));
        EXPECT_EQ(inHead1.bloodVolume, full - 50) << "then the other takes the hits";
        EXPECT_EQ(s.nut->bloodVolume, 4000);
    }
}

TEST(PotatoOnAWallNut, DyingItExplodesAndCrushesTheBiterOfItsRow) {
    PotatoNut s;
    ASSERT_NE(s.nut, nullptr);
    game::Head& potato = s.potato(1);
    const float x = s.nut->gameObject().position().x;
    engine::Ref<game::Zombie> biter(&s.g.spawnAt(2, x + 0.4f));
    // Stands at the same x as the biter, so the row is the only thing that can spare it.
    engine::Ref<game::Zombie> above(&s.g.spawnAt(3, x + 0.4f));
    s.g.harness().frames(2);

    s.g.clearSounds();
    // Exactly the hit points the potato has left, so this one bite kills it.
    s.nut->beAttacked(game::Hit::bite(potato.bloodVolume));
    s.g.harness().frames(1);
    engine::GameObject* blast = s.g.scene().find("PotatoMine(Clone)");
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->getComponent<game::potatoMineDetection>()->row, 2);
    EXPECT_TRUE(s.g.played("Sounds/Plants/PotatoMine/explode"));
    s.g.harness().frames(3);
    EXPECT_FALSE(biter) << "the zombie of its row is crushed";
    // Must hold before the next line looks through the reference.
    ASSERT_TRUE(above);
    EXPECT_TRUE(above->alive) << "the row above is not";
    EXPECT_EQ(s.nut->beAttacked(game::Hit::bite(100)), 3900) << "the nut is bitten again";
    // The dead potato has to leave the nut's list as well as the scene; the bite above already
    // reached the nut.
    EXPECT_TRUE(s.nut->potato.empty());
}

// Unlike the wall-nut, the tall nut does not cut an arrow to a tenth: a bow hit of 1000 costs the
// potato 1000, not 100.
TEST(PotatoOnATallNut, TakesItsFormOnTheWallNutKindWithoutAListAndStillExplodes) {
    ZombieGame g;
    g.setSun(1000);
    g.run("card WallNut1\ncell 2 3\ncard PotatoHead\ncell 2 3\nwait 0.05");
    game::Plant* tall = g.root(2, 3);
    ASSERT_NE(tall, nullptr);
    game::Head* potato = tall->socket(0)->head();
    ASSERT_NE(potato, nullptr);
    EXPECT_EQ(potato->gameObject().name(), "PotatoHead_WallNut") << "the tall nut's kind is the wall-nut's";
    const int full = potato->bloodVolume;
    EXPECT_EQ(tall->beAttacked(game::Hit::bow(1000)), 8000);
    // Read before the next frame runs, while the potato object can still be reached after the hit
    // that sets it off.
    EXPECT_EQ(potato->bloodVolume, full - 1000) << "the tall nut hands the hit on whole";
    g.harness().frames(1);
    EXPECT_NE(g.scene().find("PotatoMine(Clone)"), nullptr) << "it explodes all the same";
    EXPECT_EQ(g.heads(2, 3)[0], "");
}

}  // namespace
