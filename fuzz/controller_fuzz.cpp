// The input as an animation controller; the clips its states name are read from the game's assets
// (uncached, so that an input naming many missing clips leaves nothing behind).
#include "anim/clip.h"
#include "anim/controller.h"
#include "fuzz_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& e = fuzz::sharedEngine();
    if (auto j = fuzz::parse(data, size)) {
        auto loadClip = [&e](const std::string& path) -> std::shared_ptr<const engine::Clip> {
            auto clipJson = e.resources().loadJson(engine::AssetKind::Clip, path);
            std::string error;
            return clipJson ? engine::parseClip(*clipJson, path, path, e.registry(), error) : nullptr;
        };
        std::string error;
        engine::parseController(*j, "Animations/Fuzz", "input", loadClip, error);
    }
    fuzz::clear(e);
    return 0;
}
