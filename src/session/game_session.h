// GameSession: what the game keeps from one scene to the next within one run of one engine: the
// level to play and its record, the music volume, the difficulty, the sun, the heads handed from a
// dying root to its successor, the zombies' drawing-order counter and the chosen game speed; and
// the events the lower parts of the game raise for the parts above. Each engine has its own (two engines in one process see nothing of each other's); it is made when the
// game registers itself on an engine and reached through gameSession(engine).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "session/game_events.h"
#include "session/level_data.h"

namespace engine {
class Engine;
}

namespace game {

// Heads handed from a root dying by "inherit" to its successor: head kinds by socket, an empty entry
// for an empty socket.
using HandOverList = std::vector<std::optional<std::string>>;

struct GameSession {
    int level = 0;              // the level to play, set before "GameScene" is loaded
    LevelData levelData;        // the current level's record, published by its script
    float audioVolume = 1.0f;   // music volume 0..1
    float levelVolume = 3.0f;   // the manager's copy, informational; the difficulty is below
    int difficulty = 3;         // the wave controller's levelVolume, 1..5
    int nowSun = 0;             // the sun counter's value
    HandOverList ips;           // shared by every plant; successors empty it
    int zombieOrderOffset = 0;  // setPosRow calls since the engine started; never reset
    int gameSpeed = 1;          // 1, 2 or 3; lives on between levels
    bool cardPhase = false;     // a level is choosing its cards: from its manager's creation to the fight
    GameEvents events;          // raised below, heard above (the waves, the level)
};

GameSession& gameSession(engine::Engine& engine);

}  // namespace game
