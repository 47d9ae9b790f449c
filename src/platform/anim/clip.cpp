/*
 * Turns clip JSON into a Clip and samples its tracks by time. parseClip calls readClip, which
 * hands tracks to readTrack and events to readEvent; the first problem ends the reading, and the
 * caller gets null with the reader's message. A finished track has its keys sorted by time and a
 * fixed number of floats per key, and the sampling methods rely on both. They also need at least
 * one key, which readTrack insists on.
 */
#include "anim/clip.h"

#include <algorithm>
#include <numeric>

#include "core/asset_reader.h"
#include "core/codec.h"
#include "core/registry.h"

namespace engine {

// Returns the last key whose time is not after t, or key 0 when t lies before them all. For times
// 0, 0.5 and 1, t = 0.7 makes upper_bound point at index 2, so the answer is 1. Among keys of
// equal time the last one wins, by hint or by search.
size_t Track::keyAtOrBefore(float t, size_t* hint) const {
    const size_t n = times.size();
    // Key h is the answer when it is at or before t and the next one (if any) is after t; the hint
    // and the key after it cover a clip playing forward.
    auto answers = [&](size_t h) { return h < n && times[h] <= t && (h + 1 == n || t < times[h + 1]); };
    if (hint) {
        if (answers(*hint)) return *hint;
        // Moves the caller's hint along with the answer. A hint past the last key fails the h < n
        // test, so a stale one leads to the search and not to a read beyond the keys.
        if (answers(*hint + 1)) return ++*hint;
    }
    auto it = std::upper_bound(times.begin(), times.end(), t);
    size_t found = it == times.begin() ? 0 : static_cast<size_t>(it - times.begin()) - 1;
    if (hint) *hint = found;
    return found;
}

// Writes `width` floats, so `out` must have room for that many.
void Track::sample(float t, float* out, size_t* hint) const {
    size_t i = keyAtOrBefore(t, hint);
    const float* a = &values[i * static_cast<size_t>(width)];
    // The key's own values are held in a stepped track, after the last key and before the first
    // one, where key 0 was returned although t is earlier.
    if (stepped || i + 1 >= times.size() || t <= times[i]) {
        std::copy(a, a + width, out);
        return;
    }
    const float* b = a + width;
    float span = times[i + 1] - times[i];
    float u = span > 0 ? (t - times[i]) / span : 1.0f;
    // Keys at 0 and 2 with values 10 and 20 give u = 0.25 at t = 0.5, hence 12.5. Rotations are
    // blended as plain numbers too: from 350 to 10 they run down through 180, not up across 360.
    for (int k = 0; k < width; ++k) out[k] = a[k] + (b[k] - a[k]) * u;
}

const std::string& Track::picture(float t, size_t* hint) const { return pictures[keyAtOrBefore(t, hint)]; }

bool Track::flag(float t, size_t* hint) const { return values[keyAtOrBefore(t, hint)] != 0; }

namespace {

struct PropertyName {
    TrackProperty property;
    std::string key;
};

// Splits a property text into its kind and, for the prefixed forms, the name after the colon:
// "material:Tint" gives Material with key "Tint". A bare "material:" is refused, because the text
// must be longer than the prefix.
bool parseProperty(const std::string& text, PropertyName& out) {
    static const std::pair<const char*, TrackProperty> plain[] = {
        {"sprite", TrackProperty::Sprite}, {"position", TrackProperty::Position}, {"rotation", TrackProperty::Rotation},
        {"scale", TrackProperty::Scale},   {"active", TrackProperty::Active},     {"color", TrackProperty::Color}};
    for (auto& [name, prop] : plain)
        if (text == name) return out = {prop, {}}, true;
    auto prefixed = [&](std::string_view prefix, TrackProperty prop) {
        if (text.size() <= prefix.size() || text.compare(0, prefix.size(), prefix) != 0) return false;
        out = {prop, text.substr(prefix.size())};
        return true;
    };
    return prefixed("material:", TrackProperty::Material) || prefixed("enabled:", TrackProperty::Enabled);
}

// Pictures and on/off values have nothing in between to blend, so these tracks hold each key until
// the next.
bool isAlwaysStepped(TrackProperty p) {
    return p == TrackProperty::Sprite || p == TrackProperty::Active || p == TrackProperty::Enabled;
}

// Reads one key's value into the track; `count` is the number of floats the first key had.
bool readValue(AssetReader& r, const Json& v, const std::string& at, Track& track, int& count) {
    switch (track.property) {
        case TrackProperty::Sprite: {
            std::string picture;
            // A null value is accepted and leaves this key's picture name empty.
            if (!v.is_null() && !r.string(v, at, picture)) return false;
            track.pictures.push_back(std::move(picture));
            // The filler keeps one float per key, so the sorting in readTrack can cut `values` by
            // width for sprites as well.
            track.values.push_back(0);
            return true;
        }
        case TrackProperty::Active:
        case TrackProperty::Enabled: {
            bool on = false;
            if (!r.boolean(v, at, on)) return false;
            track.values.push_back(on ? 1.0f : 0.0f);
            return true;
        }
        case TrackProperty::Rotation:
        case TrackProperty::Material: {
            float x = 0;
            if (!r.number(v, at, x)) return false;
            track.values.push_back(x);
            return true;
        }
        case TrackProperty::Position:
        case TrackProperty::Scale: {
            if (!v.is_array() || v.size() < 2 || v.size() > 3) return r.fail(at, "expected [x, y] or [x, y, z]");
            int n = static_cast<int>(v.size());
            // Zero means that no key has been read yet; the first key then sets the count that the
            // others must match.
            if (count == 0) count = n;
            if (n != count) return r.fail(at, "every key of the track must have the same number of values");
            float xyz[3] = {0, 0, 0};
            for (size_t k = 0; k < v.size(); ++k)
                if (!r.number(v[k], AssetReader::at(at, k), xyz[k])) return false;
            // Three floats are stored even for [x, y], with z as 0, to agree with widthOf. keepZ
            // records that this z was filled in and not given by the file.
            track.values.insert(track.values.end(), xyz, xyz + 3);
            track.keepZ = count == 2;
            return true;
        }
        case TrackProperty::Color: {
            Color c;
            std::string err;
            if (!Codec<Color>::read(v, c, ReadContext{}, err)) return r.fail(at, err);
            track.values.insert(track.values.end(), {c.r, c.g, c.b, c.a});
            return true;
        }
    }
    return false;
}

// Must equal the number of floats readValue appends per key. Sampling and sorting find key i at i
// * width, so a mismatch would mix the values of neighbouring keys.
int widthOf(TrackProperty p) {
    switch (p) {
        case TrackProperty::Position:
        case TrackProperty::Scale: return 3;
        case TrackProperty::Color: return 4;
        default: return 1;
    }
}

// Reads one track into `track`, settling property, width and stepping before the keys, because
// readValue chooses the format of a value by the property. `at` is the place in the JSON that
// error messages name.
bool readTrack(AssetReader& r, const Json& j, const std::string& at, const Registry& registry, Track& track) {
    if (!r.object(j, at, {"path", "property", "interpolation", "keys"})) return false;
    if (const Json* p = AssetReader::member(j, "path"); p && !r.string(*p, AssetReader::at(at, "path"), track.path))
        return false;
    const Json* prop = AssetReader::member(j, "property");
    if (!prop) return r.fail(at, "a track needs a \"property\"");
    std::string propText;
    if (!r.string(*prop, AssetReader::at(at, "property"), propText)) return false;
    PropertyName name;
    if (!parseProperty(propText, name))
        return r.fail(AssetReader::at(at, "property"),
                      "unknown property \"" + propText +
                          "\" (sprite, position, rotation, scale, active, color, material:<name>, enabled:<Type>)");
    track.property = name.property;
    track.key = name.key;
    if (track.property == TrackProperty::Enabled) {
        // The component type is looked up while loading, so a misspelt name fails the clip here
        // and not during play.
        track.componentType = registry.find(track.key);
        if (!track.componentType) return r.fail(AssetReader::at(at, "property"), "no component type \"" + track.key + "\"");
    }
    track.width = widthOf(track.property);
    track.stepped = isAlwaysStepped(track.property);
    if (const Json* interp = AssetReader::member(j, "interpolation")) {
        std::string mode;
        if (!r.string(*interp, AssetReader::at(at, "interpolation"), mode)) return false;
        // "linear" changes nothing: it is the default for blendable tracks, and a sprite, active
        // or enabled track stays stepped even when the file asks for it.
        if (mode == "step") track.stepped = true;
        else if (mode != "linear") return r.fail(AssetReader::at(at, "interpolation"), "expected \"linear\" or \"step\"");
    }

    const Json* keys = AssetReader::member(j, "keys");
    std::string keysAt = AssetReader::at(at, "keys");
    if (!keys) return r.fail(at, "a track needs \"keys\"");
    if (!r.array(*keys, keysAt)) return false;
    if (keys->empty()) return r.fail(keysAt, "a track needs at least one key");
    int count = 0;
    std::vector<float> times;
    for (size_t i = 0; i < keys->size(); ++i) {
        std::string keyAt = AssetReader::at(keysAt, i);
        const Json& key = (*keys)[i];
        if (!r.object(key, keyAt, {"t", "v"})) return false;
        const Json* t = AssetReader::member(key, "t");
        const Json* v = AssetReader::member(key, "v");
        if (!t || !v) return r.fail(keyAt, "a key needs \"t\" and \"v\"");
        float time = 0;
        if (!r.number(*t, AssetReader::at(keyAt, "t"), time)) return false;
        if (!readValue(r, *v, AssetReader::at(keyAt, "v"), track, count)) return false;
        // Added once per key, after its value was read, so times, values and pictures keep
        // matching indexes for the sort.
        times.push_back(time);
    }
    // Keys written out of order are sorted (equal times keep their file order).
    std::vector<size_t> order(times.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Sorts indexes and not the keys themselves, since one key is spread over several arrays.
    // Times 1, 0, 0.5 give the order 1, 2, 0; with width 3 the floats are then copied from 3 to 5,
    // 6 to 8 and 0 to 2.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return times[a] < times[b]; });
    std::vector<float> sortedValues;
    std::vector<std::string> sortedPictures;
    size_t w = static_cast<size_t>(track.width);
    for (size_t i : order) {
        track.times.push_back(times[i]);
        sortedValues.insert(sortedValues.end(), track.values.begin() + static_cast<long>(i * w),
                            track.values.begin() + static_cast<long>((i + 1) * w));
        // Only sprite tracks have pictures; for the others the list stays empty.
        if (!track.pictures.empty()) sortedPictures.push_back(track.pictures[i]);
    }
    track.values = std::move(sortedValues);
    track.pictures = std::move(sortedPictures);
    return true;
}

bool readEvent(AssetReader& r, const Json& j, const std::string& at, float length, ClipEvent& ev) {
    if (!r.object(j, at, {"time", "method", "arg"})) return false;
    const Json* time = AssetReader::member(j, "time");
    const Json* method = AssetReader::member(j, "method");
    if (!time || !method) return r.fail(at, "an event needs \"time\" and \"method\"");
    if (!r.number(*time, AssetReader::at(at, "time"), ev.time)) return false;
    // Both ends are allowed. An event after the end would never fire, because the animator's clock
    // does not go past the length.
    if (ev.time < 0 || ev.time > length) return r.fail(AssetReader::at(at, "time"), "the event lies outside the clip's length");
    if (!r.string(*method, AssetReader::at(at, "method"), ev.method)) return false;
    if (ev.method.empty()) return r.fail(AssetReader::at(at, "method"), "the method name is empty");
    if (const Json* arg = AssetReader::member(j, "arg")) {
        std::string argAt = AssetReader::at(at, "arg");
        // The kind of the argument follows how the JSON writes it: 3 becomes an int and 3.0 a
        // float. Integers must be tested before numbers in general, since is_number() is true for
        // them as well. An explicit null is refused, while a missing "arg" leaves the default.
        if (arg->is_boolean()) {
            ev.arg = arg->get<bool>();
        } else if (arg->is_number_integer()) {
            int n = 0;
            if (!r.integer(*arg, argAt, n)) return false;
            ev.arg = n;
        } else if (arg->is_number()) {
            float x = 0;
            if (!r.number(*arg, argAt, x)) return false;
            ev.arg = x;
        } else if (arg->is_string()) {
            ev.arg = arg->get<std::string>();
        } else {
            return r.fail(argAt, "expected a number, a string or true/false");
        }
    }
    return true;
}

// Fills `clip` from the top-level object. Only "length" is required, and it may be 0. It has to be
// read before the events, whose times are checked against it.
bool readClip(AssetReader& r, const Json& j, const Registry& registry, Clip& clip) {
    if (!r.object(j, "", {"length", "loop", "motion", "tracks", "events"})) return false;
    const Json* length = AssetReader::member(j, "length");
    if (!length) return r.fail("", "a clip needs a \"length\"");
    if (!r.number(*length, "/length", clip.length)) return false;
    if (clip.length < 0) return r.fail("/length", "the length cannot be negative");
    if (const Json* loop = AssetReader::member(j, "loop"); loop && !r.boolean(*loop, "/loop", clip.loop)) return false;
    if (const Json* motion = AssetReader::member(j, "motion")) {
        if (!motion->is_array() || motion->size() != 2) return r.fail("/motion", "expected [vx, vy]");
        if (!r.number((*motion)[0], "/motion/0", clip.motion.x) || !r.number((*motion)[1], "/motion/1", clip.motion.y))
            return false;
    }
    if (const Json* tracks = AssetReader::member(j, "tracks")) {
        if (!r.array(*tracks, "/tracks")) return false;
        for (size_t i = 0; i < tracks->size(); ++i) {
            Track t;
            if (!readTrack(r, (*tracks)[i], AssetReader::at("/tracks", i), registry, t)) return false;
            clip.tracks.push_back(std::move(t));
        }
    }
    if (const Json* events = AssetReader::member(j, "events")) {
        if (!r.array(*events, "/events")) return false;
        for (size_t i = 0; i < events->size(); ++i) {
            ClipEvent ev;
            if (!readEvent(r, (*events)[i], AssetReader::at("/events", i), clip.length, ev)) return false;
            clip.events.push_back(std::move(ev));
        }
        // The animator sends events in list order, so they must be in time order. The stable sort
        // lets events of equal time fire in the order the file gives them.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    }
    return true;
}

}  // namespace

// `file` is used for error messages, while `path` is stored in the clip. `error` is written only
// on failure.
std::shared_ptr<const Clip> parseClip(const Json& j, const std::string& path, const std::string& file,
                                      const Registry& registry, std::string& error) {
    AssetReader r(file);
    auto clip = std::make_shared<Clip>();
    clip->path = path;
    // The clip can be changed only up to here; callers get it as const and may share it. One that
    // failed halfway is dropped, so no partly read clip gets out.
    if (readClip(r, j, registry, *clip)) return clip;
    error = r.error();
    return nullptr;
}

}  // namespace engine
