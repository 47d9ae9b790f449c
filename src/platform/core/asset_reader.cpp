#include "core/asset_reader.h"

#include <algorithm>

namespace engine {

bool AssetReader::fail(const std::string& at, std::string_view message) {
    if (error_.empty()) error_ = file_ + " at " + (at.empty() ? "/" : at) + ": " + std::string(message);
    return false;
}

bool AssetReader::object(const Json& j, const std::string& at, std::initializer_list<std::string_view> allowedKeys) {
    if (!j.is_object()) return fail(at, "expected an object");
    for (auto& [key, value] : j.items())
        if (std::find(allowedKeys.begin(), allowedKeys.end(), key) == allowedKeys.end())
            return fail(AssetReader::at(at, key), "unknown key \"" + key + "\"");
    return true;
}

bool AssetReader::array(const Json& j, const std::string& at) {
    return j.is_array() || fail(at, "expected a list");
}

bool AssetReader::number(const Json& j, const std::string& at, float& out) {
    if (!j.is_number()) return fail(at, "expected a number");
    out = j.get<float>();
    return true;
}

bool AssetReader::integer(const Json& j, const std::string& at, int& out) {
    if (!j.is_number_integer()) return fail(at, "expected a whole number");
    out = j.get<int>();
    return true;
}

bool AssetReader::boolean(const Json& j, const std::string& at, bool& out) {
    if (!j.is_boolean()) return fail(at, "expected true or false");
    out = j.get<bool>();
    return true;
}

bool AssetReader::string(const Json& j, const std::string& at, std::string& out) {
    if (!j.is_string()) return fail(at, "expected a string");
    out = j.get<std::string>();
    return true;
}

const Json* AssetReader::member(const Json& j, std::string_view key) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(std::string(key));
    return it == j.end() ? nullptr : &*it;
}

}  // namespace engine
