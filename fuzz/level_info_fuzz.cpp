// The input as the progress ("Json/LevelData/LevelData" and the save file made from it).
#include "fuzz_engine.h"
#include "session/level_info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (auto j = fuzz::parse(data, size)) {
        engine::AssetReader r("input");
        game::readLevelInfos(r, *j);
    }
    return 0;
}
