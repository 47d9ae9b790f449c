/*
 * Fills a menu list with level buttons from the progress records and starts the level whose button
 * is pressed. generateLevel::onEnable filters the records by number, decides the lock and passes
 * both to level::init, which may add a lock but does not lift one. Onclick leaves the level number
 * and the volume in the game session, then loads the game scene.
 */
#include "menu/level_button.h"

#include <algorithm>

#include "cards/plant_info.h"
#include "core/game_object.h"
#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "io/log.h"
#include "level_play/level_record.h"
#include "menu/mode_manager.h"
#include "session/game_session.h"
#include "session/level_manager.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/rect_transform.h"
#include "ui/slider.h"
#include "ui/text.h"

namespace game {

void level::describe(engine::TypeBuilder<level>& t) {
    t.field("plant", &level::plant)
        .field("t", &level::t)
        .field("b", &level::b)
        .field("pass", &level::pass)
        .field("locked", &level::locked)
        .field("levelName", &level::levelName)
        .method("Onclick", &level::Onclick);
}

namespace {

// The save file is the player's to edit: a level number the game has no level for is shown locked.
bool known(int number) {
    const std::vector<int>& levels = playableLevels();
    return std::find(levels.begin(), levels.end(), number) != levels.end();
}

}  // namespace

void level::init(const LevelInfo& record, bool lock) {
    if (!known(record.Level)) {
        engine::log::error("level: the progress names level {} (\"{}\"), which the game does not have; its button stays locked",
                           record.Level, record.Name);
        // Overrides the caller's choice, so an unknown number is locked in the mini-game and
        // challenge lists too.
        lock = true;
    }
    if (plant) plant->setPicture(engine::SpritePath{plantPicturePath(record.Plant)});
    if (t) t->setText(record.Name);
    if (pass) pass->setActive(record.Pass);
    levelName = record.Level;
    if (locked) locked->setActive(lock);
    if (b) b->setInteractable(!lock);
}

bool level::playable() const { return b && b->interactable; }

void level::Onclick() {
    // Returns before the session is written, so a number without a level neither replaces the
    // chosen one nor loads a scene.
    if (!known(levelName)) return;
    gameSession(engine()).level = levelName;
    engine::GameObject* controller = gameObject().scene().find("Controller");
    auto* modes = controller ? controller->getComponent<ModeManager>() : nullptr;
    if (modes && modes->sBGM) gameSession(engine()).audioVolume = modes->sBGM->value();
    else engine::log::warn("level: no music slider on the ModeManager of \"Controller\"; the volume stays {}", gameSession(engine()).audioVolume);
    // Whatever time scale is in force in the menu, the level is entered at normal speed.
    engine().time().setTimeScale(1);
    engine().loadScene("GameScene");
}

void generateLevel::describe(engine::TypeBuilder<generateLevel>& t) {
    t.field("dataName", &generateLevel::dataName)
        .field("locked", &generateLevel::locked)
        .field("first", &generateLevel::first)
        .field("step", &generateLevel::step)
        .field("columns", &generateLevel::columns);
}

// An unknown list name matches no number, which is what leaves such a list empty in onEnable.
bool generateLevel::inList(const std::string& data, int number) {
    if (data == kAdventure) return number < 100;
    if (data == kMini) return number >= 100 && number < 200;
    if (data == kChallenge) return number >= 200;
    return false;
}

// The bounds have to stay those of inList: 99 is adventure, 100 and 199 are mini, 200 is
// challenge.
const char* generateLevel::listOf(int number) {
    return number < 100 ? kAdventure : number < 200 ? kMini : kChallenge;
}

void generateLevel::onEnable() {
    // A true left from the previous opening would lock even the first adventure level.
    locked = false;
    engine::Scene& scene = gameObject().scene();
    for (engine::GameObject* child : gameObject().children()) scene.destroy(child);
    if (dataName != kAdventure && dataName != kMini && dataName != kChallenge)
        engine::log::error("generateLevel: unknown list \"{}\"; it stays empty", dataName);

    levelInfos = LevelManager::GetLevelInfos(engine().resources());
    const bool adventure = dataName == kAdventure;
    // A column count of zero would make the division and remainder below divide by zero.
    const int cols = columns > 0 ? columns : 1;
    int index = 0;
    for (const LevelInfo& record : levelInfos.info) {
        if (!inList(dataName, record.Level)) continue;
        engine::GameObject* o = engine().instantiate(kButtonTemplate, {}, {}, &gameObject());
        auto* button = o ? o->getComponent<level>() : nullptr;
        if (!button) {
            engine::log::error("generateLevel: \"{}\" gives no level button; the list stops at {} buttons", kButtonTemplate, index);
            return;
        }
        // Uses locked before this record can change it, so the first level not yet passed stays
        // open: passed, unpassed, unpassed gives open, open, locked.
        button->init(record, adventure && locked);
        // With the default layout, index 6 falls in column 1 of row 1, at x = 100 + 200 = 300 and
        // y = -70 - 150 = -220.
        if (auto* rect = o->getComponent<engine::RectTransform>())
            rect->anchoredPosition = {first.x + step.x * static_cast<float>(index % cols),
                                      first.y + step.y * static_cast<float>(index / cols)};
        // Counts placed buttons, not records, so those of other lists leave no gaps in the grid.
        ++index;
        if (adventure && !record.Pass) locked = true;
    }
}

}  // namespace game
