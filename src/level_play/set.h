// Set, Disappear, EffectController: tiny helpers of scene objects and effects. Set has hooks that do
// nothing (a marker some scene objects carry); Disappear.disappear() and EffectController.destroy()
// destroy their own object, called by the last event of an effect's animation.
#pragma once

#include "core/component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class Set : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Set>&) {}
};

}  // namespace game
