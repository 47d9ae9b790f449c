// The input as a scene file, built into the headless engine (under an inactive holder).
#include "fuzz_engine.h"
#include "resources/instantiate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& e = fuzz::sharedEngine();
    if (auto j = fuzz::parse(data, size)) {
        engine::BuildReport report;
        engine::buildSceneUnder(e, *j, "Scenes/Fuzz", fuzz::inactiveHolder(e), report);
    }
    fuzz::clear(e);
    return 0;
}
