// The input as the text of the save file: read as the game reads it, completed from the shipped
// default progress as every read completes it, and written back and read again, which must give the
// same records (a win must never change others) unless the text is too large to be written at all. Completing must keep every record read, in its
// order, and leave no level of the default without a record.
#include <cstdlib>
#include <unordered_set>

#include "fuzz_engine.h"
#include "session/level_manager.h"

namespace {

bool same(const game::LevelInfo& a, const game::LevelInfo& b) {
    return a.Name == b.Name && a.Plant == b.Plant && a.Level == b.Level && a.Pass == b.Pass;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& e = fuzz::sharedEngine();  // logging off
    static const game::LevelInfos defaults = game::LevelManager::GetDefaultLevelInfos(e.resources());
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto read = game::LevelManager::parseSaveFile(text, "input", error);
    if (!read) return 0;
    for (const game::LevelInfo& l : read->info)
        if (l.Name.size() > game::kMaxLevelInfoText || l.Plant.size() > game::kMaxLevelInfoText) std::abort();

    game::LevelInfos infos = *read;
    std::vector<int> added = game::LevelManager::addMissingRecords(infos, defaults);
    if (infos.info.size() != read->info.size() + added.size()) std::abort();
    size_t next = 0;  // the records read appear in their order
    for (const game::LevelInfo& l : infos.info)
        if (next < read->info.size() && same(l, read->info[next])) ++next;
    if (next != read->info.size()) std::abort();
    std::unordered_set<int> levels;
    for (const game::LevelInfo& l : infos.info) levels.insert(l.Level);
    for (const game::LevelInfo& d : defaults.info)
        if (!levels.count(d.Level)) std::abort();

    const std::string written = game::LevelManager::saveFileText(infos);
    if (written.size() > game::LevelManager::kMaxSaveBytes) return 0;  // the game refuses to write it
    auto again = game::LevelManager::parseSaveFile(written, "written", error);
    if (!again || again->info.size() != infos.info.size()) std::abort();
    for (size_t i = 0; i < infos.info.size(); ++i)
        if (!same(infos.info[i], again->info[i])) std::abort();
    return 0;
}
