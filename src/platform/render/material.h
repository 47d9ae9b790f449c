// Material: a sprite's own instance of a shader's parameters. "_HighLight" brightens the sprite
// (1 is normal, 1.5 is the lit look); "_Color" tints it on top of the sprite colour.
#pragma once

#include <map>
#include <string>

#include "core/math.h"

namespace engine {

struct Material {
    std::string name;  // "Brightness (Instance)" for the game's highlight material
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;

    float getFloat(std::string_view key, float fallback = 0) const {
        auto it = floats.find(key);
        return it == floats.end() ? fallback : it->second;
    }
    void setFloat(const std::string& key, float v) { floats[key] = v; }
    Color getColor(std::string_view key, Color fallback = {}) const {
        auto it = colors.find(key);
        return it == colors.end() ? fallback : it->second;
    }
    void setColor(const std::string& key, Color c) { colors[key] = c; }
    bool operator==(const Material&) const = default;
};

}  // namespace engine

#include "core/codec.h"

namespace engine {

// {"name": "Brightness (Instance)", "floats": {"_HighLight": 1}, "colors": {"_Color": [1, 1, 1, 1]}}
template <>
struct Codec<Material> : CodecBase<Material> {
    static bool read(const Json& j, Material& m, const ReadContext& ctx, std::string& err) {
        if (!j.is_object()) return err = "expected a material object", false;
        Material out;
        if (j.contains("name") && !Codec<std::string>::read(j["name"], out.name, ctx, err)) return false;
        if (j.contains("floats")) {
            if (!j["floats"].is_object()) return err = "material floats must be an object", false;
            for (auto& [k, v] : j["floats"].items())
                if (!Codec<float>::read(v, out.floats[k], ctx, err)) return err = k + ": " + err, false;
        }
        if (j.contains("colors")) {
            if (!j["colors"].is_object()) return err = "material colors must be an object", false;
            for (auto& [k, v] : j["colors"].items())
                if (!Codec<Color>::read(v, out.colors[k], ctx, err)) return err = k + ": " + err, false;
        }
        m = std::move(out);
        return true;
    }
    static Json write(const Material& m) {
        Json j = {{"name", m.name}, {"floats", Json::object()}, {"colors", Json::object()}};
        for (auto& [k, v] : m.floats) j["floats"][k] = v;
        for (auto& [k, v] : m.colors) j["colors"][k] = Codec<Color>::write(v);
        return j;
    }
};

}  // namespace engine
