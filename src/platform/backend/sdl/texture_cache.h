// TextureCache: sprite pictures as SDL textures, rasterised at the size the window needs.
// SVGs are rasterised (IMG_LoadSizedSVG_RW) at the pixel height asked for, rounded up to a size step,
// and cached per step, so zooming or resizing the window re-rasterises instead of blurring.
// The pivot is the viewBox point (0, 0), or the "pivot" of a Name.meta.json beside the picture.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>

namespace engine {

class Resources;

struct Picture {
    SDL_Texture* texture = nullptr;
    float worldWidth = 1, worldHeight = 1;  // size in world units (100 picture units = 1)
    float pivotX = 0.5f, pivotY = 0.5f;     // pivot as a fraction from the top left
};

class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, Resources& resources);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture for drawing about `pixelHeight` pixels tall; null texture when missing.
    const Picture& get(const std::string& path, float pixelHeight);
    // The picture's size in world units, without rasterising it.
    float worldHeight(const std::string& path) { return source(path).viewH / 100; }
    void clear();
    size_t size() const { return textures_.size(); }

private:
    struct Source {
        bool ok = false;
        bool svg = false;
        std::string bytes;             // the file, for re-rasterising
        float viewW = 100, viewH = 100, minX = 0, minY = 0;
        float pivotX = 0.5f, pivotY = 0.5f;
    };
    const Source& source(const std::string& path);

    SDL_Renderer* renderer_;
    Resources& resources_;
    std::map<std::string, Source> sources_;
    std::map<std::pair<std::string, int>, Picture> textures_;
};

}  // namespace engine
