/*
 * Opens a present in two timed steps and swaps it for something drawn at random. In both classes
 * start() fetches the plant list and schedules open(), which schedules transfer(); the drawing
 * rules sit in PresentDraws. transfer() draws first, then clears the grid's havePlanted flag,
 * plants, and looks at what the grid now holds. The present destroys itself only after that check,
 * so a planting that fails leaves it in place.
 */
#include "plants/present.h"

#include "audio/audio_source.h"
#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "io/log.h"
#include "lawn/head_grid.h"
#include "lawn/plant_grid.h"
#include "session/game_session.h"
#include "render/sprite.h"
#include "resources/resources.h"

namespace game {

std::vector<PlantInfo> PresentDraws::plantList(engine::Engine& e) {
    std::vector<PlantInfo> list;
    // The handlers write straight into `list` through the pointer. A positive result means the
    // event was answered, and the plant data is then not read again.
    if (gameSession(e).events.raise(LevelPlantDataAsked{&list}) > 0) return list;
    std::vector<std::string> problems;
    list = loadPlantData(e.resources(), problems);
    for (const std::string& p : problems) engine::log::warn("present: {}", p);
    return list;
}

std::optional<std::string> PresentDraws::draw(engine::Engine& e, const std::vector<PlantInfo>& list, size_t first, size_t last) {
    std::vector<const std::string*> buildable;
    // `last` is inclusive, and a short list simply ends the search: with 10 plants, positions 8 to
    // 15 yield only 8 and 9.
    for (size_t i = first; i <= last && i < list.size(); ++i)
        if (e.resources().exists(engine::AssetKind::Template, plantTemplatePath(list[i]))) buildable.push_back(&list[i].name);
    if (buildable.empty()) {
        engine::log::warn("present: no plant at positions {} to {} of the plant list can be built; it stays shut", first, last);
        return std::nullopt;
    }
    // The upper bound is the size, one past the final index: three buildable names give an index
    // from 0 to 2. The name is copied into the result, so it does not depend on `list` living on.
    return *buildable[static_cast<size_t>(e.random().range(0, static_cast<int>(buildable.size())))];
}

void PresentDraws::open(engine::Sprite* p, engine::Component& owner) {
    if (p) p->setPicture(engine::SpritePath(kOpenPicture));
    if (auto* sound = owner.getComponent<engine::AudioSource>()) sound->play();
}

void Present::describe(engine::TypeBuilder<Present>& t) {
    t.field("p", &Present::p).method("open", &Present::open).method("transfer", &Present::transfer);
}

void Present::start() {
    Plant::start();
    plantInfos = PresentDraws::plantList(engine());
    invoke("open", PresentDraws::kOpenDelay);
}

void Present::open() {
    PresentDraws::open(p.get(), *this);
    invoke("transfer", PresentDraws::kTransferDelay);
}

void Present::transfer() {
    PlantGrid* cell = grid();
    std::optional<std::string> root = PresentDraws::draw(engine(), plantInfos, PresentDraws::kFirstRoot, PresentDraws::kLastRoot);
    std::optional<std::string> head = PresentDraws::draw(engine(), plantInfos, PresentDraws::kFirstHead, PresentDraws::kLastHead);
    // Both names are drawn before the cell is touched, so if either draw fails the cell still
    // holds the present unchanged.
    if (!cell || !root || !head) return;
    // The cell is still marked as taken by the present itself; the mark is cleared so that it can
    // accept the new root.
    cell->havePlanted = false;
    cell->plant(*root, false);
    engine::GameObject* next = cell->nowPlant.get();
    // If nowPlant is empty, still this present, or an object without a Plant component, the
    // planting counts as failed.
    Plant* successor = next && next != &gameObject() ? next->getComponent<Plant>() : nullptr;
    if (!successor) {
        // The root could not be built after all: the present keeps the cell.
        cell->havePlanted = true;
        cell->nowPlant = &gameObject();
        return;
    }
    successor->plantHead(0, false, *head);
    // The object is removed directly, without calling die(), once the successor has been asked to
    // take its head.
    gameObject().scene().destroy(&gameObject());
}

void PresentHead::describe(engine::TypeBuilder<PresentHead>& t) {
    t.field("p", &PresentHead::p).method("open", &PresentHead::open).method("transfer", &PresentHead::transfer);
}

void PresentHead::start() {
    Head::start();
    plantInfos = PresentDraws::plantList(engine());
    invoke("open", PresentDraws::kOpenDelay);
}

void PresentHead::open() {
    PresentDraws::open(p.get(), *this);
    invoke("transfer", PresentDraws::kTransferDelay);
}

void PresentHead::transfer() {
    HeadGrid* socket = myGrid.get();
    std::optional<std::string> head = PresentDraws::draw(engine(), plantInfos, PresentDraws::kFirstHead, PresentDraws::kLastHead);
    if (!socket || !head) return;
    socket->havePlanted = false;
    socket->plant(*head, false, row);
    // An unchanged nowHead means that plant() put nothing new in the socket, so the mark cleared
    // above is restored and the present stays.
    if (socket->nowHead.get() == &gameObject()) {
        socket->havePlanted = true;  // the head could not be built after all
        return;
    }
    gameObject().scene().destroy(&gameObject());
}

}  // namespace game
