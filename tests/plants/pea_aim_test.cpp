// How the new pea heads (and the chomper head on a pea root) aim from each kind of socket: straight, turned half about y (mirrored),
// toward the row above (Left) and toward the row below (Right). Shots are fired by calling the
// heads' fire operations directly and read back as launched; the row sensors are read after the
// heads' first frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/game_object.h"
#include "lawn/head.h"
#include "lawn/head_grid.h"
#include "lawn/plant.h"
#include "physics/collider.h"
#include "plants/pea_game.h"
#include "plants/pea_head.h"
#include "plants/snow_pea_head.h"
#include "plants/split_pea_head.h"

namespace {

using peatest::PeaGame;
using peatest::Shot;

enum class Socket { Straight, Turned, Left, Right };

const char* socketName(Socket s) {
    switch (s) {
        case Socket::Straight: return "straight";
        case Socket::Turned: return "turned";
        case Socket::Left: return "left";
        case Socket::Right: return "right";
    }
    return "";
}

// A three-socket root in row 2 whose straight socket is turned half about y, and a one-socket
// root beside it in the same row.
struct Sockets {
    PeaGame g;
    game::Plant* three = nullptr;
    game::Plant* one = nullptr;
    Sockets() {
        three = &g.place(2, 2, "PeaRoot2");
        one = &g.place(2, 4, "PeaRoot");
        three->socket(0)->gameObject().setRotation(engine::Quat::axisAngle({0, 1, 0}, 180));
    }
    game::HeadGrid& socket(Socket s) {
        switch (s) {
            case Socket::Straight: return *one->socket(0);
            case Socket::Turned: return *three->socket(0);
            case Socket::Left: return *three->socket(1);
            case Socket::Right: return *three->socket(3);
        }
        throw std::logic_error("socket");
    }
    // Grafts head `name` there (the purple path for a purple name) and runs its first frame.
    game::Head& graft(Socket s, const std::string& name, bool purple = false) {
        game::HeadGrid& grid = socket(s);
        if (purple) grid.plant(name, std::string("1"));
        else grid.plant(name, false, 2);
        g.harness().frames(1);
        if (!grid.head()) throw std::runtime_error("no head " + name);
        return *grid.head();
    }
};

struct Aim {
    float speedX, speedY;
};

struct Case {
    const char* head;
    const char* fire;
    Socket socket;
    Aim aim;
};

void fire(game::Head& head, const std::string& op) {
    if (auto* split = dynamic_cast<game::SplitPeaHead*>(&head)) {
        if (op == "fireEvent") split->fireEvent();
        else split->fireEventBack();
    } else if (auto* pea = dynamic_cast<game::PeaHead*>(&head)) {
        pea->fireEvent();
    } else if (auto* snow = dynamic_cast<game::SnowPeaHead1*>(&head)) {
        snow->fire0();
        snow->fire1();
        snow->fire2();
    }
}

TEST(PeaHeadAim, EachHeadShootsTheWayItsSocketPoints) {
    const float d = 2.8f;
    const Case cases[] = {
        {"SplitPeaHead", "fireEvent", Socket::Straight, {4, 0}},
        {"SplitPeaHead", "fireEvent", Socket::Turned, {-4, 0}},
        {"SplitPeaHead", "fireEvent", Socket::Left, {d, d}},
        {"SplitPeaHead", "fireEvent", Socket::Right, {d, -d}},
        // The rear snout is the mirror image of the front one.
        {"SplitPeaHead", "fireEventBack", Socket::Straight, {-4, 0}},
        {"SplitPeaHead", "fireEventBack", Socket::Turned, {4, 0}},
        {"SplitPeaHead", "fireEventBack", Socket::Left, {-d, d}},
        {"SplitPeaHead", "fireEventBack", Socket::Right, {-d, -d}},
        {"SnowPeaHead", "fireEvent", Socket::Straight, {4, 0}},
        {"SnowPeaHead", "fireEvent", Socket::Turned, {-4, 0}},
        {"SnowPeaHead", "fireEvent", Socket::Left, {d, d}},
        {"SnowPeaHead", "fireEvent", Socket::Right, {d, -d}},
        {"SnowPeaHead1", "fire0-2", Socket::Straight, {4, 0}},
        // A purple head straightens the mirrored socket it is grafted into, so it faces forward.
        {"SnowPeaHead1", "fire0-2", Socket::Turned, {4, 0}},
        {"SnowPeaHead1", "fire0-2", Socket::Left, {d, d}},
        {"SnowPeaHead1", "fire0-2", Socket::Right, {d, -d}},
        // The chomper head on a pea root spits its flying mouths the same ways.
        {"ChomperHead", "fireEvent", Socket::Straight, {4, 0}},
        {"ChomperHead", "fireEvent", Socket::Turned, {-4, 0}},
        {"ChomperHead", "fireEvent", Socket::Left, {d, d}},
        {"ChomperHead", "fireEvent", Socket::Right, {d, -d}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.head) + " " + c.fire + " from a " + socketName(c.socket) + " socket");
        Sockets s;
        game::Head& head = s.graft(c.socket, c.head, std::string(c.head).ends_with("1"));
        s.g.takeShots();
        fire(head, c.fire);
        s.g.look();
        std::vector<Shot> shots = s.g.takeShots();
        ASSERT_FALSE(shots.empty());
        if (std::string(c.head) == "ChomperHead") {
            EXPECT_NE(head.gameObject().getComponent<game::Chomper_PeaRoot>(), nullptr) << "its pea-root form";
            EXPECT_EQ(shots[0].name, "ChomperBullet");
        }
        for (const Shot& shot : shots) {
            if (shot.name == "SnowArrow") continue;  // the arrow's own flight is its business
            EXPECT_FLOAT_EQ(shot.speedX, c.aim.speedX) << shot.name;
            EXPECT_FLOAT_EQ(shot.speedY, c.aim.speedY) << shot.name;
            EXPECT_EQ(shot.mirrored, c.aim.speedX < 0) << shot.name;
        }
        const int expectedRow = c.socket == Socket::Left ? 3 : c.socket == Socket::Right ? 1 : 2;
        EXPECT_EQ(head.row, expectedRow);
    }
}

TEST(PeaHeadAim, TheRearShotLeavesFromTheRearSnout) {
    Sockets s;
    auto& split = dynamic_cast<game::SplitPeaHead&>(s.graft(Socket::Straight, "SplitPeaHead"));
    s.g.takeShots();
    split.fireEvent();
    split.fireEventBack();
    s.g.look();
    std::vector<Shot> shots = s.g.takeShots();
    ASSERT_EQ(shots.size(), 2u);
    const float x = split.gameObject().position().x;
    // The snouts lie 0.42 and 0.44 out from the neck, at the scale the socket draws the head.
    const float reach = 0.3f * split.gameObject().lossyScale().x;
    EXPECT_GT(shots[0].start.x, x + reach) << "the front muzzle";
    EXPECT_LT(shots[1].start.x, x - reach) << "the rear muzzle";
}

TEST(PeaHeadAim, ATurnedSocketMovesTheSensorOntoTheRowItAimsAt) {
    struct SensorCase {
        const char* head;
        Socket socket;
        float dy;  // from the box's authored offset (0.1)
    };
    const SensorCase cases[] = {
        {"SplitPeaHead", Socket::Straight, 0},     {"SplitPeaHead", Socket::Left, 1.1f},
        {"SplitPeaHead", Socket::Right, -1.1f},    {"SnowPeaHead", Socket::Left, 1.1f},
        {"SnowPeaHead", Socket::Right, -1.1f},     {"SnowPeaHead1", Socket::Left, 1.1f},
        {"SnowPeaHead1", Socket::Right, -1.1f},    {"SnowPeaHead1", Socket::Straight, 0},
        {"ChomperHead", Socket::Left, 1.1f},       {"ChomperHead", Socket::Right, -1.1f},
    };
    for (const SensorCase& c : cases) {
        SCOPED_TRACE(std::string(c.head) + " in a " + socketName(c.socket) + " socket");
        Sockets s;
        game::Head& head = s.graft(c.socket, c.head, std::string(c.head).ends_with("1"));
        engine::GameObject* detection = head.gameObject().find("Detection");
        ASSERT_NE(detection, nullptr);
        auto* box = detection->getComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_NEAR(box->offset.y, 0.1f + c.dy, 1e-5f);
        if (std::string(c.head) == "SplitPeaHead") {
            EXPECT_FLOAT_EQ(box->offset.x, 0) << "a split head's box stays centred, watching both ways";
        }
    }
}

}  // namespace
