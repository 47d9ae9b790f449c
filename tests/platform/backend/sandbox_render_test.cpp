// The sandbox scene drawn offscreen: against the committed reference image, against what the scene
// says each spot must show, twice in a row, and into a letterboxed viewport.
// ROOTSTOCK_UPDATE_REFERENCES=1 rewrites the reference image instead of comparing with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "backend/sdl/offscreen_renderer.h"
#include "backend/sdl/scene_renderer.h"
#include "platform/backend/render_fixture.h"

namespace {

using namespace rendertest;

const std::filesystem::path kReference = std::filesystem::path(kSandboxRoot) / "reference" / "sandbox.png";
// A pixel counts as different from 25 upwards in its worst channel; 24 still passes.
constexpr int kChannelTolerance = 24;        // antialiasing and glyph edges may move a little
// Of the 921600 pixels in a 1280×720 frame, up to 1843 may differ.
constexpr double kDifferingShareCap = 0.002;  // of all pixels

// Runs a new engine on each call, so tests that use it share no scene state.
Pixels renderSandbox() {
    auto e = makeSandbox();
    engine::OffscreenRenderer r(1280, 720);
    EXPECT_TRUE(r.render(*e));
    return capture(r.surface());
}

// Only the exact value "1" switches to rewriting; unset, empty or "0" compares as usual.
bool updatingReferences() {
    const char* v = std::getenv("ROOTSTOCK_UPDATE_REFERENCES");
    return v && std::strcmp(v, "1") == 0;
}

TEST(SandboxRender, MatchesTheReferenceImage) {
    Pixels actual = renderSandbox();
    // Also stops a failed capture, which has width 0, before it could overwrite the reference.
    ASSERT_EQ(actual.width, 1280);
    if (updatingReferences()) {
        std::filesystem::create_directories(kReference.parent_path());
        ASSERT_TRUE(savePng(actual, kReference));
        std::printf("ROOTSTOCK_UPDATE_REFERENCES=1: wrote %s\n", kReference.c_str());
        return;
    }
    auto reference = loadPng(kReference);
    ASSERT_TRUE(reference) << "no reference image " << kReference
                           << "; look at a fresh render, then write it with ROOTSTOCK_UPDATE_REFERENCES=1";
    ASSERT_EQ(reference->width, actual.width);
    ASSERT_EQ(reference->height, actual.height);

    long differing = 0;
    // The box starts inside out, so the first differing pixel sets all four sides.
    int minX = actual.width, minY = actual.height, maxX = -1, maxY = -1;
    std::ostringstream first;
    for (int y = 0; y < actual.height; ++y)
        for (int x = 0; x < actual.width; ++x) {
            Rgb a = actual.at(x, y), b = reference->at(x, y);
            if (channelDistance(a, b) <= kChannelTolerance) continue;
            // Only the first eight differences, in row order, are quoted; the count and the box
            // cover them all.
            if (differing < 8) first << "  (" << x << ", " << y << ") " << describe(a) << " instead of " << describe(b) << "\n";
            ++differing;
            minX = std::min(minX, x), minY = std::min(minY, y), maxX = std::max(maxX, x), maxY = std::max(maxY, y);
        }
    double share = static_cast<double>(differing) / (actual.width * actual.height);
    if (differing > 0) {
        // Saved for any difference, even one under the cap, so that a small drift can be looked at
        // while the test still passes.
        auto saved = std::filesystem::path(testing::TempDir()) / "sandbox.actual.png";
        savePng(actual, saved);
        std::printf("%ld pixels differ from the reference within x %d..%d, y %d..%d; this frame: %s\n%s", differing, minX, maxX,
                    minY, maxY, saved.c_str(), first.str().c_str());
    }
    EXPECT_LE(share, kDifferingShareCap) << differing << " pixels differ (more than " << kChannelTolerance
                                         << " in a channel) within x " << minX << ".." << maxX << ", y " << minY << ".." << maxY
                                         << ":\n"
                                         << first.str();
}

// What the scene file promises at single spots, independent of the reference image.
struct Probe {
    const char* what;
    // Pixel in the 1280×720 frame, already converted from world or canvas units.
    Point at;
    uint32_t expected;  // 0xrrggbb
    // Largest difference allowed in any one channel.
    int tolerance;
};
// GoogleTest finds this overload by the argument's type and names the probe by its text instead of
// dumping its bytes.
void PrintTo(const Probe& p, std::ostream* os) { *os << p.what; }

// The scene's plain colours; the mixed ones in the table below are worked out from them.
constexpr uint32_t kBackground = 0xa6c98a;
constexpr uint32_t kRed = 0xd8323a, kBlue = 0x3f7fd0, kYellow = 0xffd23f, kGreen = 0x6cc04a, kGrey = 0x8a8f98;
constexpr uint32_t kOrange = 0xff8c3a, kBrown = 0xb07a3c, kFace = 0xc8894a, kKnob = 0xf3e2b3, kSliderBack = 0x5a3d22;

// Mixed colours are computed by channel and capped at ff. Green 6cc04a times 1.5 is a2ff6f, as c0
// would pass 255. The pressed face is c8894a × 0.78 = 9c6b3a, and the disabled one is halfway from
// that to the background: (9c + a6) / 2 = a1 in red. Turned offsets lie half a unit from the
// pivot: 0.5 × cos 45° = 0.354, and for 30° 0.433 across and 0.25 up. Probes that expect
// background pair with a coloured one, so a turn or mirroring the wrong way fails both.
const Probe kProbes[] = {
    // Sorting layers, then orders, then hierarchy order.
    {"Front red over Default blue", fromWorld(-4.2f, 1.95f), kRed, 4},
    {"order 5 blue over order 1 yellow", fromWorld(-3.8f, 1.65f), kBlue, 4},
    {"Front red over Background grey", fromWorld(-4.55f, 2.2f), kRed, 4},
    {"Background grey with order 100 still at the back", fromWorld(-4.9f, 2.6f), kGrey, 4},
    {"equal orders: later green over blue", fromWorld(-3.75f, 2.1f), kGreen, 4},
    // Colour and material.
    {"plain pea", fromWorld(-2.15f, 2.0f), kGreen, 4},
    {"lit pea: colour times 1.5", fromWorld(-1.15f, 2.0f), 0xa2ff6f, 6},
    {"tinted pea: colour times #7fb0ff", fromWorld(-0.15f, 2.0f), 0x36844a, 6},
    {"lit tinted pea: the tinted colour times 1.5", fromWorld(0.85f, 2.0f), 0x51c66f, 6},
    // Pivots on the dots; mirroring and turns.
    {"arrow runs right of its tail", fromWorld(-4.5f, 0.9f), kRed, 4},
    {"nothing left of the arrow's tail", fromWorld(-5.3f, 0.9f), kBackground, 4},
    {"arrow's fin on top", fromWorld(-5.0f + 0.114f, 0.9f + 0.141f), kYellow, 8},
    {"mirrored arrow runs left of its tail", fromWorld(-2.7f, 0.9f), kRed, 4},
    {"nothing right of the mirrored arrow's tail", fromWorld(-1.9f, 0.9f), kBackground, 4},
    {"mirrored arrow's fin still on top", fromWorld(-2.2f - 0.114f, 0.9f + 0.141f), kYellow, 8},
    {"45 degrees turns counter-clockwise", fromWorld(-1.7f + 0.354f, 0.3f + 0.354f), kRed, 4},
    {"not clockwise", fromWorld(-1.7f + 0.354f, 0.3f - 0.354f), kBackground, 4},
    {"mirrored then turned 30 degrees points up and left", fromWorld(0.6f - 0.433f, 0.3f + 0.25f), kRed, 4},
    {"post stands on its pivot", fromWorld(1.3f, 0.1f), kBrown, 4},
    {"nothing below the post's pivot", fromWorld(1.3f, -0.1f), kBackground, 4},
    {"meta pivot: the flag flies above its pivot", fromWorld(2.3f, 0.7f), kBlue, 4},
    {"meta pivot: nothing hangs below it", fromWorld(2.3f, -0.3f), kBackground, 4},
    // The clip has turned the blade by about 135 degrees, counter-clockwise.
    {"blade turned up and left", fromWorld(4.0f - 0.234f, 1.05f + 0.245f), kGreen, 6},
    {"blade not turned down", fromWorld(4.0f - 0.234f, 1.05f - 0.245f), kBackground, 4},
    // Fill: the left 60 % of the picture, cropped rather than squashed.
    {"filled bar at half its width shows the middle band", fromCanvas(330, -225), kYellow, 4},
    {"filled bar's second band", fromCanvas(250, -225), kOrange, 4},
    {"filled bar empty past 60 %", fromCanvas(450, -225), kBackground, 4},
    {"full bar's last band", fromCanvas(500, -290), kBlue, 4},
    // Images turn and mirror about their rect's pivot like sprites.
    {"mirrored image: the fin by the tail, now on the right", fromCanvas(250 + 52, -90 + 10), kYellow, 8},
    {"mirrored image: the head on the left", fromCanvas(250 - 35, -90 + 9), kRed, 4},
    {"image turned 20 degrees counter-clockwise", fromCanvas(470 + 47, -90 + 17), kRed, 4},
    // Slider at 0.25: fill to a quarter, handle on top at a quarter.
    {"slider fill", fromCanvas(200, -150), kYellow, 4},
    {"slider background past the value", fromCanvas(400, -150), kSliderBack, 4},
    {"slider handle at a quarter", fromCanvas(250, -150), kKnob, 6},
    // Button looks: normal, pressed (0.78), disabled (0.78 at half alpha over the background).
    {"normal button", fromCanvas(-110, -160), kFace, 4},
    {"pressed button", fromCanvas(-110, -235), 0x9c6b3a, 6},
    {"disabled button", fromCanvas(-110, -310), 0xa19a62, 6},
};

class SandboxProbe : public testing::TestWithParam<Probe> {
protected:
    // Rendered once for the whole suite, since each render runs the sandbox for 45 frames. The
    // probes only read the frame, so their order does not matter.
    static void SetUpTestSuite() { frame_ = new Pixels(renderSandbox()); }
    static void TearDownTestSuite() {
        delete frame_;
        // Cleared so that no stale pointer is left if the suite is set up again.
        frame_ = nullptr;
    }
    static Pixels* frame_;
};
Pixels* SandboxProbe::frame_ = nullptr;

TEST_P(SandboxProbe, ShowsWhatTheSceneSays) {
    const Probe& p = GetParam();
    // If the render failed, the frame is empty and each channel reads -1, which is out of
    // tolerance for every colour in the table, so the probes fail instead of crashing.
    Rgb seen = frame_->at(p.at.x, p.at.y);
    EXPECT_LE(channelDistance(seen, rgb(p.expected)), p.tolerance)
        << p.what << ": at (" << p.at.x << ", " << p.at.y << ") " << describe(seen) << ", expected " << describe(rgb(p.expected));
}

// Each table row becomes its own test, so one wrong spot does not hide the others.
INSTANTIATE_TEST_SUITE_P(Sandbox, SandboxProbe, testing::ValuesIn(kProbes));

// The columns where a panel's text has ink (text-coloured pixels well inside the panel's border).
std::pair<int, int> inkColumns(const Pixels& frame, Point topLeft, int width, int height) {
    // Both stay -1 when no column has ink, which the caller checks for.
    int lo = -1, hi = -1;
    // The margins keep the panel's border from counting as ink. For the panel at pixel (90, 480),
    // 300×60, this scans columns 98 to 381 and rows 490 to 529.
    for (int x = topLeft.x + 8; x < topLeft.x + width - 8; ++x)
        for (int y = topLeft.y + 10; y < topLeft.y + height - 10; ++y)
            if (channelDistance(frame.at(x, y), rgb(0x5a3d22)) < 20) {
                // Columns run from left to right, so the first with ink sets lo and the latest
                // sets hi. One matching pixel settles a column.
                if (lo < 0) lo = x;
                hi = x;
                break;
            }
    return {lo, hi};
}

TEST(SandboxRender, TextAlignsInItsRect) {
    Pixels frame = renderSandbox();
    // Panels are 300×60 canvas units at x -550..-250; the left and right texts are inset by 12.
    auto [centreLo, centreHi] = inkColumns(frame, fromCanvas(-550, -120), 300, 60);
    auto [leftLo, leftHi] = inkColumns(frame, fromCanvas(-550, -195), 300, 60);
    auto [rightLo, rightHi] = inkColumns(frame, fromCanvas(-550, -270), 300, 60);
    // A panel without ink gives -1. Stopping here keeps the alignment checks from reporting a
    // misleading position.
    ASSERT_GT(centreLo, 0) << "no ink in the centred text's panel";
    ASSERT_GT(leftLo, 0) << "no ink in the left-aligned text's panel";
    ASSERT_GT(rightLo, 0) << "no ink in the right-aligned text's panel";
    // The panel spans canvas x -550 to -250, so its middle is -400, pixel 240. The insets of 12
    // put the left edge at -538, pixel 102, and the right edge at -262, pixel 378. Only x is used,
    // so the y passed is arbitrary.
    EXPECT_NEAR((centreLo + centreHi) / 2.0, fromCanvas(-400, 0).x, 3) << "centred text at " << centreLo << ".." << centreHi;
    EXPECT_NEAR(leftLo, fromCanvas(-538, 0).x, 4) << "left text starts at " << leftLo;
    EXPECT_NEAR(rightHi, fromCanvas(-262, 0).x, 4) << "right text ends at " << rightHi;
    // Without these two checks, a text filling the whole width would pass as both left- and
    // right-aligned.
    EXPECT_LT(leftHi, fromCanvas(-400, 0).x) << "left text reaches past the middle";
    EXPECT_GT(rightLo, fromCanvas(-400, 0).x) << "right text starts before the middle";
}

TEST(SandboxRender, DrawingTwiceGivesTheSameBytes) {
    auto e = makeSandbox();
    // The warm renderer draws twice, the second time with whatever it kept from the first; the
    // cold one starts with nothing. The engine is not stepped in between, so all three frames show
    // the same scene.
    engine::OffscreenRenderer warm(1280, 720), cold(1280, 720);
    ASSERT_TRUE(warm.render(*e));
    Pixels first = capture(warm.surface());
    ASSERT_TRUE(warm.render(*e));
    Pixels again = capture(warm.surface());
    ASSERT_TRUE(cold.render(*e));
    Pixels fresh = capture(cold.surface());
    // Compares whole pixels, alpha included, with no tolerance, unlike the reference test.
    EXPECT_TRUE(first == again) << "a second frame from the same renderer differs";
    EXPECT_TRUE(first == fresh) << "a renderer with empty caches draws a different frame";
}

TEST(SandboxRender, DrawsOnlyInsideALetterboxedViewport) {
    // A window wider than 16:9: the same frame, shifted onto the viewport, bars untouched.
    auto e = makeSandbox();
    // Drawn without bars, this frame is what the viewport must show.
    engine::OffscreenRenderer plain(1280, 720);
    ASSERT_TRUE(plain.render(*e));
    Pixels expected = capture(plain.surface());

    // The 1280×720 viewport plus bars of 100 pixels left and right and 50 above and below.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1480, 820, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        // The inner block ends the scene renderer's life before the SDL renderer it was given is
        // destroyed.
        engine::SceneRenderer scene(renderer, e->resources());
        // Magenta over the whole surface before the scene is drawn; whatever spills onto the bars
        // replaces it and is counted.
        SDL_SetRenderDrawColor(renderer, 255, 0, 255, 255);
        SDL_RenderClear(renderer);
        const SDL_Rect viewport{100, 50, 1280, 720};
        scene.draw(*e, viewport);
        // SDL may hold draw calls back in a batch; presenting carries them out on the surface
        // before it is captured.
        SDL_RenderPresent(renderer);
        Pixels framed = capture(surface);
        long outside = 0, inside = 0;
        for (int y = 0; y < framed.height; ++y)
            for (int x = 0; x < framed.width; ++x) {
                // The far edges are exclusive: 100 + 1280 = 1380 and 50 + 720 = 770.
                bool in = x >= 100 && x < 1380 && y >= 50 && y < 770;
                if (!in && !(framed.at(x, y) == rgb(0xff00ff))) ++outside;
                // Shifts back by the viewport's corner, so framed (100, 50) is compared with plain
                // (0, 0). Colours must match exactly, but alpha is not compared, since at() drops
                // it.
                if (in && !(framed.at(x, y) == expected.at(x - 100, y - 50))) ++inside;
            }
        EXPECT_EQ(outside, 0) << "pixels drawn on the bars";
        EXPECT_EQ(inside, 0) << "pixels inside the viewport differ from the plain frame";
    }
    // The renderer goes first because it draws into the surface.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
