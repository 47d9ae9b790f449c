// BGMusicControl: the scene's music, played looping on the AudioSource of its own object
// ("Background" in the game scene). changeMusic() works before this component's own hooks have run.
// FIXME: the fade between tracks (changeMusicSmoothly and its animation) and the music volume slider
// come with the audio settings; for now the volume is GameManagement::audioVolume.
#pragma once

#include <string>

#include "core/component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class BGMusicControl : public engine::Component {
public:
    static void describe(engine::TypeBuilder<BGMusicControl>& t);

    void onEnable() override;
    // Plays "Sounds/Background/" + name from its start.
    void changeMusic(const std::string& name);
};

}  // namespace game
