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
// - The default copy is read as strictly as a save file before it is copied: a broken one makes no
//   save file (logged), the game plays from the records of it that could be read, and the first
//   start after it is mended creates the save. A broken copy would otherwise stay unreadable for good.
// - A save file that cannot be read whole (bad JSON, the wrong shape, a record of the wrong type, a
//   title or plant name over kMaxLevelInfoText bytes, more than kMaxSaveBytes in all) is never
//   rewritten: reading falls back to the default copy, updating records nothing, and both log why.
//   Rewriting only the records understood would silently drop the others.
// - Only a regular file at the save path is read: a symlink there is refused without its target
//   being opened, and a folder, FIFO or device is named as what it is.
// - A level of the default copy that the save file lacks is read with its default record (passed
//   or not as the default has it, locked or open by the menu's usual rule), with one log line; the
//   file itself gains it with the next write, never by a read.
// - A missing save file is never created by an update: the win is logged as lost instead.
// - A problem is logged once per cause, however many parts read the progress (the menu's lists, the
//   card selection, the end panel, a win): again only once the save has been read or written
//   cleanly in between. The log being the process's, so is this memory.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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
    static constexpr size_t kMaxSaveBytes = size_t{1} << 20;  // the shipped progress is under 3 KB

    static void describe(engine::TypeBuilder<LevelManager>& t);

    // The data folder joined with `fileName` (a trailing ".json" dropped first) + ".json".
    static std::filesystem::path GetPersistentPath(const std::string& fileName);
    // Creates the save file from the default copy "Json/LevelData/" + data unless something is at its
    // path or the copy does not read as a save file.
    static void InitializeSaveFile(const std::string& data, engine::Resources& resources);
    // The current progress: the save file completed from the default copy, or the default copy when
    // the save is missing or unreadable.
    static LevelInfos GetLevelInfos(engine::Resources& resources);
    // The default copy, as shipped (no records when it is missing; its readable ones when broken).
    static LevelInfos GetDefaultLevelInfos(engine::Resources& resources);
    // Marks the first unpassed record of level `level` passed in the save file. False (logged) when
    // the win could not be saved: no save file, an unreadable one, or a failed write; true also
    // when there was nothing to mark (already passed, or a level without a record).
    static bool UpdateLevelInfo(int level, engine::Resources& resources);
    // Whether something is at the save path that does not read as progress (the menu then shows its
    // "SaveNotice": wins are not kept until it is mended or removed).
    static bool saveUnreadable();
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
    // Adds to `save` a copy of each record of `defaults` whose level `save` has no record of, placed
    // after the record of the level before it in `defaults` (so the menu's order holds); the
    // records of `save` keep their order. Returns the levels added, in the order of `defaults`.
    static std::vector<int> addMissingRecords(LevelInfos& save, const LevelInfos& defaults);

    void start() override;
};

}  // namespace game
