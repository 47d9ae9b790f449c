#include "lawn/plant_grid.h"

#include <algorithm>
#include <cctype>

#include "audio/audio_source.h"
#include "cards_sun/card.h"
#include "cards_sun/sun_number.h"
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

namespace game {

namespace {

const engine::SoundPath kPlantSound{"Sounds/UI/SeedAndShovelBank/plant"};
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
    auto* pm = gameObject().getComponentInParent<PlantingManagement>();
    toBePlanted = pm ? pm->gameObject().find("To Be Planted") : nullptr;
    if (!toBePlanted) toBePlanted = engine().scene().findIncludingInactive("To Be Planted");
    selectedShovel = engine().scene().findIncludingInactive("SelectedShovel");
    selectedScissor = engine().scene().findIncludingInactive("SelectedScissor");
    spriteRenderer = getComponent<engine::Sprite>();
    audioSource = getComponent<engine::AudioSource>();
    hoverFrame = gameObject().find("Hover");
}

void PlantGrid::update() {
    readPointer();
    if (engine().input().buttonDown(1)) {
        clearHover();
        if (engine::GameObject* preview = toBePlanted.get()) preview->setActive(false);
        if (Plant* p = rootPlant()) p->exitLight();
    }
    if (enter) head = quarterAt(localPosition);
}

void PlantGrid::onPointerEnter() {
    enter = true;
    if (!havePlanted) {
        if (!active(toBePlanted)) return;
        auto* preview = toBePlanted->getComponent<engine::Sprite>();
        if (spriteRenderer && preview) spriteRenderer->setPicture(preview->picture);
        if (engine::GameObject* frame = hoverFrame.get()) frame->setActive(true);
    } else if (active(selectedShovel)) {
        if (Plant* p = rootPlant()) p->enterLight();
    }
}

void PlantGrid::onPointerExit() {
    enter = false;
    if (!havePlanted) {
        if (active(toBePlanted)) clearHover();
    } else if (active(selectedShovel)) {
        if (Plant* p = rootPlant()) p->exitLight();
    }
}

void PlantGrid::onPointerDown() {
    // A touch lands without hovering first: take the quarter where the press is.
    readPointer();
    head = quarterAt(localPosition);
    PlantInfo card = cardInHand();
    bool cardInHandNow = active(toBePlanted);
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
    if (active(selectedShovel)) {
        p->die("shovelPlant");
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
    if (sun && SunNumber::nowSun < cost) {
        caution(engine(), "阳光不足");
        return;
    }
    old->die("inherit");
    plant(next);
    if (sun) sun->subSun(kUpgradeSurcharge);
    downHead();
}

void PlantGrid::plant(const std::string& name) {
    clearHover();
    if (!createRoot(name)) return;
    if (audioSource) audioSource->playOneShot(kPlantSound);
    if (PlantingManagement* pm = plantingManagement(engine())) pm->plant();
}

void PlantGrid::plant(const std::string& name, bool /*plant*/) {
    clearHover();
    if (createRoot(name) && audioSource) audioSource->playOneShot(kPlantSound);
}

void PlantGrid::plantHead(const std::string& name) {
    engine::GameObject* cardGroup = engine().scene().find("Card Group");
    PlantInfo headCard = cardInHand();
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
    if (SunNumber::nowSun < rootCard->cardInfo.needSun + headCard.needSun) {
        caution(engine(), "阳光不足以同时种下根和头");
        return;
    }
    int rootPrice = rootCard->cardInfo.needSun;
    if (!createRoot(headCard.root)) return;
    if (SunNumber* sun = sunCounter(engine())) sun->subSun(rootPrice);
    HeadGrid* socket = rootPlant()->socket(0);
    if (!socket) {
        engine::log::error("lawn: root \"{}\" has no socket 0 for \"{}\"", headCard.root, name);
        return;
    }
    socket->plant(name, true, row);
}

void PlantGrid::downHead() {
    Plant* p = rootPlant();
    if (!p) return;
    const PlantInfo& card = cardInHand();
    if (active(toBePlanted) && !card.root.empty()) {
        if (card.isPurple) p->plantPerHead(head, card.name);
        else p->plantHead(head, card.name);
    } else if (active(selectedScissor)) {
        p->headDie(head);
    }
}

void PlantGrid::plantDie(const std::string& reason) {
    havePlanted = false;
    if (reason.empty()) return;
    engine::SoundPath sound{"Sounds/Plants/" + reason};
    if (audioSource && engine().resources().exists(engine::AssetKind::Sound, sound.path)) audioSource->playOneShot(sound);
}

Plant* PlantGrid::rootPlant() const {
    engine::GameObject* r = nowPlant.get();
    return r ? r->getComponent<Plant>() : nullptr;
}

// Creates root `name` in this cell; null, with the cell left as it was, when that is impossible.
engine::GameObject* PlantGrid::createRoot(const std::string& name) {
    std::string path = rootTemplate(name);
    if (!engine().resources().exists(engine::AssetKind::Template, path)) {
        engine::log::error("lawn: no root template \"{}\"", path);
        return nullptr;
    }
    engine::GameObject* r =
        engine().instantiate(path, gameObject().position() + engine::Vec3{0, 0, kRootDepth}, {}, &gameObject());
    if (!r) return nullptr;
    auto* p = r->getComponent<Plant>();
    if (!p) {
        engine::log::error("lawn: root template \"{}\" has no Plant", path);
        engine().scene().destroy(r);
        return nullptr;
    }
    havePlanted = true;
    nowPlant = r;
    r->setName(name);
    p->initialize(this, spriteRenderer ? spriteRenderer->sortingLayer : "Cell", spriteRenderer ? spriteRenderer->sortingOrder : 0);
    return r;
}

void PlantGrid::readPointer() {
    mousePosition = engine().input().pointerScreen();
    engine::Vec3 world = pointerWorld(engine());
    worldPosition = world.xy();
    localPosition = gameObject().inverseTransformPoint(world).xy();
}

void PlantGrid::clearHover() {
    if (spriteRenderer) spriteRenderer->setPicture({});
    if (engine::GameObject* frame = hoverFrame.get()) frame->setActive(false);
}

const PlantInfo& PlantGrid::cardInHand() const {
    static const PlantInfo kNoCard;
    engine::GameObject* preview = toBePlanted.get();
    auto* tbp = preview ? preview->getComponent<ToBePlanted>() : nullptr;
    return tbp ? tbp->plantInfo : kNoCard;
}

bool PlantGrid::active(const engine::Ref<engine::GameObject>& o) const {
    engine::GameObject* p = o.get();
    return p && p->activeInHierarchy();
}

}  // namespace game
