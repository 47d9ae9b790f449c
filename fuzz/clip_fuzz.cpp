// The input as an animation clip.
#include "anim/clip.h"
#include "fuzz_engine.h"

// Runs input that parses as JSON through the clip parser with the shared engine's registry and
// drops both results.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& e = fuzz::sharedEngine();
    if (auto j = fuzz::parse(data, size)) {
        std::string error;
        engine::parseClip(*j, "Animations/Fuzz", "input", e.registry(), error);
    }
    return 0;
}
