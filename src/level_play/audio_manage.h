// AudioManage: interface sounds of a button or panel: its own clip, the grave button's click
// ("Sounds/UI/graveButtonClick") and the common tap ("Sounds/UI/tap"), each over whatever plays; and a
// slider's target that sets the volume of one audio source.
#pragma once

#include "core/component.h"
#include "core/object.h"

namespace engine {
class Animator;
class AudioSource;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class AudioManage : public engine::Component {
public:
    static constexpr const char* kGraveClick = "Sounds/UI/graveButtonClick";
    static constexpr const char* kTap = "Sounds/UI/tap";

    engine::Ref<engine::AudioSource> volume;  // the source the slider sets
    engine::Ref<engine::Animator> animator;   // found on creation, not used further
    engine::Ref<engine::AudioSource> audioSource;

    static void describe(engine::TypeBuilder<AudioManage>& t);

    void awake() override;
    void OnClickAudio();
    virtual void PlayGraveAudio();
    virtual void PlayButtonAudio();
    void OnSliderValueChanged(float value);

private:
    void playOnce(const char* clip);
};

}  // namespace game
