// Whether a picture or sound file is whole. SDL_image and SDL_mixer take a half-cut SVG, WAV or OGG
// without a word and show or play as far as it goes, so the texture cache, the mixer and the asset
// lint read the file's own structure to tell:
//  - an SVG ends with its root's closing tag (after it, only white space and comments);
//  - a PNG's chunks run whole from its signature to its IEND chunk;
//  - a WAV's chunks are whole up to its sound data, which holds as many bytes as the header says
//    (a streaming writer's unset size, 0xFFFFFFFF, runs to the end of the file);
//  - an OGG's pages are whole, one after another, and every stream begun is ended.
// It reads structure only: a file that is not of its kind at all, or whose contents are damaged, is
// the decoder's to refuse.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// How the bytes, a file of the kind its extension names (".svg", ".png", ".wav", ".ogg"), are cut
// short ("cut short: ..."); empty when they are whole, not of that kind at all, or of another kind.
std::optional<std::string> mediaCutShort(std::string_view bytes, std::string_view extension);

// The same for a file, read whole, as "<file> is cut short: ..."; a file that cannot be read is
// said too.
std::optional<std::string> mediaFileCutShort(const std::filesystem::path& file);

}  // namespace engine
