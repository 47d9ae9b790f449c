/*
 * Joins two sources of progress: records read from the resource and a process-wide set of the
 * level numbers won. UpdateLevelInfo fills the set, and GetLevelInfos lays it over freshly read
 * records, so a list fetched earlier does not show a later win.
 */
#include "menu/level_manager.h"

#include <set>

#include "io/log.h"
#include "resources/resources.h"

namespace game {

namespace {
std::set<int>& passedLevels() {
    static std::set<int> levels;
    return levels;
}
}  // namespace

LevelInfos LevelManager::GetDefaultLevelInfos(engine::Resources& resources) {
    std::string path = kLevelDataDir + dataName;
    std::string error;
    auto j = resources.loadJson(engine::AssetKind::Text, path, &error);
    if (!j) {
        engine::log::error("default progress: {}", error);
        return {};
    }
    std::vector<std::string> problems;
    engine::AssetReader r(path, &problems);
    LevelInfos infos = readLevelInfos(r, *j);
    for (const std::string& p : problems) engine::log::error("default progress: {}", p);
    return infos;
}

LevelInfos LevelManager::GetLevelInfos(engine::Resources& resources) {
    LevelInfos infos = GetDefaultLevelInfos(resources);
    // With two records of level 3, the first already passed, a win of 3 skips that one and marks
    // the second; a level without a record changes nothing.
    for (int level : passedLevels())
        for (LevelInfo& l : infos.info)
            if (l.Level == level && !l.Pass) {
                l.Pass = true;
                break;
            }
    return infos;
}

void LevelManager::UpdateLevelInfo(int level) {
    // `second` is false for a repeat, so a level won twice is logged once.
    if (passedLevels().insert(level).second) engine::log::info("level {} passed (kept until the program ends)", level);
}

bool LevelManager::passed(int level) { return passedLevels().count(level) > 0; }

}  // namespace game
