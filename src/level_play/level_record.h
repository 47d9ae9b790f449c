// Level records: each playable level's LevelData, its starting sun and its one-off action, kept as
// the JSON resource "Json/LevelData/Levels/Level" + N and read by the level script of that level.
// Guarantees:
//  - readLevelRecord never throws: a record is returned whole, or not at all with one line
//    "<file> at <JSON pointer>: <message>" naming the first problem.
//  - Every field of LevelData must be present (no defaults); "startingSun" and "action" may be left out.
//  - A record read is consistent in itself: one row height per row, rows from the bottom up, zombies
//    only on rows that exist.
//  - lintLevelRecords checks the records against the other assets: every playable level has one,
//    the background, planting layout and music it names exist, and the layout's cells stand on the
//    record's rows, with cells on every row a zombie walks wherever the player plants.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json.h"
#include "session/level_data.h"

namespace engine {
class Resources;
}

namespace game {

struct LevelRecord {
    LevelData data;
    std::string startingSun;  // preset text of "Sun Text"; empty keeps the scene's own
    std::string action;       // the one-off method scheduled when the fight begins: "", "caution", "belt", "tower"

    bool operator==(const LevelRecord&) const = default;
};

// The one-off actions a record may name.
inline const std::vector<std::string> kLevelActions{"caution", "belt", "tower"};

// The playable levels: adventure 0-14, mini-games 100-102, challenges 200-205.
const std::vector<int>& playableLevels();

// "Json/LevelData/Levels/Level" + level.
std::string levelRecordPath(int level);

// Reads a record from parsed JSON or from text; `file` names it in the error.
std::optional<LevelRecord> readLevelRecord(const engine::Json& json, const std::string& file, std::string& error);
std::optional<LevelRecord> readLevelRecordText(const std::string& text, const std::string& file, std::string& error);

// Loads the record of `level` from the resources.
std::optional<LevelRecord> loadLevelRecord(engine::Resources& resources, int level, std::string& error);

// Appends one line per problem of the record of `level` (see the guarantees above).
void lintLevelRecord(engine::Resources& resources, int level, std::vector<std::string>& out);
// Every problem of the level records, one line each; empty when they are sound.
std::vector<std::string> lintLevelRecords(engine::Resources& resources);

}  // namespace game
