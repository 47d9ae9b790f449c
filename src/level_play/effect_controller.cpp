/*
 * Asks the scene to destroy its own object, the component included, once destroy() is called.
 */
#include "level_play/effect_controller.h"

#include "core/registry.h"
#include "core/scene.h"

namespace game {

void EffectController::describe(engine::TypeBuilder<EffectController>& t) {
    t.method("destroy", &EffectController::destroy);
}

void EffectController::destroy() { gameObject().scene().destroy(&gameObject()); }

}  // namespace game
