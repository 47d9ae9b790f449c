/*
 * Turns object references, number lists and colours from JSON into values, and object references
 * back into JSON. Reference reading leaves the lookup to the context's resolver, and component
 * references then search the object found. Failures are described in the caller's error string.
 */
#include "core/codec.h"

#include <cstdio>

#include "core/game_object.h"

namespace engine {

GameObject* resolveRef(const Json& j, const ReadContext& ctx, std::string& err) {
    if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string())
        return err = "expected {\"ref\": \"path\"}", nullptr;
    std::string path = j["ref"].get<std::string>();
    // A context without a resolver is treated like a path that leads nowhere, as calling an empty
    // std::function would throw.
    GameObject* o = ctx.resolveObject ? ctx.resolveObject(path) : nullptr;
    if (!o) err = "nothing at reference path \"" + path + "\"";
    return o;
}

Json writeObjectRef(const GameObject* o) {
    if (!o) return nullptr;
    return {{"ref", o->path()}};
}

Component* firstComponentMatching(GameObject* o, const std::function<bool(Component*)>& matches) {
    for (auto& c : o->components())
        if (matches(c.get())) return c.get();
    return nullptr;
}

// Writes straight into out, which needs room for n floats in a row. A bad item leaves the earlier
// ones stored, and a short list leaves the rest as they were.
bool readFloats(const Json& j, float* out, size_t n, size_t minN, std::string& err) {
    if (!j.is_array() || j.size() < minN || j.size() > n)
        return err = "expected a list of " + std::to_string(minN) + (minN == n ? "" : " to " + std::to_string(n)) + " numbers", false;
    for (size_t i = 0; i < j.size(); ++i)
        if (!readFloat(j[i], out[i], err)) return err = "item " + std::to_string(i) + ": " + err, false;
    return true;
}

bool Codec<Color>::read(const Json& j, Color& v, const ReadContext&, std::string& err) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        unsigned r, g, b, a = 255;
        // The length is checked too because %02x also accepts a single digit. "#ff0000" gives red
        // 255/255 = 1, with alpha staying 255 and so also 1.
        if (s.size() == 7 && std::sscanf(s.c_str(), "#%02x%02x%02x", &r, &g, &b) == 3) {
        } else if (s.size() == 9 && std::sscanf(s.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a) == 4) {
        } else {
            return err = "expected a colour \"#rrggbb\" or \"#rrggbbaa\"", false;
        }
        v = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
        return true;
    }
    v = {};
    return readFloats(j, &v.r, 4, 3, err);
}

}  // namespace engine
