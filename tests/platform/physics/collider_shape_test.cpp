// Where a collider lies: scale, offset, mirroring, rotation and parents, seen the same way by contacts,
// containsPoint and overlapPoint.
#include "core/math.h"
#include "platform/physics/trigger_fixture.h"

namespace physicstest {
namespace {

using engine::Quat;

// One row of the table: a shape, the transform it gets, and two world points, one that must lie in
// it and one that must not.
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

// Points sit near an edge, or where a wrong rule would put the shape. "offset scales with the
// object" has its centre at 1 × 2 = 2 and half width 1, so it spans 1 to 3: 2.9 is in, 0.9 is out.
// The half turn about y carries the offset from 1 to -1, so (1, 0), the centre if mirroring were
// ignored, must be outside. For the plain circle, (0.4, 0.4) is 0.57 from the centre: outside the
// radius of 0.5, though within its bounding box.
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
        // Every shape gets a parent, at scale 1 where the row does not test it, so destroying the
        // parent at the end of the round removes the shape as well.
        GameObject& parent = e.scene().createObject("Parent");
        parent.setLocalScale(c.parentScale);
        GameObject& shape = object("Shape", {0, 0}, &parent);
        shape.setLocalScale(c.scale);
        shape.setLocalRotation(c.rotation);
        Collider* col = nullptr;
        if (c.circle) col = shape.addComponent<engine::CircleCollider>();
        else col = shape.addComponent<engine::BoxCollider>();
        if (auto* b = dynamic_cast<engine::BoxCollider*>(col)) b->setSize(c.size);
        // For a circle only size.x counts, as the radius; the row's second number is ignored.
        if (auto* r = dynamic_cast<engine::CircleCollider*>(col)) r->setRadius(c.size.x);
        col->setOffset(c.offset);

        EXPECT_TRUE(col->containsPoint(c.inside));
        EXPECT_FALSE(col->containsPoint(c.outside));
        // No step has run since the shape was set up, so the query has to take in the new collider
        // and its settings by itself.
        EXPECT_EQ(physics().overlapPoint(c.inside), std::vector<Collider*>{col});
        EXPECT_TRUE(physics().overlapPoint(c.outside).empty());

        // A tiny probe circle touches the shape exactly where the point test says.
        GameObject& in = circle("In", c.inside, 0.001f);
        // The probe radius must stay below the smallest margin in the table, 0.005 for the plain
        // circle (0.495 against 0.5). A larger probe could reach across the edge and disagree with
        // the point test.
        GameObject& out = circle("Out", c.outside, 0.001f);
        e.step();
        EXPECT_EQ(physics().touching(*col), std::vector<Collider*>{&collider(in)});
        EXPECT_TRUE(physics().touching(collider(out)).empty());

        e.scene().destroy(&parent);
        e.scene().destroy(&in);
        e.scene().destroy(&out);
        // The step carries out the destructions, and take() then drops the exits they recorded, so
        // the next row starts with an empty world and journal.
        e.step();
        take();
    }
}

TEST_F(TriggerTest, ACircleMissesTheCornerOfItsBoundingBoxAgainstABox) {
    box("Box", {0, 0});
    // The box's corner is at (0.5, 0.5), so the gap is 0.3 on each axis, less than the radius of
    // 0.4: the bounding boxes overlap, but the diagonal distance does not fit. At 0.75 the gap is
    // 0.25 on each axis and the diagonal is within the radius.
    GameObject& ball = circle("Ball", {0.8f, 0.8f}, 0.4f);  // 0.42 from the corner
    EXPECT_EQ(stepAndTake(), Journal{});
    moveTo(ball, {0.75f, 0.75f});  // 0.35 from the corner
    EXPECT_EQ(stepAndTake(), (Journal{"Box+Ball", "Ball+Box"}));
}

TEST_F(TriggerTest, ContainsPointFollowsTheObjectBeforeAnyStep) {
    GameObject& a = box("A", {0, 0});
    // No step follows the move, so containsPoint has to use the object's current position: the box
    // now spans 4.5 to 5.5, and its old place no longer counts.
    moveTo(a, {5, 0});
    EXPECT_TRUE(collider(a).containsPoint({5.4f, 0}));
    EXPECT_FALSE(collider(a).containsPoint({0, 0}));
}

}  // namespace
}  // namespace physicstest
