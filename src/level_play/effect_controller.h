// EffectController: destroy() destroys the own object (an effect animation's last event).
#pragma once

#include "core/component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class EffectController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<EffectController>& t);
    void destroy();
};

}  // namespace game
