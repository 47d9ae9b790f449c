// Contact begin and end: moving in and out, ending at once, beginning on enable, layers, time scale.
#include <functional>

#include "platform/physics/trigger_fixture.h"
#include "resources/resources.h"

namespace physicstest {
namespace {

using TriggerContacts = TriggerTest;

TEST_F(TriggerContacts, MovingInBeginsOnceAndMovingOutEnds) {
    GameObject& a = box("A", {0, 0});
    GameObject& b = box("B", {3, 0});
    EXPECT_EQ(stepAndTake(), Journal{});

    // Two boxes of width 1 meet when their centres are 1 apart, so 0.9 overlaps by 0.1, and 1.1
    // below leaves a gap of 0.1.
    moveTo(b, {0.9f, 0});
    EXPECT_EQ(stepAndTake(), (Journal{"A+B", "B+A"}));
    // A lasting contact is silent: the begin is reported once, not at every step, while touching()
    // goes on listing the partner.
    EXPECT_EQ(stepAndTake(5), Journal{});
    EXPECT_EQ(physics().touching(collider(a)), std::vector<Collider*>{&collider(b)});

    moveTo(b, {1.1f, 0});
    EXPECT_EQ(stepAndTake(), (Journal{"A-B", "B-A"}));
    EXPECT_EQ(stepAndTake(5), Journal{});
    EXPECT_TRUE(physics().touching(collider(a)).empty());
}

TEST_F(TriggerContacts, BoxesMeetAtTheirEdgesWithoutBox2DsSkin) {
    box("A", {0, 0});
    // A ends at 0.5 and B starts at 0.505, a gap of 0.005. Moved to 0.999, B starts at 0.499 and
    // the boxes really overlap.
    GameObject& b = box("B", {1.005f, 0});  // inside Box2D's 0.01 polygon skin, outside the boxes
    EXPECT_EQ(stepAndTake(), Journal{});
    moveTo(b, {0.999f, 0});
    EXPECT_EQ(stepAndTake(), (Journal{"A+B", "B+A"}));
}

// Every way a collider stops counting ends its contacts, delivered to both sides.
struct EndCase {
    const char* name;
    bool deferred;  // destruction takes effect at the end of the frame
    // Receives everything a case may act on; each case uses what it needs and ignores the rest.
    std::function<void(GameObject& a, GameObject& parent, engine::Scene& scene)> act;
};

TEST_F(TriggerContacts, EveryWayOfGoingOffEndsTheContactAtOnce) {
    const EndCase cases[] = {
        {"disable collider", false, [](GameObject& a, GameObject&, engine::Scene&) { collider(a).setEnabled(false); }},
        {"deactivate object", false, [](GameObject& a, GameObject&, engine::Scene&) { a.setActive(false); }},
        {"deactivate parent", false, [](GameObject&, GameObject& p, engine::Scene&) { p.setActive(false); }},
        {"destroy object", true, [](GameObject& a, GameObject&, engine::Scene& s) { s.destroy(&a); }},
        {"destroy parent", true, [](GameObject&, GameObject& p, engine::Scene& s) { s.destroy(&p); }},
        {"destroy collider", true, [](GameObject& a, GameObject&, engine::Scene& s) { s.destroy(&collider(a)); }},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A sits under a parent of its own, so the parent cases reach it only through the
        // hierarchy.
        GameObject& parent = e.scene().createObject("Parent");
        GameObject& a = box("A", {0, 0}, {1, 1}, &parent);
        GameObject& b = box("B", {0.5f, 0});
        // Some cases destroy the parent before the cleanup below, and a plain reference would then
        // dangle; the cleanup goes through Ref instead.
        engine::Ref<GameObject> parentRef(&parent), bRef(&b);
        // An ASSERT, since without a contact to begin with there would be nothing for the case to
        // end.
        ASSERT_EQ(stepAndTake(), (Journal{"A+B", "B+A"}));
        // Even with time stopped, going off ends contacts.
        e.time().setTimeScale(0);
        c.act(a, parent, e.scene());
        // Only the destroy cases need this step. For the others the exits must already be in the
        // journal when act returns.
        if (c.deferred) e.step();
        EXPECT_EQ(take(), (Journal{"A-B", "B-A"}));
        EXPECT_TRUE(physics().touching(collider(b)).empty());
        e.time().setTimeScale(1);
        // With time running again the exit must not be delivered a second time, and no contact may
        // begin anew.
        EXPECT_EQ(stepAndTake(3), Journal{});
        e.scene().destroy(parentRef.get());
        e.scene().destroy(bRef.get());
        e.step();
        take();
        // Every case builds its boxes in the same place, so a body left over from this one would
        // touch the next one's and spoil its journal.
        ASSERT_EQ(physics().bodyCount(), 0u);
    }
}

TEST_F(TriggerContacts, ContactsEndedAtOnceArriveInTheOrderOfThePartnersSerials) {
    GameObject& a = box("A", {0, 0});
    GameObject& b = box("B", {3, 0});
    box("C", {0.6f, 0});
    EXPECT_EQ(stepAndTake(), (Journal{"A+C", "C+A"}));
    moveTo(b, {-0.6f, 0});
    // A now touches C, met first, and B, met second. The exits below still name B first, because B
    // was created before C: the serial decides, not the age of the contact.
    EXPECT_EQ(stepAndTake(), (Journal{"A+B", "B+A"}));
    collider(a).setEnabled(false);
    EXPECT_EQ(take(), (Journal{"A-B", "B-A", "A-C", "C-A"}));
}

TEST_F(TriggerContacts, ExitHandlersSeeTheSideThatWentOffAsItWasThen) {
    GameObject& a = box("A", {0, 0});
    a.setTag("Zombie");
    GameObject& b = box("B", {0.5f, 0});
    std::string seenTag;
    recorder(b).reaction = [&](bool enter, Collider& other) {
        // The reaction also runs for the begin, so it stores the tag on exit only.
        if (!enter) seenTag = other.gameObject().tag();
    };
    stepAndTake();
    // The order of these two calls is the point: the exit handler has to run inside setEnabled,
    // while the tag is still "Zombie". An exit held back until later would read "Untagged".
    collider(a).setEnabled(false);
    a.setTag("Untagged");
    EXPECT_EQ(seenTag, "Zombie");
}

TEST_F(TriggerContacts, GoingOnWhileOverlappingBeginsAtTheNextStep) {
    GameObject& a = box("A", {0, 0});
    GameObject& b = box("B", {0.5f, 0});
    GameObject& c = box("C", {-0.6f, 0});
    // Both partners go off before the first step, so no contact with A has ever begun.
    collider(b).setEnabled(false);
    c.setActive(false);
    EXPECT_EQ(stepAndTake(), Journal{});

    collider(b).setEnabled(true);
    c.setActive(true);
    // Going on differs from going off: exits arrive at once, but begins wait for the next step to
    // find the overlap.
    EXPECT_EQ(take(), Journal{});
    EXPECT_EQ(stepAndTake(), (Journal{"A+B", "B+A", "A+C", "C+A"}));

    // Off and on again within one frame: the pair ends, then begins anew at the next step.
    collider(a).setEnabled(false);
    // Nothing steps between off and on, yet the exits were already delivered and are not
    // cancelled. The next step therefore reports full begins again.
    collider(a).setEnabled(true);
    EXPECT_EQ(take(), (Journal{"A-B", "B-A", "A-C", "C-A"}));
    EXPECT_EQ(stepAndTake(), (Journal{"A+B", "B+A", "A+C", "C+A"}));
}

TEST_F(TriggerContacts, LayersThatDoNotMeetNeverTouch) {
    const auto& project = e.resources().project();
    int ui = project.layerIndex("UI");
    int zombie = project.layerIndex("Zombie");
    int plant = project.layerIndex("Plant");  // zombies meet plants (not one another)
    ASSERT_TRUE(project.layersMeet(plant, zombie));
    ASSERT_GE(ui, 0);
    ASSERT_GE(zombie, 0);
    ASSERT_FALSE(project.layersMeet(ui, zombie));

    GameObject& a = object("A", {0, 0});
    a.setLayer(ui);
    a.addComponent<engine::BoxCollider>();
    GameObject& b = object("B", {0.5f, 0});
    b.setLayer(zombie);
    b.addComponent<engine::BoxCollider>();
    EXPECT_EQ(stepAndTake(3), Journal{});

    // A layer changed at run time takes effect: the pair meets, then parts when it stops meeting.
    a.setLayer(plant);
    Journal met = stepAndTake(2);
    EXPECT_EQ(met, (Journal{"A+B", "B+A"}));
    b.setLayer(ui);
    EXPECT_EQ(stepAndTake(2), (Journal{"A-B", "B-A"}));
}

TEST_F(TriggerContacts, NothingBeginsWhileTimeStandsStillAndItArrivesAfter) {
    box("A", {0, 0});
    GameObject& b = box("B", {3, 0});
    e.step();
    e.time().setTimeScale(0);
    // The overlap lasts through ten steps with time stopped and is not reported. The first step
    // with time running, even at half speed, reports it: the begin is delayed, not lost.
    moveTo(b, {0.5f, 0});
    EXPECT_EQ(stepAndTake(10), Journal{});
    e.time().setTimeScale(0.5f);
    EXPECT_EQ(stepAndTake(), (Journal{"A+B", "B+A"}));
}

TEST_F(TriggerContacts, ResizingWhileTouchingEndsOrBeginsWithoutReplaying) {
    GameObject& a = box("A", {0, 0});
    GameObject& b = box("B", {0.9f, 0});
    EXPECT_EQ(stepAndTake(), (Journal{"A+B", "B+A"}));

    // Growing a touching box keeps the contact as it is.
    static_cast<engine::BoxCollider&>(collider(a)).setSize({2, 2});
    // The larger box still touches B, so an empty journal proves that the resize did not end the
    // contact and begin it again.
    EXPECT_EQ(stepAndTake(2), Journal{});
    // A field written directly (as templates do) is noticed too.
    static_cast<engine::BoxCollider&>(collider(a)).size = {0.5f, 0.5f};
    // A now reaches only 0.25, while B starts at 0.9 - 0.5 = 0.4.
    EXPECT_EQ(stepAndTake(), (Journal{"A-B", "B-A"}));
    // The scale multiplies the width of 0.5 to 2, so A reaches 1.0 and covers B's left edge at 0.4
    // again.
    a.setLocalScale({4, 1, 1});
    EXPECT_EQ(stepAndTake(), (Journal{"A+B", "B+A"}));
    collider(b).setOffset({1, 0});  // B now spans 1.4 to 2.4; A reaches 1.0
    EXPECT_EQ(stepAndTake(), (Journal{"A-B", "B-A"}));
}

}  // namespace
}  // namespace physicstest
