// TextureCache: sprite pictures as SDL textures, rasterised at the size the window needs.
// SVGs are rasterised (IMG_LoadSizedSVG_RW) at the pixel height asked for, rounded up to a size step
// and capped at the renderer's largest texture, and cached per step, so zooming or resizing the
// window re-rasterises instead of blurring. The raster covers the viewBox exactly (the root's width
// and height attributes are ignored), so the pivot lands where the picture says.
// The pivot is the viewBox point (0, 0), or the "pivot" of a Name.meta.json beside the picture.
// Textures filter linearly whatever the global hint says, so the window and screenshots agree.
// A missing or unreadable picture is logged once and gives a Picture without texture.
// A half-cut one is logged once and drawn as far as it goes.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/math.h"

namespace engine {

class Resources;

struct Picture {
    SDL_Texture* texture = nullptr;
    float worldWidth = 1, worldHeight = 1;  // size in world units (100 picture units = 1)
    float pivotX = 0.5f, pivotY = 0.5f;     // pivot as a fraction from the top left
    int pixelWidth = 0, pixelHeight = 0;    // the raster's size
};

class TextureCache {
public:
    // Rasters never grow past this many pixels on a side (nor past the renderer's own limit).
    static constexpr int kMaxRasterPixels = 4096;

    TextureCache(SDL_Renderer* renderer, Resources& resources);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture for drawing about `pixelHeight` pixels tall; null texture when missing.
    const Picture& get(const std::string& path, float pixelHeight);
    // The picture for drawing at `pixelsPerUnit` pixels per world unit of its own height.
    const Picture& atScale(const std::string& path, float pixelsPerUnit);
    // The picture's size in world units, without rasterising it.
    float worldHeight(const std::string& path) { return entry(path).source.viewH / 100; }
    float worldWidth(const std::string& path) { return entry(path).source.viewW / 100; }
    // Both at once; zero when the picture is missing or unreadable.
    Vec2 worldSize(const std::string& path) {
        const Source& s = entry(path).source;
        return s.ok ? Vec2{s.viewW / 100, s.viewH / 100} : Vec2{};
    }
    // The picture's size and pivot without rasterising it: no texture, and no size when it is missing.
    Picture outline(const std::string& path);
    // The raster heights made so far for a picture, smallest first.
    std::vector<int> rasterHeights(const std::string& path) const;
    void clear();
    size_t size() const;
    // Counts the times textures were destroyed (a new one may then reuse an old one's address).
    uint64_t generation() const { return generation_; }

private:
    struct Source {
        bool ok = false;
        bool svg = false;
        std::string bytes;             // the file, for re-rasterising
        float viewW = 100, viewH = 100, minX = 0, minY = 0;
        float pivotX = 0.5f, pivotY = 0.5f;
    };
    struct Entry {
        Source source;
        std::map<int, Picture> rasters;  // by size step (0 for pixel pictures); stable references
    };
    Entry& entry(const std::string& path);
    Source load(const std::string& path) const;
    Picture rasterise(const std::string& path, const Source& s, int step) const;

    SDL_Renderer* renderer_;
    Resources& resources_;
    int maxPixels_ = kMaxRasterPixels;
    std::unordered_map<std::string, Entry> entries_;
    uint64_t generation_ = 0;
};

}  // namespace engine
