// Audio: sound sources and one-shots, played through the back end's mixer.
#pragma once

namespace engine {
class Engine;
class Mixer;
class Audio {
public:
    Audio(Engine& engine, Mixer& mixer) : engine_(engine), mixer_(mixer) {}
    Mixer& mixer() { return mixer_; }

private:
    Engine& engine_;
    Mixer& mixer_;
};
}  // namespace engine
