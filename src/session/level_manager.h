// LevelManager: the player's progress, kept in the save file "LevelData.json" in the data folder
// (engine::files::dataFolder(): $ROOTSTOCK_DATA_DIR when set, else the per-user folder).
//
// The save file is created once, from the default copy "Json/LevelData/LevelData" (its text
// unchanged), by the first frame of the LevelManager of the menu scene; after that only a win and
// the two pass buttons rewrite it. Every read goes to the file again (no cache).
//
// Guarantees:
// - Writes are atomic: a temporary file beside the save file is written, flushed to disk and renamed
//   over it, so a crash or power cut mid-write leaves the old or the new progress, never a torn file.
// - A written file lists the records indented, one key per line, keys in the order "Name", "Plant",
//   "Level", "Pass" (the layout of the default copy, so a fresh save differs from it only by the
//   passes).
// - A save file that cannot be read whole (bad JSON, the wrong shape, a record of the wrong type) is
//   never rewritten: reading falls back to the default copy, updating records nothing, and both log
//   why. Rewriting only the records understood would silently drop the others.
// - A missing save file is never created by an update: the win is logged as lost instead.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/component.h"
#include "session/level_info.h"

namespace engine {
class Resources;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class LevelManager : public engine::Component {
public:
    static inline std::string dataName = "LevelData";  // the save file's and its default copy's base name

    static void describe(engine::TypeBuilder<LevelManager>& t);

    // The data folder joined with `fileName` (a trailing ".json" dropped first) + ".json".
    static std::filesystem::path GetPersistentPath(const std::string& fileName);
    // Creates the save file from the default copy "Json/LevelData/" + data unless it exists.
    static void InitializeSaveFile(const std::string& data, engine::Resources& resources);
    // The current progress: the save file, or the default copy when it is missing or unreadable.
    static LevelInfos GetLevelInfos(engine::Resources& resources);
    // The default copy, as shipped (no records when it is missing).
    static LevelInfos GetDefaultLevelInfos(engine::Resources& resources);
    // Marks the first unpassed record of level `level` passed in the save file.
    static void UpdateLevelInfo(int level);
    // Whether the save file marks a record of level `level` passed.
    static bool passed(int level);

    // Button targets: every record passed / the next unpassed adventure level passed.
    void passAll();
    void passOne();

    // The save file's text read as progress; on failure `error` says why (the first problem).
    static std::optional<LevelInfos> parseSaveFile(const std::string& text, const std::string& fileForMessages,
                                                   std::string& error);
    // The progress as the save file's text.
    static std::string saveFileText(const LevelInfos& infos);

    void start() override;
};

}  // namespace game
