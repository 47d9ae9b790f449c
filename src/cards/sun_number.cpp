/*
 * Keeps the sun count in the session's nowSun and mirrors it in a Text. start() seeds the count
 * from the text; afterwards a change updates the session first, then the display, and then, except
 * in the flagged addSun(), the cards handed over through setCardGroup(). While that group is
 * empty, updateCard() does nothing.
 */
#include "cards/sun_number.h"

#include <charconv>
#include <string>

#include "cards/card.h"
#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "io/log.h"
#include "session/game_session.h"
#include "ui/text.h"

namespace game {


void SunNumber::describe(engine::TypeBuilder<SunNumber>& t) {
    t.field("myText", &SunNumber::myText)
        .method("addSun", static_cast<void (SunNumber::*)(int)>(&SunNumber::addSun))
        .method("subSun", &SunNumber::subSun)
        .method("updateCard", &SunNumber::updateCard);
}

void SunNumber::start() {
    myText = getComponent<engine::Text>();
    if (!myText) {
        engine::log::error("SunNumber on \"{}\": no Text to read the starting sun from", gameObject().name());
        return;
    }
    const std::string& s = myText->text;
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be consumed: "150" gives 150, but "150x" stops at the x and starts the
    // count at 0.
    if (ec != std::errc() || end != s.data() + s.size()) {
        engine::log::error("SunNumber: \"{}\" is not a number of sun; starting with 0", s);
        value = 0;
    }
    gameSession(engine()).nowSun = value;
}

void SunNumber::addSun(int n) {
    gameSession(engine()).nowSun += n;
    show();
    updateCard();
}

void SunNumber::addSun(int n, bool /*flag*/) {
    gameSession(engine()).nowSun += n;
    show();
}

void SunNumber::subSun(int n) {
    int& sun = gameSession(engine()).nowSun;
    // With 75 sun, subSun(100) leaves 75 and subSun(75) leaves 0.
    if (sun < n) return;
    sun -= n;
    show();
    updateCard();
}

void SunNumber::setCardGroup(std::vector<engine::Ref<Card>> group) { cardGroup = std::move(group); }

void SunNumber::updateCard() {
    const int sun = gameSession(engine()).nowSun;
    // Refs that give null are skipped; a price equal to the sun counts as affordable.
    for (const engine::Ref<Card>& ref : cardGroup)
        if (Card* card = ref.get()) card->updateSunEnough(sun >= card->cardInfo.needSun);
}

void SunNumber::show() {
    // Falls back to the object's own Text while start() has not yet set `myText`.
    engine::Text* t = myText ? myText.get() : getComponent<engine::Text>();
    if (t) t->setText(std::to_string(gameSession(engine()).nowSun));
}

SunNumber* sunCounter(engine::Engine& e) {
    engine::GameObject* o = e.scene().find("Sun Text");
    return o ? o->getComponent<SunNumber>() : nullptr;
}

}  // namespace game
