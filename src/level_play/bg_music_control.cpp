/*
 * Plays the scene's music and blends one track into the next. The source's volume is the product
 * of the session's audioVolume and gain_, and applyVolume is the one place that sets it, so slider
 * and fade can change independently. A smooth change runs from changeMusicSmoothly through the
 * animator's events to changeMusic and disableAnimator, while update moves gain_ in the direction
 * fade_ gives.
 */
#include "level_play/bg_music_control.h"

#include <algorithm>

#include "anim/animator.h"
#include "audio/audio_source.h"
#include "core/registry.h"
#include "engine.h"
#include "io/log.h"
#include "level_play/game_management.h"
#include "session/game_session.h"
#include "ui/slider.h"

namespace game {

void BGMusicControl::describe(engine::TypeBuilder<BGMusicControl>& t) {
    t.field("slider", &BGMusicControl::slider)
        .field("musicName", &BGMusicControl::musicName)
        .field("fadeSeconds", &BGMusicControl::fadeSeconds)
        // By name only the fade's event (no argument) is called; the named switch is called in code.
        .method("changeMusic", static_cast<void (BGMusicControl::*)()>(&BGMusicControl::changeMusic))
        .method("changeMusicSmoothly", &BGMusicControl::changeMusicSmoothly)
        .method("OnVolumeChanged", &BGMusicControl::OnVolumeChanged)
        .method("disableAnimator", &BGMusicControl::disableAnimator);
}

engine::AudioSource* BGMusicControl::source() {
    // The lookup is repeated as long as no source has been found, so callers need not wait for
    // awake.
    if (!audioSource) audioSource = getComponent<engine::AudioSource>();
    return audioSource.get();
}

void BGMusicControl::awake() {
    animator = getComponent<engine::Animator>();
    if (animator) animator->setEnabled(false);
    source();
}

void BGMusicControl::onEnable() {
    if (engine::Slider* s = slider.get()) {
        s->setValue(gameSession(engine()).audioVolume, false);
        // Read back so that the session holds what the slider really shows, should it have
        // adjusted the value.
        gameSession(engine()).audioVolume = s->value();
    }
    applyVolume();
}

void BGMusicControl::applyVolume() {
    if (engine::AudioSource* a = source()) a->setVolume(gameSession(engine()).audioVolume * gain_);
}

void BGMusicControl::OnVolumeChanged() {
    if (!slider) return;
    gameSession(engine()).audioVolume = slider->value();
    applyVolume();
}

void BGMusicControl::changeMusic(const std::string& name) {
    engine::AudioSource* a = source();
    if (!a) {
        engine::log::error("BGMusicControl on \"{}\": no AudioSource to play \"{}\"", gameObject().name(), name);
        return;
    }
    a->setClip(kMusicFolder + name);
    a->loop = true;
    a->play();
}

void BGMusicControl::changeMusic() {
    changeMusic(musicName);
    // Only a running fade-out turns round. In the switch without an animator fade_ is None and
    // stays so, leaving the gain untouched.
    if (fade_ == Fade::Out) fade_ = Fade::In;
}

void BGMusicControl::changeMusicSmoothly(const std::string& name) {
    musicName = name;
    if (!animator) {
        // Without the fade the switch still happens, at once.
        engine::log::warn("BGMusicControl on \"{}\": no fade animator; switching to \"{}\" at once", gameObject().name(), name);
        changeMusic();
        return;
    }
    // gain_ is not reset, so a change asked for in mid-fade goes on from the present loudness:
    // from 0.4 it reaches silence in 0.4 of fadeSeconds.
    fade_ = Fade::Out;
    animator->setEnabled(true);
    animator->play("Fade");
}

void BGMusicControl::disableAnimator() {
    if (animator) animator->setEnabled(false);
    fade_ = Fade::None;
    // Full gain is restored even if the clip ended before update got there, so the music cannot
    // stay partly faded.
    gain_ = 1;
    applyVolume();
}

void BGMusicControl::update() {
    if (fade_ == Fade::None) return;
    // With fadeSeconds 2 and a frame of 0.5 s the step is 0.25, so silence takes four frames. Zero
    // or a negative duration gives step 1, the whole fade in one frame, and avoids the division.
    float step = fadeSeconds > 0 ? engine().time().deltaTime() / fadeSeconds : 1;
    gain_ = fade_ == Fade::Out ? std::max(0.f, gain_ - step) : std::min(1.f, gain_ + step);
    applyVolume();
}

}  // namespace game
