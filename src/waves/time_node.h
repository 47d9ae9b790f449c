// TimeNode and TimeNodes: a level's wave schedule, the text resource "Json/ZombieData/Level" + N.
// {"info": [{"deltaTime": 20, "isWave": false, "isFinalWave": false, "number": 1, "zombie": "NormZombie"}, ...]}
// A key left out keeps the field at 0, false or ""; other keys are ignored (older schedules carry
// notes of their own). A node with a value of the wrong type is reported and left out, so one
// typo costs one node, not the level.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/json.h"

namespace engine {
class AssetReader;
class Resources;
}  // namespace engine

namespace game {

struct TimeNode {
    float deltaTime = 0;      // seconds after the previous node finished spawning (the first: after activate)
    bool isWave = false;      // waits for a cleared lawn, is announced and brings the flag-wave extras
    bool isFinalWave = false; // a wave announced as the last one
    int number = 0;           // zombies spawned
    std::string zombie;       // the spawn name of their template
};

struct TimeNodes {
    std::vector<TimeNode> info;
};

// "Json/ZombieData/Level" + level.
std::string waveSchedulePath(int level);

// Reads a schedule; each problem goes to the reader. Nodes with problems are left out.
TimeNodes readTimeNodes(engine::AssetReader& r, const engine::Json& j);

// Loads the schedule of `level`; problems (a missing or malformed file, bad nodes) are appended.
TimeNodes loadTimeNodes(engine::Resources& resources, int level, std::vector<std::string>& problems);

// Appends one line per problem of the schedule of `level`: it must load, hold a node, and every
// zombie it sends must have a template "Prefabs/Zombies/" + name and be among `known`, the names
// the game scene's wave controller can spawn (a name it does not know spawns nothing).
void lintWaveSchedule(engine::Resources& resources, int level, const std::set<std::string>& known,
                      std::vector<std::string>& problems);

}  // namespace game
