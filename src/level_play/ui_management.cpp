#include "level_play/ui_management.h"

#include "core/registry.h"
#include "io/log.h"
#include "level_play/game_management.h"
#include "ui/text.h"

namespace game {

void UIManagement::describe(engine::TypeBuilder<UIManagement>& t) {
    t.field("topMotionPanel", &UIManagement::topMotionPanel)
        .field("bottomMotionPanel", &UIManagement::bottomMotionPanel)
        .field("seedBank", &UIManagement::seedBank)
        .field("cardGroup", &UIManagement::cardGroup)
        .field("levelNameText", &UIManagement::levelNameText)
        .method("initUI", &UIManagement::initUI)
        .method("SelectCardInit", &UIManagement::SelectCardInit);
}

void UIManagement::initUI() {
    if (levelNameText) levelNameText->setText(GameManagement::levelData.levelName);
    else engine::log::error("UIManagement: no level name text");
    invoke("SelectCardInit", kCardPhaseDelay);
}

void UIManagement::SelectCardInit() {
    if (cardGroup) cardGroup->setActive(true);
    cardPhaseOpen_ = true;
    engine::log::warn("UIManagement: the card selection screen is not built yet");
}

}  // namespace game
