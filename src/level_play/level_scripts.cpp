#include "level_play/level_scripts.h"

#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "io/log.h"
#include "lawn/plant_grid.h"
#include "level_play/game_management.h"
#include "level_play/level_record.h"
#include "level_play/ui_management.h"
#include "render/sprite.h"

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

// The hint each level's action shows, and for how long.
struct Hint {
    int level;
    const char* text;
    float seconds;
};
constexpr Hint kHints[] = {
    {0, "请在同一格连续种下三个豌豆根", 10},
    {1, "阳光足够时可以直接将头种在地上", 10},
    {2, "尝试将不同的头种在坚果上", 10},
    {4, "W，S转动方向，数字1-4切换武器！", 10},
    {14, "他正在凝视你", GameManagement::kDefaultCautionSeconds},
    {101, "所有植物无消耗无冷却", GameManagement::kDefaultCautionSeconds},
};

const Hint* hintOf(int level) {
    for (const Hint& h : kHints)
        if (h.level == level) return &h;
    return nullptr;
}

// The second level's gift: three-socket pea roots in the first cells of these layout children.
constexpr const char* kPresetRoot = "PeaRoot2";
constexpr size_t kPresetRootRows[] = {1, 3};

// The turret level: the tower stands in the first cell of this layout child, and the line that
// ends the level moves this far right, up to the tower's stand.
constexpr const char* kTowerRoot = "Tower";
constexpr size_t kTowerRow = 1;
constexpr float kGameOverLineShift = 1.7f;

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
    level_ = level;
    publish(std::move(record->data));
    return true;
}

void LevelScript::activate() {
    if (!action_.empty()) scheduleAction(action_.c_str());
}

void LevelScript::caution() {
    announce("caution");
    if (level_ == 1) presetRoots();
    showHint();
}

void LevelScript::belt() {
    announce("belt");
    if (level_ == 101) {
        makeCardsFree();
    } else if (level_ != 14) {
        // FIXME: the switch from the seed bank to the two belts comes with the belts.
        actionNotBuilt("belt");
        return;
    }
    showHint();
}

void LevelScript::tower() {
    announce("tower");
    engine::Scene& scene = gameObject().scene();
    plantGift(kTowerRoot, kTowerRow);
    if (engine::GameObject* line = scene.find("GameOverLine")) {
        if (auto* sprite = line->getComponent<engine::Sprite>()) sprite->setEnabled(true);
        line->setPosition(line->position() + engine::Vec3{kGameOverLineShift, 0, 0});
    } else {
        engine::log::error("{}: no \"GameOverLine\" to move up to the tower", typeName());
    }
    showHint();
    if (engine::GameObject* panel = scene.findPath("BottomCanvas/MotionPanel-left")) panel->setActive(false);
    else engine::log::error("{}: no \"BottomCanvas/MotionPanel-left\" to put away", typeName());
}

void LevelScript::announce(const char* method) {
    engine::log::info("{}: the level's action \"{}\" runs", typeName(), method);
}

void LevelScript::showHint() {
    const Hint* hint = hintOf(level_);
    if (!hint) return engine::log::warn("{}: the level has no hint to show", typeName());
    if (auto* gm = getComponent<GameManagement>()) gm->caution(hint->text, hint->seconds);
    else engine::log::error("{}: no game manager beside the level script to show its hint", typeName());
}

void LevelScript::presetRoots() {
    for (size_t row : kPresetRootRows) plantGift(kPresetRoot, row);
}

// A gift, so nothing is paid for it, whatever card the player holds; a cell the player has already
// planted keeps its plant.
void LevelScript::plantGift(const char* root, size_t row) {
    engine::GameObject* layout = gameObject().scene().find("Planting Management");
    engine::GameObject* line = layout ? layout->child(row) : nullptr;
    engine::GameObject* cell = line ? line->child(0) : nullptr;
    auto* grid = cell ? cell->getComponent<PlantGrid>() : nullptr;
    if (!grid) return engine::log::error("{}: the planting layout has no first cell in child {}", typeName(), row);
    if (grid->havePlanted)
        return engine::log::info("{}: the first cell of child {} is planted already; it keeps its plant", typeName(), row);
    grid->plant(root, false);
}

// No cost and no cooling for every card of the level, and the row buttons of the custom level.
void LevelScript::makeCardsFree() {
    engine::GameObject* ui = gameObject().scene().find("UI Management");
    if (auto* cards = ui ? ui->getComponent<UIManagement>() : nullptr) cards->makeCardsFree();
    else engine::log::error("{}: no \"UI Management\" to make the cards free", typeName());
    engine::GameObject* canvas = gameObject().scene().find("MiddleCanvas");
    if (engine::GameObject* panel = canvas ? canvas->child(1) : nullptr) panel->setActive(true);
    else engine::log::error("{}: no second child of \"MiddleCanvas\" to show the row buttons", typeName());
}

void registerLevelScripts(engine::Registry& r) {
    r.add<LevelController>("LevelController");
    for (int level : playableLevels()) r.add<LevelScript, LevelController>(LevelController::scriptName(level));
}

}  // namespace game
