/*
 * Finds, reads and caches the game's assets under one root folder. A resource path and its kind
 * become a file by trying the kind's extensions; JSON text is then checked for depth, parsed and
 * stored, and a template is built on top of the cached JSON. Failures are stored beside successes,
 * so a bad resource is logged on its first load and answered from the cache until the caches are
 * cleared. Project settings are read once, in the constructor, and stay at their defaults when the
 * file is missing or malformed.
 */
#include "resources/resources.h"

#include <algorithm>
#include <cstdlib>

#include "core/asset_reader.h"
#include "io/files.h"
#include "io/log.h"

#ifndef ROOTSTOCK_ASSETS_DIR
// Used when the build defines no folder; being relative, it then depends on the working folder.
#define ROOTSTOCK_ASSETS_DIR "assets"
#endif

namespace engine {

namespace fs = std::filesystem;

// An installed game keeps its assets in <prefix>/share/rootstock/assets beside <prefix>/bin, so it
// finds them from any working folder; a build run from its tree uses the source tree's assets.
fs::path defaultAssetsRoot() {
    // The variable wins over both other places and is not checked here; an empty value counts as
    // unset.
    if (const char* env = std::getenv("ROOTSTOCK_ASSETS"); env && *env) return env;
    std::error_code ec;
    // Where this link does not exist, `ec` is set and the built-in folder is used.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // An executable at /usr/bin/game leads to /usr/share/rootstock/assets.
        fs::path installed = exe.parent_path().parent_path() / "share" / "rootstock" / "assets";
        if (fs::is_directory(installed, ec)) return installed;
    }
    return ROOTSTOCK_ASSETS_DIR;
}

// The order is the order of preference in locate(): an .svg hides a .png of the same name. The
// lists are static because callers get a reference. Templates and scenes share one list, so the
// extension does not tell them apart.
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

std::optional<std::string> assetsRootProblem(const fs::path& root) {
    std::error_code ec;
    std::string name = "the assets folder \"" + root.string() + "\"";
    if (!fs::exists(root, ec)) return name + " does not exist";
    if (!fs::is_directory(root, ec)) return name + " is not a folder";
    // A folder that cannot be opened also gives the end iterator, and so the same message.
    if (fs::directory_iterator(root, ec) == fs::directory_iterator()) return name + " is empty";
    return std::nullopt;
}

// A missing file is only a warning and adds nothing to the project problems; a malformed one adds
// its parse error, and the defaults stay.
Resources::Resources(fs::path root) : root_(std::move(root)) {
    fs::path projectFile = root_ / "project.json";
    if (auto text = files::readAll(projectFile)) {
        std::string err;
        if (auto j = parseJson(*text, projectFile.string(), err)) {
            // The reader writes into projectProblems_, so everything it finds is logged below and
            // can still be asked for later.
            AssetReader r(projectFile.string(), &projectProblems_);
            project_ = ProjectSettings::fromJson(*j, r);
        } else {
            projectProblems_.push_back(err);
        }
        for (const std::string& p : projectProblems_) log::error("resources: {}", p);
    } else {
        log::warn("resources: no {}; using default layers and tags", projectFile.string());
    }
}

std::optional<fs::path> Resources::locate(AssetKind kind, std::string_view path) const {
    // An absolute right-hand side would replace root_ in the join below, and ".." could climb out
    // of it. The test is on plain text, so a name such as "a..b" is refused too.
    if (path.empty() || path.find("..") != std::string_view::npos || path.front() == '/') return std::nullopt;
    for (const std::string& ext : extensions(kind)) {
        // The extension is appended rather than replaced, so a dot within the name survives: "a.b"
        // becomes "a.b.svg".
        fs::path p = root_ / (std::string(path) + ext);
        if (files::exists(p)) return p;
    }
    return std::nullopt;
}

namespace {

// "file:line:column" of a byte offset.
std::string placeOf(const std::string& text, const std::string& file, size_t byte) {
    // An offset past the end is taken as the end, which keeps the count below within the text.
    byte = std::min(byte, text.size());
    size_t line = 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<long>(byte), '\n'));
    // Searching from byte - 1 puts a newline at `byte` itself on the line it ends. Offset 0 has
    // nothing before it, and byte - 1 would wrap round.
    size_t lineStart = byte == 0 ? std::string::npos : text.rfind('\n', byte - 1);
    size_t column = lineStart == std::string::npos ? byte + 1 : byte - lineStart;
    return file + ":" + std::to_string(line) + ":" + std::to_string(column);
}

// The offset of the first bracket opening a level deeper than `limit`, or npos. Strings and
// comments are skipped; text the parser would refuse anyway may be misread, which is harmless:
// the parser then reports it.
size_t tooDeepAt(const std::string& text, int limit) {
    // One pass with a counter and no recursion, so the depth of the text costs no stack.
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') {
            // Stops on the closing quote, which the outer loop then steps over. A backslash skips
            // the next character, so an escaped quote does not end the string.
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            i = text.find('\n', i);
            if (i == std::string::npos) return std::string::npos;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            i = text.find("*/", i + 2);
            if (i == std::string::npos) return std::string::npos;
            ++i;
        } else if (c == '[' || c == '{') {
            // With a limit of 200, the 200th open bracket passes and the offset of the 201st is
            // returned.
            if (++depth > limit) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string::npos;
}

// nlohmann's messages start with "[json.exception.<kind>.<id>] "; the author needs only the rest.
std::string plainMessage(const std::string& what) {
    // Cutting here also drops the library's own line and column, which placeOf() has already
    // given. Other messages lose only their prefix: "[json.exception.out_of_range.406] number
    // overflow" becomes "number overflow".
    if (auto k = what.find("syntax error"); k != std::string::npos) return what.substr(k);
    if (what.starts_with("[json.exception.")) {
        if (auto k = what.find("] "); k != std::string::npos) return what.substr(k + 2);
    }
    return what;
}

}  // namespace

std::optional<Json> Resources::parseJson(const std::string& text, const std::string& file, std::string& error) {
    // Must come before the parse: the limit protects the code that later walks the finished tree.
    if (size_t at = tooDeepAt(text, kMaxJsonDepth); at != std::string::npos) {
        error = placeOf(text, file, at) + ": nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return std::nullopt;
    }
    try {
        return Json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::parse_error& e) {
        // The library counts bytes from 1 and uses 0 for an unknown place, while placeOf() wants
        // an offset from 0.
        error = placeOf(text, file, e.byte == 0 ? 0 : e.byte - 1) + ": " + plainMessage(e.what());
    } catch (const Json::exception& e) {
        // Number overflow and the like carry no position: point at the offending token when it is named.
        std::string what = e.what();
        // For "number overflow parsing '1e999'" the token is 1e999, and the place given is its
        // first occurrence in the text. Without a quoted token only the file is named.
        size_t quote = what.find('\'');
        size_t end = quote == std::string::npos ? quote : what.find('\'', quote + 1);
        size_t at = end == std::string::npos ? std::string::npos : text.find(what.substr(quote + 1, end - quote - 1));
        error = (at == std::string::npos ? file : placeOf(text, file, at)) + ": " + plainMessage(what);
    } catch (const std::exception& e) {
        error = file + ": " + e.what();
    }
    return std::nullopt;
}

// The kind is part of the key because one path can name a different file for each kind. `error` is
// written only on failure, also when the failure comes from the cache.
std::shared_ptr<const Json> Resources::loadJson(AssetKind kind, std::string_view path, std::string* error) {
    auto key = std::make_pair(static_cast<int>(kind), std::string(path));
    auto it = jsonCache_.find(key);
    if (it == jsonCache_.end()) {
        Loaded<Json> loaded;
        auto file = locate(kind, path);
        if (!file) {
            loaded.error = "no " + std::string(kindName(kind)) + " \"" + std::string(path) + "\"";
        } else if (auto text = files::readAll(*file)) {
            if (auto j = parseJson(*text, file->string(), loaded.error)) loaded.value = std::make_shared<const Json>(std::move(*j));
        } else {
            loaded.error = "cannot read " + file->string();
        }
        if (!loaded.value) log::error("resources: {}", loaded.error);
        // Stored even when the value is null, so a failed file is not read or logged again before
        // clearCache().
        it = jsonCache_.emplace(std::move(key), std::move(loaded)).first;
    }
    if (error && !it->second.value) *error = it->second.error;
    return it->second.value;
}

std::shared_ptr<const Template> Resources::templateFromJson(const Json& j, std::string_view path, std::string& error) {
    std::string p(path);
    AssetReader r(p);
    // The default name is the last part of the path: "Prefabs/Plants/Root/PeaRoot" gives
    // "PeaRoot", and a path without a slash is used whole. A "name" in the document replaces it.
    std::string name = p.substr(p.rfind('/') == std::string::npos ? 0 : p.rfind('/') + 1);
    const Json* n = AssetReader::member(j, "name");
    if (!j.is_object()) r.fail("", "a template must be one object");
    else if (n) r.string(*n, "/name", name);
    if (r.failed()) {
        error = r.error();
        return nullptr;
    }
    auto t = std::make_shared<Template>();
    t->path = p;
    // The template holds its own copy of the tree and does not depend on the JSON cache.
    t->root = j;
    t->name = std::move(name);
    return t;
}

std::shared_ptr<const Template> Resources::loadTemplate(std::string_view path, std::string* error) {
    auto it = templateCache_.find(path);
    if (it == templateCache_.end()) {
        Loaded<Template> loaded;
        // loadJson() has already logged its own failure and filled loaded.error, so only a problem
        // in building the template is logged here.
        if (auto j = loadJson(AssetKind::Template, path, &loaded.error)) {
            loaded.value = templateFromJson(*j, path, loaded.error);
            if (!loaded.value) log::error("resources: {}", loaded.error);
        }
        it = templateCache_.emplace(std::string(path), std::move(loaded)).first;
    }
    if (error && !it->second.value) *error = it->second.error;
    return it->second.value;
}

// Text is not cached: each call locates and reads the file anew.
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
    // If the folder cannot be opened, the iterator equals the end and the list stays empty.
    for (auto it = fs::recursive_directory_iterator(root_, ec); it != fs::recursive_directory_iterator(); ++it) {
        if (!it->is_regular_file()) continue;
        // Lexically: a linked file keeps the name it has under the root, not its target's.
        std::string rel = it->path().lexically_relative(root_).generic_string();
        for (const std::string& ext : extensions(kind)) {
            // The strict comparison keeps a file named only ".json" at the root from giving an
            // empty path. "Sprites/Dot.svg" gives "Sprites/Dot", the form locate() takes.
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
    // Dot.svg and Dot.png side by side give the same path twice. unique() removes only neighbours,
    // so the sort must come first.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Templates and JSON already handed out live on through their shared pointers; the next load reads
// the files again. The project settings are not reread.
void Resources::clearCache() {
    jsonCache_.clear();
    templateCache_.clear();
}

}  // namespace engine
