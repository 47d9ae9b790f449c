// SpriteMeta: what "<picture>.meta.json" beside a sprite's file says about it: {"pivot": [x, y]}, the
// picture's pivot in SVG units. Read through the checked reader; a malformed file is one error line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/asset_reader.h"
#include "core/math.h"

namespace engine {

struct SpriteMeta {
    std::optional<Vec2> pivot;
};

bool readSpriteMeta(const Json& j, AssetReader& r, SpriteMeta& out);

// The meta file of a sprite's picture file ("Dot.svg" -> "Dot.meta.json").
std::filesystem::path spriteMetaFile(const std::filesystem::path& pictureFile);

// True when the file is absent (nothing to say) or well-formed; false with `error` otherwise.
bool loadSpriteMeta(const std::filesystem::path& metaFile, SpriteMeta& out, std::string& error);

}  // namespace engine
