#include "core/registry.h"

namespace engine {

void registerUi(Registry& /*registry*/) {}

}  // namespace engine
