// Scene: owns every GameObject of the running scene and applies the lifecycle.
// Guarantees: creation hooks of a whole instantiated tree (or loaded scene) run after all its objects,
// components and field values exist; destruction requested during a frame is carried out at the end of
// it, so until then the object keeps its children, names and components; find by name sees only
// active objects and uses a name index rather than walking the tree. Activation, deactivation and
// destruction hooks are delivered by ComponentWalk's rule (core/component_walk.h). Objects and
// components take their handles from the engine's HandleTable as they join the scene; the scene tells
// the clock, through OwnerTimers, when an owner of timers goes inactive or is destroyed. So that
// lists kept across frames need not walk the tree, the scene reports what may change them: a change
// to the ticking components or their order (takeTickOrderChanged) and changes to watched objects
// (watchedChanges).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/game_object.h"

namespace engine {

class Engine;
class OwnerTimers;
struct TypeInfo;

class Scene {
public:
    // `engine` is what components reach through engine(); the scene itself uses only the handle table
    // its objects take their ids from and the clock's owner interface.
    Scene(Engine& engine, HandleTable& handles, OwnerTimers& timers);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return engine_; }
    HandleTable& handles() const { return handles_; }

    // A new empty object, active, at the end of the parent's children (or the roots).
    GameObject& createObject(std::string name, GameObject* parent = nullptr);

    // The first active object of that name, in creation order. A name with '/' is a path from a root.
    GameObject* find(std::string_view name) const;
    // The first object of that name in creation order preferring active ones, inactive objects
    // included (through the index, not a tree walk).
    GameObject* findIncludingInactive(std::string_view name) const;
    // Path from a root ("Game Management/SelectedShovel"), inactive objects included.
    GameObject* findPath(std::string_view path) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    const std::vector<GameObject*>& roots() const { return roots_; }
    size_t objectCount() const { return store_.size(); }

    // Deferred to the end of the frame (or after `delay` seconds of game time).
    void destroy(GameObject* object, float delay = 0);
    void destroy(Component* component);
    // Carries out the destruction requested so far (the frame loop calls this).
    void flushDestroyed();
    // Destroys every object now (scene change, shutdown).
    void clear();

    // Building trees (templates, scene files): a detached object takes no hooks until it is attached
    // and activated, so every field of the tree is set before the first creation hook runs.
    GameObject& createDetached(std::string name);
    void attach(GameObject& object, GameObject* parent);
    // Runs creation and activation hooks for a freshly attached subtree.
    void activateNew(GameObject& root);
    // Depth-first, parents before children, in child order.
    template <class F>
    void forEachObject(F&& f) const {
        std::vector<GameObject*> stack(roots_.rbegin(), roots_.rend());
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            f(*o);
            for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
        }
    }

    // The same walk over the active objects only: an inactive object's subtree is skipped whole, as
    // none of its descendants can be active.
    template <class F>
    void forEachActiveObject(F&& f) const {
        std::vector<GameObject*> stack(roots_.rbegin(), roots_.rend());
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            if (!o->activeInHierarchy()) continue;
            f(*o);
            for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
        }
    }

    // Components waiting for their first-frame hook.
    std::vector<Ref<Component>> takePendingStarts();

    // True once since the last call when the set or the order of the ticking components (live,
    // started, of a class with update()) may have changed: a component became live or stopped, was
    // started, or an object moved in the tree.
    bool takeTickOrderChanged() { return std::exchange(tickOrderChanged_, false); }
    void tickOrderChanged() { tickOrderChanged_ = true; }

    // Counts changes to watched objects (GameObject::setWatched): a watched object (or one whose
    // parent is watched) attached, moved in the tree, activated or deactivated, or one of its
    // components starting or stopping being live; and a watched object's world transform changing.
    // Equal counts mean none of these happened in between. Services add their own (noteWatchedChange).
    uint64_t watchedChanges() const { return watchedChanges_; }
    void noteWatchedChange() { ++watchedChanges_; }

private:
    friend class GameObject;
    friend class Component;

    void attachToParent(GameObject& o, GameObject* parent, size_t index);
    void detachFromParent(GameObject& o);
    void indexName(GameObject& o);
    void unindexName(GameObject& o);
    void refreshActivation(GameObject& root);
    void refreshLive(Component& c);
    void awakeComponent(Component& c);
    void destroyNow(GameObject& o);
    void destroyComponentNow(Component& c);

    Engine& engine_;
    HandleTable& handles_;
    OwnerTimers& timers_;
    std::vector<std::unique_ptr<GameObject>> store_;
    std::vector<GameObject*> roots_;
    std::unordered_map<std::string, std::vector<GameObject*>> byName_;
    std::vector<Ref<GameObject>> pendingDestroy_;
    std::vector<Ref<Component>> pendingComponentDestroy_;
    std::vector<Ref<Component>> pendingStart_;
    bool tickOrderChanged_ = true;
    uint64_t watchedChanges_ = 0;
};

}  // namespace engine
