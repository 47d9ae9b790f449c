// The state of a running game as JSON, for automation and bug reports:
// {"time", "timeScale", "frame", "scene", "objects": [{"name", "path", "tag", "position", "components": {Type: {field: value}}}]}
// for every active object, in hierarchy order, fields as each component's describe() lists them.
// A zombie's object also carries "zombie": {"row", "hitPoints", "state"} (walking, eating or dying).
#pragma once

#include "core/json.h"

namespace engine {
class Engine;
}

namespace app {
engine::Json dumpState(engine::Engine& engine);
}
