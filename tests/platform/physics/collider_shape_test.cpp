// Where a collider lies: scale, offset, mirroring, rotation and parents, seen the same way by contacts,
// containsPoint and overlapPoint.
#include <box2d/box2d.h>

#include <cmath>
#include <vector>

#include "core/math.h"
#include "physics/collider_geometry.h"
#include "platform/physics/trigger_fixture.h"

namespace physicstest {
namespace {

using engine::Quat;

// One collider and two world points close to its edge, one on each side. The object and its parent
// both stand at the origin, so the points follow from size, offset, scale and rotation alone.
struct ShapeCase {
    const char* name;
    bool circle;
    Vec2 size;         // box size, or (radius, unused)
    Vec2 offset;
    Vec3 scale;
    Quat rotation;
    Vec3 parentScale;  // the object sits under a parent with this scale
    Vec2 inside, outside;
};

const ShapeCase kShapes[] = {
    {"plain box", false, {1, 1}, {0, 0}, {1, 1, 1}, {}, {1, 1, 1}, {0.49f, 0.49f}, {0.52f, 0}},
    {"scaled box", false, {1, 1}, {0, 0}, {2, 3, 1}, {}, {1, 1, 1}, {0.95f, 1.45f}, {1.05f, 0}},
    {"negative scale is its size", false, {1, 1}, {0, 0}, {-2, 1, 1}, {}, {1, 1, 1}, {-0.95f, 0}, {1.05f, 0}},
    {"offset box", false, {1, 1}, {1, 0.5f}, {1, 1, 1}, {}, {1, 1, 1}, {1.45f, 0.95f}, {0.4f, 0}},
    {"offset scales with the object", false, {1, 1}, {1, 0}, {2, 1, 1}, {}, {1, 1, 1}, {2.9f, 0}, {0.9f, 0}},
    {"mirrored object mirrors the offset", false, {1, 1}, {1, 0}, {1, 1, 1}, Quat::euler(0, 180, 0), {1, 1, 1},
     {-1.4f, 0}, {1, 0}},
    {"mirrored by negative scale", false, {1, 1}, {1, 0}, {-1, 1, 1}, {}, {1, 1, 1}, {-1.4f, 0}, {1, 0}},
    {"turned box", false, {2, 0.2f}, {0, 0}, {1, 1, 1}, Quat::euler(0, 0, 90), {1, 1, 1}, {0, 0.95f}, {0.5f, 0}},
    {"turned box with offset", false, {1, 1}, {1, 0}, {1, 1, 1}, Quat::euler(0, 0, 90), {1, 1, 1}, {0, 1.4f},
     {1, 0}},
    {"parent scale", false, {1, 1}, {0, 0}, {1, 1, 1}, {}, {2, 2, 1}, {0.95f, 0}, {1.05f, 0}},
    {"plain circle", true, {0.5f, 0}, {0, 0}, {1, 1, 1}, {}, {1, 1, 1}, {0.35f, 0.35f}, {0.4f, 0.4f}},
    {"circle takes x scale", true, {0.5f, 0}, {0, 0}, {3, 1, 1}, {}, {1, 1, 1}, {0, 1.45f}, {0, 1.55f}},
    {"offset circle", true, {0.5f, 0}, {0, 2}, {1, 1, 1}, {}, {1, 1, 1}, {0, 2.45f}, {0, 0}},
    {"mirrored circle", true, {0.5f, 0}, {1, 0}, {1, 1, 1}, Quat::euler(0, 180, 0), {1, 1, 1}, {-1.45f, 0},
     {1, 0}},
};

TEST_F(TriggerTest, ContactsPointTestsAndQueriesAgreeOnWhereAShapeLies) {
    for (const ShapeCase& c : kShapes) {
        SCOPED_TRACE(c.name);
        GameObject& parent = e.scene().createObject("Parent");
        parent.setLocalScale(c.parentScale);
        GameObject& shape = object("Shape", {0, 0}, &parent);
        shape.setLocalScale(c.scale);
        shape.setLocalRotation(c.rotation);
        Collider* col = nullptr;
        if (c.circle) col = shape.addComponent<engine::CircleCollider>();
        else col = shape.addComponent<engine::BoxCollider>();
        if (auto* b = dynamic_cast<engine::BoxCollider*>(col)) b->setSize(c.size);
        if (auto* r = dynamic_cast<engine::CircleCollider*>(col)) r->setRadius(c.size.x);
        col->setOffset(c.offset);

        EXPECT_TRUE(col->containsPoint(c.inside));
        EXPECT_FALSE(col->containsPoint(c.outside));
        // Asked before the step below, so the query has to find a collider that was only just set
        // up. The exact match also needs the scene to be empty of earlier cases.
        EXPECT_EQ(physics().overlapPoint(c.inside), std::vector<Collider*>{col});
        EXPECT_TRUE(physics().overlapPoint(c.outside).empty());

        // A tiny probe circle touches the shape exactly where the point test says.
        GameObject& in = circle("In", c.inside, 0.001f);
        // The radius of 0.001 is smaller than the margin the table leaves, 0.005 at the tightest
        // (plain circle, inside), so the probe's own size cannot change the answer.
        GameObject& out = circle("Out", c.outside, 0.001f);
        e.step();
        EXPECT_EQ(physics().touching(*col), std::vector<Collider*>{&collider(in)});
        EXPECT_TRUE(physics().touching(collider(out)).empty());

        // Destroying the parent takes the shape with it. The step carries out the destruction and
        // take() drops the journal entries, so the next case starts with nothing left over.
        e.scene().destroy(&parent);
        e.scene().destroy(&in);
        e.scene().destroy(&out);
        e.step();
        take();
    }
}

TEST_F(TriggerTest, ACircleMissesTheCornerOfItsBoundingBoxAgainstABox) {
    box("Box", {0, 0});
    GameObject& ball = circle("Ball", {0.8f, 0.8f}, 0.4f);  // 0.42 from the corner
    // The ball's bounding square reaches down to 0.4 on both axes and so overlaps the box's corner
    // at 0.5; a test on bounds alone would report a contact here.
    EXPECT_EQ(stepAndTake(), Journal{});
    moveTo(ball, {0.75f, 0.75f});  // 0.35 from the corner
    EXPECT_EQ(stepAndTake(), (Journal{"Box+Ball", "Ball+Box"}));
}

// A turned circle (a falling sun turns) touches exactly what Box2D's own overlap test says, also
// at the edge of touching, where a shortcut's rounding would show: probes within and beyond Box2D's
// touching distance of a box's side and corner and of a circle.
TEST_F(TriggerTest, ATurnedCircleTouchesWhatBox2DsOverlapTestSays) {
    // Pairs the engine's object with the shape and transforms that describe the same situation to
    // Box2D. The target points at a local shape of the test, which outlives the list.
    struct Probe {
        GameObject* probe;
        b2Transform at;
        const b2Shape* target;
        b2Transform targetAt;
    };
    constexpr float kRadius = 0.3f;
    b2PolygonShape unitBox;  // as the engine builds a box: no rounding skin
    unitBox.SetAsBox(0.5f, 0.5f);
    unitBox.m_radius = 0;
    b2CircleShape ball, probeShape;
    ball.m_radius = 0.5f;
    probeShape.m_radius = kRadius;
    // Box2D's overlap test counts a distance below ten float epsilons, about 1.19e-6, as touching,
    // so 1.1e-6 and 1.2e-6 lie on either side of that limit.
    const float gaps[] = {-1e-4f, -2e-6f, -1e-6f, 0, 1e-7f, 5e-7f, 1e-6f, 1.1e-6f, 1.2e-6f, 1.3e-6f, 2e-6f, 1e-4f};
    std::vector<Probe> probes;
    int n = 0;
    for (bool round : {false, true})
        for (float gap : gaps)
            for (float turn : {30.0f, 90.0f, 137.5f, 180.0f, -45.0f})
                for (float heading : {0.0f, 0.7f, 2.3f}) {
                    // Each pair gets its own place 5 units from the next, while a pair reaches
                    // less than 2 from its target's centre, so a probe can touch only its own
                    // target. The 360 pairs run from x = -200 to 1595.
                    const Vec2 at{static_cast<float>(n++) * 5 - 200, 0.25f};
                    Vec2 centre;
                    if (round) {
                        circle("Target", at, 0.5f);
                        const float reach = 0.5f + kRadius + gap;
                        centre = {at.x + reach * std::cos(heading), at.y + reach * std::sin(heading)};
                    } else {
                        box("Target", at, {1, 1});
                        const float reach = kRadius + gap;  // off the side, or near the corner
                        centre = heading == 0 ? Vec2{at.x + 0.5f + reach, at.y + 0.1f}
                                              : Vec2{at.x + 0.5f + reach * std::cos(heading) * 0.7071f,
                                                     at.y + 0.5f + reach * std::sin(heading) * 0.7071f};
                    }
                    GameObject& probe = circle("Probe", centre, kRadius);
                    probe.setLocalRotation(Quat::axisAngle({0, 0, 1}, turn));
                    // Built from the same rounded centre and the engine's own angle. Near x = 200
                    // floats are about 1.5e-5 apart, so a gap of 1e-6 can vanish in rounding; the
                    // expected answer must therefore come from Box2D and not from the sign of the
                    // gap.
                    b2Transform probeAt(b2Vec2(centre.x, centre.y), b2Rot(engine::poseOf(probe).angle));
                    b2Transform targetAt(b2Vec2(at.x, at.y), b2Rot(0));
                    // The cast gives both branches of the conditional a common pointer type.
                    probes.push_back({&probe, probeAt, round ? static_cast<const b2Shape*>(&ball) : &unitBox, targetAt});
                }
    e.step();
    int touching = 0;
    for (const Probe& p : probes) {
        const bool box2d = b2TestOverlap(&probeShape, 0, p.target, 0, p.at, p.targetAt);
        EXPECT_EQ(physics().touching(collider(*p.probe)).size(), box2d ? 1u : 0u)
            << "probe at " << p.at.p.x << ", " << p.at.p.y;
        touching += box2d ? 1 : 0;
    }
    // The gaps straddle the edge: some probes touch, some do not.
    EXPECT_GT(touching, 0);
    // If all probes touched, or none did, the comparison above would say nothing about the edge.
    EXPECT_LT(touching, static_cast<int>(probes.size()));
}

// There is no step between the move and the questions, so containsPoint must work from the
// object's current position: the box now spans 4.5 to 5.5, which takes in 5.4 and leaves out the
// origin.
TEST_F(TriggerTest, ContainsPointFollowsTheObjectBeforeAnyStep) {
    GameObject& a = box("A", {0, 0});
    moveTo(a, {5, 0});
    EXPECT_TRUE(collider(a).containsPoint({5.4f, 0}));
    EXPECT_FALSE(collider(a).containsPoint({0, 0}));
}

}  // namespace
}  // namespace physicstest
