#include "core/registry.h"

namespace engine {

void registerAudio(Registry& /*registry*/) {}

}  // namespace engine
