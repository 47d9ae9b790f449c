// MediaDecoder: decodes picture and sound files through the loaders the game plays them with, for
// the asset lint: SDL_image's (an SVG rasterised by IMG_LoadSizedSVG_RW, as the texture cache does,
// a PNG read by IMG_Load_RW) and the mixer's own decoders (audio/sound_decode.h: a WAV decoded
// whole, an OGG streamed to its end). Each file is also checked to be whole
// (resources/media_check.h), as the loaders take a half-cut one without a word. Opens no window and
// no sound device.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class MediaDecoder {
public:
    // Why the file does not decode whole ("does not decode: ...", "cut short: ..."); empty when it does.
    std::optional<std::string> picture(const std::filesystem::path& file);
    std::optional<std::string> sound(const std::filesystem::path& file);
};

}  // namespace engine
