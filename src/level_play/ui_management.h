// UIManagement: the level interface's card phase, on "UI Management".
// Guarantees:
//  - On creation it reads the plant data into plantInfos (shared with the selection screen and the
//    belts); a missing or malformed file is logged and leaves the records it could read.
//  - initUI() (called by the game manager during its creation hook, so it needs nothing of this
//    component's own hooks) shows the level's name and schedules SelectCardInit one second later.
//  - SelectCardInit() opens the card phase: the card group shows, the top panel slides in, and the
//    card selection panel is created under "TopCanvas" and slides up.
//  - Seed cards are built from a fixed card set (the card group emptied first) or from the picked
//    copies; a name with no plant record gives no card and one log line.
//  - makeCardsFree() (the custom level's rule: no cost, no cooling) holds for the cards that exist
//    and for every card built after it, so it does not matter whether the start captions have made
//    the seed cards yet.
#pragma once

#include <string>
#include <vector>

#include "cards/plant_info.h"
#include "core/component.h"
#include "session/game_events.h"

namespace engine {
template <class T> class TypeBuilder;
class Text;
}  // namespace engine

namespace game {

class Card;

class UIManagement : public engine::Component {
public:
    static constexpr float kCardPhaseDelay = 1;
    static constexpr const char* kSelectCardPath = "Prefabs/UI/SelectCard/SelectCard";
    static constexpr const char* kCardPath = "Prefabs/UI/Card/Card";

    engine::Ref<engine::GameObject> topMotionPanel;
    engine::Ref<engine::GameObject> bottomMotionPanel;
    engine::Ref<engine::GameObject> seedBank;   // not used by code
    engine::Ref<engine::GameObject> cardGroup;  // "Card Group"
    engine::Ref<engine::Text> levelNameText;
    std::vector<PlantInfo> plantInfos;          // the plant data, read on creation

    static void describe(engine::TypeBuilder<UIManagement>& t);

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    void initUI();
    void SelectCardInit();
    // Slides in the bottom panel (the start captions have ended).
    void appearZombie();
    // Ends the card phase as the selection panel's confirm button does (the automation's "until
    // fight"): the panel slides down and its lower stop begins the fight. Without a panel the fight
    // begins at once. Only the first call counts.
    void startFight();

    // Empties `group` and fills it with one card per name, in order; unknown names are logged and left out.
    std::vector<engine::Ref<Card>> fixedCards(engine::GameObject& group, const std::vector<std::string>& names);
    // Replaces every picked copy in `group` by a seed card in its place; other children stay.
    std::vector<engine::Ref<Card>> cardsFromPicks(engine::GameObject& group);

    void makeCardsFree();
    bool cardsFree() const { return cardsFree_; }

    // The card phase has opened (SelectCardInit has run).
    bool cardPhaseOpen() const { return cardPhaseOpen_; }

private:
    GameEvents::Subscription plantDataAsked_;
    Card* createCard(engine::GameObject& group, const PlantInfo& info);
    void applyFreeRule(Card& card) const;

    bool cardPhaseOpen_ = false;
    bool confirmed_ = false;
    bool cardsFree_ = false;
    engine::Ref<engine::GameObject> selectPanel_;
};

}  // namespace game
