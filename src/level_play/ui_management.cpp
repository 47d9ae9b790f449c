#include "level_play/ui_management.h"

#include "core/registry.h"
#include "io/log.h"
#include "core/scene.h"
#include "level_play/game_management.h"
#include "level_play/move_camera.h"
#include "ui/text.h"

namespace game {

void UIManagement::describe(engine::TypeBuilder<UIManagement>& t) {
    t.field("topMotionPanel", &UIManagement::topMotionPanel)
        .field("bottomMotionPanel", &UIManagement::bottomMotionPanel)
        .field("seedBank", &UIManagement::seedBank)
        .field("cardGroup", &UIManagement::cardGroup)
        .field("levelNameText", &UIManagement::levelNameText)
        .method("initUI", &UIManagement::initUI)
        .field("startFightButton", &UIManagement::startFightButton)
        .method("SelectCardInit", &UIManagement::SelectCardInit)
        .method("startFight", &UIManagement::startFight);
}

void UIManagement::initUI() {
    if (levelNameText) levelNameText->setText(GameManagement::levelData.levelName);
    else engine::log::error("UIManagement: no level name text");
    invoke("SelectCardInit", kCardPhaseDelay);
}

void UIManagement::SelectCardInit() {
    if (cardGroup) cardGroup->setActive(true);
    cardPhaseOpen_ = true;
    if (startFightButton) startFightButton->setActive(true);
    engine::log::warn("UIManagement: the card selection screen is not built yet; a start button stands in");
}

void UIManagement::startFight() {
    if (startFightButton) startFightButton->setActive(false);
    engine::Scene& scene = gameObject().scene();
    engine::GameObject* manager = scene.find("Game Management");
    auto* gm = manager ? manager->getComponent<GameManagement>() : nullptr;
    if (!gm) return engine::log::error("UIManagement: no \"Game Management\" to begin the fight");
    if (engine::GameObject* camera = scene.find("Main Camera"))
        if (auto* pan = camera->getComponent<moveCamera>()) {
            pan->setEnabled(true);
            pan->moveleft = true;
        }
    gm->awakeAll();
}

}  // namespace game
