// The window on SDL's dummy video driver: a frame is presented only when it differs from the one on
// screen, and a window event that needs a repaint (expose, resize, focus) presents the next one whatever it holds.
#include "backend/sdl/sdl_backend.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine.h"
#include "platform/backend/render_fixture.h"
#include "support/scratch.h"

namespace {

class SdlWindow : public ::testing::Test {
protected:
    testsupport::ScopedEnv env;
    engine::SdlBackend* backend = nullptr;
    std::unique_ptr<engine::Engine> e;

    void SetUp() override {
        env.set("SDL_VIDEODRIVER", "dummy");
        env.set("SDL_AUDIODRIVER", "dummy");
        auto b = std::make_unique<engine::SdlBackend>();
        ASSERT_TRUE(b->ok());
        backend = b.get();
        engine::EngineOptions o;
        o.assetsRoot = rendertest::kSandboxRoot;
        o.backend = std::move(b);
        e = std::make_unique<engine::Engine>(std::move(o));
        ASSERT_TRUE(e->loadSceneNow("Sandbox"));
        e->runFrames(10);
    }
    void TearDown() override { e.reset(); }

    void windowEvent(SDL_WindowEventID id) {
        SDL_Event ev{};
        ev.type = SDL_WINDOWEVENT;
        ev.window.event = static_cast<Uint8>(id);
        ASSERT_EQ(SDL_PushEvent(&ev), 1);
        backend->pumpEvents();
    }
};

TEST_F(SdlWindow, PresentsOnlyAChangedFrameOrOneTheWindowAsksFor) {
    e->render();
    EXPECT_EQ(backend->presentedFrames(), 1);
    EXPECT_FALSE(backend->repaintDue());
    e->render();
    e->render();
    EXPECT_EQ(backend->presentedFrames(), 1) << "the same frame was presented again";
    EXPECT_EQ(backend->unchangedFrames(), 2);

    long presented = 1;
    for (SDL_WindowEventID id : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        windowEvent(id);
        EXPECT_TRUE(backend->repaintDue()) << "window event " << id;
        e->render();
        EXPECT_EQ(backend->presentedFrames(), ++presented) << "window event " << id;
        e->render();
        EXPECT_EQ(backend->presentedFrames(), presented) << "after window event " << id;
    }
    windowEvent(SDL_WINDOWEVENT_MOVED);  // moving shows the same pixels
    EXPECT_FALSE(backend->repaintDue());

    e->step();  // the sandbox's windmill turns
    e->render();
    EXPECT_EQ(backend->presentedFrames(), presented + 1);
}

}  // namespace
