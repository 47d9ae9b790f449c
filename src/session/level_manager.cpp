#include "session/level_manager.h"

#include "core/registry.h"
#include "engine.h"
#include "io/files.h"
#include "io/log.h"
#include "resources/resources.h"

namespace game {

namespace {

constexpr std::string_view kJson = ".json";

// The save file read for an update: its records, or nothing (logged) when it is missing or cannot be
// read whole, in which case it must stay as it is.
std::optional<LevelInfos> readForUpdate(const std::filesystem::path& path) {
    if (!engine::files::exists(path)) {
        engine::log::error("存档文件不存在: {}", path.string());
        return std::nullopt;
    }
    std::string error;
    std::optional<LevelInfos> infos;
    if (auto text = engine::files::readAll(path))
        infos = LevelManager::parseSaveFile(*text, path.string(), error);
    else
        error = path.string() + ": cannot be read";
    if (!infos) engine::log::error("读取存档失败: {}", error);
    return infos;
}

}  // namespace

void LevelManager::describe(engine::TypeBuilder<LevelManager>& t) {
    t.method("passAll", &LevelManager::passAll);
    t.method("passOne", &LevelManager::passOne);
}

void LevelManager::start() { InitializeSaveFile(dataName, engine().resources()); }

std::filesystem::path LevelManager::GetPersistentPath(const std::string& fileName) {
    std::string name = fileName;
    if (name.size() >= kJson.size() && name.compare(name.size() - kJson.size(), kJson.size(), kJson) == 0)
        name.resize(name.size() - kJson.size());
    return engine::files::dataFolder() / (name + std::string(kJson));
}

std::optional<LevelInfos> LevelManager::parseSaveFile(const std::string& text, const std::string& file,
                                                      std::string& error) {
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

void LevelManager::InitializeSaveFile(const std::string& data, engine::Resources& resources) {
    std::filesystem::path path = GetPersistentPath(data);
    if (int stale = engine::files::removeStaleTemporaries(path))
        engine::log::info("save: removed {} temporary file(s) left by writes that did not finish", stale);
    if (engine::files::exists(path)) {
        engine::log::info("存档已存在: {}", path.string());
        return;
    }
    auto text = resources.loadText(kLevelDataDir + data);
    if (!text) {
        engine::log::error("Resources中找不到默认JSON: {}{}", kLevelDataDir, data);
        return;
    }
    if (engine::files::writeAtomic(path, *text)) engine::log::info("已创建初始存档: {}", path.string());
}

LevelInfos LevelManager::GetDefaultLevelInfos(engine::Resources& resources) {
    std::string path = kLevelDataDir + dataName;
    std::string error;
    auto j = resources.loadJson(engine::AssetKind::Text, path, &error);
    if (!j) {
        engine::log::error("default progress: {}", error);
        return {};
    }
    std::vector<std::string> problems;
    engine::AssetReader r(path, &problems);
    LevelInfos infos = readLevelInfos(r, *j);
    for (const std::string& p : problems) engine::log::error("default progress: {}", p);
    return infos;
}

LevelInfos LevelManager::GetLevelInfos(engine::Resources& resources) {
    std::filesystem::path path = GetPersistentPath(dataName);
    if (!engine::files::exists(path)) {
        engine::log::warn("存档文件不存在，返回默认数据");
        return GetDefaultLevelInfos(resources);
    }
    std::string error;
    std::optional<LevelInfos> infos;
    if (auto text = engine::files::readAll(path))
        infos = parseSaveFile(*text, path.string(), error);
    else
        error = path.string() + ": cannot be read";
    if (infos) return std::move(*infos);
    engine::log::error("读取存档失败: {}", error);
    return GetDefaultLevelInfos(resources);
}

void LevelManager::UpdateLevelInfo(int level) {
    std::filesystem::path path = GetPersistentPath(dataName);
    std::optional<LevelInfos> infos = readForUpdate(path);
    if (!infos) return;
    for (LevelInfo& l : infos->info) {
        if (l.Level != level || l.Pass) continue;
        l.Pass = true;
        if (engine::files::writeAtomic(path, saveFileText(*infos))) engine::log::info("存档已更新");
        return;
    }
}

bool LevelManager::passed(int level) {
    std::filesystem::path path = GetPersistentPath(dataName);
    auto text = engine::files::readAll(path);
    if (!text) return false;
    std::string error;
    auto infos = parseSaveFile(*text, path.string(), error);
    if (!infos) return false;
    for (const LevelInfo& l : infos->info)
        if (l.Level == level && l.Pass) return true;
    return false;
}

void LevelManager::passAll() {
    std::filesystem::path path = GetPersistentPath(dataName);
    std::optional<LevelInfos> infos = readForUpdate(path);
    if (!infos) return;
    for (LevelInfo& l : infos->info) l.Pass = true;
    engine::files::writeAtomic(path, saveFileText(*infos));
}

void LevelManager::passOne() {
    std::optional<LevelInfos> infos = readForUpdate(GetPersistentPath(dataName));
    if (!infos) return;
    for (const LevelInfo& l : infos->info)
        if (l.Level < 100 && !l.Pass) return UpdateLevelInfo(l.Level);
    UpdateLevelInfo(0);  // every adventure level passed: level 0 is passed too, so this changes nothing
}

}  // namespace game
