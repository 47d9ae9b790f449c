/*
 * Plays queued captions one after another with a picture, a shrink, a hold and a sound. Requests
 * only append to the queue; the frame update takes the front entry when nothing is showing, and
 * the same update then drives it through its shrink and its hold. The end of the start sequence is
 * recognised by its picture, and an event then tells the level to bring up its interface.
 */
#include "hud/caption.h"

#include "audio/audio_source.h"
#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "io/log.h"
#include "render/sprite.h"
#include "session/game_session.h"

namespace game {

void Caption::describe(engine::TypeBuilder<Caption>& t) {
    t.field("uiManagement", &Caption::uiManagement)
        .field("CG", &Caption::CG)
        .field("Pause", &Caption::Pause)
        .field("audioSource", &Caption::audioSource)
        .field("haveShrinked", &Caption::haveShrinked)
        .field("shrinkVelocity", &Caption::shrinkVelocity)
        .field("captionMaxScale", &Caption::captionMaxScale)
        .field("x_MinScale", &Caption::x_MinScale)
        .field("isShowing", &Caption::isShowing)
        .field("showTimer", &Caption::showTimer)
        .method("activate", &Caption::activate)
        .method("showWave", &Caption::showWave)
        .method("showFinalWave", &Caption::showFinalWave);
}

engine::Sprite* Caption::sprite() const { return getComponent<engine::Sprite>(); }

void Caption::start() {
    // Hidden for the first half second of the fight; the delayed call still fires on an inactive object.
    gameObject().setActive(false);
    invoke("activate", kActivateDelay);
    // Keeps the picture off after activation until the first caption has set its own.
    if (engine::Sprite* s = sprite()) s->setEnabled(false);
    if (!audioSource) audioSource = getComponent<engine::AudioSource>();
    showGameStart();
}

void Caption::activate() { gameObject().setActive(true); }

void Caption::showGameStart() {
    // With the default scales each caption also shrinks for about 0.12 seconds, so the three take
    // roughly 0.5 + 0.5 + 0.75 + 0.36 = 2.11 seconds.
    captionQueue.emplace_back("StartReady", 0.5f);
    captionQueue.emplace_back("StartSet", 0.5f);
    captionQueue.emplace_back("StartPlant", 0.75f);
}

void Caption::showWave() { captionQueue.emplace_back("HugeWave", kWaveSeconds); }

void Caption::showFinalWave() {
    captionQueue.emplace_back("HugeWave", kWaveSeconds);
    captionQueue.emplace_back("FinalWave", kWaveSeconds);
}

void Caption::update() {
    if (isShowing) {
        updateCaption();
        // A caption that ended in this frame falls through, so the next one starts without an
        // empty frame between them.
        if (isShowing) return;
    }
    if (!captionQueue.empty()) changeCaption();
}

void Caption::changeCaption() {
    // Copied before the pop, which destroys the queue's own entry.
    nowNode = captionQueue.front();
    captionQueue.pop_front();
    if (engine::Sprite* s = sprite()) {
        s->setPicture(kPicturePrefix + nowNode.caption);
        s->setEnabled(true);
    }
    gameObject().setLocalScale(captionMaxScale);
    isShowing = true;
    haveShrinked = false;
    showTimer = 0;
    if (engine::AudioSource* a = audioSource.get()) {
        a->setClip(kSoundPrefix + nowNode.caption);
        a->play();
    }
}

void Caption::updateCaption() {
    float dt = engine().time().deltaTime();
    if (!haveShrinked) {
        engine::Vec3 s = gameObject().localScale();
        s = {s.x - shrinkVelocity.x * dt, s.y - shrinkVelocity.y * dt, s.z - shrinkVelocity.z * dt};
        gameObject().setLocalScale(s);
        // With the defaults, x falls from 200 to 80 at 1000 per second, in about 0.12 seconds. The
        // last step may land below the minimum, and the hold begins on the next frame.
        if (s.x <= static_cast<float>(x_MinScale)) haveShrinked = true;
        return;
    }
    showTimer += dt;
    if (showTimer <= nowNode.showTime) return;
    engine::Sprite* s = sprite();
    // Compares the full path that changeCaption() set, so the prefix has to be the same in both
    // places.
    if (s && s->picture.path == std::string(kPicturePrefix) + "StartPlant") awakeUI();
    isShowing = false;
    if (s) s->setEnabled(false);
}

void Caption::awakeUI() {
    ++uiAwakened_;
    FightInterfaceDue due{uiManagement.get(), CG.get(), Pause.get()};
    // A result of zero is taken to mean that nobody received the event.
    if (gameSession(engine()).events.raise(due) == 0)
        engine::log::error("Caption: no \"Game Management\" to bring up the fight's interface");
}

}  // namespace game
