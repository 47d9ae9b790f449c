// The input as the plant data ("Json/LevelData/PlantData").
#include "cards/plant_info.h"
#include "fuzz_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (auto j = fuzz::parse(data, size)) {
        engine::AssetReader r("input");
        game::readPlantData(r, *j);
    }
    return 0;
}
