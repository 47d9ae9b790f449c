#include "core/registry.h"

namespace engine {

void registerAnimation(Registry& /*registry*/) {}

}  // namespace engine
