// The input as assets/project.json.
#include "fuzz_engine.h"
#include "resources/project_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (auto j = fuzz::parse(data, size)) {
        engine::AssetReader r("project.json");
        engine::ProjectSettings s = engine::ProjectSettings::fromJson(*j, r);
        // What the physics and the renderer ask of the settings, for every layer the file names.
        for (size_t a = 0; a < s.layers.size(); ++a)
            for (size_t b = 0; b < s.layers.size(); ++b) s.layersMeet(static_cast<int>(a), static_cast<int>(b));
    }
    return 0;
}
