/*
 * Runs a seed card from its record to the press that picks it up. Two independent conditions
 * decide whether it can be used, cooling and sun, and whichever clears last lifts the cover and
 * enables the button. The update step advances the cooling timer and moves belt cards, while a
 * click just raises an event carrying the card and leaves planting to the listeners.
 */
#include "cards/card.h"

#include <string>

#include "audio/audio_source.h"
#include "core/game_object.h"
#include "core/registry.h"
#include "engine.h"
#include "session/game_session.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"

namespace game {

namespace {
constexpr const char* kPurpleFrame = "Sprites/UI/Card/Card1Slot";
constexpr const char* kRootFrame = "Sprites/UI/Card/Card2Slot";
}  // namespace

void showCardFace(engine::Image* frame, engine::Image* plantImage, const PlantInfo& info) {
    if (frame && info.isPurple) frame->picture = engine::SpritePath(kPurpleFrame);
    // An empty root field marks the plant as a root itself. This test comes second so that it
    // overwrites the purple frame.
    if (frame && info.root.empty()) frame->picture = engine::SpritePath(kRootFrame);
    if (plantImage) plantImage->picture = engine::SpritePath(plantPicturePath(info.name));
}

void Card::describe(engine::TypeBuilder<Card>& t) {
    t.field("upperImageObj", &Card::upperImageObj)
        .field("lowerImage", &Card::lowerImage)
        .field("lowerImageObj", &Card::lowerImageObj)
        .field("plantImage", &Card::plantImage)
        .field("sunText", &Card::sunText)
        .field("myButton", &Card::myButton)
        .field("coolingTime", &Card::coolingTime)
        .field("timer", &Card::timer)
        .field("coolingState", &Card::coolingState)
        .field("sunEnough", &Card::sunEnough)
        .field("cardInfo", &Card::cardInfo)
        .field("move", &Card::move)
        .field("once", &Card::once)
        .field("cardWidth", &Card::cardWidth)
        .field("speed", &Card::speed)
        .field("rootBeltL", &Card::rootBeltL)
        .field("headBeltL", &Card::headBeltL)
        .method("cooling", &Card::cooling)
        .method("endCooling", &Card::endCooling)
        .method("click", &Card::click);
}

void Card::init(const PlantInfo& info) {
    cardInfo = info;
    showCardFace(getComponent<engine::Image>(), plantImage.get(), cardInfo);
    coolingTime = cardInfo.cooling;
    // The once flag must be set before init, or a belt card shows its plant's price instead of 0.
    if (engine::Text* t = sunText.get()) t->setText(once ? "0" : std::to_string(cardInfo.needSun));
}

// The comparison is strict: a cooling time of exactly 10 starts ready, while 10.5 starts cooling.
void Card::start() {
    if (coolingTime > kCooledAtStartAbove) cooling();
    else endCooling();
    // Runs after the cooling choice above, because endCooling leaves the button alone while
    // sunEnough is still false.
    if (once) {
        if (engine::GameObject* o = upperImageObj.get()) o->setActive(false);
        if (engine::GameObject* o = lowerImageObj.get()) o->setActive(false);
        setButton(true);
    }
}

void Card::update() {
    if (coolingState) {
        timer += engine().time().deltaTime();
        // The shade shrinks with the time left: with coolingTime 8 and timer 2 its height scale is
        // 0.75. Testing for a positive coolingTime first avoids a division by zero and ends such a
        // cooling at once.
        if (coolingTime > 0 && timer / coolingTime < 1) {
            if (engine::Image* shade = lowerImage.get())
                shade->gameObject().setLocalScale({1, 1 - timer / coolingTime, 1});
        } else {
            endCooling();
        }
    }
    if (move) rideBelt();
}

void Card::cooling() {
    coolingState = true;
    timer = 0;
    if (engine::Image* shade = lowerImage.get()) shade->setFillAmount(1);
    setCover(true);
    if (engine::GameObject* o = lowerImageObj.get()) o->setActive(true);
    setButton(false);
}

void Card::endCooling() {
    coolingState = false;
    if (engine::GameObject* o = lowerImageObj.get()) o->setActive(false);
    // With too little sun the cover stays up and the button off; updateSunEnough releases them
    // later.
    if (sunEnough) {
        setCover(false);
        setButton(true);
    }
}

void Card::updateSunEnough(bool state) {
    sunEnough = state;
    if (state) {
        if (!coolingState) {
            setCover(false);
            setButton(true);
        }
    } else {
        setCover(true);
        setButton(false);
    }
}

void Card::click() {
    if (auto* sound = getComponent<engine::AudioSource>()) sound->play();
    gameSession(engine()).events.raise(CardPicked{this});
}

void Card::setCover(bool shown) {
    if (engine::GameObject* o = upperImageObj.get()) o->setActive(shown);
}

bool Card::usable() const {
    const engine::Button* b = myButton.get();
    return b && b->enabled();
}

void Card::setButton(bool enabled) {
    if (engine::Button* b = myButton.get()) b->setEnabled(enabled);
}

// Belt cards queue up from the belt's left stop; when one leaves, the cards behind close the gap.
void Card::rideBelt() {
    float x = gameObject().position().x;
    int i = gameObject().siblingIndex();
    // Sibling index 1 is the first card and rests at the left stop itself. A root card at index 3
    // stops at -4.17 + 0.68 * 2 = -2.81.
    float stop = (cardInfo.root.empty() ? rootBeltL : headBeltL) + cardWidth * static_cast<float>(i - 1);
    // The speed is negative, so the card moves left until it is past its stop, overshooting by
    // less than one frame's travel.
    if (x >= stop) gameObject().translate({speed * engine().time().deltaTime(), 0, 0}, false);
}

}  // namespace game
