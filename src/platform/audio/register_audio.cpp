/*
 * Makes the sound source component available by name through the registry.
 */
#include "audio/audio_source.h"
#include "core/registry.h"

namespace engine {

void registerAudio(Registry& r) { r.add<AudioSource>("AudioSource"); }

}  // namespace engine
