#include "anim/pose.h"


#include "anim/clip.h"
#include "core/game_object.h"
#include "core/registry.h"
#include "io/log.h"
#include "render/sprite.h"

namespace engine {

namespace {

bool needsSprite(TrackProperty p) {
    return p == TrackProperty::Sprite || p == TrackProperty::Color || p == TrackProperty::Material;
}

Component* findComponent(GameObject& o, const Track& track) {
    if (needsSprite(track.property)) return o.getComponent<Sprite>();
    if (track.property != TrackProperty::Enabled) return nullptr;
    for (auto& c : o.components())
        if (c->type() && c->type()->isA(track.componentType)) return c.get();
    return nullptr;
}

// Resolves the target when it is missing; null when the track cannot be written now. `component`
// is set to the track's component on it (null for tracks of the object's own transform or activity).
GameObject* resolve(const Clip& clip, const Track& track, GameObject& root, TrackTarget& target, Component*& component) {
    GameObject* o = target.object.get();
    if (!o) {
        o = root.find(track.path);
        target.object = o;
        target.component.reset();
    }
    bool wantsComponent = needsSprite(track.property) || track.property == TrackProperty::Enabled;
    component = wantsComponent ? target.component.get() : nullptr;
    if (o && wantsComponent && !component) {
        component = findComponent(*o, track);
        target.component = component;
    }
    if (o && (!wantsComponent || component)) {
        target.found = true;
        return o;
    }
    if (!o && target.found) return nullptr;  // a part that came off (a lost paper, a fallen head)
    if (!target.reported) {
        target.reported = true;
        if (!o)
            log::error("animation: clip \"{}\" on \"{}\": no child \"{}\"", clip.path, root.path(), track.path);
        else
            log::error("animation: clip \"{}\" on \"{}\": \"{}\" has no {}", clip.path, root.path(), o->path(),
                       needsSprite(track.property) ? std::string("Sprite") : track.key);
    }
    return nullptr;
}

// A rotation about z that keeps the object's turns about x and y (the half turn about y mirrors it).
Quat rotationAboutZ(Quat current, float degrees) {
    if (current.x == 0 && current.y == 0) return Quat::axisAngle({0, 0, 1}, degrees);
    Vec3 e = current.eulerAngles();
    return Quat::euler(e.x, e.y, degrees);
}

void write(const Track& track, float t, GameObject& o, Component* c, TrackTarget& target) {
    float v[4];
    switch (track.property) {
        case TrackProperty::Sprite: {
            // Held keys write the same picture frame after frame; copying the path each time costs.
            const std::string& picture = track.picture(t, &target.key);
            auto* sprite = static_cast<Sprite*>(c);
            if (sprite->picture.path != picture) sprite->picture = SpritePath(picture);
            return;
        }
        case TrackProperty::Active: o.setActive(track.flag(t, &target.key)); return;
        case TrackProperty::Enabled: c->setEnabled(track.flag(t, &target.key)); return;
        case TrackProperty::Rotation: {
            track.sample(t, v, &target.key);
            // rotationAboutZ costs a sine and a cosine; the same angle on the same rotation gives the
            // answer of the last frame again.
            const Quat now = o.localRotation();
            if (!target.turned || v[0] != target.degrees || !sameBits(now, target.turnedFrom)) {
                target.turned = true;
                target.degrees = v[0];
                target.turnedFrom = now;
                target.turnedTo = rotationAboutZ(now, v[0]);
            }
            o.setLocalRotation(target.turnedTo);
            return;
        }
        case TrackProperty::Material:
            track.sample(t, v, &target.key);
            static_cast<Sprite*>(c)->material.setFloat(track.key, v[0]);
            return;
        case TrackProperty::Color:
            track.sample(t, v, &target.key);
            static_cast<Sprite*>(c)->color = Color{v[0], v[1], v[2], v[3]};
            return;
        case TrackProperty::Position:
        case TrackProperty::Scale: {
            track.sample(t, v, &target.key);
            bool isPosition = track.property == TrackProperty::Position;
            Vec3 old = isPosition ? o.localPosition() : o.localScale();
            Vec3 value{v[0], v[1], track.keepZ ? old.z : v[2]};
            if (isPosition) o.setLocalPosition(value);
            else o.setLocalScale(value);
            return;
        }
    }
}

}  // namespace

void applyPose(const Clip& clip, float t, GameObject& root, std::vector<TrackTarget>& targets) {
    targets.resize(clip.tracks.size());
    Ref<GameObject> rootRef(root);
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        const Track& track = clip.tracks[i];
        TrackTarget& target = targets[i];
        Component* component = nullptr;
        GameObject* o = resolve(clip, track, root, target, component);
        if (!o) continue;
        write(track, t, *o, component, target);
        // Writing "active" or "enabled" runs hooks; one that loads a scene destroys objects at once.
        const bool runsHooks = track.property == TrackProperty::Active || track.property == TrackProperty::Enabled;
        if (runsHooks && !rootRef) return;
    }
}

}  // namespace engine
