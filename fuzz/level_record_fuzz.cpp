// The input as a level record ("Json/LevelData/Levels/Level" + N): read whole or refused with a line.
#include <cstdlib>

#include "level_play/level_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size), error;
    auto record = game::readLevelRecordText(text, "input", error);
    if (record.has_value() == !error.empty()) std::abort();  // exactly one of a record and a reason
    if (record) {
        const game::LevelData& d = record->data;
        // What the game indexes by row must hold for any record the reader lets through.
        if (d.zombieInitPosY.size() != static_cast<size_t>(d.rowCount) || d.landRowCount > d.rowCount) std::abort();
    }
    return 0;
}
