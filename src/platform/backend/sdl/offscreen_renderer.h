// OffscreenRenderer: draws frames with SDL's software renderer onto a surface and saves them as PNG.
// Needs no display and no SDL video; the output is byte-identical between runs.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>

namespace engine {

class Engine;
class SceneRenderer;

class OffscreenRenderer {
public:
    OffscreenRenderer(int width = 1280, int height = 720);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // Draws the engine's current frame; false (logged) when drawing is impossible.
    bool render(Engine& engine);
    bool savePng(const std::filesystem::path& file);
    SDL_Surface* surface() { return surface_; }
    // The renderer behind render() (null before the first frame), for its caches.
    SceneRenderer* sceneRenderer() { return scene_.get(); }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
};

}  // namespace engine
