/*
 * Turns strings into textures through a font file that fontconfig picks once, in the constructor.
 * A request looks up the string and size first, and on a miss opens the font at that size, renders
 * the text to a surface and uploads it. Fonts and textures stay cached, and trimming drops the
 * textures but keeps the fonts. The renderer is held as a plain pointer, so it has to outlive the
 * cache.
 */
#include "backend/sdl/text_cache.h"

#include <fontconfig/fontconfig.h>

#include "io/log.h"

namespace engine {

std::pair<std::string, int> findFont(const char* patternText) {
    std::pair<std::string, int> out{"", 0};
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(patternText));
    if (!pattern) return out;
    // Both substitutions must run before the match: they fill in the configuration's rules and the
    // defaults that FcFontMatch relies on.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* file = nullptr;
        int index = 0;
        // The string belongs to the match pattern, so it is copied out before that pattern is
        // destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) out.first = reinterpret_cast<char*>(file);
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) out.second = index;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return out;
}

namespace {
int liveCaches = 0;  // fontconfig's own memory is released when the last cache goes

// Fontconfig returns the nearest font even when none supports the language asked for, so the
// chosen face is tested for one common Chinese character.
bool coversChinese(const std::string& file, int index) {
    FcPattern* p = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file.c_str()), index, nullptr, nullptr);
    if (!p) return false;
    FcCharSet* cs = nullptr;
    bool ok = FcPatternGetCharSet(p, FC_CHARSET, 0, &cs) == FcResultMatch && FcCharSetHasChar(cs, 0x9633);  // 阳
    FcPatternDestroy(p);
    return ok;
}
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    ++liveCaches;
    if (!TTF_WasInit() && TTF_Init() != 0) log::error("text: cannot start SDL_ttf: {}", TTF_GetError());
    auto [file, index] = findFont("sans-serif:lang=zh-cn");
    if (!file.empty() && !coversChinese(file, index)) {
        log::error("text: no Chinese font installed (install fonts-wqy-microhei or fonts-noto-cjk); Chinese text will not show");
    }
    if (file.empty()) {
        std::tie(file, index) = findFont("sans-serif");
        if (file.empty()) log::error("text: no font found through fontconfig; texts will not be drawn");
    }
    fontFile_ = file;
    faceIndex_ = index;
}

TextCache::~TextCache() {
    for (auto& [k, t] : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [s, f] : fonts_) TTF_CloseFont(f);
    if (--liveCaches == 0) FcFini();
}

TTF_Font* TextCache::font(int size) {
    if (fontFile_.empty()) return nullptr;
    auto it = fonts_.find(size);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFontIndex(fontFile_.c_str(), size, faceIndex_);
    if (!f) log::error("text: cannot open {}: {}", fontFile_, TTF_GetError());
    // A failed open is stored as null too, so each size is tried and logged once.
    fonts_[size] = f;
    return f;
}

const TextTexture& TextCache::get(const std::string& text, int pixelSize) {
    pixelSize = std::max(4, pixelSize);
    auto key = std::make_pair(text, pixelSize);
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    TextTexture t;
    if (TTF_Font* f = font(pixelSize); f && !text.empty()) {
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
            t.texture = SDL_CreateTextureFromSurface(renderer_, s);
            t.width = s->w;
            t.height = s->h;
            SDL_FreeSurface(s);
        }
    }
    // Empty text and failed renders are cached as well, with a null texture. References into the
    // map stay valid as other strings are added, until trim() clears it.
    return textures_.emplace(key, t).first->second;
}

// All or nothing: with the default limit 512 entries stay, while 513 are all destroyed. References
// from get() dangle afterwards, and the raised generation tells holders so.
void TextCache::trim(size_t maxEntries) {
    if (textures_.size() <= maxEntries) return;
    for (auto& [k, t] : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    textures_.clear();
    ++generation_;
}

}  // namespace engine
