// The input as the plant introductions ("Json/LevelData/PlantIntro").
#include "cards/plant_intro.h"
#include "fuzz_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (auto j = fuzz::parse(data, size)) {
        engine::AssetReader r("input");
        game::PlantIntros intros = game::readPlantIntros(r, *j);
        for (const game::PlantIntro& p : intros.info)
            if (intros.find(p.name) != &p) __builtin_trap();  // one introduction per name
    }
    return 0;
}
