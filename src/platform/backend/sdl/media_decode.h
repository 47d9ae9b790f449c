// MediaDecoder: decodes picture and sound files through the loaders the game plays them with, for
// the asset lint: SDL_image's (an SVG rasterised by IMG_LoadSizedSVG_RW, as the texture cache does,
// a PNG read by IMG_Load_RW) and SDL_mixer's Mix_LoadWAV_RW, which the mixer decodes effects with
// (a WAV through SDL's reader, an OGG through SDL_mixer's Vorbis decoder). Each file is also checked
// to be whole (resources/media_check.h), as the loaders take a half-cut one without a word.
// Opens no window. SDL_mixer decodes only while its output is open, so where no mixer is open the
// decoder opens one on SDL's dummy audio driver, which touches no sound device or server, and
// closes it when it goes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class MediaDecoder {
public:
    MediaDecoder();
    ~MediaDecoder();
    MediaDecoder(const MediaDecoder&) = delete;
    MediaDecoder& operator=(const MediaDecoder&) = delete;

    // Why the file does not decode whole ("does not decode: ...", "cut short: ..."); empty when it does.
    std::optional<std::string> picture(const std::filesystem::path& file);
    std::optional<std::string> sound(const std::filesystem::path& file);

private:
    bool ownsMixer_ = false;  // SDL_mixer was started here, so it is ended here
    std::string mixerError_;  // why sounds cannot be decoded at all; empty when they can
};

}  // namespace engine
