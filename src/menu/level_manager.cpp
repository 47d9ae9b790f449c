#include "menu/level_manager.h"

#include <set>

#include "io/log.h"

namespace game {

namespace {
std::set<int>& passedLevels() {
    static std::set<int> levels;
    return levels;
}
}  // namespace

void LevelManager::UpdateLevelInfo(int level) {
    if (passedLevels().insert(level).second) engine::log::info("level {} passed (kept until the program ends)", level);
}

bool LevelManager::passed(int level) { return passedLevels().count(level) > 0; }

}  // namespace game
