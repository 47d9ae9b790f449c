// Shots along a row meet that row's zombies only: every shooter, in every row, with a zombie of
// every other row standing nearer in front of it (where a box taller than a row, or a shot crossing
// from a turned socket, would meet it first). A head in a turned socket hits the row it aims at.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/game_object.h"
#include "core/scene.h"
#include "lawn/head.h"
#include "lawn/head_grid.h"
#include "lawn/plant.h"
#include "plants/sensors_game.h"
#include "projectiles/straight_bullet.h"
#include "zombies/zombie.h"

namespace {

using sensortest::SensorGame;

constexpr int kRows = 5;
constexpr int kColumn = 1;
constexpr int kFull = 5000;

struct Shooter {
    std::string root;    // the root template, or the single plant
    int socket = -1;     // the socket the head goes in; -1 for a single plant
    std::string head;    // granted into the socket; a purple head replaces its plain kind
    bool scatters = false;  // what it bursts into flies every way: only its first hit is checked
};

std::string describe(const Shooter& s) {
    return s.socket < 0 ? s.root : s.head + " in socket " + std::to_string(s.socket) + " of " + s.root;
}
void PrintTo(const Shooter& s, std::ostream* os) { *os << describe(s); }

std::vector<Shooter> everyShooter() {
    std::vector<Shooter> all = {{"SnowPeaShooter", -1, "", false}, {"PeaPodShooter", -1, "", true}};
    const std::vector<std::pair<std::string, int>> sockets = {
        {"PeaRoot", 0},  {"PeaRoot1", 0}, {"PeaRoot1", 1}, {"PeaRoot2", 0}, {"PeaRoot2", 1},
        {"PeaRoot2", 3}, {"WallNut", 0},  {"WallNut", 1},  {"Mine", 0},
    };
    for (const char* head : {"PeaHead", "SnowPeaHead", "SnowPeaHead1", "SplitPeaHead"})
        for (const auto& [root, socket] : sockets) all.push_back({root, socket, head, false});
    return all;
}

// The row a socket aims at, from the root's row and the socket's turn.
int aimedRow(const game::HeadGrid& socket, int row) {
    switch (socket.state) {
        case game::Deviation::Left: return row + 1;
        case game::Deviation::Right: return row - 1;
        case game::Deviation::Normal: return row;
    }
    return row;
}

// Plants the shooter in (row, kColumn); the row its shots are meant for, or -1 off the lawn.
int plant(SensorGame& s, const Shooter& shooter, int row, engine::Ref<engine::GameObject>& planted) {
    game::Plant& root = s.g.place(row, kColumn, shooter.root);
    planted = engine::Ref<engine::GameObject>(&root.gameObject());
    if (shooter.socket < 0) return row;
    game::HeadGrid* socket = root.socket(shooter.socket);
    if (!socket) throw std::runtime_error("no socket " + std::to_string(shooter.socket));
    const bool purple = shooter.head.ends_with("1");
    root.plantHead(shooter.socket, true, purple ? shooter.head.substr(0, shooter.head.size() - 1) : shooter.head);
    if (purple) root.plantPerHead(shooter.socket, shooter.head);
    const int aimed = aimedRow(*socket, row);
    return aimed >= 0 && aimed < kRows ? aimed : -1;
}

// Removes the shooter and the zombies, then the shots (the shooter may fire once more in the frame
// it is removed in).
void clearLawn(SensorGame& s, engine::Ref<engine::GameObject>& planted, std::vector<engine::Ref<game::Zombie>>& zombies) {
    if (engine::GameObject* p = planted.get()) s.remove(*p);
    for (auto& z : zombies)
        if (z) s.remove(z->gameObject());
    s.wait(0.05f);
    for (engine::GameObject* o : s.g.scene().roots())
        if (o->getComponent<game::StraightBullet>()) s.remove(*o);
    s.wait(0.05f);
}

class RowShots : public testing::TestWithParam<Shooter> {};

TEST_P(RowShots, InEveryRowHitOnlyTheRowShotAt) {
    const Shooter& shooter = GetParam();
    SensorGame s;
    for (int row = 0; row < kRows; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        engine::Ref<engine::GameObject> planted;
        const int aimed = plant(s, shooter, row, planted);
        s.wait(0.05f);
        if (aimed < 0) {  // a turned socket at the lawn's edge aims off it
            std::vector<engine::Ref<game::Zombie>> none;
            clearLawn(s, planted, none);
            continue;
        }
        const float x = planted->position().x;
        std::vector<engine::Ref<game::Zombie>> zombies;
        for (int r = 0; r < kRows; ++r) {
            game::Zombie& z = s.zombie(r, r == aimed ? x + 4.0f : x + 1.0f, std::nullopt, "StillZombie");
            z.bloodVolume = kFull;
            zombies.emplace_back(&z);
        }
        const auto hurt = [&](int r) { return zombies[static_cast<size_t>(r)]->bloodVolume < kFull; };
        const auto othersWhole = [&] {
            for (int r = 0; r < kRows; ++r)
                if (r != aimed && hurt(r)) return false;
            return true;
        };

        for (int frame = 0; frame < 6 * 60 && !hurt(aimed); ++frame) s.g.harness().frames(1);
        EXPECT_TRUE(hurt(aimed)) << "the row shot at, " << aimed << ", is hit";
        EXPECT_TRUE(othersWhole()) << "and no other row before it";
        if (!shooter.scatters) {
            s.wait(2.0f);
            EXPECT_TRUE(othersWhole()) << "nor after it";
        }
        clearLawn(s, planted, zombies);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShooter, RowShots, testing::ValuesIn(everyShooter()),
                         [](const testing::TestParamInfo<Shooter>& p) {
                             std::string name = describe(p.param);
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

}  // namespace
