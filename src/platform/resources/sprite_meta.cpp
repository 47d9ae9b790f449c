/*
 * Finds the small JSON file beside a picture, parses it with the shared JSON parser and takes the
 * optional pivot from it, passing any problem back as one error text.
 */
#include "resources/sprite_meta.h"

#include "io/files.h"
#include "resources/resources.h"

namespace engine {

bool readSpriteMeta(const Json& j, AssetReader& r, SpriteMeta& out) {
    if (!r.object(j, "", {"pivot"})) return false;
    if (const Json* p = AssetReader::member(j, "pivot")) {
        if (!p->is_array() || p->size() != 2) return r.fail("/pivot", "expected [x, y]");
        // Read into a local first, so a bad second number leaves out.pivot untouched.
        Vec2 v;
        if (!r.number((*p)[0], "/pivot/0", v.x) || !r.number((*p)[1], "/pivot/1", v.y)) return false;
        out.pivot = v;
    }
    return true;
}

// Only the last extension is replaced, and the file need not exist.
std::filesystem::path spriteMetaFile(const std::filesystem::path& pictureFile) {
    std::filesystem::path meta = pictureFile;
    return meta.replace_extension(".meta.json");
}

bool loadSpriteMeta(const std::filesystem::path& metaFile, SpriteMeta& out, std::string& error) {
    auto text = files::readAll(metaFile);
    // Any failed read counts as absence, and `out` keeps what the caller put in it.
    if (!text) return true;
    auto j = Resources::parseJson(*text, metaFile.string(), error);
    if (!j) return false;
    AssetReader r(metaFile.string());
    if (readSpriteMeta(*j, r, out)) return true;
    error = r.error();
    return false;
}

}  // namespace engine
