/*
 * Resolves a category and label to a picture and puts it on the Sprite of the same object. The
 * search climbs from the resolver's own object through its parents, asking each library on the
 * way. The resolver's fields and the sprite change together, and only once the search has
 * succeeded.
 */
#include "render/sprite_library.h"

#include "core/registry.h"
#include "io/log.h"
#include "render/sprite.h"

namespace engine {

void SpriteLibrary::describe(TypeBuilder<SpriteLibrary>& t) { t.field("entries", &SpriteLibrary::entries); }

const SpritePath* SpriteLibrary::find(std::string_view category, std::string_view label) const {
    // With duplicate entries the first one wins.
    for (const SpriteLibraryEntry& e : entries)
        if (e.category == category && e.label == label) return &e.picture;
    return nullptr;
}

void SpriteResolver::describe(TypeBuilder<SpriteResolver>& t) {
    t.field("category", &SpriteResolver::category).field("label", &SpriteResolver::label);
}

void SpriteResolver::awake() {
    // Only a pair with both names empty is skipped, leaving the sprite's picture as it was.
    if (!category.empty() || !label.empty()) setCategoryAndLabel(category, label);
}

// The nearest library up the hierarchy that has the entry: a part may sit under several libraries,
// the closer one speaking for it.
const SpritePath* SpriteResolver::lookUp(std::string_view c, std::string_view l) const {
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        for (const SpriteLibrary* lib : o->getComponents<SpriteLibrary>())
            if (const SpritePath* p = lib->find(c, l)) return p;
    return nullptr;
}

bool SpriteResolver::setCategoryAndLabel(const std::string& newCategory, const std::string& newLabel) {
    Sprite* sprite = getComponent<Sprite>();
    const SpritePath* picture = lookUp(newCategory, newLabel);
    if (!sprite || !picture) {
        log::error("sprite resolver on \"{}\": {} \"{}\"/\"{}\"", gameObject().path(),
                   sprite ? "no sprite library above it holds" : "no sprite to show", newCategory, newLabel);
        return false;
    }
    // When called from awake, the arguments refer to these very fields, so this is a harmless
    // self-assignment.
    category = newCategory;
    label = newLabel;
    sprite->setPicture(*picture);
    return true;
}

}  // namespace engine
