/*
 * Keeps a scene node's name, place in the tree, transform and component list consistent, and hands
 * the Scene what reaches beyond the node, such as the name index and activation. World values are
 * computed lazily: a changed local value marks the subtree stale, and the next world read
 * refreshes the chain from the nearest fresh ancestor down. World setters convert into the
 * parent's space and end in the local setters, which do the marking. New components enter through
 * attach(), which fills in their links before any creation hook runs.
 */
#include "core/game_object.h"

#include <algorithm>

#include "core/component_walk.h"
#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "io/log.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

Engine& GameObject::engine() const { return scene_->engine(); }

void GameObject::setName(std::string name) {
    if (name == name_) return;
    // The index is given only the object, so the old entry is removed while name_ still holds the
    // old name.
    if (inScene_) scene_->unindexName(*this);
    name_ = std::move(name);
    if (inScene_) scene_->indexName(*this);
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    scene_->refreshActivation(*this);
}

void GameObject::setParent(GameObject* parent, bool keepWorldPose) {
    // A parent at or below this object would close a loop, and walks up the parents such as path()
    // would never end. A null parent makes the object a root.
    if (parent == parent_ || parent == this || (parent && parent->isDescendantOf(this))) return;
    // The world pose is read while the old parent still defines it.
    Vec3 pos = position();
    Quat rot = rotation();
    Vec3 scale = lossyScale();
    scene_->detachFromParent(*this);
    auto& list = parent ? parent->children_ : scene_->roots_;
    list.push_back(this);
    parent_ = parent;
    if (watched_ || (parent && parent->watched_)) scene_->noteWatchedChange();
    if (keepWorldPose) {
        setPosition(pos);
        setRotation(rot);
        Vec3 ps = parent ? parent->lossyScale() : Vec3{1, 1, 1};
        // A parent scale of 0 cannot be divided out, so the world value is kept as the local one:
        // 6 under 2 gives 3, 6 under 0 gives 6.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        setLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    }
    scene_->refreshActivation(*this);
}

int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void GameObject::setSiblingIndex(int index) {
    GameObject* p = parent_;
    scene_->detachFromParent(*this);
    // A negative index is raised to 0 before the cast, which would turn -1 into a huge size_t.
    scene_->attachToParent(*this, p, static_cast<size_t>(std::max(0, index)));
}

GameObject* GameObject::find(std::string_view path) const {
    const GameObject* o = this;
    while (!path.empty() && o) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        // Going above a root gives null, which ends the loop and is the answer. An empty part
        // stays in place, so a leading slash does not restart from the root.
        if (part == "..") next = o->parent_;
        else if (part == "." || part.empty()) next = o;
        else
            for (GameObject* c : o->children_)
                if (c->name_ == part) {
                    next = c;
                    break;
                }
        o = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(o);
}

std::string GameObject::path() const {
    std::string p = name_;
    for (const GameObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
    return p;
}

// The search starts at the parent, so an object is not its own descendant, and a null argument
// gives false.
bool GameObject::isDescendantOf(const GameObject* other) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == other) return true;
    return false;
}

void GameObject::setLocalPosition(Vec3 p) {
    if (sameBits(p, localPosition_)) return;
    localPosition_ = p;
    transformChanged();
}

void GameObject::setLocalRotation(Quat q) {
    if (sameBits(q, localRotation_)) return;
    localRotation_ = q;
    transformChanged();
}

void GameObject::setLocalScale(Vec3 s) {
    if (sameBits(s, localScale_)) return;
    localScale_ = s;
    transformChanged();
}

void GameObject::transformChanged() {
    // Several writes with no world read between them raise the version once and notify the scene
    // at most once for this object.
    if (worldStale_) return;
    worldStale_ = true;
    ++transformVersion_;
    if (watched_) scene_->noteWatchedChange();
    for (GameObject* c : children_) c->transformChanged();
}

// The same arithmetic, in the same order, as composing the parent chain on every read.
void GameObject::refreshWorld() const {
    if (!worldStale_) return;
    if (!parent_) {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    } else {
        parent_->refreshWorld();
        const GameObject& p = *parent_;
        // Scale, then turn, then shift: local (1, 0, 0) under a parent scaled by 2, turned 90
        // degrees about z and placed at (5, 0, 0) becomes (2, 0, 0), (0, 2, 0), then (5, 2, 0).
        worldPosition_ = p.worldRotation_.rotate(localPosition_.scaled(p.worldScale_)) + p.worldPosition_;
        worldRotation_ = p.worldRotation_ * localRotation_;
        worldScale_ = p.worldScale_.scaled(localScale_);
    }
    worldStale_ = false;
}

Vec3 GameObject::position() const {
    refreshWorld();
    return worldPosition_;
}

void GameObject::setPosition(Vec3 p) { setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p); }

Quat GameObject::rotation() const {
    refreshWorld();
    return worldRotation_;
}

// For a unit quaternion the conjugate is the inverse, so this takes the parent's turn out of q.
void GameObject::setRotation(Quat q) { setLocalRotation(parent_ ? parent_->rotation().conjugate() * q : q); }

Vec3 GameObject::lossyScale() const {
    refreshWorld();
    return worldScale_;
}

// Both ways move by world units: a parent's scale does not speed the object up.
void GameObject::translate(Vec3 d, bool local) {
    if (local) d = rotation().rotate(d);
    if (parent_) {
        setPosition(position() + d);
        return;
    }
    setLocalPosition(localPosition_ + d);
}

Vec3 GameObject::transformPoint(Vec3 p) const {
    Vec3 v = rotation().rotate(p.scaled(lossyScale()));
    return v + position();
}

Vec3 GameObject::inverseTransformPoint(Vec3 w) const {
    Vec3 v = rotation().conjugate().rotate(w - position());
    Vec3 s = lossyScale();
    // An axis scaled to 0 has no inverse, so it yields 0; setPosition() under such a parent
    // therefore lands on the parent's origin along that axis.
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

Affine2 GameObject::worldAffine() const {
    Quat r = rotation();
    Vec3 s = lossyScale();
    // Only x and y of the turned axes are kept. A half turn about y sends the x axis to (-1, 0),
    // which makes the determinant negative: a mirrored image.
    Vec3 ax = r.rotate({s.x, 0, 0});
    Vec3 ay = r.rotate({0, s.y, 0});
    Vec3 p = position();
    return {ax.x, ax.y, ay.x, ay.y, p.x, p.y};
}

Component* GameObject::attach(std::unique_ptr<Component> c, const TypeInfo* type) {
    if (!type) {
        // typeid on a reference to a polymorphic class gives the derived class, which is what the
        // registry is searched for.
        const Component& dynamic = *c;
        type = engine().registry().find(typeid(dynamic));
    }
    c->owner_ = this;
    c->type_ = type;
    c->ticks_ = !type || type->ticks;
    c->bindHandle(scene_->handles());
    // The list holds pointers, so raw stays valid even if a hook adds components and the list
    // reallocates.
    Component* raw = c.get();
    components_.push_back(std::move(c));
    // Remembered null answers count too: without this, getComponent() could go on denying the
    // component just added.
    componentsChanged();
    if (raw->ticks()) ++tickingComponents_;
    if (hierarchyActive_) {
        // Creation comes before enabling, as the lifecycle requires; on an inactive object neither
        // step runs here.
        scene_->awakeComponent(*raw);
        scene_->refreshLive(*raw);
    }
    return raw;
}

Component* GameObject::addComponent(std::string_view typeName) {
    const TypeInfo* t = engine().registry().find(typeName);
    if (!t || !t->create) {
        log::error("scene: no component type \"{}\" to add to \"{}\"", typeName, name_);
        return nullptr;
    }
    return attach(t->create(), t);
}

bool GameObject::sendMessage(std::string_view method, const MethodArg& arg) {
    bool any = false;
    // The condition asks only for the method, so disabled components are called as well.
    ComponentWalk::of(*this).run([&](const Component& c) { return c.hasMethod(method); },
                                 [&](Component& c) {
                                     any = true;
                                     c.call(method, arg);
                                 });
    if (!any) log::error("scene: no component of \"{}\" has a method \"{}\"", path(), method);
    return any;
}

}  // namespace engine
