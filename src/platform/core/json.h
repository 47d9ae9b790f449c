// The JSON value type of the engine: keys keep the order they were written in, so dumps and saved
// records list fields in their declared order.
#pragma once

#include <nlohmann/json.hpp>

namespace engine {
using Json = nlohmann::ordered_json;
}
