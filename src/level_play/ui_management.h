// UIManagement: the level interface's start, on "UI Management".
// initUI() (called by the game manager during its creation hook, so it needs nothing of this
// component's own hooks) shows the level's name and schedules the card phase one second later.
// FIXME: the card phase only shows the card group so far; the sliding panels, the card selection
// screen, the plant data and the fight's interface (captions, seed cards) come with the level interface.
// Until then the card phase shows a start button, and startFight() does what the selection screen's
// confirm and its panel's lower stop will do: the camera pans back and the fight begins.
#pragma once

#include "core/component.h"

namespace engine {
template <class T> class TypeBuilder;
class Text;
}  // namespace engine

namespace game {

class UIManagement : public engine::Component {
public:
    static constexpr float kCardPhaseDelay = 1;

    engine::Ref<engine::GameObject> topMotionPanel;
    engine::Ref<engine::GameObject> bottomMotionPanel;
    engine::Ref<engine::GameObject> seedBank;   // not used by code
    engine::Ref<engine::GameObject> cardGroup;  // "Card Group"
    engine::Ref<engine::Text> levelNameText;
    engine::Ref<engine::GameObject> startFightButton;  // shown while the card phase is open

    static void describe(engine::TypeBuilder<UIManagement>& t);

    void initUI();
    void SelectCardInit();
    // Ends the card phase and begins the fight (the start button; the automation's "until fight").
    void startFight();

    // The card phase has opened (SelectCardInit has run).
    bool cardPhaseOpen() const { return cardPhaseOpen_; }

private:
    bool cardPhaseOpen_ = false;
};

}  // namespace game
