// GameObject: a named node of the scene tree.
// Responsibilities: name, tag and physics layer; the active flag (own and in the hierarchy); the parent
// and the ordered children; the transform (local position, rotation and scale, and the world values
// derived from them); the components. Objects are created and destroyed only through the Scene.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/math.h"
#include "core/method_arg.h"
#include "core/object.h"

namespace engine {

class Component;
class Engine;
class Scene;

class GameObject : public Object {
public:
    ~GameObject() override;

    Scene& scene() const { return *scene_; }
    Engine& engine() const;

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }
    bool compareTag(std::string_view t) const { return tag_ == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return hierarchyActive_; }
    void setActive(bool active);
    // True from the moment its destruction is asked for (it is carried out at the end of the frame).
    bool destroyRequested() const { return destroyPending_; }

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    void setParent(GameObject* parent, bool keepWorldPose = true);
    const std::vector<GameObject*>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    // Child by path ("a/b/c"), found whether active or not.
    GameObject* find(std::string_view path) const;
    // "Root/child/grandchild" from the scene root.
    std::string path() const;
    bool isDescendantOf(const GameObject* other) const;

    // Transform. The world values are cached: writing a local value (or changing the parent) marks
    // the object and its descendants stale, and the next read walks up only as far as the first
    // object whose cache still holds. Writing the value a field already has (to the bit) changes
    // nothing, so animations and followers that repeat a pose every frame cost no recomputation.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);
    Vec3 position() const;
    void setPosition(Vec3 p);
    Quat rotation() const;
    void setRotation(Quat q);
    Vec3 lossyScale() const;
    // Moves along the object's own rotated axes (local = true) or the world axes.
    void translate(Vec3 delta, bool local = true);
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    // The placement seen from the camera: x and y axes scaled, rotated and mirrored, and the position.
    Affine2 worldAffine() const;
    // Counts the times the world transform went from read to changed (its own or an ancestor's
    // move, turn, scale or reparenting): equal counts before and after a read of the world
    // transform mean nothing moved it in between.
    uint32_t transformVersion() const { return transformVersion_; }

    // A watched object reports its changes to the scene (Scene::watchedChanges): its world
    // transform going from read to changed, its activation, its components starting or stopping,
    // and its children's. The UI watches what it lays out, so a still pointer is hit-tested again
    // only after something it could hit has changed.
    bool watched() const { return watched_; }
    void setWatched(bool on) { watched_ = on; }

    // Components.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // How many of the components have an update() to tick (see TypeInfo::ticks); the per-frame walk
    // passes objects without any.
    int tickingComponents() const { return tickingComponents_; }
    template <class T> T* getComponent() const;
    template <class T> std::vector<T*> getComponents() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* getComponentInParent() const;
    // Adds a component by C++ type or registered type name; its creation hook runs now if the object is active.
    template <class T> T* addComponent();
    Component* addComponent(std::string_view typeName);

    // Calls a named method on every component of this object that has it; logs an error if none has.
    bool sendMessage(std::string_view method, const MethodArg& arg = {});

private:
    friend class Scene;
    friend class Component;
    friend class TreeBuilder;
    GameObject(Scene& scene, std::string name);
    Component* attach(std::unique_ptr<Component> c, const struct TypeInfo* type);
    // Marks this object's world transform and every descendant's as stale. A stale object's
    // descendants are all stale (an object is refreshed only after its parent), so the walk stops at
    // any object already stale.
    void transformChanged();
    void refreshWorld() const;
    // Forgets every remembered getComponent answer; called whenever the component list changes.
    void componentsChanged() const { lookups_ = {}; }

    // The answers of recent getComponent<T> calls by type (null answers too): the list changes far
    // less often than it is asked, and each uncached ask is a dynamic_cast of every component.
    struct Lookup {
        const std::type_info* type = nullptr;
        void* found = nullptr;  // the T*, or null
    };

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool hierarchyActive_ = false;  // last applied activation state
    bool destroyRequested_ = false;  // being torn down now
    bool destroyPending_ = false;    // asked for; carried out at the end of the frame
    bool inScene_ = false;          // attached to the scene tree (roots or a parent)
    bool watched_ = false;          // changes count in the scene's watchedChanges()
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::array<Lookup, 4> lookups_{};
    mutable uint8_t nextLookup_ = 0;  // the entry the next miss replaces
    int tickingComponents_ = 0;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1, 1, 1};
    mutable Vec3 worldPosition_;        // cached; valid while worldStale_ is false
    mutable Quat worldRotation_;
    mutable Vec3 worldScale_{1, 1, 1};
    mutable bool worldStale_ = true;
    uint32_t transformVersion_ = 0;
    size_t storeIndex_ = 0;         // slot in the scene's object store
};

template <class T>
T* GameObject::addComponent() {
    return static_cast<T*>(attach(std::make_unique<T>(), nullptr));
}

template <class T>
T* GameObject::getComponent() const {
    const std::type_info* type = &typeid(T);
    for (const Lookup& l : lookups_)
        if (l.type == type) return static_cast<T*>(l.found);
    T* found = nullptr;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) {
            found = t;
            break;
        }
    lookups_[nextLookup_] = {type, static_cast<void*>(found)};
    nextLookup_ = static_cast<uint8_t>((nextLookup_ + 1) % lookups_.size());
    return found;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !hierarchyActive_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (auto* ch : children_)
        if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !hierarchyActive_) return out;
    for (auto* t : getComponents<T>()) out.push_back(t);
    for (auto* ch : children_)
        for (auto* t : ch->getComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine

#include "core/component.h"
