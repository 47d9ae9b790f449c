// Codec<T>: how a field value of type T is read from and written to JSON (templates, scenes, dumps).
// References to objects are {"ref": "path"}, the path relative to the root of the file being read;
// a reference to a component names the object and takes its first component of the field's type.
#pragma once

#include <functional>
#include "core/json.h"
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/asset_path.h"
#include "core/asset_reader.h"
#include "core/math.h"
#include "core/object.h"

namespace engine {

class GameObject;
class Component;

// One resource named by a field value, with the kind taken from the field's type, as gathered by
// the codecs' assets() functions.
struct AssetUse {
    AssetKind kind;
    std::string path;
};

// What a codec needs besides the JSON itself. Only references use it; the other codecs pass it on
// or ignore it.
struct ReadContext {
    // Resolves a reference path; null when nothing is there.
    std::function<GameObject*(std::string_view)> resolveObject;
};

// Implemented in codec.cpp so this header needs no complete GameObject.
GameObject* resolveRef(const Json& j, const ReadContext& ctx, std::string& err);
// A null object is written as JSON null, which the Ref codec reads back as an empty reference.
Json writeObjectRef(const GameObject* o);
// Goes through the components in the object's own order and returns null when none matches.
Component* firstComponentMatching(GameObject* o, const std::function<bool(Component*)>& matches);

// Declared but not defined, so a field type without a specialisation fails to compile. The second
// parameter exists for specialisations chosen by a condition, such as the one for enums.
template <class T, class = void>
struct Codec;

// Supplies an assets() that reports nothing, so the vector codec can call it for item types that
// name no resource. Codecs that do hold paths define their own instead.
template <class T>
struct CodecBase {
    static void assets(const T&, std::vector<AssetUse>&) {}
};

template <>
struct Codec<bool> : CodecBase<bool> {
    static bool read(const Json& j, bool& v, const ReadContext&, std::string& err) {
        if (!j.is_boolean()) return err = "expected true or false", false;
        v = j.get<bool>();
        return true;
    }
    static Json write(bool v) { return v; }
};

template <>
struct Codec<int> : CodecBase<int> {
    static bool read(const Json& j, int& v, const ReadContext&, std::string& err) { return readInt(j, v, err); }
    static Json write(int v) { return v; }
};

template <>
struct Codec<float> : CodecBase<float> {
    static bool read(const Json& j, float& v, const ReadContext&, std::string& err) { return readFloat(j, v, err); }
    static Json write(float v) { return v; }
};

template <>
struct Codec<std::string> : CodecBase<std::string> {
    static bool read(const Json& j, std::string& v, const ReadContext&, std::string& err) {
        if (!j.is_string()) return err = "expected a string", false;
        v = j.get<std::string>();
        return true;
    }
    static Json write(const std::string& v) { return v; }
};

// Enums are stored as their number, so renumbering or reordering enumerators changes the meaning
// of existing files. The number is not compared with the declared enumerators.
template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> : CodecBase<E> {
    static bool read(const Json& j, E& v, const ReadContext&, std::string& err) {
        int n = 0;
        if (!readInt(j, n, err)) return false;
        v = static_cast<E>(n);
        return true;
    }
    static Json write(E v) { return static_cast<int>(v); }
};

bool readFloats(const Json& j, float* out, size_t n, size_t minN, std::string& err);

template <>
struct Codec<Vec2> : CodecBase<Vec2> {
    static bool read(const Json& j, Vec2& v, const ReadContext&, std::string& err) {
        return readFloats(j, &v.x, 2, 2, err);
    }
    static Json write(Vec2 v) { return {v.x, v.y}; }
};

template <>
struct Codec<Vec3> : CodecBase<Vec3> {
    static bool read(const Json& j, Vec3& v, const ReadContext&, std::string& err) {
        // Two numbers are enough, so the reset makes a missing z that of a default Vec3 rather
        // than the field's previous value: [1, 2] sets only x and y. It also means a failed read
        // does not keep the old vector.
        v = {};
        return readFloats(j, &v.x, 3, 2, err);
    }
    static Json write(Vec3 v) { return {v.x, v.y, v.z}; }
};

// Colours are [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct Codec<Color> : CodecBase<Color> {
    static bool read(const Json& j, Color& v, const ReadContext&, std::string& err);
    static Json write(Color v) { return {v.r, v.g, v.b, v.a}; }
};

template <AssetKind K>
struct Codec<AssetPath<K>> {
    static bool read(const Json& j, AssetPath<K>& v, const ReadContext&, std::string& err) {
        // Null and "" both give an empty path; write() turns either into "".
        if (j.is_null()) return v.path.clear(), true;
        if (!j.is_string()) return err = "expected a resource path", false;
        v.path = j.get<std::string>();
        return true;
    }
    static Json write(const AssetPath<K>& v) { return v.path; }
    static void assets(const AssetPath<K>& v, std::vector<AssetUse>& out) {
        // An empty path means no resource is named, so it is not reported as a use.
        if (!v.path.empty()) out.push_back({K, v.path});
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static bool read(const Json& j, std::vector<T>& v, const ReadContext& ctx, std::string& err) {
        if (!j.is_array()) return err = "expected a list", false;
        // Items are read into a separate list, so a bad one leaves v untouched. T must be default
        // constructible, and std::vector<bool> does not fit because its items cannot bind to
        // bool&.
        std::vector<T> out(j.size());
        // Each level of nesting puts its index in front of the message, so a bad number in a list
        // of lists reads "item 2: item 0: expected a number".
        for (size_t i = 0; i < j.size(); ++i)
            if (!Codec<T>::read(j[i], out[i], ctx, err)) return err = "item " + std::to_string(i) + ": " + err, false;
        v = std::move(out);
        return true;
    }
    static Json write(const std::vector<T>& v) {
        // Starting from an explicit array makes an empty vector come out as [] and not null.
        Json a = Json::array();
        for (const auto& x : v) a.push_back(Codec<T>::write(x));
        return a;
    }
    static void assets(const std::vector<T>& v, std::vector<AssetUse>& out) {
        for (const auto& x : v) Codec<T>::assets(x, out);
    }
};

// Reads null as an empty reference and anything else through resolveRef. The target must already
// be reachable by the resolver at this moment, since nothing is looked up later. On failure v
// keeps its old value.
template <class T>
struct Codec<Ref<T>> : CodecBase<Ref<T>> {
    static bool read(const Json& j, Ref<T>& v, const ReadContext& ctx, std::string& err) {
        if (j.is_null()) return v.reset(), true;
        GameObject* o = resolveRef(j, ctx, err);
        if (!o) return false;
        // Decided at compile time, because a GameObject is the target itself and is not a
        // component to cast to.
        if constexpr (std::is_same_v<T, GameObject>) {
            v = Ref<T>(o);
        } else {
            // The cast also accepts classes derived from T, so a field of a base type takes the
            // first component of any subclass.
            Component* c = firstComponentMatching(o, [](Component* x) { return dynamic_cast<T*>(x) != nullptr; });
            if (!c) return err = "the referenced object has no component of the field's type", false;
            v = Ref<T>(dynamic_cast<T*>(c));
        }
        return true;
    }
    static Json write(const Ref<T>& v) {
        // Only the owning object's path is written, even for a component; reading finds the
        // component again by the field's type.
        if constexpr (std::is_same_v<T, GameObject>) return writeObjectRef(v.get());
        else return v ? writeObjectRef(&v->gameObject()) : Json();
    }
};

}  // namespace engine
