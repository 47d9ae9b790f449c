#include "ui/ui.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/component_walk.h"
#include "core/scene.h"
#include "input/input.h"
#include "render/cameras.h"
#include "render/camera.h"
#include "ui/canvas.h"
#include "ui/graphic.h"
#include "ui/rect_transform.h"

namespace engine {

namespace {

// Walks one subtree, parents first, handing each object the rect its children are placed in. An
// inactive subtree is neither drawn nor hit, so it waits: the frame's closing layout places it once
// it is active again, before anything draws or hits it. Every object laid out is watched (see
// Ui::changes), and a rect that changes counts as a change.
void layoutTree(Scene& scene, GameObject& o, const Rect& parentRect, bool underCanvas) {
    if (!o.activeSelf()) return;
    o.setWatched(true);
    Rect own{};
    auto* canvas = o.getComponent<Canvas>();
    auto* rt = o.getComponent<RectTransform>();
    if (canvas && !underCanvas) {
        canvas->placeOnCamera();
        own = canvas->rect();
        if (rt && !(rt->rect() == own)) {
            rt->setRect(own);
            scene.noteWatchedChange();
        }
        underCanvas = true;
    } else if (rt) {
        if (rt->layoutIn(parentRect)) scene.noteWatchedChange();
        own = rt->rect();
    }
    for (size_t i = 0; i < o.childCount(); ++i) layoutTree(scene, *o.child(i), own, underCanvas);
}

struct Hit {
    Graphic* graphic = nullptr;
    std::pair<int, int> canvasKey;  // sorting layer rank, then sorting order
};

// `world` is the pointer seen through the camera of the outermost canvas above `o` (set on entering it).
void raycastTree(const GameObject& o, const Canvas* canvas, std::optional<Vec3> world, Vec2 screen, Hit& best) {
    if (!o.activeInHierarchy()) return;
    if (auto* c = o.getComponent<Canvas>()) {
        if (!c->enabled()) return;
        if (!canvas) {
            Camera* cam = c->camera();
            if (!cam) return;
            world = cam->screenToWorld(screen);
        }
        canvas = c;
    }
    // This runs for every UI object every frame: the remembered lookup passes over the many
    // objects without a graphic; the rest are walked in full, as one may carry several.
    if (canvas && o.getComponent<Graphic>()) {
        std::optional<std::pair<int, int>> key;  // looked up once a graphic is hit
        for (const auto& component : o.components()) {
            auto* g = dynamic_cast<Graphic*>(component.get());
            if (!g || !g->raycastTarget || !g->isActiveAndEnabled() || !g->rectTransform()) continue;
            Vec3 local = o.inverseTransformPoint({world->x, world->y, o.position().z});
            if (!g->rect().contains(local.xy())) continue;
            if (!key) key = std::pair{canvas->sortingLayerRank(), canvas->sortingOrder};
            // Hierarchy order: among equal canvas keys the later graphic is on top.
            if (!best.graphic || *key >= best.canvasKey) best = {g, *key};
        }
    }
    for (size_t i = 0; i < o.childCount(); ++i) raycastTree(*o.child(i), canvas, world, screen, best);
}

}  // namespace

uint64_t Ui::changes() const { return scene_.watchedChanges(); }

void Ui::addCanvas(Canvas& c) {
    if (std::find(canvases_.begin(), canvases_.end(), &c) == canvases_.end()) canvases_.push_back(&c);
    scene_.noteWatchedChange();
}

void Ui::removeCanvas(Canvas& c) {
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), &c), canvases_.end());
    scene_.noteWatchedChange();
}

std::vector<Canvas*> Ui::rootCanvases() const {
    std::vector<std::pair<std::vector<int>, Canvas*>> keyed;
    for (Canvas* c : canvases_) {
        bool nested = false;
        std::vector<int> key;
        for (GameObject* o = &c->gameObject(); o; o = o->parent()) {
            if (o != &c->gameObject() && o->getComponent<Canvas>()) nested = true;
            key.push_back(o->siblingIndex());
        }
        if (nested) continue;
        std::reverse(key.begin(), key.end());
        keyed.emplace_back(std::move(key), c);
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Canvas*> out;
    for (auto& [k, c] : keyed) out.push_back(c);
    return out;
}

void Ui::layout() {
    for (Canvas* c : rootCanvases()) layoutTree(scene_, c->gameObject(), Rect{}, false);
    laidOutAt_ = scene_.watchedChanges();
}

Graphic* Ui::raycast(Vec2 screen) {
    layout();
    return raycastAsLaidOut(screen);
}

Graphic* Ui::raycastAsLaidOut(Vec2 screen) {
    Hit best;
    for (Canvas* c : rootCanvases()) raycastTree(c->gameObject(), nullptr, std::nullopt, screen, best);
    return best.graphic;
}

bool Ui::pointerOverUi() { return raycast(input_.pointerScreen()) != nullptr; }

std::vector<GuiLabel> Ui::collectGui() {
    ComponentWalk hooks;
    scene_.forEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (auto& c : o.components())
            if (c->isActiveAndEnabled()) hooks.add(*c);
    });
    Gui gui;
    hooks.run([](const Component& c) { return c.isActiveAndEnabled(); }, [&](Component& c) { c.onGui(gui); });
    return gui.take();
}

std::optional<Vec2> Ui::screenToLocal(const GameObject& object, Vec2 screen) const {
    const Canvas* canvas = object.getComponentInParent<Canvas>();
    Camera* cam = canvas ? canvas->camera() : cameras_.main();
    if (!cam) return std::nullopt;
    Vec3 w = cam->screenToWorld(screen);
    return object.inverseTransformPoint({w.x, w.y, object.position().z}).xy();
}

}  // namespace engine
