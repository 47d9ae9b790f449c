// SpriteLibrary and SpriteResolver: pictures chosen by category and label.
// A SpriteLibrary on an object holds the pictures of its parts' looks ("Head"/"NoIce" ...); a
// SpriteResolver on a part below it (or on the same object) sets the part's Sprite to the picture of
// its category and label, taken from the nearest library up the hierarchy. Game code switches a look
// by label and never names a picture path.
// Guarantees:
//  - A label that no library holds is one logged error naming the part, the category and the label;
//    the part keeps the picture and the label it had.
//  - A resolver whose category and label are set in its template shows that picture from its
//    creation hook on, before anything draws.
#pragma once

#include <string>
#include <vector>

#include "core/asset_path.h"
#include "core/codec.h"
#include "core/component.h"

namespace engine {

template <class T> class TypeBuilder;

struct SpriteLibraryEntry {
    std::string category;
    std::string label;
    SpritePath picture;
    bool operator==(const SpriteLibraryEntry&) const = default;
};

class SpriteLibrary : public Component {
public:
    std::vector<SpriteLibraryEntry> entries;

    static void describe(TypeBuilder<SpriteLibrary>& t);

    // The picture of `category`/`label`, or null when the library has none.
    const SpritePath* find(std::string_view category, std::string_view label) const;
};

class SpriteResolver : public Component {
public:
    std::string category;
    std::string label;

    static void describe(TypeBuilder<SpriteResolver>& t);

    void awake() override;

    // Shows the picture of `category`/`newLabel` on this object's Sprite; false (logged, nothing
    // changed) when no library up the hierarchy has it or the object has no Sprite.
    bool setCategoryAndLabel(const std::string& newCategory, const std::string& newLabel);
    // Whether a library up the hierarchy holds `c`/`l` (nothing is logged or changed).
    bool canShow(std::string_view c, std::string_view l) const { return lookUp(c, l) != nullptr; }

private:
    const SpritePath* lookUp(std::string_view c, std::string_view l) const;
};

// {"category": "Head", "label": "NoIce", "picture": "Sprites/Zombies/IceBlockZombie/Hat3"}
template <>
struct Codec<SpriteLibraryEntry> {
    static bool read(const Json& j, SpriteLibraryEntry& e, const ReadContext& ctx, std::string& err) {
        if (!j.is_object()) return err = "expected {\"category\", \"label\", \"picture\"}", false;
        SpriteLibraryEntry out;
        for (const char* key : {"category", "label", "picture"})
            if (!j.contains(key)) return err = std::string("missing \"") + key + "\"", false;
        if (!Codec<std::string>::read(j["category"], out.category, ctx, err)) return err = "category: " + err, false;
        if (!Codec<std::string>::read(j["label"], out.label, ctx, err)) return err = "label: " + err, false;
        if (!Codec<SpritePath>::read(j["picture"], out.picture, ctx, err)) return err = "picture: " + err, false;
        if (out.category.empty() || out.label.empty()) return err = "category and label must not be empty", false;
        e = std::move(out);
        return true;
    }
    static Json write(const SpriteLibraryEntry& e) {
        return {{"category", e.category}, {"label", e.label}, {"picture", e.picture.path}};
    }
    static void assets(const SpriteLibraryEntry& e, std::vector<AssetUse>& out) { Codec<SpritePath>::assets(e.picture, out); }
};

}  // namespace engine
