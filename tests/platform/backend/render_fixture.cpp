/*
 * Builds the engines that drawing tests render, and turns surfaces and PNG files into plain pixel
 * arrays they can compare. Both PNG loading and surface copies go through one conversion to ARGB,
 * so images from either source can be compared directly. The point helpers give the pixel where a
 * world or canvas position lands, and the sandbox builder uses one of them to place its pointer.
 */
#include "platform/backend/render_fixture.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "backend/headless/headless_backend.h"
#include "core/scene.h"
#include "render/camera.h"

namespace rendertest {

using engine::InputEvent;

std::unique_ptr<engine::Engine> makeSandbox() {
    engine::EngineOptions o;
    o.assetsRoot = kSandboxRoot;
    auto e = std::make_unique<engine::Engine>(std::move(o));
    // If the scene does not load, the engine comes back with no input queued and no frames run.
    if (!e->loadSceneNow("Sandbox")) return e;
    auto& backend = static_cast<engine::HeadlessBackend&>(e->backend());
    // Canvas (-40, -225) is pixel (600, 585).
    Point held = fromCanvas(-40, -225);
    engine::Vec2 at{static_cast<float>(held.x), static_cast<float>(held.y)};
    // The move comes one frame before the press, and no release is queued, so the button is still
    // held at frame 45.
    backend.queue({InputEvent::Type::PointerMove, at, 0, {}}, 30);
    backend.queue({InputEvent::Type::ButtonDown, at, 0, {}}, 31);
    e->runFrames(kSandboxFrames);
    return e;
}

std::unique_ptr<engine::Engine> makeEmptySandbox(engine::Color background) {
    engine::EngineOptions o;
    o.assetsRoot = kSandboxRoot;
    auto e = std::make_unique<engine::Engine>(std::move(o));
    engine::GameObject& cam = e->scene().createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.setLocalPosition({0, 0, -10});
    auto* camera = cam.addComponent<engine::Camera>();
    // Half the visible height: 6 units fill the frame, 120 pixels each at 720 rows or 30 at 180.
    camera->orthographicSize = 3;
    camera->background = background;
    return e;
}

Rgb rgb(uint32_t hex) { return {static_cast<int>((hex >> 16) & 0xff), static_cast<int>((hex >> 8) & 0xff), static_cast<int>(hex & 0xff)}; }

std::string describe(Rgb c) {
    // Room for "#", six digits and the terminating zero. The masks keep each channel to two
    // digits, so the -1 of an outside pixel prints as ff.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r & 0xff, c.g & 0xff, c.b & 0xff);
    return text;
}

int channelDistance(Rgb a, Rgb b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

Rgb Pixels::at(int x, int y) const {
    // Outside the image each channel is -1, which equals no real pixel, not even black.
    if (x < 0 || y < 0 || x >= width || y >= height) return {-1, -1, -1};
    return rgb(argb[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]);
}

Pixels capture(SDL_Surface* surface) {
    Pixels out;
    if (!surface) return out;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return out;
    out.width = argb->w;
    out.height = argb->h;
    out.argb.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    SDL_LockSurface(argb);
    for (int y = 0; y < out.height; ++y) {
        // Rows are stepped by pitch, which may be larger than width × 4.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        std::copy(row, row + out.width, out.argb.begin() + static_cast<ptrdiff_t>(y) * out.width);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return out;
}

std::optional<Pixels> loadPng(const std::filesystem::path& file) {
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) return std::nullopt;
    Pixels p = capture(s);
    SDL_FreeSurface(s);
    return p;
}

bool savePng(const Pixels& pixels, const std::filesystem::path& file) {
    // The surface uses this buffer without copying it, so the buffer must outlive the surface, and
    // the alpha set below reaches the saved file.
    std::vector<uint32_t> copy = pixels.argb;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), pixels.width, pixels.height, 32, pixels.width * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    // The frame is opaque; the renderer leaves alpha as it found it.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    for (auto& v : copy) v |= 0xff000000u;
    bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// World y points up and pixel y down: (1, 1) is pixel (760, 240). Rounding down keeps a point just
// left of the frame at -1 instead of pulling it onto column 0.
Point fromWorld(float x, float y) {
    return {static_cast<int>(std::floor(640 + x * 120)), static_cast<int>(std::floor(360 - y * 120))};
}

Point fromCanvas(float x, float y) { return {static_cast<int>(std::floor(640 + x)), static_cast<int>(std::floor(360 - y))}; }

}  // namespace rendertest
