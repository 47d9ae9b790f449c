// The cherry bullet and the small blast: it grows while it flies and, once grown, sets off a blast
// instead of hitting; the blast's area is 1.5 × scale² on the lawn, hurts what it covers for 0.4 s
// and is removed when its cloud has faded.
#include "projectiles/cherry_bullet.h"

#include <gtest/gtest.h>

#include "physics/collider.h"
#include "projectiles/shot_game.h"
#include "render/sprite.h"

namespace {

using game::CherryBullet;
using game::LittleCherryDetection;
using shottest::ShotGame;

// Launches cherries in row 2 or sets blasts down directly, runs the game for set times, and reads
// sizes, hit points and scene objects to pin down growth, impact and blast. The cherry tests
// follow the chain from flight to burst to the blast it opens. The LittleCherryDetection tests
// skip the cherry and use blast(), which fixes centre, size and damage. Objects that remove
// themselves are watched through engine::Ref.
struct CherryGame : ShotGame {
    CherryBullet& cherry(float x, float scale = 0) {
        CherryBullet& c = shot<CherryBullet>("Prefabs/Bullets/Cherry", 2, x);
        if (scale > 0) c.gameObject().setLocalScale({scale, scale, 1});
        c.initialize(2);
        return c;
    }
    // A small blast at p, sized and armed as its creators do it.
    LittleCherryDetection& blast(engine::Vec3 p, float s, int hurt = 60) {
        engine::GameObject* o = engine().instantiate("Prefabs/Effects/BombCloudLittle", p, {});
        if (!o) throw std::runtime_error("no small blast template");
        // No frame runs between here and setActive(true), so the first frame that sees the blast
        // finds its size and damage already set.
        o->setActive(false);
        auto* area = o->getComponent<LittleCherryDetection>();
        area->init(s, hurt);
        o->setActive(true);
        return *area;
    }
    // The middle of a standing zombie's collider, in row 2.
    engine::Vec3 chest(float x) { return {x, g.harness().session().levelData.zombieInitPosY.at(2) + 0.6f, 0}; }
};

TEST(CherryBullet, GrowsExplosiveAfterTheTimeItsStartingScaleNeeds) {
    struct Case {
        const char* what;
        float scale;    // 0: the template's own
        double growUp;  // seconds to scale 0.5 at 0.15 a second
    };
    // The growth needed is 0.5 minus the start: 0.3 / 0.15 = 2 s from 0.2, and 0.15 / 0.15 = 1 s
    // from 0.35. Both cases are checked 0.05 s before and after that moment.
    for (const Case& c : {Case{"from 0.2", 0.2f, 2.0}, Case{"the template's 0.35", 0, 1.0}}) {
        SCOPED_TRACE(c.what);
        CherryGame s;
        CherryBullet& cherry = s.cherry(-4, c.scale);
        s.seconds(c.growUp - 0.05);
        EXPECT_FALSE(cherry.grown());
        EXPECT_FALSE(cherry.e1->activeSelf());
        s.seconds(0.1);
        EXPECT_TRUE(cherry.grown());
        EXPECT_TRUE(cherry.e1->activeSelf());
        EXPECT_TRUE(cherry.e2->activeSelf());
        EXPECT_NEAR(cherry.gameObject().localScale().x, 0.5f, 0.01f);
    }
}

TEST(CherryBullet, StopsGrowingAtScale2) {
    CherryGame s;
    CherryBullet& cherry = s.cherry(-2, 1.95f);
    // The last 0.05 of growth takes 0.33 s; without the limit, 0.5 s would bring 2.025 and the
    // exact comparisons would fail.
    s.seconds(0.5);
    EXPECT_EQ(cherry.gameObject().localScale().x, 2.0f);
    EXPECT_EQ(cherry.gameObject().localScale().y, 2.0f);
}

TEST(CherryBullet, HitsLikeAPeaWhileSmallAndOnlySetsOffABlastOnceGrown) {
    struct Case {
        const char* what;
        float scale;
        bool grown;
    };
    // The small one cannot turn explosive on the way: 60 frames are about a second, which adds
    // 0.15 and leaves it at 0.45, below 0.5.
    for (const Case& c : {Case{"small", 0.3f, false}, Case{"grown", 0.8f, true}}) {
        SCOPED_TRACE(c.what);
        CherryGame s;
        auto& z = s.zombie(2, 2);
        const int full = z.bloodVolume;
        CherryBullet& cherry = s.cherry(0.5f, c.scale);
        engine::Ref<engine::GameObject> o(&cherry.gameObject());
        const int hurt = cherry.hurt;
        for (int frame = 0; frame < 60 && !cherry.boomState; ++frame) s.engine().runFrames(1);
        ASSERT_TRUE(cherry.boomState) << "it reached the zombie";
        EXPECT_EQ(cherry.grown(), c.grown);
        EXPECT_EQ(z.bloodVolume, c.grown ? full : full - hurt) << "grown, it does no harm of its own";
        EXPECT_EQ(cherry.bulletBoom->activeSelf(), !c.grown) << "the splat is a small cherry's";
        s.seconds(0.05);
        EXPECT_EQ(s.count("BombCloudLittle(Clone)"), 0);
        s.seconds(0.1);  // the blast opens 0.1 s after the burst
        EXPECT_EQ(s.count("BombCloudLittle(Clone)"), c.grown ? 1 : 0);
        EXPECT_EQ(z.bloodVolume, c.grown ? full - CherryBullet::kBlastHurt : full - hurt);
        EXPECT_FALSE(cherry.e1->activeSelf());
        EXPECT_FALSE(cherry.getComponent<engine::Sprite>()->enabled());
        s.seconds(0.3);
        EXPECT_FALSE(o);
    }
}

TEST(CherryBullet, ItsBlastIsAsLargeAsTheCherryHasGrown) {
    CherryGame s;
    s.zombie(2, 2);
    CherryBullet& cherry = s.cherry(0.5f, 0.8f);
    for (int frame = 0; frame < 60 && !cherry.boomState; ++frame) s.engine().runFrames(1);
    // Read at the burst, because the cherry has grown past 0.8 in flight; the blast must match
    // this size and not the starting one.
    const float grownTo = cherry.gameObject().localScale().x;
    s.seconds(0.15);
    engine::GameObject* blast = s.g.scene().find("BombCloudLittle(Clone)");
    ASSERT_TRUE(blast);
    EXPECT_FLOAT_EQ(blast->localScale().x, grownTo);
    EXPECT_FLOAT_EQ(blast->getComponent<LittleCherryDetection>()->hurt, 60);
}

// The scale counts twice: init gives the collider a radius of 1.5 × s, and the object's own scale
// s stretches it again. For s = 2 that is 3 × 2 = 6; for 0.5 it is 0.75 × 0.5 = 0.375.
TEST(LittleCherryDetection, ItsLawnRadiusIs1_5TimesTheScaleSquared) {
    struct Case {
        float s;
        float lawnRadius;
    };
    for (const Case& c : {Case{0.5f, 0.375f}, Case{1, 1.5f}, Case{2, 6}}) {
        SCOPED_TRACE(c.s);
        CherryGame s;
        const float half = 0.225f;  // a standing zombie's collider reaches this far either side
        // The inside zombie overlaps the edge by 0.05 and the outside one misses it by 0.05: at s
        // = 1 their near sides are 1.45 and 1.55 from the centre.
        auto& inside = s.zombie(2, c.lawnRadius + half - 0.05f);
        auto& outside = s.zombie(2, -(c.lawnRadius + half + 0.05f));
        const int full = inside.bloodVolume;
        LittleCherryDetection& blast = s.blast(s.chest(0), c.s);
        EXPECT_EQ(blast.gameObject().find("Cloud2")->localScale(), (engine::Vec3{c.s, c.s, 0}));
        EXPECT_FLOAT_EQ(blast.getComponent<engine::CircleCollider>()->radius, 1.5f * c.s);
        s.engine().runFrames(2);
        EXPECT_EQ(inside.bloodVolume, full - 60);
        EXPECT_EQ(outside.bloodVolume, full);
    }
}

TEST(LittleCherryDetection, HurtsWhatItCoversForItsFirst0_4sThenIsGoneWithItsCloud) {
    CherryGame s;
    auto& z = s.zombie(2, 0.5f);
    auto& holder = s.zombie(2, 1.2f, "ShieldZombie");  // armour at 0.85 and zombie both inside
    auto& early = s.zombie(2, 4);
    auto& late = s.zombie(2, 5);
    auto& rowAbove = s.zombie(3, 0.3f);  // no row test: the circle reaches it
    auto& corner = s.zombie(4, 1.3f);    // inside the circle's bounding square, outside the circle
    const int full = z.bloodVolume;
    LittleCherryDetection& blast = s.blast(s.chest(0), 1, 90);
    engine::Ref<engine::GameObject> o(&blast.gameObject());
    s.engine().runFrames(2);
    EXPECT_EQ(z.bloodVolume, full - 90);
    // Armour and holder both lose 90, as the blast does not stop at the armour like a shot. The
    // damage must stay below the armour's 100, since shieldOf throws once the armour is gone.
    EXPECT_EQ(s.shieldOf(holder).bloodVolume, 100 - 90);
    EXPECT_EQ(holder.bloodVolume, full - 90);
    EXPECT_EQ(rowAbove.bloodVolume, full - 90);
    EXPECT_EQ(corner.bloodVolume, full) << "the area is round";
    EXPECT_FALSE(s.played("Sounds/Zombies/bodyhit1")) << "a blast hits without the hit sound";
    EXPECT_TRUE(s.played("Sounds/Bullets/littleboom"));

    // About 0.28 s have passed after this, so early steps in with the area still open; the later
    // 0.15 s brings the total to about 0.47 s, past the 0.4 s limit, before late steps in.
    s.seconds(0.25);
    early.gameObject().setPosition({1, early.gameObject().position().y, 0});
    s.engine().runFrames(2);
    EXPECT_EQ(early.bloodVolume, full - 90) << "entering while it is open";
    s.seconds(0.15);
    late.gameObject().setPosition({1.1f, late.gameObject().position().y, 0});
    s.engine().runFrames(2);
    EXPECT_EQ(late.bloodVolume, full) << "closed at 0.4 s";
    EXPECT_TRUE(o);
    s.seconds(0.4);
    EXPECT_FALSE(o) << "removed at the end of its clip";
}

}  // namespace
