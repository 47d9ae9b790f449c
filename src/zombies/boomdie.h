// Boomdie: on short-lived effect templates of the zombies (what a blast leaves of one): the effect's
// clip calls disappear() at its end, which removes the effect's object, so it lasts exactly as long
// as its clip.
#pragma once

#include "core/component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class Boomdie : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Boomdie>& t);
    void disappear();
};

}  // namespace game
