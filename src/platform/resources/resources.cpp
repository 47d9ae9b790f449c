#include "resources/resources.h"

#include <algorithm>
#include <cstdlib>

#include "io/files.h"
#include "io/log.h"

#ifndef ROOTSTOCK_ASSETS_DIR
#define ROOTSTOCK_ASSETS_DIR "assets"
#endif

namespace engine {

namespace fs = std::filesystem;

fs::path defaultAssetsRoot() {
    if (const char* env = std::getenv("ROOTSTOCK_ASSETS"); env && *env) return env;
    return ROOTSTOCK_ASSETS_DIR;
}

const std::vector<std::string>& Resources::extensions(AssetKind kind) {
    static const std::vector<std::string> json{".json"}, sprite{".svg", ".png"}, sound{".wav", ".ogg"},
        clip{".clip.json"}, controller{".controller.json"}, text{".json", ".txt"};
    switch (kind) {
        case AssetKind::Template:
        case AssetKind::Scene: return json;
        case AssetKind::Sprite: return sprite;
        case AssetKind::Sound: return sound;
        case AssetKind::Text: return text;
        case AssetKind::Clip: return clip;
        case AssetKind::Controller: return controller;
    }
    return json;
}

const char* Resources::kindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Template: return "template";
        case AssetKind::Scene: return "scene";
        case AssetKind::Sprite: return "sprite";
        case AssetKind::Sound: return "sound";
        case AssetKind::Text: return "text";
        case AssetKind::Clip: return "clip";
        case AssetKind::Controller: return "controller";
    }
    return "resource";
}

Resources::Resources(fs::path root) : root_(std::move(root)) {
    fs::path projectFile = root_ / "project.json";
    if (auto text = files::readAll(projectFile)) {
        std::string err;
        if (auto j = parseJson(*text, projectFile.string(), err)) project_ = ProjectSettings::fromJson(*j);
        else log::error("resources: {}", err);
    } else {
        log::warn("resources: no {}; using default layers and tags", projectFile.string());
    }
}

std::optional<fs::path> Resources::locate(AssetKind kind, std::string_view path) const {
    if (path.empty() || path.find("..") != std::string_view::npos || path.front() == '/') return std::nullopt;
    for (const std::string& ext : extensions(kind)) {
        fs::path p = root_ / (std::string(path) + ext);
        if (files::exists(p)) return p;
    }
    return std::nullopt;
}

std::optional<Json> Resources::parseJson(const std::string& text, const std::string& file, std::string& error) {
    try {
        return Json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::parse_error& e) {
        size_t byte = std::min<size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
        size_t line = 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<long>(byte), '\n'));
        size_t lineStart = text.rfind('\n', byte == 0 ? 0 : byte - 1);
        size_t column = lineStart == std::string::npos ? byte + 1 : byte - lineStart;
        std::string what = e.what();
        if (auto k = what.find("syntax error"); k != std::string::npos) what = what.substr(k);
        error = file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + what;
        return std::nullopt;
    }
}

std::shared_ptr<const Json> Resources::loadJson(AssetKind kind, std::string_view path) {
    auto key = std::make_pair(static_cast<int>(kind), std::string(path));
    if (auto it = jsonCache_.find(key); it != jsonCache_.end()) return it->second;
    std::shared_ptr<const Json> result;
    auto file = locate(kind, path);
    if (!file) {
        log::error("resources: no {} \"{}\"", kindName(kind), path);
    } else if (auto text = files::readAll(*file)) {
        std::string err;
        if (auto j = parseJson(*text, file->string(), err)) result = std::make_shared<const Json>(std::move(*j));
        else log::error("resources: {}", err);
    } else {
        log::error("resources: cannot read {}", file->string());
    }
    jsonCache_[key] = result;
    return result;
}

std::shared_ptr<const Template> Resources::loadTemplate(std::string_view path) {
    if (auto it = templateCache_.find(path); it != templateCache_.end()) return it->second;
    std::shared_ptr<const Template> result;
    if (auto j = loadJson(AssetKind::Template, path)) {
        if (!j->is_object()) {
            log::error("resources: template \"{}\" must be one object", path);
        } else {
            auto t = std::make_shared<Template>();
            t->path = std::string(path);
            t->root = *j;
            std::string p(path);
            t->name = j->value("name", p.substr(p.rfind('/') == std::string::npos ? 0 : p.rfind('/') + 1));
            result = std::move(t);
        }
    }
    templateCache_.emplace(std::string(path), result);
    return result;
}

std::optional<std::string> Resources::loadText(std::string_view path) {
    auto file = locate(AssetKind::Text, path);
    if (!file) {
        log::error("resources: no text \"{}\"", path);
        return std::nullopt;
    }
    return files::readAll(*file);
}

std::vector<std::string> Resources::list(AssetKind kind) const {
    std::vector<std::string> out;
    std::error_code ec;
    if (!fs::is_directory(root_, ec)) return out;
    for (auto it = fs::recursive_directory_iterator(root_, ec); it != fs::recursive_directory_iterator(); ++it) {
        if (!it->is_regular_file()) continue;
        std::string rel = fs::relative(it->path(), root_).generic_string();
        for (const std::string& ext : extensions(kind)) {
            if (rel.size() > ext.size() && rel.compare(rel.size() - ext.size(), ext.size(), ext) == 0) {
                std::string stem = rel.substr(0, rel.size() - ext.size());
                // A clip or controller file also ends in ".json"; keep the kinds apart.
                if (ext == ".json" && (stem.ends_with(".clip") || stem.ends_with(".controller") || stem.ends_with(".meta"))) break;
                out.push_back(stem);
                break;
            }
        }
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

void Resources::clearCache() {
    jsonCache_.clear();
    templateCache_.clear();
}

}  // namespace engine
