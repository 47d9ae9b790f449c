#include "core/scene.h"

#include <algorithm>

#include "core/component_walk.h"
#include "core/owner_timers.h"
#include "core/registry.h"
#include "io/log.h"

namespace engine {

Scene::Scene(Engine& engine, HandleTable& handles, OwnerTimers& timers)
    : engine_(engine), handles_(handles), timers_(timers) {}

Scene::~Scene() { clear(); }

GameObject& Scene::createDetached(std::string name) {
    auto o = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    o->storeIndex_ = store_.size();
    o->bindHandle(handles_);
    GameObject& ref = *o;
    store_.push_back(std::move(o));
    return ref;
}

namespace {

// A change to `o` counts for watchers when it or its parent is watched: an object's first layout
// comes after it joins a watched parent, so until then its parent answers for it.
bool watchedHere(const GameObject& o) { return o.watched() || (o.parent() && o.parent()->watched()); }

}  // namespace

void Scene::attach(GameObject& o, GameObject* parent) {
    tickOrderChanged_ = true;
    o.transformChanged();
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
        o.inScene_ = parent->inScene_;
    } else {
        o.parent_ = nullptr;
        roots_.push_back(&o);
        o.inScene_ = true;
    }
    if (watchedHere(o)) ++watchedChanges_;
    if (o.inScene_) {
        // The subtree joins the scene now: index its names.
        std::vector<GameObject*> stack{&o};
        while (!stack.empty()) {
            GameObject* x = stack.back();
            stack.pop_back();
            x->inScene_ = true;
            indexName(*x);
            for (auto* c : x->children_) stack.push_back(c);
        }
    }
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    GameObject& o = createDetached(std::move(name));
    attach(o, parent);
    activateNew(o);
    return o;
}

void Scene::activateNew(GameObject& root) { refreshActivation(root); }

// Kept in creation order, whatever the order of attaching and renaming, so find() returns the oldest.
void Scene::indexName(GameObject& o) {
    auto& v = byName_[o.name_];
    auto at = std::upper_bound(v.begin(), v.end(), o.serial(),
                               [](uint64_t serial, const GameObject* x) { return serial < x->serial(); });
    v.insert(at, &o);
}

void Scene::unindexName(GameObject& o) {
    auto it = byName_.find(o.name_);
    if (it == byName_.end()) return;
    auto& v = it->second;
    v.erase(std::remove(v.begin(), v.end(), &o), v.end());
    if (v.empty()) byName_.erase(it);
}

GameObject* Scene::find(std::string_view name) const {
    if (name.find('/') != std::string_view::npos) {
        GameObject* o = findPath(name);
        return o && o->activeInHierarchy() ? o : nullptr;
    }
    auto it = byName_.find(std::string(name));
    if (it == byName_.end()) return nullptr;
    for (GameObject* o : it->second)
        if (o->activeInHierarchy()) return o;
    return nullptr;
}

GameObject* Scene::findIncludingInactive(std::string_view name) const {
    if (GameObject* o = find(name)) return o;
    if (name.find('/') != std::string_view::npos) return findPath(name);
    auto it = byName_.find(std::string(name));
    return it == byName_.end() || it->second.empty() ? nullptr : it->second.front();
}

GameObject* Scene::findPath(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (GameObject* r : roots_) {
        if (r->name_ != first) continue;
        if (slash == std::string_view::npos) return r;
        if (GameObject* o = r->find(path.substr(slash + 1))) return o;
    }
    return nullptr;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    forEachObject([&](GameObject& o) {
        if (o.activeInHierarchy() && o.tag_ == tag) out.push_back(&o);
    });
    return out;
}

void Scene::detachFromParent(GameObject& o) {
    tickOrderChanged_ = true;
    if (watchedHere(o)) ++watchedChanges_;
    auto& list = o.parent_ ? o.parent_->children_ : roots_;
    list.erase(std::remove(list.begin(), list.end(), &o), list.end());
    o.parent_ = nullptr;
    o.transformChanged();
}

void Scene::attachToParent(GameObject& o, GameObject* parent, size_t index) {
    tickOrderChanged_ = true;
    auto& list = parent ? parent->children_ : roots_;
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<long>(index), &o);
    o.parent_ = parent;
    if (watchedHere(o)) ++watchedChanges_;
    o.transformChanged();
}

// Applies a change of activation to a subtree: objects whose state in the hierarchy changed get
// their components woken, enabled or disabled. Works on a snapshot, so hooks may change the tree.
void Scene::refreshActivation(GameObject& root) {
    std::vector<Ref<GameObject>> order;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        order.emplace_back(o);
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
    }
    for (auto& ref : order) {
        GameObject* o = ref.get();
        if (!o) continue;
        bool now = o->inScene_ && o->activeSelf_ && (!o->parent_ || o->parent_->hierarchyActive_) && !o->destroyRequested_;
        if (now == o->hierarchyActive_) continue;
        o->hierarchyActive_ = now;
        if (watchedHere(*o)) ++watchedChanges_;
        if (!now) timers_.ownerDeactivated(*o);
        // The snapshot is taken at the object's turn: a component added to it earlier in this walk is
        // woken here; one added by these hooks was woken (or left asleep) as it was added.
        ComponentWalk::of(*o).run([&](const Component& c) { return c.owner_->hierarchyActive_ == now; },
                                  [&](Component& c) {
                                      if (now && !c.awoken_) awakeComponent(c);
                                      refreshLive(c);
                                  });
    }
}

void Scene::awakeComponent(Component& c) {
    c.awoken_ = true;
    c.awake();
}

void Scene::refreshLive(Component& c) {
    bool should = c.awoken_ && c.enabled_ && c.owner_->hierarchyActive_ && !c.destroyRequested_;
    if (should == c.live_) return;
    c.live_ = should;
    if (c.started_ && c.ticks_) tickOrderChanged_ = true;
    if (watchedHere(*c.owner_)) ++watchedChanges_;
    if (should) {
        if (!c.started_) pendingStart_.emplace_back(&c);
        c.onEnable();
    } else {
        c.onDisable();
    }
}

std::vector<Ref<Component>> Scene::takePendingStarts() {
    std::vector<Ref<Component>> out;
    out.swap(pendingStart_);
    return out;
}

void Scene::destroy(GameObject* o, float delay) {
    if (!o) return;
    if (delay > 0) {
        Ref<GameObject> ref(o);
        timers_.after(*o, delay, [this, ref] { destroy(ref.get()); });
        return;
    }
    if (o->destroyPending_) return;
    o->destroyPending_ = true;
    pendingDestroy_.emplace_back(o);
}

void Scene::destroy(Component* c) {
    if (!c || c->destroyPending_) return;
    c->destroyPending_ = true;
    pendingComponentDestroy_.emplace_back(c);
}

void Scene::flushDestroyed() {
    // Destruction may request more destruction (onDestroy hooks); carry it out in the same pass.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        auto comps = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (auto& r : comps)
            if (Component* c = r.get()) destroyComponentNow(*c);
        auto objs = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& r : objs)
            if (GameObject* o = r.get()) destroyNow(*o);
    }
}

void Scene::destroyComponentNow(Component& c) {
    c.destroyRequested_ = true;
    refreshLive(c);
    if (c.awoken_) c.onDestroy();
    timers_.ownerDestroyed(c);
    auto& list = c.owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        // Lookups made while the component is going (from its destructor) see the list as it is.
        c.owner_->componentsChanged();
        GameObject* owner = c.owner_;
        if (c.ticks()) --owner->tickingComponents_;
        list.erase(it);
        owner->componentsChanged();
    }
}

void Scene::destroyNow(GameObject& root) {
    // Mark the subtree, let it go inactive (onDisable, contacts end), then onDestroy, then free.
    std::vector<GameObject*> order;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        order.push_back(o);
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
    }
    for (GameObject* o : order) o->destroyRequested_ = true;
    refreshActivation(root);
    // Hooks above may have added children; gather the final subtree.
    order.clear();
    stack = {&root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        order.push_back(o);
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
    }
    for (GameObject* o : order) {
        o->destroyRequested_ = true;
        // Components added by these hooks were never woken and go with the object.
        ComponentWalk::of(*o).run([&](Component& c) {
            c.destroyRequested_ = true;
            refreshLive(c);
            if (c.awoken_) c.onDestroy();
            timers_.ownerDestroyed(c);
        });
    }
    if (root.inScene_) detachFromParent(root);
    else if (root.parent_) detachFromParent(root);
    // Free children before parents so no freed pointer is ever reachable.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject* o = *it;
        if (o->inScene_) unindexName(*o);
        o->componentsChanged();
        o->tickingComponents_ = 0;
        o->components_.clear();
        o->componentsChanged();
        size_t idx = o->storeIndex_;
        if (idx + 1 != store_.size()) {
            std::swap(store_[idx], store_.back());
            store_[idx]->storeIndex_ = idx;
        }
        store_.pop_back();
    }
}

void Scene::clear() {
    while (!roots_.empty()) destroyNow(*roots_.back());
    // Detached trees that never joined the scene.
    while (!store_.empty()) {
        GameObject* o = store_.back().get();
        while (o->parent_) o = o->parent_;
        destroyNow(*o);
    }
    pendingDestroy_.clear();
    pendingComponentDestroy_.clear();
    pendingStart_.clear();
}

}  // namespace engine
