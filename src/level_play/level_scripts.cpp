/*
 * Maps a script's registered name back to a level number and loads that level's record into the
 * base controller. registerLevelScripts() and init() share one naming scheme: the first creates
 * the names, the second takes them apart again. init() has to succeed before activate() has
 * anything to schedule, because it fills the action that activate() reads.
 */
#include "level_play/level_scripts.h"

#include "core/registry.h"
#include "engine.h"
#include "io/log.h"
#include "level_play/level_record.h"

namespace game {

namespace {

// N of "Level" + N + "Controller"; -1 when the name is not of that form.
int levelOfScriptName(const std::string& name) {
    const std::string head = "Level", tail = "Controller";
    // The shortest accepted name has 16 characters, so at least one lies between head and tail.
    // "LevelController" itself has 15 and gives -1; "Level12Controller" leaves "12" and gives 12.
    if (name.size() <= head.size() + tail.size() || name.compare(0, head.size(), head) != 0 ||
        name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
        return -1;
    std::string digits = name.substr(head.size(), name.size() - head.size() - tail.size());
    // At most six digits, so std::stoi cannot go out of range: the largest result is 999999.
    if (digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoi(digits);
}

}  // namespace

void LevelScript::describe(engine::TypeBuilder<LevelScript>& t) {
    t.method("caution", &LevelScript::caution).method("belt", &LevelScript::belt).method("tower", &LevelScript::tower);
}

bool LevelScript::init() {
    int level = levelOfScriptName(typeName());
    if (level < 0) {
        engine::log::error("{}: not a level script name; the level cannot start", typeName());
        return false;
    }
    std::string error;
    std::optional<LevelRecord> record = loadLevelRecord(engine().resources(), level, error);
    if (!record) {
        engine::log::error("{}: {}; the level cannot start", typeName(), error);
        return false;
    }
    if (!record->startingSun.empty()) presetSun(record->startingSun);
    action_ = record->action;
    // Moves the data out of the record, so the sun and the action are taken first.
    publish(std::move(record->data));
    return true;
}

void LevelScript::activate() {
    if (!action_.empty()) scheduleAction(action_.c_str());
}

void LevelScript::caution() { actionNotBuilt("caution"); }
void LevelScript::belt() { actionNotBuilt("belt"); }
void LevelScript::tower() { actionNotBuilt("tower"); }

void registerLevelScripts(engine::Registry& r) {
    r.add<LevelController>("LevelController");
    for (int level : playableLevels()) r.add<LevelScript, LevelController>(LevelController::scriptName(level));
}

}  // namespace game
