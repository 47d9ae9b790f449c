// The input as a sprite's ".meta.json".
#include "fuzz_engine.h"
#include "resources/sprite_meta.h"

// Reads input that parses as JSON into a fresh sprite meta and discards it; other bytes never
// reach the reader.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (auto j = fuzz::parse(data, size)) {
        engine::AssetReader r("Sprite.meta.json");
        engine::SpriteMeta meta;
        engine::readSpriteMeta(*j, r, meta);
    }
    return 0;
}
