// The input as a wave schedule ("Json/ZombieData/Level" + N): every node read is sound, whatever the bytes.
#include <cstdlib>

#include "core/asset_reader.h"
#include "fuzz_engine.h"
#include "waves/time_node.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (auto j = fuzz::parse(data, size)) {
        engine::AssetReader r("input");
        for (const game::TimeNode& n : game::readTimeNodes(r, *j).info)
            if (n.number < 0 || n.deltaTime < 0 || (n.number > 0 && n.zombie.empty())) std::abort();
    }
    return 0;
}
