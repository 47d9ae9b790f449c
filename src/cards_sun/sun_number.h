// SunNumber: the sun counter, on "Sun Text" (an object with a Text).
// Guarantees: on its first frame nowSun is the text parsed as a decimal integer (the level script may
// have preset the text during the scene's creation); every change shows the new number in the text;
// subSun(n) does nothing when less than n sun is there.
// FIXME: keeping the seed cards' affordability in step (setCardGroup, updateCard) comes with the cards.
#pragma once

#include "core/component.h"

namespace engine {
template <class T> class TypeBuilder;
class Text;
}  // namespace engine

namespace game {

class SunNumber : public engine::Component {
public:
    static int nowSun;

    engine::Ref<engine::Text> myText;

    static void describe(engine::TypeBuilder<SunNumber>& t);

    void start() override;

    void addSun(int n);
    // The same without updating the cards (the flag is not used).
    void addSun(int n, bool flag);
    void subSun(int n);

private:
    void show();
};

}  // namespace game
