// SensorGame: the zombie test game on the sensor fixtures (tests/fixtures/sensors), with the owners
// those fixtures need registered: a head that records its alarms, a zombie that records its sun
// pauses, a held-armour stand-in with a row, and the chomper head.
// Zombies are put straight into an owner's line with the row they should count as, so a test says
// which row a zombie is of, whatever it overlaps.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/component.h"
#include "lawn/head.h"
#include "zombies/zombie.h"
#include "zombies/zombie_game.h"

namespace engine {
class Animator;
template <class T> class TypeBuilder;
}  // namespace engine

namespace sensortest {

class AlarmRecordingHead : public game::Head {
public:
    std::vector<std::string> calls;
    void everyAlarm() override { calls.push_back("everyAlarm"); }
    void alarm() override { calls.push_back("alarm"); }
    void Ealarm() override { calls.push_back("Ealarm"); }
};

class SunRecordingZombie : public game::Zombie {
public:
    std::vector<float> pauses;
    void SunPause(float second) override { pauses.push_back(second); }
};

class HeldArmourStandIn : public engine::Component {
public:
    int pos_row = 0;
    static void describe(engine::TypeBuilder<HeldArmourStandIn>& t);
};

class SensorGame {
public:
    SensorGame();

    zombietest::ZombieGame g;

    // World y of a row's line.
    float rowY(int row);
    // A fixture root in cell (row, col), planted without payment.
    engine::GameObject& root(int row, int col, const std::string& name);
    // A fixture head in the socket of a pea root planted in cell (row, col).
    engine::GameObject& head(int row, int col, const std::string& name);
    // A zombie of `row` standing at x on the line of row `line` (its own row's line unless given).
    game::Zombie& zombie(int row, float x, std::optional<int> line = std::nullopt, const std::string& name = "NormZombie");
    // Held armour of `row` standing at x on the line of row `line`.
    engine::GameObject& armour(int row, float x, int line);
    // An effect template at a point, with its zone's row set before its first frame.
    engine::GameObject& effect(const std::string& path, engine::Vec3 at, int row);

    void wait(float seconds = 0.1f);
    void remove(engine::GameObject& o);

    static engine::Animator& animatorOf(engine::GameObject& owner);
};

}  // namespace sensortest
