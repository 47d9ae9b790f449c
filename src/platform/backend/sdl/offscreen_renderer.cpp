/*
 * Draws engine frames into a surface in memory with SDL's software renderer. The scene renderer is
 * made at the first render() and reused, and savePng() writes what the surface then holds.
 */
#include "backend/sdl/offscreen_renderer.h"

#include <SDL_image.h>

#include "backend/sdl/scene_renderer.h"
#include "engine.h"
#include "io/log.h"

namespace engine {

OffscreenRenderer::OffscreenRenderer(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // Without a surface the renderer stays null as well, so this one test covers both failures.
    if (!renderer_) log::error("screenshot: cannot create the offscreen renderer: {}", SDL_GetError());
}

OffscreenRenderer::~OffscreenRenderer() {
    // Users go before what they use: scene, renderer, then surface.
    scene_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenRenderer::render(Engine& engine) {
    if (!renderer_) return false;
    // Stays tied to the resources of the first engine drawn.
    if (!scene_) scene_ = std::make_unique<SceneRenderer>(renderer_, engine.resources());
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    scene_->draw(engine, SDL_Rect{0, 0, surface_->w, surface_->h});
    SDL_RenderPresent(renderer_);
    return true;
}

bool OffscreenRenderer::savePng(const std::filesystem::path& file) {
    if (!surface_) return false;
    if (IMG_SavePNG(surface_, file.c_str()) != 0) {
        log::error("screenshot: cannot write {}: {}", file.string(), IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
