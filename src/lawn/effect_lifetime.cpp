/*
 * Asks the scene once, at start, to destroy the whole object after the delay, not just this
 * component.
 */
#include "lawn/effect_lifetime.h"

#include "core/registry.h"
#include "core/scene.h"

namespace game {

void EffectLifetime::describe(engine::TypeBuilder<EffectLifetime>& t) { t.field("lifetime", &EffectLifetime::lifetime); }

void EffectLifetime::start() { gameObject().scene().destroy(&gameObject(), lifetime); }

}  // namespace game
