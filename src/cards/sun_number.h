// SunNumber: the sun counter, on "Sun Text" (an object with a Text).
// Guarantees: on its first frame the session's nowSun is the text parsed as a decimal integer (the level script may
// have preset the text during the scene's creation); every change shows the new number in the text;
// subSun(n) does nothing when less than n sun is there.
// Every change through addSun(n) or subSun(n) tells each card of the card group whether it is now
// affordable; addSun(n, flag) does not, and the cards catch up on the next change.
#pragma once

#include <vector>

#include "core/component.h"
#include "core/object.h"

namespace engine {
template <class T> class TypeBuilder;
class Text;
class Engine;
}  // namespace engine

namespace game {

class Card;

class SunNumber : public engine::Component {
public:
    engine::Ref<engine::Text> myText;
    std::vector<engine::Ref<Card>> cardGroup;  // set when the fight begins

    static void describe(engine::TypeBuilder<SunNumber>& t);

    void start() override;

    void addSun(int n);
    // The same without updating the cards (the flag is not used).
    void addSun(int n, bool flag);
    void subSun(int n);
    void setCardGroup(std::vector<engine::Ref<Card>> group);
    void updateCard();

private:
    void show();
};

// The counter on "Sun Text", or null.
SunNumber* sunCounter(engine::Engine& engine);

}  // namespace game
