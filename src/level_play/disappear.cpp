/*
 * Has the scene destroy the object it sits on when disappear() is called.
 */
#include "level_play/disappear.h"

#include "core/registry.h"
#include "core/scene.h"

namespace game {

void Disappear::describe(engine::TypeBuilder<Disappear>& t) { t.method("disappear", &Disappear::disappear); }

void Disappear::disappear() { gameObject().scene().destroy(&gameObject()); }

}  // namespace game
