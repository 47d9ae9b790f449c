// The selection panel's buttons.
// SelectedCardButton (the confirm button): pans the camera back to the lawn, slides the panel down
// (its lower stop begins the fight) and greys every picked copy so it can no longer be pressed.
// The button then stops taking presses: a second press would send the panel back up.
// SelectCard: a button target that only pans the camera back.
#pragma once

#include "core/component.h"
#include "core/object.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class SelectedCardButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> seletedCard;  // the panel carrying MotionSelectCard
    engine::Ref<engine::GameObject> CG;           // "Card Group", found at confirmation

    static void describe(engine::TypeBuilder<SelectedCardButton>& t);

    // The confirm button's target.
    void SelectedCard();
};

class SelectCard : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SelectCard>& t);

    void SelectedCard();
};

}  // namespace game
