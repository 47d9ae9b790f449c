// Delivery: the order of a step's contacts, handlers that change the world while contacts are being
// delivered, and runs that repeat to the event.
#include <cmath>
#include <map>
#include <set>

#include "platform/physics/trigger_fixture.h"

namespace physicstest {
namespace {

using TriggerDelivery = TriggerTest;

TEST_F(TriggerDelivery, AStepsContactsArriveInTheOrderOfTheirPairsSerials) {
    box("C", {0, 0});
    box("A", {0.2f, 0});
    box("B", {0.4f, 0});
    EXPECT_EQ(stepAndTake(), (Journal{"C+A", "A+C", "C+B", "B+C", "A+B", "B+A"}));
}

TEST_F(TriggerDelivery, EveryBeginOfTheStepArrivesThoughAHandlerDisabledItsSide) {
    GameObject& bomb = box("Bomb", {0, 0}, {3, 1});
    GameObject& z1 = box("Z1", {-1, 0});
    GameObject& z2 = box("Z2", {1, 0});
    recorder(bomb).reaction = [&](bool enter, Collider&) {
        if (enter) collider(bomb).setEnabled(false);
    };
    EXPECT_EQ(stepAndTake(), (Journal{"Bomb+Z1", "Z1+Bomb", "Bomb+Z2", "Z2+Bomb"}));
    // The bomb went off before its contacts were counted: no exits follow, now or later.
    EXPECT_TRUE(physics().touching(collider(z1)).empty());
    EXPECT_TRUE(physics().touching(collider(z2)).empty());
    EXPECT_EQ(stepAndTake(3), Journal{});
    collider(bomb).setEnabled(true);
    EXPECT_EQ(stepAndTake(), (Journal{"Bomb+Z1", "Z1+Bomb", "Bomb+Z2", "Z2+Bomb"}));
}

TEST_F(TriggerDelivery, AnObjectDestroyedByAHandlerStillGetsItsStepAndEndsAtTheFrameEnd) {
    box("Pea", {0, 0}, {0.4f, 0.4f});
    GameObject& z1 = box("Z1", {-0.55f, 0});
    box("Z2", {0.55f, 0});
    recorder(z1).reaction = [&](bool enter, Collider& other) {
        if (enter) e.scene().destroy(&other.gameObject());
    };
    EXPECT_EQ(stepAndTake(), (Journal{"Pea+Z1", "Z1+Pea", "Pea+Z2", "Z2+Pea", "Pea-Z1", "Z1-Pea", "Pea-Z2", "Z2-Pea"}));
    EXPECT_EQ(stepAndTake(2), Journal{});
}

TEST_F(TriggerDelivery, HandlersMayCreateAndMoveObjectsWhichCountFromTheNextStep) {
    GameObject& a = box("A", {0, 0});
    GameObject& b = box("B", {3, 0});
    recorder(b).reaction = [&](bool enter, Collider&) {
        if (!enter) return;
        box("C", {0.5f, 0});
        moveTo(b, {3, 0});
    };
    moveTo(b, {0.5f, 0});
    EXPECT_EQ(stepAndTake(), (Journal{"A+B", "B+A"}));
    EXPECT_EQ(stepAndTake(), (Journal{"A-B", "B-A", "A+C", "C+A"}));
    EXPECT_EQ(physics().touching(collider(a)).size(), 1u);
}

TEST_F(TriggerDelivery, ExitHandlersThatDisableOthersEndThoseContactsToo) {
    GameObject& a = box("A", {0, 0});
    GameObject& b = box("B", {0.5f, 0});
    GameObject& c = box("C", {1.2f, 0});
    EXPECT_EQ(stepAndTake(), (Journal{"A+B", "B+A", "B+C", "C+B"}));
    recorder(b).reaction = [&](bool enter, Collider&) {
        if (!enter) collider(c).setEnabled(false);
    };
    collider(a).setEnabled(false);
    EXPECT_EQ(take(), (Journal{"A-B", "B-A", "B-C", "C-B"}));
    EXPECT_EQ(stepAndTake(2), Journal{});
}

TEST_F(TriggerDelivery, SwitchingOffAndOnDuringAnEnterGivesNoSecondEnter) {
    GameObject& a = box("A", {0, 0});
    box("B", {0.5f, 0});
    recorder(a).reaction = [&](bool enter, Collider&) {
        if (!enter) return;
        collider(a).setEnabled(false);
        collider(a).setEnabled(true);
    };
    EXPECT_EQ(stepAndTake(), (Journal{"A+B", "B+A"}));
    EXPECT_EQ(stepAndTake(3), Journal{});
}

TEST_F(TriggerDelivery, AContactEndedByADisableIsNotEndedAgainByTheStep) {
    GameObject& a = box("A", {0, 0});
    GameObject& b = box("B", {0.6f, 0});
    GameObject& c = box("C", {-0.6f, 0});
    EXPECT_EQ(stepAndTake(), (Journal{"A+B", "B+A", "A+C", "C+A"}));
    recorder(a).reaction = [&](bool enter, Collider&) {
        if (!enter) collider(a).setEnabled(false);
    };
    // Both leave in one step. A's first exit handler switches A off, which ends A-C at once (before B
    // even hears of A leaving); the step's own end of A-C then has nothing left to end.
    moveTo(b, {3, 0});
    moveTo(c, {-3, 0});
    EXPECT_EQ(stepAndTake(2), (Journal{"A-B", "A-C", "C-A", "B-A"}));
}

// A crowd of boxes and circles on fixed paths, some switched off and on, run in a fresh engine.
// Every exit must follow an enter of the same pair, and nothing may stay touching once all is gone.
Journal runCrowd() {
    Journal journal;
    engine::Engine e;
    e.registry().add<Recorder>("Recorder");
    std::vector<GameObject*> crowd;
    for (int i = 0; i < 24; ++i) {
        GameObject& o = e.scene().createObject(std::string("o").append(std::to_string(i)));
        o.addComponent<Recorder>()->journal = &journal;
        if (i % 3 == 0) o.addComponent<engine::CircleCollider>()->setRadius(0.3f + 0.05f * static_cast<float>(i % 4));
        else o.addComponent<engine::BoxCollider>()->setSize({0.4f + 0.1f * static_cast<float>(i % 5), 0.6f});
        crowd.push_back(&o);
    }
    for (int frame = 0; frame < 240; ++frame) {
        for (size_t i = 0; i < crowd.size(); ++i) {
            float t = static_cast<float>(frame) * 0.03f + static_cast<float>(i);
            crowd[i]->setPosition({3 * std::sin(t * (1 + static_cast<float>(i % 3) * 0.3f)), 2 * std::cos(t * 0.7f), 0});
            if ((frame + static_cast<int>(i) * 7) % 50 == 0)
                crowd[i]->getComponent<Collider>()->setEnabled(!crowd[i]->getComponent<Collider>()->enabled());
        }
        journal.push_back("frame " + std::to_string(frame));
        e.step();
    }
    for (GameObject* o : crowd) e.scene().destroy(o);
    e.step();
    return journal;
}

TEST(TriggerDeterminism, IdenticalRunsDeliverIdenticalContactsAndEveryEnterGetsOneExit) {
    Journal first = runCrowd();
    Journal second = runCrowd();
    EXPECT_EQ(first, second);

    std::set<std::string> touching;  // "x>y": x heard y enter and not yet leave
    int enters = 0;
    for (const std::string& line : first) {
        size_t at = line.find_first_of("+-");
        if (at == std::string::npos) continue;
        std::string key = line.substr(0, at) + ">" + line.substr(at + 1);
        if (line[at] == '+') {
            ++enters;
            EXPECT_TRUE(touching.insert(key).second) << "second enter: " << line;
        } else {
            EXPECT_EQ(touching.erase(key), 1u) << "exit without enter: " << line;
        }
    }
    EXPECT_GT(enters, 50);
    EXPECT_TRUE(touching.empty());
}

}  // namespace
}  // namespace physicstest
