/*
 * Handles both sides of choosing cards with one component, told apart by tobeselected. A list
 * card, when clicked, covers itself and puts a copy into the Card Group; clicking that copy
 * destroys it and uncovers the original. The two find each other by sharing an object name. Either
 * click also shows the plant's picture and introduction.
 */
#include "cards/card_choose.h"

#include <string>

#include "audio/audio_source.h"
#include "cards/card.h"
#include "core/game_object.h"
#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "io/log.h"
#include "resources/resources.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"

namespace game {

namespace {
constexpr const char* kTemplate = "Prefabs/UI/Card/CardChoose";

// `child` under the first object named `parent`: the selection panel lives under a canvas, so its
// parts are found by the panel-relative names "Cards" and "Intro" rather than by a path from a root.
engine::GameObject* findUnder(engine::Scene& scene, std::string_view parent, std::string_view child) {
    engine::GameObject* p = scene.findIncludingInactive(parent);
    return p ? p->find(child) : nullptr;
}

// Children of the group that stay after this frame (a copy put back is still a child until then).
int liveChildren(const engine::GameObject& group) {
    // Without this test, returning a card and picking another in the same frame could be refused
    // as a full group.
    int n = 0;
    for (const engine::GameObject* c : group.children()) n += c->destroyRequested() ? 0 : 1;
    return n;
}
}  // namespace

void CardChoose::describe(engine::TypeBuilder<CardChoose>& t) {
    t.field("upperImageObj", &CardChoose::upperImageObj)
        .field("plantImage", &CardChoose::plantImage)
        .field("sunText", &CardChoose::sunText)
        .field("myButton", &CardChoose::myButton)
        .field("cardInfo", &CardChoose::cardInfo)
        .field("newCard", &CardChoose::newCard)
        .field("tobeselected", &CardChoose::tobeselected)
        .field("CG", &CardChoose::CG)
        .method("click", &CardChoose::click);
}

void CardChoose::init(const PlantInfo& info, bool tobe, const std::string& name) {
    cardInfo = info;
    showCardFace(getComponent<engine::Image>(), plantImage.get(), cardInfo);
    if (engine::Text* t = sunText.get()) t->setText(std::to_string(cardInfo.needSun));
    tobeselected = tobe;
    // The copy must get the list card's exact name, since click uses it to find the original
    // again.
    gameObject().setName(name);
}

void CardChoose::start() {
    CG = engine::Ref<engine::GameObject>(gameObject().scene().find("Card Group"));
    std::vector<std::string> problems;
    plantIntros = loadPlantIntros(engine().resources(), problems);
    for (const std::string& p : problems) engine::log::error("plant introductions: {}", p);
}

void CardChoose::setCover(bool shown) {
    if (engine::GameObject* o = upperImageObj.get()) o->setActive(shown);
}

void CardChoose::click() {
    if (auto* sound = getComponent<engine::AudioSource>()) sound->play();
    engine::Scene& scene = gameObject().scene();
    // Looks again when start found no group or the one it found is gone.
    if (!CG) CG = engine::Ref<engine::GameObject>(scene.find("Card Group"));
    if (tobeselected) {
        engine::GameObject* group = CG.get();
        if (!group) {
            engine::log::error("CardChoose: no \"Card Group\" to put \"{}\" into", cardInfo.name);
        } else if (liveChildren(*group) < kMostCards) {
            // The cover goes up before the copy is made and comes down again below if the template
            // yields no card.
            setCover(true);
            engine::GameObject* copy = engine().instantiate(kTemplate, gameObject().position(), {}, group);
            auto* chosen = copy ? copy->getComponent<CardChoose>() : nullptr;
            if (chosen) {
                newCard = engine::Ref<engine::GameObject>(copy);
                chosen->init(cardInfo, true, gameObject().name());
                // Overrides the true that init has just set, so that the copy's next click takes
                // the return branch.
                chosen->tobeselected = false;
            } else {
                engine::log::error("CardChoose: \"{}\" gives no card to pick", kTemplate);
                setCover(false);
            }
        }
    } else {
        // The search is limited to what lies under "Cards" because the copy itself bears the same
        // name.
        if (engine::GameObject* listCard = findUnder(scene, "Cards", gameObject().name()))
            if (auto* original = listCard->getComponent<CardChoose>()) {
                original->setCover(false);
                original->tobeselected = true;
            }
        // The object stays until the frame ends, so the lines below can still read cardInfo.
        scene.destroy(&gameObject());
    }
    if (engine::GameObject* o = findUnder(scene, "Intro", "PlantImage"))
        if (auto* picture = o->getComponent<engine::Image>())
            picture->picture = engine::SpritePath(plantPicturePath(cardInfo.name));
    // This is reached even when the group is full, so a refused card still shows its introduction.
    // A plant with no entry leaves the previous text standing.
    if (const PlantIntro* intro = plantIntros.find(cardInfo.name))
        if (engine::GameObject* o = findUnder(scene, "Intro", "PlantText"))
            if (auto* text = o->getComponent<engine::Text>()) text->setText(intro->Intro);
}

}  // namespace game
