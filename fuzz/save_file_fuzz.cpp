// The input as the text of the save file: read as the game reads it, and any progress it yields
// written back and read again, which must give the same records (a win must never change others).
#include <cstdlib>

#include "fuzz_engine.h"
#include "session/level_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::sharedEngine();  // logging off
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto infos = game::LevelManager::parseSaveFile(text, "input", error);
    if (!infos) return 0;
    auto again = game::LevelManager::parseSaveFile(game::LevelManager::saveFileText(*infos), "written", error);
    if (!again || again->info.size() != infos->info.size()) std::abort();
    for (size_t i = 0; i < infos->info.size(); ++i) {
        const game::LevelInfo& a = infos->info[i];
        const game::LevelInfo& b = again->info[i];
        if (a.Name != b.Name || a.Plant != b.Plant || a.Level != b.Level || a.Pass != b.Pass) std::abort();
    }
    return 0;
}
