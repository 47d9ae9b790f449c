/*
 * Plays interface sounds on the AudioSource found beside it in awake(), and passes a slider's
 * value to another source. That second source, `volume`, is not looked up here and has to be
 * assigned from outside.
 */
#include "level_play/audio_manage.h"

#include "anim/animator.h"
#include "audio/audio_source.h"
#include "core/registry.h"
#include "io/log.h"

namespace game {

void AudioManage::describe(engine::TypeBuilder<AudioManage>& t) {
    t.field("volume", &AudioManage::volume)
        .method("OnClickAudio", &AudioManage::OnClickAudio)
        .method("PlayGraveAudio", &AudioManage::PlayGraveAudio)
        .method("PlayButtonAudio", &AudioManage::PlayButtonAudio)
        .method("OnSliderValueChanged", &AudioManage::OnSliderValueChanged);
}

void AudioManage::awake() {
    animator = getComponent<engine::Animator>();
    audioSource = getComponent<engine::AudioSource>();
}

// The clip is handed over for this one playing, so the source keeps its own clip for
// OnClickAudio(). A missing source is logged here, whereas OnClickAudio() then does nothing.
void AudioManage::playOnce(const char* clip) {
    if (engine::AudioSource* a = audioSource.get()) a->playOneShot(engine::SoundPath(clip));
    else engine::log::error("AudioManage on \"{}\": no AudioSource for \"{}\"", gameObject().name(), clip);
}

void AudioManage::OnClickAudio() {
    if (engine::AudioSource* a = audioSource.get()) a->play();
}

void AudioManage::PlayGraveAudio() { playOnce(kGraveClick); }
void AudioManage::PlayButtonAudio() { playOnce(kTap); }

void AudioManage::OnSliderValueChanged(float value) {
    if (engine::AudioSource* v = volume.get()) v->setVolume(value);
}

}  // namespace game
