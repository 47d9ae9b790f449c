#include "lawn/highlight.h"

#include "core/game_object.h"
#include "engine.h"
#include "render/sprite.h"

namespace game {

namespace {

constexpr const char* kHighLight = "_HighLight";
constexpr const char* kMaterial = "Brightness (Instance)";
constexpr float kFlashSeconds = 0.05f;
constexpr float kLit = 1.5f;
constexpr float kNormal = 1.0f;

void tweenHighlight(engine::Sprite& s, float to, bool thenBack) {
    engine::Ref<engine::Sprite> ref(s);
    auto set = [ref](float v) {
        if (engine::Sprite* sp = ref.get()) sp->material.setFloat(kHighLight, v);
    };
    std::function<void()> done;
    if (thenBack)
        done = [ref] {
            if (engine::Sprite* sp = ref.get()) tweenHighlight(*sp, kNormal, false);
        };
    s.engine().time().tween(s, s.material.getFloat(kHighLight, kNormal), to, kFlashSeconds, engine::kDefaultEase,
                            std::move(set), std::move(done));
}

}  // namespace

namespace {

// Walks the nodes switched on themselves rather than those already active in the hierarchy: while an
// object is being created its children become active after its own creation hooks have run.
void gatherFrom(engine::GameObject& o, SpriteList& out) {
    if (!o.activeSelf()) return;
    for (engine::Sprite* s : o.getComponents<engine::Sprite>())
        if (o.name() != "Shadow" && s->material.name == kMaterial) out.emplace_back(s);
    for (engine::GameObject* child : o.children()) gatherFrom(*child, out);
}

}  // namespace

SpriteList gatherHighlightSprites(engine::GameObject& root) {
    SpriteList out;
    gatherFrom(root, out);
    return out;
}

void flashSprites(const SpriteList& sprites) {
    for (auto& ref : sprites)
        if (engine::Sprite* s = ref.get()) tweenHighlight(*s, kLit, true);
}

void lightSprites(const SpriteList& sprites, float value) {
    for (auto& ref : sprites)
        if (engine::Sprite* s = ref.get()) s->material.setFloat(kHighLight, value);
}

}  // namespace game
