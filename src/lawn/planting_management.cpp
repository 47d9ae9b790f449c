/*
 * Links the pick of a seed card to its later payment and to the picture under the pointer. A
 * CardPicked event ends in clickPlant, which keeps the card and passes its record to the preview;
 * a cell then calls plant once something stands. Dropping the preview leaves nowCard set, so that
 * reference tells what was picked last, not what is in hand.
 */
#include "lawn/planting_management.h"

#include "cards/card.h"
#include "core/registry.h"
#include "engine.h"
#include "input/input.h"
#include "lawn/scene_links.h"
#include "render/sprite.h"
#include "session/game_session.h"
#include "cards/sun_number.h"

namespace game {


void PlantingManagement::describe(engine::TypeBuilder<PlantingManagement>& t) {
    t.field("toBePlanted_Script", &PlantingManagement::toBePlanted_Script).method("plant", &PlantingManagement::plant);
}

void PlantingManagement::awake() {
    // The callback captures this, so the subscription is held in a member and must not outlast the
    // component.
    cardPicked_ = gameSession(engine()).events.subscribe<CardPicked>([this](const CardPicked& e) { clickPlant(e.card); });
    if (toBePlanted_Script) return;
    if (engine::GameObject* preview = gameObject().find("To Be Planted")) toBePlanted_Script = preview->getComponent<ToBePlanted>();
}

void PlantingManagement::clickPlant(Card* card) {
    if (!card) return;
    nowCard = card;
    if (ToBePlanted* preview = toBePlanted_Script.get()) preview->showPlantPreview(card->cardInfo);
}

void PlantingManagement::plant() {
    Card* card = nowCard.get();
    if (!card) return;
    // A once card is destroyed without costing sun or cooling, hence the return before both.
    if (card->once) {
        engine().scene().destroy(&card->gameObject());
        return;
    }
    if (SunNumber* sun = sunCounter(engine())) sun->subSun(card->cardInfo.needSun);
    card->cooling();
}

// Must agree with plant(), as an upgrade checks the sun against it first. With a card of 100, the
// cell asks for 100 + 25, plant() takes the 100 and the cell the 25; a once card leaves only the
// 25.
int PlantingManagement::pendingCost() const {
    Card* card = nowCard.get();
    return card && !card->once ? card->cardInfo.needSun : 0;
}

void ToBePlanted::describe(engine::TypeBuilder<ToBePlanted>& t) { t.field("plantInfo", &ToBePlanted::plantInfo); }

void ToBePlanted::start() {
    spriteRenderer = getComponent<engine::Sprite>();
    gameObject().setActive(false);
}

void ToBePlanted::update() {
    mouseWorldPos = pointerWorld(engine());
    gameObject().setPosition(mouseWorldPos);
    if (pickedUp.dropPressed(engine())) gameObject().setActive(false);
}

void ToBePlanted::showPlantPreview(const PlantInfo& info) {
    pickedUp.mark(engine());
    plantInfo = info;
    if (auto* sprite = getComponent<engine::Sprite>()) sprite->setPicture(plantPicturePath(info.name));
    // Placed before it is activated, so the preview does not appear at its previous position.
    mouseWorldPos = pointerWorld(engine());
    gameObject().setPosition(mouseWorldPos);
    gameObject().setActive(true);
}

}  // namespace game
