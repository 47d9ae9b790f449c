// Clip: a timed set of property tracks and method events, read from "X.clip.json".
// Guarantees: a parsed clip is valid as a whole (a malformed file yields no clip at all); every track
// has at least one key, keys are in time order and events are sorted by time (file order on ties);
// sampling before the first key gives the first key and after the last key the last one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/json.h"
#include "core/math.h"
#include "core/method_arg.h"

namespace engine {

class Registry;
struct TypeInfo;

enum class TrackProperty { Sprite, Position, Rotation, Scale, Active, Color, Material, Enabled };

struct Track {
    std::string path;                         // child path below the animator's object; "" is the object
    TrackProperty property = TrackProperty::Position;
    std::string key;                          // material float name, or component type name
    const TypeInfo* componentType = nullptr;  // for enabled tracks
    bool stepped = false;
    bool keepZ = false;                       // position or scale keyed with two numbers
    int width = 1;                            // floats per key
    std::vector<float> times;
    std::vector<float> values;                // `width` floats per key (bools as 0 or 1)
    std::vector<std::string> pictures;        // sprite tracks: one per key

    // Writes `width` floats for time t into out. `hint`, when given, is the caller's memory of the
    // key found last: clips mostly play forward, so the key is then found without a search.
    void sample(float t, float* out, size_t* hint = nullptr) const;
    const std::string& picture(float t, size_t* hint = nullptr) const;
    bool flag(float t, size_t* hint = nullptr) const;

private:
    // The last key at or before t (0 before the first).
    size_t keyAtOrBefore(float t, size_t* hint) const;
};

struct ClipEvent {
    float time = 0;
    std::string method;
    MethodArg arg;
};

struct Clip {
    std::string path;
    float length = 0;
    bool loop = false;
    Vec2 motion;                  // world units per second along the object's own axes
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;
};

// Reads a clip; on a problem returns null and fills `error` with the file and the JSON position.
// Component types named by enabled tracks are looked up in `registry`.
std::shared_ptr<const Clip> parseClip(const Json& json, const std::string& path, const std::string& file,
                                      const Registry& registry, std::string& error);

}  // namespace engine
