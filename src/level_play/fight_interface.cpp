/*
 * Carries the scene from choosing cards to fighting when the game manager receives
 * FightInterfaceDue. The level's record in the session decides the music and the source of the
 * cards, so the level script must have published it before. UIManagement builds the cards, then
 * the sun counter takes them over.
 */
#include "level_play/fight_interface.h"

#include <vector>

#include "cards/card.h"
#include "core/game_object.h"
#include "core/scene.h"
#include "engine.h"
#include "io/log.h"
#include "level_play/bg_music_control.h"
#include "level_play/ui_management.h"
#include "session/game_session.h"
#include "cards/sun_number.h"

namespace game {

void bringUpFightInterface(engine::Engine& e, const FightInterfaceDue& due) {
    engine::Scene& scene = e.scene();
    const LevelData& data = gameSession(e).levelData;

    engine::GameObject* background = scene.find("Background");
    // The suffix is appended to "Music", so a suffix of "X" asks for "MusicX".
    if (auto* music = background ? background->getComponent<BGMusicControl>() : nullptr)
        music->changeMusic("Music" + data.backgroundSuffix);
    else
        engine::log::error("Caption: no BGMusicControl on \"Background\" for the fight music");

    if (due.pauseButton) due.pauseButton->setActive(true);

    auto* ui = due.uiManagement ? due.uiManagement->getComponent<UIManagement>() : nullptr;
    if (!ui) engine::log::error("Caption: no UIManagement; the cards cannot be built");
    std::vector<engine::Ref<Card>> cards;
    if (ui && due.cardGroup) {
        // An empty plantCards means the player chose, so the picks are used; a level with a list
        // of its own fixes the hand instead.
        cards = data.plantCards.empty() ? ui->cardsFromPicks(*due.cardGroup) : ui->fixedCards(*due.cardGroup, data.plantCards);
    } else if (!due.cardGroup) {
        engine::log::error("Caption: no card group; the fight has no seed cards");
    }

    if (!cards.empty()) {
        if (SunNumber* counter = sunCounter(e)) {
            // The new group is set first so that updateCard() works with it; cards is moved from
            // here and must not be read afterwards.
            counter->setCardGroup(std::move(cards));
            counter->updateCard();
        } else {
            engine::log::error("Caption: no sun counter on \"Sun Text\" for the seed cards");
        }
    }

    if (ui) ui->appearZombie();
}

}  // namespace game
