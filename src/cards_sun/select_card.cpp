/*
 * Carries out the end of card picking: one press plays the button's sound, sends the camera left,
 * reverses the panel's slide and covers the cards in the group. The steps don't wait for one
 * another, and a missing camera or panel is logged while the rest still runs. Both button
 * components share the camera helper and differ in the object name they search for.
 */
#include "cards_sun/select_card.h"

#include "audio/audio_source.h"
#include "cards_sun/card_choose.h"
#include "core/game_object.h"
#include "core/registry.h"
#include "core/scene.h"
#include "io/log.h"
#include "level_play/motion_select_card.h"
#include "level_play/move_camera.h"
#include "ui/button.h"

namespace game {

namespace {
void panBack(engine::Scene& scene, const char* cameraName) {
    engine::GameObject* camera = scene.find(cameraName);
    auto* pan = camera ? camera->getComponent<moveCamera>() : nullptr;
    if (!pan) return engine::log::error("no moveCamera on \"{}\" to pan back to the lawn", cameraName);
    // The pan disables its component when it ends, so the flag alone would do nothing without the
    // enabling above.
    pan->setEnabled(true);
    pan->moveleft = true;
}
}  // namespace

void SelectedCardButton::describe(engine::TypeBuilder<SelectedCardButton>& t) {
    t.field("seletedCard", &SelectedCardButton::seletedCard)
        .field("CG", &SelectedCardButton::CG)
        .method("SelectedCard", &SelectedCardButton::SelectedCard);
}

void SelectedCardButton::SelectedCard() {
    if (auto* sound = getComponent<engine::AudioSource>()) sound->play();
    engine::Scene& scene = gameObject().scene();
    panBack(scene, "Main Camera");
    auto* slide = seletedCard ? seletedCard->getComponent<MotionSelectCard>() : nullptr;
    if (slide) slide->ElseMove();
    else engine::log::error("SelectedCardButton: no selection panel to slide away");
    // Looked up at each press; with no such object the covering is skipped silently.
    CG = engine::Ref<engine::GameObject>(scene.find("Card Group"));
    if (engine::GameObject* group = CG.get())
        for (engine::GameObject* c : group->children())
            if (auto* card = c->getComponent<CardChoose>()) card->setCover(true);
    if (auto* button = getComponent<engine::Button>()) button->setInteractable(false);
}

void SelectCard::describe(engine::TypeBuilder<SelectCard>& t) { t.method("SelectedCard", &SelectCard::SelectedCard); }

void SelectCard::SelectedCard() { panBack(gameObject().scene(), "Camera"); }

}  // namespace game
