// Clip tracks written onto the animator's object and its children, and motion velocity.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "anim/animator.h"
#include "anim_fixture.h"
#include "io/log.h"
#include "physics/collider.h"
#include "render/sprite.h"

namespace anim_test {
namespace {

using engine::Quat;
using engine::Sprite;
using engine::Vec3;

// Plays clips on a small object tree and checks what their tracks wrote, then checks motion clips
// that move the object by velocity. Pose tracks set values on the animator's object and its
// children, found by name even while inactive, and the last values stay once the clip has ended.
// Motion instead adds to the position the object already has, along its own axes and scaled by
// playback rate. Positions, colours and rotations are compared with small tolerances, since they
// are the result of blending or of summing many frames.
void expectNear(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.z, want.z, 1e-3f);
}

// A quaternion and its negative are the same turn, hence the absolute value. The dot product is
// the cosine of half the angle between the two, so the tolerance of 1e-4 allows about 1.6 degrees.
void expectSameRotation(Quat got, Quat want) {
    EXPECT_NEAR(std::fabs(got.dot(want)), 1.0f, 1e-4f);
}

void expectColor(engine::Color got, engine::Color want) {
    EXPECT_NEAR(got.r, want.r, 1e-3f);
    EXPECT_NEAR(got.g, want.g, 1e-3f);
    EXPECT_NEAR(got.b, want.b, 1e-3f);
    EXPECT_NEAR(got.a, want.a, 1e-3f);
}

// Unit (BoxCollider) / Body (Sprite, mirrored) / Arm (at z 5), and Unit / Shield (Sprite, inactive).
struct Rig {
    AnimWorld w;
    GameObject& unit = w.object("Unit");
    GameObject& body = w.object("Body", &unit);
    GameObject& arm = w.object("Arm", &body);
    GameObject& shield = w.object("Shield", &unit);
    engine::BoxCollider* collider = unit.addComponent<engine::BoxCollider>();
    Sprite* bodySprite = body.addComponent<Sprite>();
    Sprite* shieldSprite = shield.addComponent<Sprite>();

    Rig() {
        // The half turn, the depth of 5 and the inactive shield are starting values the clip must
        // respect: a track that overwrote more than it holds would flip the body back or pull the
        // arm to z 0.
        body.setLocalRotation(Quat::euler(0, 180, 0));
        arm.setLocalPosition({0, 0, 5});
        shield.setActive(false);
    }
};

TEST(AnimTracks, ClipWritesEveryKindOfPropertyOnChildrenIncludingInactiveOnes) {
    Rig r;
    Animator& a = r.w.animated(r.unit, "Controllers/Pose");
    // A quarter of the way through the 1 s clip, blended values stand at a quarter of their range:
    // the arm has gone 0.25 of the way to (1, 2), the body has turned 22.5 of 90 degrees, and the
    // highlight has risen from 1 to 1.25.
    r.w.frames(15);  // 0.25 s
    EXPECT_EQ(r.bodySprite->picture.path, "Sprites/a");
    expectNear(r.arm.localPosition(), {0.25f, 0.5f, 5});  // two-number keys keep z
    expectSameRotation(r.body.localRotation(), Quat::euler(0, 180, 22.5f));  // still mirrored
    expectNear(r.arm.localScale(), {1, 1, 1});  // stepped
    EXPECT_FALSE(r.shield.activeSelf());
    expectColor(r.shieldSprite->color, {0.75f, 0.875f, 1, 0.75f});  // written while inactive
    EXPECT_NEAR(r.bodySprite->material.getFloat("_HighLight"), 1.25f, 1e-3f);
    EXPECT_TRUE(r.collider->enabled());

    r.w.frames(30);  // 0.75 s
    EXPECT_EQ(r.bodySprite->picture.path, "Sprites/b");
    expectNear(r.arm.localPosition(), {0.75f, 1.5f, 5});
    expectNear(r.arm.localScale(), {2, 3, 4});
    EXPECT_TRUE(r.shield.activeInHierarchy());
    EXPECT_FALSE(r.collider->enabled());

    r.w.frames(60);  // past the end of a clip that does not loop: its last frame holds
    EXPECT_EQ(a.currentState(), "Pose");
    expectNear(r.arm.localPosition(), {1, 2, 5});
    expectSameRotation(r.body.localRotation(), Quat::euler(0, 180, 90));
    expectColor(r.shieldSprite->color, {0, 0.5f, 1, 0});
    EXPECT_NEAR(r.bodySprite->material.getFloat("_HighLight"), 2.0f, 1e-4f);
}

// The track aimed at the absent child would fail again in each of the ten frames, so the count of
// one shows that the report is not repeated. The scale shows that the rest of the clip was still
// applied.
TEST(AnimTracks, MissingTargetIsReportedOnceAndTheOtherTracksStillPlay) {
    AnimWorld w;
    GameObject& unit = w.object("Unit");
    engine::log::Capture log;
    w.animated(unit, "Controllers/Pose", "MissingChild");
    w.frames(10);
    auto& lines = log.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.find("\"Nobody\"") != std::string::npos; }), 1);
    expectNear(unit.localScale(), {2, 2, 1});
}

// A part that comes off (a zombie's lost paper) is no fault of the clip: the other tracks play on, unlogged.
TEST(AnimTracks, AChildRemovedWhilePlayingIsSkippedQuietly) {
    Rig r;
    r.w.animated(r.unit, "Controllers/Pose");
    r.w.frames(15);
    engine::log::Capture log;
    r.w.e.scene().destroy(&r.arm);
    r.w.frames(15);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    EXPECT_EQ(r.bodySprite->picture.path, "Sprites/b");
}

TEST(AnimMotion, MovesAlongTheObjectsOwnAxesByVelocityTimesRate) {
    struct Case {
        const char* state;
        float speed;
        bool mirrored;
        // Velocity times rate times the time played. Walk moves -0.5 a second, so speed 2 gives
        // -1.0; WalkSlow needs speed 2 to cover what Walk does at 1. Lunge ends after 0.5 s and
        // stays at 0.5 for the remaining half second.
        float dx;  // after one second
    };
    const Case cases[] = {
        {"Walk", 1, false, -0.5f},     {"Walk", 2, false, -1.0f}, {"WalkSlow", 2, false, -0.5f},
        {"Walk", 1, true, 0.5f},       // a half turn about y walks the other way
        {"Lunge", 1, false, 0.5f},     // 0.5 s clip that does not loop: moves only while it plays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " speed " + std::to_string(c.speed) + (c.mirrored ? " mirrored" : ""));
        AnimWorld w;
        GameObject& unit = w.object("Unit");
        // Starting away from the origin shows that motion is added to the position: Walk at speed
        // 1 ends at x 2.5, not at -0.5.
        unit.setLocalPosition({3, 1, 0});
        if (c.mirrored) unit.setLocalRotation(Quat::euler(0, 180, 0));
        Animator& a = w.animated(unit, "Controllers/Motion", c.state);
        a.speed = c.speed;
        w.frames(60);
        expectNear(unit.localPosition(), {3 + c.dx, 1, 0});
    }
}

TEST(AnimMotion, StandsStillAtTimeScaleZeroAndWhileDisabled) {
    AnimWorld w;
    GameObject& unit = w.object("Unit");
    Animator& a = w.animated(unit, "Controllers/Motion", "Walk");
    w.frames(30);
    Vec3 at = unit.localPosition();
    w.e.time().setTimeScale(0);
    w.frames(30);
    expectNear(unit.localPosition(), at);
    // The scale must go back to 1 before the animator is disabled, or the stopped clock would hide
    // a disabled animator that still moves.
    w.e.time().setTimeScale(1);
    a.setEnabled(false);
    w.frames(30);
    expectNear(unit.localPosition(), at);
}

}  // namespace
}  // namespace anim_test
