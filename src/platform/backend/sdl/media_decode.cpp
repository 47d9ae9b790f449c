#include "backend/sdl/media_decode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#include <memory>
#include <vector>

#include "audio/sound_decode.h"
#include "io/files.h"
#include "resources/media_check.h"

namespace engine {

namespace {

// The size a picture is rasterised at to see that it decodes; parsing, not drawing, is what can fail.
constexpr int kProbePixels = 32;

SDL_RWops* readOnly(const std::string& bytes) { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); }

// Why the rasteriser would find no picture of any size in an SVG; SDL_image then leaks what it
// parsed, so such a file is not handed to it.
std::optional<std::string> sizeless(const std::string& svg) {
    size_t at = svg.find("<svg");
    while (at != std::string::npos && at + 4 < svg.size() && !std::isspace(static_cast<unsigned char>(svg[at + 4])))
        at = svg.find("<svg", at + 4);
    if (at == std::string::npos || at + 4 >= svg.size()) return "does not decode: it has no <svg> element";
    std::string tag = svg.substr(at, svg.find('>', at) - at);
    auto has = [&](const std::string& attribute) {
        for (size_t i = tag.find(attribute + "="); i != std::string::npos; i = tag.find(attribute + "=", i + 1))
            if (std::isspace(static_cast<unsigned char>(tag[i - 1]))) return true;
        return false;
    };
    if (!has("viewBox") && !(has("width") && has("height")))
        return "does not decode: its <svg> element gives no size (a viewBox, or a width and a height)";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> MediaDecoder::picture(const std::filesystem::path& file) {
    std::optional<std::string> bytes = files::readAll(file);
    if (!bytes) return "cannot be read";
    if (bytes->empty()) return "does not decode: the file is empty";
    if (file.extension() == ".svg")
        if (auto why = sizeless(*bytes)) return why;
    SDL_RWops* rw = readOnly(*bytes);
    SDL_Surface* surface = file.extension() == ".svg" ? IMG_LoadSizedSVG_RW(rw, kProbePixels, kProbePixels) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    if (!surface) return std::string("does not decode: ") + IMG_GetError();
    SDL_FreeSurface(surface);
    return mediaCutShort(*bytes, file.extension().string());
}

std::optional<std::string> MediaDecoder::sound(const std::filesystem::path& file) {
    std::optional<std::string> bytes = files::readAll(file);
    if (!bytes) return "cannot be read";
    if (bytes->empty()) return "does not decode: the file is empty";
    std::string why;
    size_t frames = 0;
    if (file.extension() == ".ogg") {
        std::unique_ptr<SoundStream> stream = openVorbis(file, why);
        if (!stream) return "does not decode: " + why;
        // Decoded to its end, as the music plays it: a stream damaged further in fails only there.
        std::vector<float> block(2 * 4096);
        for (size_t got; (got = stream->read(block.data(), 4096)) > 0;) frames += got;
    } else {
        std::shared_ptr<const DecodedSound> pcm = decodeWav(file, why);
        if (!pcm) return "does not decode: " + why;
        frames = pcm->frames();
    }
    if (auto cut = mediaCutShort(*bytes, file.extension().string())) return cut;
    if (frames == 0) return "decodes to no sound";
    return std::nullopt;
}

}  // namespace engine
