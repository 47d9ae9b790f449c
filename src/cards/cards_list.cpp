/*
 * Fills the selection list once and keeps a grid of children in place. awake() obtains the plant
 * records, start() turns the permitted ones into cards parented to this object, and CardGrid
 * positions its own object's children on each update. awake() has to come first, since start()
 * walks plantInfos as it finds it.
 */
#include "cards/cards_list.h"

#include "cards/card_choose.h"
#include "core/game_object.h"
#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "io/log.h"
#include "session/game_session.h"
#include "session/level_manager.h"
#include "ui/rect_transform.h"
#include "ui/text.h"

namespace game {

namespace {
constexpr const char* kCardTemplate = "Prefabs/UI/Card/CardChoose";
}

void CardsList::describe(engine::TypeBuilder<CardsList>& b) { b.field("t", &CardsList::t).field("intro", &CardsList::intro); }

void CardsList::awake() {
    // A positive result counts as answered, the records having been written through the pointer;
    // going on to the file would overwrite them.
    if (gameSession(engine()).events.raise(LevelPlantDataAsked{&plantInfos}) > 0) return;
    // Without the level interface (a scene of its own) the list reads the plant data itself.
    std::vector<std::string> problems;
    plantInfos = loadPlantData(engine().resources(), problems);
    for (const std::string& p : problems) engine::log::error("plant data: {}", p);
}

bool CardsList::offered(const LevelInfos& infos, int level, const std::string& name) {
    if (name == "PeaRoot") return true;
    for (const LevelInfo& l : infos.info)
        if (l.Plant == name) {
            // The first level awarding the plant decides. If it is not won, later levels with the
            // same award are not consulted, and the plant can still qualify below.
            if (l.Pass) return true;
            break;
        }
    const LevelInfo* played = infos.find(level);
    return played && played->Plant == name;
}

void CardsList::start() {
    if (!gameSession(engine()).levelData.card) {
        if (engine::Text* text = t.get()) text->setText(kNoChoice);
        if (engine::GameObject* shown = intro.get()) shown->setActive(false);
        return;
    }
    levelInfos = LevelManager::GetLevelInfos(engine().resources());
    for (const PlantInfo& p : plantInfos) {
        if (!offered(levelInfos, gameSession(engine()).level, p.name)) continue;
        engine::GameObject* o = engine().instantiate(kCardTemplate, gameObject().position(), {}, &gameObject());
        auto* card = o ? o->getComponent<CardChoose>() : nullptr;
        // Ends the whole fill, since each remaining plant would use the same template.
        if (!card) return engine::log::error("CardsList: \"{}\" gives no card to list", kCardTemplate);
        card->init(p, true, p.name + "Card");
    }
}

void CardGrid::describe(engine::TypeBuilder<CardGrid>& t) {
    t.field("first", &CardGrid::first).field("step", &CardGrid::step).field("columns", &CardGrid::columns);
}

void CardGrid::update() {
    const auto& children = gameObject().children();
    // Zero or a negative count becomes one column, which keeps the division and remainder below
    // defined.
    int columns_ = columns > 0 ? columns : 1;
    for (size_t i = 0; i < children.size(); ++i) {
        auto* rect = children[i]->getComponent<engine::RectTransform>();
        if (!rect) continue;
        // With 8 columns, child 10 lands in column 2, row 1: at the default step that is first.x +
        // 112, first.y - 76.
        int col = static_cast<int>(i) % columns_, row = static_cast<int>(i) / columns_;
        engine::Vec2 at{first.x + step.x * static_cast<float>(col), first.y + step.y * static_cast<float>(row)};
        if (rect->anchoredPosition.x != at.x || rect->anchoredPosition.y != at.y) rect->anchoredPosition = at;
    }
}

}  // namespace game
