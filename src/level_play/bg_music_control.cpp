#include "level_play/bg_music_control.h"

#include "audio/audio_source.h"
#include "core/registry.h"
#include "io/log.h"
#include "level_play/game_management.h"

namespace game {

void BGMusicControl::describe(engine::TypeBuilder<BGMusicControl>& t) {
    t.method("changeMusic", &BGMusicControl::changeMusic);
}

void BGMusicControl::onEnable() {
    if (auto* source = getComponent<engine::AudioSource>()) source->setVolume(GameManagement::audioVolume);
}

void BGMusicControl::changeMusic(const std::string& name) {
    auto* source = getComponent<engine::AudioSource>();
    if (!source) {
        engine::log::error("BGMusicControl on \"{}\": no AudioSource to play \"{}\"", gameObject().name(), name);
        return;
    }
    source->setClip("Sounds/Background/" + name);
    source->loop = true;
    source->play();
}

}  // namespace game
