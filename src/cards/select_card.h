// The selection panel's buttons.
// SelectedCardButton (the confirm button): pans the camera back to the lawn, slides the panel down
// (its lower stop begins the fight) and greys every picked copy so it can no longer be pressed.
// Only the first confirmation counts (a second would send the panel back up), and the button then
// stops taking presses.
// SelectCard: a button target that only pans the camera back.
// TextLines: shows the Text on its object (kept hidden) as lines of at most `lineChars` characters,
// one child Text per line from the top, since a Text draws a single line. A line never starts with
// closing punctuation; such a mark stays at the end of the line before.
#pragma once

#include <string>
#include <vector>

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

private:
    bool confirmed_ = false;
};

class SelectCard : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SelectCard>& t);

    void SelectedCard();
};

class TextLines : public engine::Component {
public:
    int lineChars = 30;
    float lineHeight = 20;  // pixels from one line to the next

    static void describe(engine::TypeBuilder<TextLines>& t);
    void update() override;

    // `text` cut into lines as described above (characters are UTF-8 code points).
    static std::vector<std::string> split(const std::string& text, int lineChars);

private:
    std::string shown_;
    bool built_ = false;
};

}  // namespace game
