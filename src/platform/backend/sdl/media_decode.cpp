/*
 * Tries picture and sound files by decoding them with SDL_image and SDL_mixer, and returns the
 * reason when one fails. The constructor settles which mixer serves: one already open, or one it
 * opens itself and the destructor closes. Both checks read the whole file into memory, decode it
 * from there, discard the result and then test whether the file was cut short. If no mixer could
 * be opened, pictures can still be checked, while sounds are answered with the mixer's error.
 */
#include "backend/sdl/media_decode.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <cctype>

#include "io/files.h"
#include "resources/media_check.h"

namespace engine {

namespace {

// The size a picture is rasterised at to see that it decodes; parsing, not drawing, is what can fail.
constexpr int kProbePixels = 32;

// The stream points into `bytes`, which must outlive it unchanged.
SDL_RWops* readOnly(const std::string& bytes) { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); }

// Why the rasteriser would find no picture of any size in an SVG; SDL_image then leaks what it
// parsed, so such a file is not handed to it.
std::optional<std::string> sizeless(const std::string& svg) {
    // The name counts only when white space follows it, so a longer one such as "<svgx" is passed
    // over.
    size_t at = svg.find("<svg");
    while (at != std::string::npos && at + 4 < svg.size() && !std::isspace(static_cast<unsigned char>(svg[at + 4])))
        at = svg.find("<svg", at + 4);
    if (at == std::string::npos || at + 4 >= svg.size()) return "does not decode: it has no <svg> element";
    std::string tag = svg.substr(at, svg.find('>', at) - at);
    auto has = [&](const std::string& attribute) {
        // White space must come right before the name: in stroke-width="2" the match for width
        // follows a hyphen and is skipped. The tag begins with "<svg", so tag[i - 1] exists.
        for (size_t i = tag.find(attribute + "="); i != std::string::npos; i = tag.find(attribute + "=", i + 1))
            if (std::isspace(static_cast<unsigned char>(tag[i - 1]))) return true;
        return false;
    };
    if (!has("viewBox") && !(has("width") && has("height")))
        return "does not decode: its <svg> element gives no size (a viewBox, or a width and a height)";
    return std::nullopt;
}

}  // namespace

MediaDecoder::MediaDecoder() {
    if (Mix_QuerySpec(nullptr, nullptr, nullptr)) return;  // the game's mixer is open: decode with it
    ownsMixer_ = true;
    Mix_Init(MIX_INIT_OGG);
    // The driver is chosen when the audio subsystem starts, so the hint is set before that and
    // reset afterwards, leaving later starts unaffected.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        mixerError_ = SDL_GetError();
    } else if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        mixerError_ = Mix_GetError();
        // Undone here because the destructor skips the audio shutdown when an error is recorded.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

MediaDecoder::~MediaDecoder() {
    if (!ownsMixer_) return;
    if (mixerError_.empty()) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Mix_Quit();
}

std::optional<std::string> MediaDecoder::picture(const std::filesystem::path& file) {
    std::optional<std::string> bytes = files::readAll(file);
    if (!bytes) return "cannot be read";
    if (bytes->empty()) return "does not decode: the file is empty";
    if (file.extension() == ".svg")
        if (auto why = sizeless(*bytes)) return why;
    SDL_RWops* rw = readOnly(*bytes);
    SDL_Surface* surface = file.extension() == ".svg" ? IMG_LoadSizedSVG_RW(rw, kProbePixels, kProbePixels) : IMG_Load_RW(rw, 0);
    // Neither loader closes the stream: the SVG one has no such option and the other is passed 0.
    SDL_RWclose(rw);
    if (!surface) return std::string("does not decode: ") + IMG_GetError();
    SDL_FreeSurface(surface);
    return mediaCutShort(*bytes, file.extension().string());
}

std::optional<std::string> MediaDecoder::sound(const std::filesystem::path& file) {
    if (!mixerError_.empty()) return "cannot be decoded: no mixer to decode with (" + mixerError_ + ")";
    std::optional<std::string> bytes = files::readAll(file);
    if (!bytes) return "cannot be read";
    if (bytes->empty()) return "does not decode: the file is empty";
    // The 1 has SDL_mixer close the stream.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(readOnly(*bytes), 1);
    if (!chunk) return std::string("does not decode: ") + Mix_GetError();
    const bool silent = chunk->alen == 0;
    Mix_FreeChunk(chunk);
    // Tested before silence, so a cut file is reported as cut even when it decodes to nothing.
    if (auto why = mediaCutShort(*bytes, file.extension().string())) return why;
    if (silent) return "decodes to no sound";
    return std::nullopt;
}

}  // namespace engine
