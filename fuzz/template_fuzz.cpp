// The input as a template file, instantiated into the headless engine (under an inactive holder).
#include "fuzz_engine.h"
#include "resources/instantiate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& e = fuzz::sharedEngine();
    if (auto j = fuzz::parse(data, size)) {
        std::string error;
        if (auto t = engine::Resources::templateFromJson(*j, "Prefabs/Fuzz", error)) {
            engine::BuildReport report;
            engine::instantiateTemplate(e, *t, {}, {}, &fuzz::inactiveHolder(e), report);
        }
    }
    fuzz::clear(e);
    return 0;
}
