// BGMusicControl: the scene's music, played looping on the AudioSource of its own object
// ("Background" in the game scene). changeMusic(name) works before this component's own hooks
// have run and restarts the track from its start.
// The fade: changeMusicSmoothly(name) enables the fade animator and plays its clip from the start;
// the clip's events call changeMusic() at its quiet point and disableAnimator() at its end. The
// clip cannot key a volume, so the volume follows the fade here: it falls to silence over
// `fadeSeconds` before the switch and rises back to the music volume over `fadeSeconds` after it
// (the clip's events sit at fadeSeconds and 2 x fadeSeconds).
// The music volume is the session's audioVolume: put on the slider and the source when the
// component becomes active, and written back by the slider.
#pragma once

#include <string>

#include "core/component.h"
#include "core/object.h"

namespace engine {
class Animator;
class AudioSource;
class Slider;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class BGMusicControl : public engine::Component {
public:
    static constexpr const char* kMusicFolder = "Sounds/Background/";  // a track's name follows
    engine::Ref<engine::Animator> animator;  // the fade, found on creation and disabled at once
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Slider> slider;      // the music volume slider, if the scene has one
    std::string musicName;                   // the track the fade switches to
    float fadeSeconds = 1;

    static void describe(engine::TypeBuilder<BGMusicControl>& t);

    void awake() override;
    void onEnable() override;
    void update() override;

    // Plays "Sounds/Background/" + name from its start.
    void changeMusic(const std::string& name);
    // The fade's quiet point: plays musicName.
    void changeMusic();
    void changeMusicSmoothly(const std::string& name);
    void OnVolumeChanged();
    void disableAnimator();

    // The fade's share of the music volume, 0..1.
    float fadeGain() const { return gain_; }

private:
    engine::AudioSource* source();
    void applyVolume();

    enum class Fade { None, Out, In };
    Fade fade_ = Fade::None;
    float gain_ = 1;
};

}  // namespace game
