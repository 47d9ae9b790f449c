// TextCache: strings drawn with a CJK-capable font, as white textures tinted when drawn.
// The font is found at run time through fontconfig ("sans-serif:lang=zh-cn"); when no CJK font is
// installed a clear log line says so and any sans-serif font stands in.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>

namespace engine {

struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
};

class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // `pixelSize` is the font's pixel height; textures are cached per string and size.
    const TextTexture& get(const std::string& text, int pixelSize);
    bool hasFont() const { return !fontFile_.empty(); }
    // Keeps the cache from growing without bound when texts change every frame (a counter).
    void trim(size_t maxEntries = 512);
    // Counts the times textures were destroyed (a new one may then reuse an old one's address).
    uint64_t generation() const { return generation_; }

private:
    TTF_Font* font(int pixelSize);
    SDL_Renderer* renderer_;
    std::string fontFile_;
    int faceIndex_ = 0;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::pair<std::string, int>, TextTexture> textures_;
    uint64_t generation_ = 0;
};

// The font file and face index fontconfig picks for a pattern; empty when none.
std::pair<std::string, int> findFont(const char* pattern);

}  // namespace engine
