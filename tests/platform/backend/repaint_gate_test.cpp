// What the window draws again: a frame recorded from the sandbox scene passes the gate only when it
// would look different from the one on screen (a sprite moved or recoloured, a text changed, the
// camera moved, the window resized, a step of the running scene) or when the window asks for it
// (exposed, textures let go); the same frame twice, or a change nothing shows, is not drawn again.
// Replaying a recorded frame draws what drawing at once draws.
#include "backend/sdl/repaint_gate.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "backend/sdl/offscreen_renderer.h"
#include "backend/sdl/scene_renderer.h"
#include "core/scene.h"
#include "platform/backend/render_fixture.h"
#include "render/camera.h"
#include "render/sprite.h"
#include "ui/text.h"

namespace {

using namespace rendertest;

class Window {
public:
    Window() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    ~Window() {
        scene_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool ok() const { return renderer_ != nullptr; }
    engine::SceneRenderer& scene(engine::Engine& e) {
        if (!scene_) scene_ = std::make_unique<engine::SceneRenderer>(renderer_, e.resources());
        return *scene_;
    }
    // Records the engine's frame for an output of w × h pixels and asks the gate.
    bool admits(engine::Engine& e, int w = 1280, int h = 720) {
        engine::SceneRenderer& s = scene(e);
        return gate.admit(s.record(e, SDL_Rect{0, 0, w, h}), w, h, s.textureGeneration());
    }
    engine::RepaintGate gate;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<engine::SceneRenderer> scene_;
};

engine::GameObject& object(engine::Engine& e, const char* path) {
    engine::GameObject* o = e.scene().findPath(path);
    if (!o) throw std::runtime_error(std::string("no ") + path + " in the sandbox");
    return *o;
}

void nudge(engine::GameObject& o, float dx) {
    engine::Vec3 p = o.localPosition();
    o.setLocalPosition({p.x + dx, p.y, p.z});
}

TEST(RepaintGate, DrawsAgainExactlyWhenTheFrameWouldLookDifferent) {
    auto e = makeSandbox();
    Window w;
    ASSERT_TRUE(w.ok());
    ASSERT_TRUE(w.admits(*e)) << "the first frame";
    EXPECT_FALSE(w.admits(*e)) << "the same frame again";

    engine::GameObject& red = object(*e, "Red Tile");
    struct Change {
        const char* what;
        std::function<void()> apply;
        bool shows;
    };
    const Change changes[] = {
        {"a sprite moves by a pixel", [&] { nudge(red, 1.0f / 120); }, true},
        {"a sprite's colour changes", [&] { red.getComponent<engine::Sprite>()->color.g = 0.5f; }, true},
        {"a text changes", [&] { object(*e, "Canvas/Notice/Text").getComponent<engine::Text>()->text = "新的"; }, true},
        {"a text's colour changes", [&] { object(*e, "Canvas/Level/Text").getComponent<engine::Text>()->color.r = 0.2f; }, true},
        {"the camera moves", [&] { nudge(object(*e, "Main Camera"), 0.05f); }, true},
        {"the window is exposed", [&] { w.gate.invalidate(); }, true},
        {"the text cache lets go of its textures", [&] { w.scene(*e).texts().trim(0); }, true},
        {"a step of the running scene", [&] { e->step(); }, true},
        {"a sprite moves from off screen to elsewhere off screen", [&] {
             nudge(red, 100);
             ASSERT_TRUE(w.admits(*e));  // it left the view
             nudge(red, 50);
         }, false},
    };
    for (const Change& c : changes) {
        c.apply();
        EXPECT_EQ(w.admits(*e), c.shows) << c.what;
        EXPECT_FALSE(w.admits(*e)) << c.what << ", then nothing more";
    }

    EXPECT_TRUE(w.admits(*e, 1920, 1080)) << "the window grew";
    EXPECT_FALSE(w.admits(*e, 1920, 1080));
    EXPECT_TRUE(w.admits(*e, 1280, 720)) << "and shrank back";
}

TEST(RepaintGate, AReplayedFrameIsTheFrameDrawnAtOnce) {
    auto e = makeSandbox();
    engine::OffscreenRenderer direct(1280, 720);
    ASSERT_TRUE(direct.render(*e));
    Pixels drawn = capture(direct.surface());

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        engine::SceneRenderer scene(renderer, e->resources());
        engine::DrawCommands first = scene.record(*e, SDL_Rect{0, 0, 1280, 720});
        ASSERT_GT(first.size(), 20u);
        // Recorded again (textures cached by now), then replayed: the pixels of a frame drawn at once.
        const engine::DrawCommands& again = scene.record(*e, SDL_Rect{0, 0, 1280, 720});
        EXPECT_TRUE(again == first);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        again.replay(renderer);
        SDL_RenderPresent(renderer);
        EXPECT_TRUE(capture(surface) == drawn);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
