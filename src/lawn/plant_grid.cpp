#include "lawn/plant_grid.h"

#include <algorithm>
#include <cctype>

#include "audio/audio_source.h"
#include "cards/card.h"
#include "core/registry.h"
#include "engine.h"
#include "input/input.h"
#include "io/log.h"
#include "lawn/head_grid.h"
#include "lawn/plant.h"
#include "lawn/planting_management.h"
#include "lawn/scene_links.h"
#include "render/sprite.h"
#include "resources/resources.h"
#include "session/game_session.h"
#include "cards/sun_number.h"

namespace game {

namespace {

constexpr float kRootDepth = 5;  // roots stand behind their cell, so the cell takes the pointer

std::string rootTemplate(const std::string& name) { return "Prefabs/Plants/Root/" + name; }

bool upgradableBy(const std::string& card) { return card == "PeaRoot" || card == "ChomperRoot"; }

bool upgradableLine(const std::string& root) { return root.starts_with("PeaRoot") || root.starts_with("ChomperRoot"); }

// The successor of root `old` under root card `card`, or "" when the card does not upgrade it.
// Only the first step compares card and root, so a chomper card finishes a once-upgraded pea root.
std::string successorName(const std::string& old, const std::string& card) {
    if (!upgradableBy(card) || !upgradableLine(old)) return "";
    if (old.size() >= card.size() && std::isalpha(static_cast<unsigned char>(old.back())) && old.starts_with(card))
        return old + "1";
    if (!old.ends_with("1")) return "";
    std::string next = old;
    std::replace(next.begin(), next.end(), '1', '2');
    return next;
}

}  // namespace

void PlantGrid::describe(engine::TypeBuilder<PlantGrid>& t) {
    t.field("row", &PlantGrid::row)
        .field("nowPlant", &PlantGrid::nowPlant)
        .field("havePlanted", &PlantGrid::havePlanted)
        .field("enter", &PlantGrid::enter)
        .field("head", &PlantGrid::head)
        .method("plant", static_cast<void (PlantGrid::*)(const std::string&)>(&PlantGrid::plant))
        .method("plantHead", &PlantGrid::plantHead)
        .method("downHead", &PlantGrid::downHead)
        .method("plantDie", &PlantGrid::plantDie);
}

int PlantGrid::quarterAt(engine::Vec2 local) {
    bool right = local.x >= 0, upper = local.y >= 0;
    return upper ? (right ? 1 : 0) : (right ? 3 : 2);
}

void PlantGrid::awake() {
    hand.find(engine(), gameObject());
    spriteRenderer = getComponent<engine::Sprite>();
    audioSource = getComponent<engine::AudioSource>();
    hoverFrame = gameObject().find("Hover");
}

// The pointer's place is read only while it is over this cell: nothing else uses it, and the lawn's
// many cells reading it every frame was a good share of a level's time.
void PlantGrid::update() {
    if (engine().input().buttonDown(1)) {
        clearHover();
        hand.dropCard();
        if (Plant* p = rootPlant()) p->exitLight();
    }
    if (enter) {
        readPointer();
        head = quarterAt(localPosition);
    }
}

// The hover look follows the hand at every enter and leave rather than remembering what it showed:
// a leave always clears it, so nothing shown by an earlier hand can stay behind.
void PlantGrid::onPointerEnter() {
    enter = true;
    if (!havePlanted) {
        if (hand.holdsCard()) showHover();
        else clearHover();
    } else if (hand.holdsShovel()) {
        if (Plant* p = rootPlant()) p->enterLight();
    }
}

void PlantGrid::onPointerExit() {
    enter = false;
    clearHover();
    if (havePlanted && hand.holdsShovel())
        if (Plant* p = rootPlant()) p->exitLight();
}

void PlantGrid::onPointerDown() {
    // A touch lands without hovering first: take the quarter where the press is.
    readPointer();
    head = quarterAt(localPosition);
    PlantInfo card = hand.card();
    bool cardInHandNow = hand.holdsCard();
    Plant* p = rootPlant();
    if (havePlanted && !p) havePlanted = false;  // its root went without telling the cell

    if (!havePlanted) {
        if (!cardInHandNow) return;
        if (!card.root.empty()) plantHead(card.name);
        else plant(card.name);
        return;
    }
    if (cardInHandNow && card.root.empty()) {
        upgrade(card);
        return;
    }
    if (hand.holdsShovel()) {
        p->die(DeathReason::Shovel);
        downHead();
        return;
    }
    if (!cardInHandNow) p->MouseDown();
    downHead();
}

void PlantGrid::upgrade(const PlantInfo& card) {
    Plant* old = rootPlant();
    std::string next = successorName(nowPlant->name(), card.name);
    if (next.empty()) {
        downHead();
        return;
    }
    if (!engine().resources().exists(engine::AssetKind::Template, rootTemplate(next))) {
        engine::log::error("lawn: no root template \"{}\" to upgrade \"{}\" to", rootTemplate(next), nowPlant->name());
        return;
    }
    PlantingManagement* pm = plantingManagement(engine());
    SunNumber* sun = sunCounter(engine());
    int cost = (pm ? pm->pendingCost() : 0) + kUpgradeSurcharge;
    if (sun && gameSession(engine()).nowSun < cost) {
        caution(engine(), "阳光不足");
        return;
    }
    // The successor exists before the old root hands its heads over and dies: one that cannot be
    // built leaves the cell and the sun as they were.
    Plant* successor = buildRoot(next);
    if (!successor) {
        engine::log::error("lawn: \"{}\" stays as it is: its successor \"{}\" could not be built", nowPlant->name(), next);
        return;
    }
    old->die(DeathReason::Inherit);
    adopt(*successor, next);
    Hand::playPlantSound(audioSource.get());
    if (pm) pm->plant();
    if (sun) sun->subSun(kUpgradeSurcharge);
    downHead();
}

void PlantGrid::plant(const std::string& name) {
    clearHover();
    if (!createRoot(name)) return;
    Hand::playPlantSound(audioSource.get());
    if (PlantingManagement* pm = plantingManagement(engine())) pm->plant();
}

void PlantGrid::plant(const std::string& name, bool /*plant*/) {
    clearHover();
    if (createRoot(name)) Hand::playPlantSound(audioSource.get());
}

void PlantGrid::plantHead(const std::string& name) {
    engine::GameObject* cardGroup = engine().scene().find("Card Group");
    PlantInfo headCard = hand.card();
    clearHover();
    if (!cardGroup) {
        caution(engine(), "该模式必须先种根再种头");
        return;
    }
    const Card* rootCard = nullptr;
    for (engine::GameObject* c : cardGroup->children()) {
        const Card* k = c->getComponent<Card>();
        if (k && k->cardInfo.name == headCard.root) {
            rootCard = k;
            break;
        }
    }
    if (!rootCard) {
        caution(engine(), "卡槽未发现该植物默认根");
        return;
    }
    if (gameSession(engine()).nowSun < rootCard->cardInfo.needSun + headCard.needSun) {
        caution(engine(), "阳光不足以同时种下根和头");
        return;
    }
    int rootPrice = rootCard->cardInfo.needSun;
    Plant* root = createRoot(headCard.root);
    if (!root) return;
    if (SunNumber* sun = sunCounter(engine())) sun->subSun(rootPrice);
    HeadGrid* socket = root->socket(0);
    if (!socket) {
        engine::log::error("lawn: root \"{}\" has no socket 0 for \"{}\"", headCard.root, name);
        return;
    }
    socket->plant(name, true, row);
}

void PlantGrid::downHead() {
    Plant* p = rootPlant();
    if (!p) return;
    const PlantInfo& card = hand.card();
    if (hand.holdsCard() && !card.root.empty()) {
        if (card.isPurple) p->plantPerHead(head, card.name);
        else p->plantHead(head, card.name);
    } else if (hand.holdsScissors()) {
        p->headDie(head);
    }
}

void PlantGrid::plantDie(const std::string& reason) {
    havePlanted = false;
    Hand::playDeathSound(audioSource.get(), reason);
}

Plant* PlantGrid::rootPlant() const {
    engine::GameObject* r = nowPlant.get();
    return r ? r->getComponent<Plant>() : nullptr;
}

Plant* PlantGrid::buildRoot(const std::string& name) {
    std::string path = rootTemplate(name);
    if (!engine().resources().exists(engine::AssetKind::Template, path)) {
        engine::log::error("lawn: no root template \"{}\"", path);
        return nullptr;
    }
    engine::GameObject* r =
        engine().instantiate(path, gameObject().position() + engine::Vec3{0, 0, kRootDepth}, {}, &gameObject());
    if (!r) {
        engine::log::error("lawn: root template \"{}\" did not load", path);
        return nullptr;
    }
    auto* p = r->getComponent<Plant>();
    if (!p) {
        engine::log::error("lawn: root template \"{}\" has no Plant", path);
        engine().scene().destroy(r);
        return nullptr;
    }
    return p;
}

void PlantGrid::adopt(Plant& root, const std::string& name) {
    havePlanted = true;
    nowPlant = &root.gameObject();
    root.gameObject().setName(name);
    engine::Sprite* own = spriteRenderer.get();
    root.initialize(this, own ? own->sortingLayer : "Cell", own ? own->sortingOrder : 0);
}

// Creates root `name` in this cell; null, with the cell left as it was, when that is impossible.
Plant* PlantGrid::createRoot(const std::string& name) {
    Plant* p = buildRoot(name);
    if (p) adopt(*p, name);
    return p;
}

void PlantGrid::readPointer() {
    mousePosition = engine().input().pointerScreen();
    engine::Vec3 world = pointerWorld(engine());
    worldPosition = world.xy();
    localPosition = gameObject().inverseTransformPoint(world).xy();
}

void PlantGrid::showHover() {
    engine::Sprite* preview = hand.previewSprite();
    if (engine::Sprite* own = spriteRenderer.get(); own && preview) own->setPicture(preview->picture);
    if (engine::GameObject* frame = hoverFrame.get()) frame->setActive(true);
}

void PlantGrid::clearHover() {
    if (engine::Sprite* own = spriteRenderer.get()) own->setPicture({});
    if (engine::GameObject* frame = hoverFrame.get()) frame->setActive(false);
}

}  // namespace game
