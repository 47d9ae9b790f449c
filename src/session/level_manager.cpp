#include "session/level_manager.h"

#include <algorithm>
#include <set>
#include <unordered_set>

#include "core/game_object.h"
#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "io/files.h"
#include "io/log.h"
#include "resources/resources.h"

namespace game {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kJson = ".json";

// Causes already logged. Those of reading the save are forgotten once it reads cleanly, those of
// writing it once a write succeeds; the default copy's stay, as assets do not change during a run.
enum class Cause { Read, Write, Default };
std::set<std::string>& causes(Cause kind) {
    static std::set<std::string> sets[3];
    return sets[static_cast<int>(kind)];
}
bool firstTime(Cause kind, const std::string& cause) { return causes(kind).insert(cause).second; }

// The save file as read: its records, or why not. A missing file is a case of its own: reading
// falls back on the default quietly enough, an update loses a win.
struct SaveRead {
    enum class State { Read, Missing, Unreadable } state = State::Missing;
    LevelInfos infos;
    std::string why;  // when unreadable: the first problem, naming the file
};

SaveRead readSave(const fs::path& path) {
    SaveRead out;
    if (engine::files::entryAt(path) == engine::files::Entry::Missing) return out;
    out.state = SaveRead::State::Unreadable;
    std::optional<std::string> text = engine::files::readRegular(path, LevelManager::kMaxSaveBytes, out.why);
    if (!text) return out;
    std::optional<LevelInfos> infos = LevelManager::parseSaveFile(*text, path.string(), out.why);
    if (!infos) return out;
    out.state = SaveRead::State::Read;
    out.infos = std::move(*infos);
    return out;
}

// The records read, completed from the default copy, with one line (once) naming the levels added.
// A read that needed nothing added is clean: its earlier problems may be logged again if they return.
void completeFromDefault(LevelInfos& infos, const fs::path& path, engine::Resources& resources) {
    std::vector<int> added = LevelManager::addMissingRecords(infos, LevelManager::GetDefaultLevelInfos(resources));
    if (added.empty()) {
        causes(Cause::Read).clear();
        return;
    }
    std::string levels;
    for (int level : added) levels += (levels.empty() ? "" : ", ") + std::to_string(level);
    if (firstTime(Cause::Read, path.string() + " lacks " + levels))
        engine::log::warn("save: {} has no record of level(s) {}; they are read from the default progress, and the next save writes them",
                          path.string(), levels);
}

// The save file read for an update: its records, or nothing (logged) when it is missing or cannot be
// read whole, in which case it must stay as it is.
std::optional<LevelInfos> readForUpdate(const fs::path& path, engine::Resources& resources) {
    SaveRead read = readSave(path);
    if (read.state == SaveRead::State::Missing) {
        if (firstTime(Cause::Read, "missing for an update: " + path.string())) engine::log::error("存档文件不存在: {}", path.string());
        return std::nullopt;
    }
    if (read.state == SaveRead::State::Unreadable) {
        if (firstTime(Cause::Read, read.why)) engine::log::error("读取存档失败: {}", read.why);
        return std::nullopt;
    }
    completeFromDefault(read.infos, path, resources);
    return std::move(read.infos);
}

bool writeSave(const fs::path& path, const LevelInfos& infos) {
    std::string why;
    const std::string text = LevelManager::saveFileText(infos);
    // Written indented, a compact file of many records grows: one over the cap would be refused by
    // the next read, so it is not written.
    if (text.size() > LevelManager::kMaxSaveBytes) {
        why = "the progress would be " + std::to_string(text.size()) + " bytes, over the " + std::to_string(LevelManager::kMaxSaveBytes) +
              " a save file may hold";
    } else if (engine::files::writeAtomic(path, text, why)) {
        causes(Cause::Write).clear();
        return true;
    }
    const std::string cause = "cannot write " + path.string() + ": " + why;
    if (firstTime(Cause::Write, cause)) engine::log::error("save: {}; the progress is not saved", cause);
    return false;
}

}  // namespace

void LevelManager::describe(engine::TypeBuilder<LevelManager>& t) {
    t.method("passAll", &LevelManager::passAll);
    t.method("passOne", &LevelManager::passOne);
}

void LevelManager::start() {
    InitializeSaveFile(dataName, engine().resources());
    // The log says why; a player in a window hears it from the menu ("SaveNotice", when it has one).
    if (saveUnreadable())
        if (engine::GameObject* notice = gameObject().scene().findIncludingInactive("SaveNotice")) notice->setActive(true);
}

bool LevelManager::saveUnreadable() { return readSave(GetPersistentPath(dataName)).state == SaveRead::State::Unreadable; }

fs::path LevelManager::GetPersistentPath(const std::string& fileName) {
    std::string name = fileName;
    if (name.size() >= kJson.size() && name.compare(name.size() - kJson.size(), kJson.size(), kJson) == 0)
        name.resize(name.size() - kJson.size());
    return engine::files::dataFolder() / (name + std::string(kJson));
}

std::optional<LevelInfos> LevelManager::parseSaveFile(const std::string& text, const std::string& file,
                                                      std::string& error) {
    if (text.size() > kMaxSaveBytes) {
        error = file + ": " + std::to_string(text.size()) + " bytes; progress is at most " + std::to_string(kMaxSaveBytes);
        return std::nullopt;
    }
    auto j = engine::Resources::parseJson(text, file, error);
    if (!j) return std::nullopt;
    engine::AssetReader r(file);
    LevelInfos infos = readLevelInfos(r, *j);
    if (r.failed()) {
        error = r.error();
        return std::nullopt;
    }
    return infos;
}

std::string LevelManager::saveFileText(const LevelInfos& infos) {
    engine::Json list = engine::Json::array();
    for (const LevelInfo& l : infos.info)
        list.push_back({{"Name", l.Name}, {"Plant", l.Plant}, {"Level", l.Level}, {"Pass", l.Pass}});
    engine::Json j = {{"info", std::move(list)}};
    // Strings came through the parser, so they are valid UTF-8; replacing bad bytes only guards the dump.
    return j.dump(2, ' ', false, engine::Json::error_handler_t::replace) + "\n";
}

std::vector<int> LevelManager::addMissingRecords(LevelInfos& save, const LevelInfos& defaults) {
    std::unordered_set<int> present;
    for (const LevelInfo& l : save.info) present.insert(l.Level);
    std::vector<int> added;
    size_t at = 0;  // where the next missing record goes: after the last default level placed so far
    for (const LevelInfo& d : defaults.info) {
        if (present.count(d.Level)) {
            // After the last record of that level, so that the save's own duplicates stay together.
            auto it = std::find_if(save.info.rbegin(), save.info.rend(), [&](const LevelInfo& l) { return l.Level == d.Level; });
            at = std::max(at, static_cast<size_t>(save.info.rend() - it));
            continue;
        }
        save.info.insert(save.info.begin() + static_cast<std::ptrdiff_t>(at), d);
        ++at;
        added.push_back(d.Level);
    }
    return added;
}

void LevelManager::InitializeSaveFile(const std::string& data, engine::Resources& resources) {
    fs::path path = GetPersistentPath(data);
    if (int stale = engine::files::removeStaleTemporaries(path))
        engine::log::info("save: removed {} temporary file(s) left by writes that did not finish", stale);
    switch (engine::files::entryAt(path)) {
    case engine::files::Entry::Missing: break;
    case engine::files::Entry::File: engine::log::info("存档已存在: {}", path.string()); return;
    default:
        // A folder, a FIFO, a link: the player's, left as it is; reads say the same, so once.
        if (SaveRead read = readSave(path); firstTime(Cause::Read, read.why))
            engine::log::error("读取存档失败: {}; no save file is made there, and wins are not recorded", read.why);
        return;
    }
    const std::string resource = kLevelDataDir + data;
    auto text = resources.loadText(resource);
    if (!text) {
        engine::log::error("Resources中找不到默认JSON: {}", resource);
        return;
    }
    std::string error;
    if (!parseSaveFile(*text, resource, error)) {
        if (firstTime(Cause::Default, resources.root().string() + "not copied: " + error))
            engine::log::error("save: the default progress does not read as a save file, so no save file is made "
                               "(the game plays from what of it could be read): {}", error);
        return;
    }
    std::string why;
    if (engine::files::writeAtomic(path, *text, why)) {
        causes(Cause::Write).clear();
        engine::log::info("已创建初始存档: {}", path.string());
    } else if (firstTime(Cause::Write, "cannot create " + path.string() + ": " + why)) {
        engine::log::error("save: cannot create {}: {}; wins are not recorded", path.string(), why);
    }
}

LevelInfos LevelManager::GetDefaultLevelInfos(engine::Resources& resources) {
    std::string path = kLevelDataDir + dataName;
    std::string error;
    auto j = resources.loadJson(engine::AssetKind::Text, path, &error);
    if (!j) {
        if (firstTime(Cause::Default, resources.root().string() + error)) engine::log::error("default progress: {}", error);
        return {};
    }
    std::vector<std::string> problems;
    engine::AssetReader r(path, &problems);
    LevelInfos infos = readLevelInfos(r, *j);
    for (const std::string& p : problems)
        if (firstTime(Cause::Default, resources.root().string() + p)) engine::log::error("default progress: {}", p);
    return infos;
}

LevelInfos LevelManager::GetLevelInfos(engine::Resources& resources) {
    fs::path path = GetPersistentPath(dataName);
    SaveRead read = readSave(path);
    switch (read.state) {
    case SaveRead::State::Read: completeFromDefault(read.infos, path, resources); return std::move(read.infos);
    case SaveRead::State::Missing:
        if (firstTime(Cause::Read, "missing: " + path.string())) engine::log::warn("存档文件不存在，返回默认数据");
        break;
    case SaveRead::State::Unreadable:
        if (firstTime(Cause::Read, read.why)) engine::log::error("读取存档失败: {}", read.why);
        break;
    }
    return GetDefaultLevelInfos(resources);
}

bool LevelManager::UpdateLevelInfo(int level, engine::Resources& resources) {
    fs::path path = GetPersistentPath(dataName);
    std::optional<LevelInfos> infos = readForUpdate(path, resources);
    if (!infos) return false;
    for (LevelInfo& l : infos->info) {
        if (l.Level != level || l.Pass) continue;
        l.Pass = true;
        if (!writeSave(path, *infos)) return false;
        engine::log::info("存档已更新");
        return true;
    }
    return true;
}

bool LevelManager::passed(int level) {
    std::string error;
    auto text = engine::files::readRegular(GetPersistentPath(dataName), kMaxSaveBytes, error);
    auto infos = text ? parseSaveFile(*text, "", error) : std::nullopt;
    if (!infos) return false;
    for (const LevelInfo& l : infos->info)
        if (l.Level == level && l.Pass) return true;
    return false;
}

void LevelManager::passAll() {
    fs::path path = GetPersistentPath(dataName);
    std::optional<LevelInfos> infos = readForUpdate(path, engine().resources());
    if (!infos) return;
    for (LevelInfo& l : infos->info) l.Pass = true;
    writeSave(path, *infos);
}

void LevelManager::passOne() {
    std::optional<LevelInfos> infos = readForUpdate(GetPersistentPath(dataName), engine().resources());
    if (!infos) return;
    for (const LevelInfo& l : infos->info)
        if (l.Level < 100 && !l.Pass) {
            UpdateLevelInfo(l.Level, engine().resources());
            return;
        }
    UpdateLevelInfo(0, engine().resources());  // every adventure level passed: level 0 is passed too, so this changes nothing
}

}  // namespace game
