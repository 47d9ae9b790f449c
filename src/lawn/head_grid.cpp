/*
 * Turns a head name into a head object standing in this socket and keeps it attached to the root's
 * moving stalk. Both planting paths go through create(), which checks the template, instantiates
 * it, scales it and records it in nowHead; the callers then set havePlanted, initialize the head
 * and shift its draw orders. havePlanted is the flag that other code tests for a free socket, and
 * plantDie() clears it when the head reports its death. Until then update() follows the stalk;
 * while the socket is empty it handles the root's light instead.
 */
#include "lawn/head_grid.h"

#include <cctype>

#include "audio/audio_source.h"
#include "core/registry.h"
#include "engine.h"
#include "io/log.h"
#include "lawn/head.h"
#include "lawn/plant.h"
#include "lawn/planting_management.h"
#include "lawn/scene_links.h"
#include "physics/collider.h"
#include "render/sprite.h"
#include "resources/resources.h"

namespace game {

namespace {

std::string headTemplate(const std::string& kind, const std::string& templateName) {
    return "Prefabs/Plants/Head/" + kind + "/" + templateName;
}

// Removes every '1' in the name, not just a final one, to get from a purple card's name to its
// template folder: "A1" gives "A".
std::string withoutOnes(std::string s) {
    std::erase(s, '1');
    return s;
}

// Draws a new head at `scale` while its colliders keep their world size: a collider on the head
// itself shrinks its fields by the scale; a child carrying one is scaled back up, so what its
// sensor later shapes in its own units (a box reaching across the lawn, the turned socket's shift
// by a row) stays in world units.
void drawAtScale(engine::GameObject& head, float scale) {
    if (!(scale > 0) || scale == 1) return;
    // Example with scale 0.5: back is 2, so a box of size 1 on the head is stored as 2 and still
    // measures 1 in the world. Depth (z) is left as it is.
    const float back = 1 / scale;
    auto flat = [](engine::Vec3 v, float k) { return engine::Vec3{v.x * k, v.y * k, v.z}; };
    head.setLocalScale(flat(head.localScale(), scale));
    for (engine::BoxCollider* box : head.getComponents<engine::BoxCollider>()) {
        box->setSize(box->size * back);
        box->setOffset(box->offset * back);
    }
    for (engine::CircleCollider* circle : head.getComponents<engine::CircleCollider>()) {
        circle->setRadius(circle->radius * back);
        circle->setOffset(circle->offset * back);
    }
    // Only direct children are rescaled; colliders deeper down inherit the correction from them.
    // At scale 0.5 a child at x = 1 moves to x = 2, which the head's own scale brings back to 1.
    for (engine::GameObject* child : head.children()) {
        if (child->getComponentsInChildren<engine::Collider>(true).empty()) continue;
        child->setLocalScale(flat(child->localScale(), back));
        child->setLocalPosition(flat(child->localPosition(), back));
    }
}

}  // namespace

void HeadGrid::describe(engine::TypeBuilder<HeadGrid>& t) {
    t.field("row", &HeadGrid::row)
        .field("nowHead", &HeadGrid::nowHead)
        .field("Stalk", &HeadGrid::Stalk)
        .field("myRoot", &HeadGrid::myRoot)
        .field("rootName", &HeadGrid::rootName)
        .field("layerAdd", &HeadGrid::layerAdd)
        .field("offset", &HeadGrid::offset)
        .field("headScale", &HeadGrid::headScale)
        .field("state", &HeadGrid::state)
        .field("havePlanted", &HeadGrid::havePlanted)
        .field("lastLight", &HeadGrid::lastLight)
        .method("plantDie", &HeadGrid::plantDie);
}

void HeadGrid::awake() {
    hand.find(engine(), gameObject());
    spriteRenderer = getComponent<engine::Sprite>();
    audioSource = getComponent<engine::AudioSource>();
}

void HeadGrid::start() {
    // createPurple() hands this stored row to the head, whereas plant() is given its row by the
    // caller.
    if (Plant* p = rootPlant()) row = p->row;
}

void HeadGrid::update() {
    if (havePlanted) {
        // Most frames the stalk stands still; the socket (and the head on it) are then left alone.
        if (engine::GameObject* stalk = Stalk.get()) {
            engine::Vec3 target = stalk->position() + offset;
            if (target != gameObject().position()) gameObject().setPosition(target);
        }
    } else if (!lastLight && hand.holdsCard()) {
        const PlantInfo& card = hand.card();
        // Purple cards and cards without a root entry do not light the root. lastLight makes the
        // switch happen once instead of on each frame.
        if (!card.root.empty() && !card.isPurple) {
            if (Plant* p = rootPlant()) p->enterLight();
            lastLight = true;
        }
    }
    // Stands outside the branches above so that the light also goes out when the socket has been
    // filled in the meantime. Holding the shovel keeps a light that is already on.
    if (!hand.holdsCard() && !hand.holdsShovel() && lastLight) {
        if (Plant* p = rootPlant()) p->exitLight();
        lastLight = false;
    }
}

void HeadGrid::plant(const std::string& name, bool planting, int headRow) {
    if (Plant* p = rootPlant()) p->exitLight();
    refreshRootName();
    engine::Resources& res = engine().resources();
    std::string finalName = name;
    std::string path;
    if (planting) {
        // Card "A" on root kind "B" tries "Prefabs/Plants/Head/A/A_B" and names the head "A_B";
        // without that template it uses "A/A" and the name "A".
        path = headTemplate(name, name + "_" + rootName);
        if (res.exists(engine::AssetKind::Template, path)) finalName = name + "_" + rootName;
        else path = headTemplate(name, name);
    } else {
        // With no underscore in the name, find() returns npos and substr() keeps the whole name as
        // the kind. The combined template may be chosen here too, but finalName stays as given.
        std::string kind = name.substr(0, name.find('_'));
        path = headTemplate(kind, name + "_" + rootName);
        if (!res.exists(engine::AssetKind::Template, path)) path = headTemplate(name, name);
    }
    engine::GameObject* h = create(path);
    // Leaving here comes before the sound, the payment and havePlanted, so a missing template
    // costs nothing and the socket stays free.
    if (!h) return;
    h->setName(finalName);
    if (planting) {
        Hand::playPlantSound(audioSource.get());
        if (PlantingManagement* pm = plantingManagement(engine())) pm->plant();
    }
    havePlanted = true;
    engine::Sprite* own = spriteRenderer.get();
    // head() cannot be null here: create() returns an object only if it has a Head, and has
    // already stored it in nowHead.
    head()->initialize(this, own ? own->sortingLayer : "Default", own ? own->sortingOrder : 0, headRow);
    AdjustSpriteOrder(h, layerAdd);
}

void HeadGrid::plant(const std::string& name, const std::string& /*purple*/) {
    if (!createPurple(name)) return;
    Hand::playPlantSound(audioSource.get());
    if (PlantingManagement* pm = plantingManagement(engine())) pm->plant();
}

void HeadGrid::handOverPurple(const std::string& name) { createPurple(name); }

engine::GameObject* HeadGrid::createPurple(const std::string& name) {
    if (engine::Sprite* own = spriteRenderer.get()) own->setPicture({});
    refreshRootName();
    // Card "A1" loads "Prefabs/Plants/Head/A/A1", and the head is then named "A11".
    std::string path = headTemplate(withoutOnes(name), name);
    spdlog::debug("lawn: purple head from {}", path);
    engine::GameObject* h = create(path);
    if (!h) return nullptr;
    havePlanted = true;
    h->setName(name + "1");
    engine::Sprite* own = spriteRenderer.get();
    head()->initialize(this, own ? own->sortingLayer : "Default", own ? own->sortingOrder : 0, row);
    AdjustSpriteOrder(h, layerAdd);
    // A mirrored socket would mirror the upgraded head's aim too; purple heads face forward.
    engine::Quat halfTurnY = engine::Quat::axisAngle({0, 1, 0}, 180);
    // The dot product of two unit quaternions is 1 for equal rotations; this threshold accepts
    // about 0.16 degrees of difference from a half turn.
    if (gameObject().rotation().dot(halfTurnY) > 0.999999f) {
        gameObject().setRotation({});
        // The head is a child of the socket, so turning the socket back has just turned the head
        // as well; it is set upright again afterwards.
        h->setRotation({});
    }
    return h;
}

void HeadGrid::AdjustSpriteOrder(engine::GameObject* h, int increment) {
    if (!h) return;
    // Adds to the current orders, so a second call on the same head would shift it twice. Inactive
    // parts are included, so they are in order when they get switched on.
    for (engine::Sprite* s : h->getComponentsInChildren<engine::Sprite>(true)) s->sortingOrder += increment;
}

void HeadGrid::plantDie(const std::string& reason) {
    // Frees the socket at once, while nowHead may still refer to the dying head.
    havePlanted = false;
    Hand::playDeathSound(audioSource.get(), reason);
}

Head* HeadGrid::head() const {
    engine::GameObject* h = nowHead.get();
    return h ? h->getComponent<Head>() : nullptr;
}

Plant* HeadGrid::rootPlant() const {
    engine::GameObject* r = myRoot.get();
    return r ? r->getComponent<Plant>() : nullptr;
}

void HeadGrid::refreshRootName() {
    engine::GameObject* r = myRoot.get();
    rootName = r ? r->name() : "";
    // Drops one digit at most: "B2" becomes "B", but "B12" becomes "B1". The cast is needed
    // because isdigit() is undefined for negative char values.
    if (!rootName.empty() && std::isdigit(static_cast<unsigned char>(rootName.back()))) rootName.pop_back();
}

// Instantiates a head template into this socket, upright in the world; null (and nothing left
// behind) when the template is missing or carries no Head.
engine::GameObject* HeadGrid::create(const std::string& path) {
    if (!engine().resources().exists(engine::AssetKind::Template, path)) {
        engine::log::error("lawn: no head template \"{}\"", path);
        return nullptr;
    }
    engine::GameObject* h = engine().instantiate(path, gameObject().position(), {}, &gameObject());
    if (!h) return nullptr;
    if (!h->getComponent<Head>()) {
        engine::log::error("lawn: head template \"{}\" has no Head", path);
        engine().scene().destroy(h);
        return nullptr;
    }
    drawAtScale(*h, headScale);
    // Stored only after all checks, so a failed creation leaves the previous reference untouched.
    nowHead = h;
    return h;
}

}  // namespace game
