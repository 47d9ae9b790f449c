/*
 * Gives an effect object a method, callable by name, that destroys the object itself.
 */
#include "zombies/boomdie.h"

#include "core/registry.h"
#include "core/scene.h"

namespace game {

void Boomdie::describe(engine::TypeBuilder<Boomdie>& t) { t.method("disappear", &Boomdie::disappear); }

void Boomdie::disappear() { gameObject().scene().destroy(&gameObject()); }

}  // namespace game
