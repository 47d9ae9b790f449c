/*
 * Makes the Animator component type known to the registry by name.
 */
#include "anim/animator.h"
#include "core/registry.h"

namespace engine {

void registerAnimation(Registry& registry) { registry.add<Animator>("Animator"); }

}  // namespace engine
