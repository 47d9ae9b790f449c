/*
 * Carries sprite and camera state to the drawing side and converts between view pixels and world
 * units. A sprite hands its picture, placement and tint to the Painter whenever it is drawn.
 * Cameras enter the engine's shared list on enable and leave it on disable; the list stays sorted
 * by serial, so which camera is main does not depend on the order of enabling.
 */
#include <algorithm>

#include "core/registry.h"
#include "engine.h"
#include "input/input.h"
#include "render/camera.h"
#include "render/cameras.h"
#include "render/painter.h"
#include "render/particle_system.h"
#include "render/sprite.h"
#include "render/sprite_library.h"
#include "render/trail_renderer.h"
#include "resources/resources.h"

namespace engine {

void Sprite::describe(TypeBuilder<Sprite>& t) {
    t.field("picture", &Sprite::picture)
        .field("color", &Sprite::color)
        .field("flipX", &Sprite::flipX)
        .field("flipY", &Sprite::flipY)
        .field("sortingLayer", &Sprite::sortingLayer)
        .field("sortingOrder", &Sprite::sortingOrder)
        .field("material", &Sprite::material);
}

int Sprite::sortingLayerIndex() const {
    int i = engine().resources().project().sortingLayerIndex(sortingLayer);
    return i < 0 ? 0 : i;
}

void Sprite::draw(Painter& painter) {
    // The fallbacks are neutral: without these entries the tint multiplies by white and the
    // highlight by 1. Leaving out the 1 would give getFloat's own fallback of 0, which blackens
    // the sprite.
    painter.picture(picture.path, gameObject().worldAffine(), color * material.getColor("_Color", {1, 1, 1, 1}), flipX,
                    flipY, material.getFloat("_HighLight", 1));
}

void Camera::describe(TypeBuilder<Camera>& t) {
    t.field("orthographicSize", &Camera::orthographicSize).field("background", &Camera::background);
}

void Camera::onEnable() { engine().cameras().add(*this); }
void Camera::onDisable() { engine().cameras().remove(*this); }

Camera* Cameras::main() const {
    for (Camera* c : enabled_)
        if (c->gameObject().compareTag("MainCamera")) return c;
    return enabled_.empty() ? nullptr : enabled_.front();
}

void Cameras::add(Camera& c) {
    // Inserting before the first higher serial puts a re-enabled camera back in its old place;
    // adding one already listed does nothing.
    auto at = std::find_if(enabled_.begin(), enabled_.end(), [&](Camera* x) { return x->serial() > c.serial(); });
    if (std::find(enabled_.begin(), enabled_.end(), &c) == enabled_.end()) enabled_.insert(at, &c);
}

void Cameras::remove(Camera& c) { enabled_.erase(std::remove(enabled_.begin(), enabled_.end(), &c), enabled_.end()); }

float Camera::aspect() const { return Input::kViewWidth / Input::kViewHeight; }

Vec3 Camera::screenToWorld(Vec2 s) const {
    Vec3 c = gameObject().position();
    // The view's centre maps to the camera's position. Screen y grows downwards, hence the
    // reversed subtraction: with orthographicSize 3, y = 0 lands 3 units above the camera.
    float x = c.x + (s.x / Input::kViewWidth - 0.5f) * worldWidth();
    float y = c.y + (0.5f - s.y / Input::kViewHeight) * worldHeight();
    return {x, y, 0};
}

Vec2 Camera::worldToScreen(Vec3 w) const {
    Vec3 c = gameObject().position();
    // Inverse of screenToWorld, ignoring depth; orthographicSize must not be 0, as both terms
    // divide by it.
    return {((w.x - c.x) / worldWidth() + 0.5f) * Input::kViewWidth, (0.5f - (w.y - c.y) / worldHeight()) * Input::kViewHeight};
}

void registerRender(Registry& r) {
    r.add<Sprite>("Sprite");
    r.add<Camera>("Camera");
    r.add<ParticleSystem>("ParticleSystem");
    r.add<TrailRenderer>("TrailRenderer");
    r.add<SpriteLibrary>("SpriteLibrary");
    r.add<SpriteResolver>("SpriteResolver");
}

}  // namespace engine
