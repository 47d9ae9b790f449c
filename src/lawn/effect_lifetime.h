// EffectLifetime: a one-off effect (the healing glow and the like) that removes itself `lifetime`
// seconds of game time after its first frame, so its clip has played out.
#pragma once

#include "core/component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class EffectLifetime : public engine::Component {
public:
    float lifetime = 1;

    static void describe(engine::TypeBuilder<EffectLifetime>& t);
    void start() override;
};

}  // namespace game
