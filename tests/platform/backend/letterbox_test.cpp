// The window's letterbox and pointer mapping, for window shapes from wide to tall, tiny and high-DPI.
#include <gtest/gtest.h>

#include "backend/sdl/sdl_backend.h"
#include "input/input.h"

namespace {

using engine::Input;
using engine::Vec2;

struct WindowShape {
    int windowW, windowH;  // window coordinates
    int outputW, outputH;  // renderer pixels
    SDL_Rect viewport;     // expected
};
void PrintTo(const WindowShape& s, std::ostream* os) { *os << s.windowW << "x" << s.windowH << " -> " << s.outputW << "x" << s.outputH; }

class Letterbox : public testing::TestWithParam<WindowShape> {};

TEST_P(Letterbox, FitsTheViewAndMapsThePointerThroughIt) {
    const WindowShape& s = GetParam();
    SDL_Rect v = engine::letterboxViewport(s.outputW, s.outputH);
    EXPECT_EQ(v.x, s.viewport.x);
    EXPECT_EQ(v.y, s.viewport.y);
    EXPECT_EQ(v.w, s.viewport.w);
    EXPECT_EQ(v.h, s.viewport.h);
    if (v.w < 16 || v.h < 9) return;
    // The viewport's corners and centre, in window coordinates, land on the view's.
    float kx = static_cast<float>(s.windowW) / static_cast<float>(s.outputW), ky = static_cast<float>(s.windowH) / static_cast<float>(s.outputH);
    auto view = [&](float px, float py) { return engine::windowToView({px * kx, py * ky}, s.windowW, s.windowH, s.outputW, s.outputH); };
    Vec2 topLeft = view(static_cast<float>(v.x), static_cast<float>(v.y));
    Vec2 bottomRight = view(static_cast<float>(v.x + v.w), static_cast<float>(v.y + v.h));
    Vec2 centre = view(static_cast<float>(v.x) + static_cast<float>(v.w) / 2, static_cast<float>(v.y) + static_cast<float>(v.h) / 2);
    EXPECT_NEAR(topLeft.x, 0, 1e-3);
    EXPECT_NEAR(topLeft.y, 0, 1e-3);
    EXPECT_NEAR(bottomRight.x, Input::kViewWidth, 1e-2);
    EXPECT_NEAR(bottomRight.y, Input::kViewHeight, 1e-2);
    EXPECT_NEAR(centre.x, Input::kViewWidth / 2, 1e-2);
    EXPECT_NEAR(centre.y, Input::kViewHeight / 2, 1e-2);
    // A point on a bar (if any) falls outside the view.
    if (v.x > 0) {
        EXPECT_LT(view(0, static_cast<float>(s.outputH) / 2).x, 0);
    }
    if (v.y > 0) {
        EXPECT_LT(view(static_cast<float>(s.outputW) / 2, 0).y, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Letterbox,
    testing::Values(WindowShape{1280, 720, 1280, 720, {0, 0, 1280, 720}},      // as opened
                    WindowShape{1920, 1080, 1920, 1080, {0, 0, 1920, 1080}},   // fullscreen 16:9
                    WindowShape{1500, 400, 1500, 400, {394, 0, 711, 400}},     // wide: bars left and right
                    WindowShape{700, 900, 700, 900, {0, 253, 700, 393}},       // tall: bars above and below
                    WindowShape{1366, 768, 1366, 768, {0, 0, 1366, 768}},      // not quite 16:9
                    WindowShape{1280, 720, 2560, 1440, {0, 0, 2560, 1440}},    // high-DPI: twice the pixels
                    WindowShape{1000, 1000, 2000, 2000, {0, 437, 2000, 1125}}, // high-DPI and square
                    WindowShape{1, 1, 1, 1, {0, 0, 1, 0}},                     // shrunk to nothing
                    WindowShape{0, 0, 0, 0, {0, 0, 0, 0}}));                   // minimised

}  // namespace
