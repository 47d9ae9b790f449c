// Pictures through the texture cache and the scene renderer: bad files are logged and drawn as well as
// they can be (or not at all), never crash; a bigger viewport re-rasterises SVGs instead of stretching
// small rasters; pictures off the view or transparent are not rasterised; huge scales stay within the
// raster limit.
#include <gtest/gtest.h>

#include "backend/sdl/offscreen_renderer.h"
#include "backend/sdl/scene_renderer.h"
#include "core/scene.h"
#include "io/log.h"
#include "platform/backend/render_fixture.h"
#include "render/sprite.h"

namespace {

using namespace rendertest;

// Multiplied by 255 these channels are 51, 102 and 153, which is the 0x336699 the tests compare
// pixels with; change both together.
constexpr engine::Color kBackdrop{0.2f, 0.4f, 0.6f, 1};

// The sprite is returned by reference so a test can go on changing its colour or position between
// frames. The scale applies to x and y alike.
engine::Sprite& addSprite(engine::Engine& e, const std::string& picture, float scale = 1) {
    engine::GameObject& o = e.scene().createObject("Picture");
    o.setLocalScale({scale, scale, 1});
    auto* s = o.addComponent<engine::Sprite>();
    s->picture = picture;
    return *s;
}

// The match is exact, so a pixel that differs from the colour by one step in one channel counts as
// drawn.
long pixelsOtherThan(const Pixels& frame, Rgb colour) {
    long n = 0;
    // The mask drops the alpha byte, leaving 0xrrggbb for rgb().
    for (uint32_t v : frame.argb) n += rgb(v & 0xffffff) == colour ? 0 : 1;
    return n;
}

struct BadPicture {
    const char* path;
    const char* logged;  // part of the line that must be logged
    bool drawn;          // still drawn (as well as it can be)
};
// GoogleTest finds this by argument lookup and prints the path as the parameter, instead of the
// raw bytes of the struct.
void PrintTo(const BadPicture& b, std::ostream* os) { *os << b.path; }

class BadPictures : public testing::TestWithParam<BadPicture> {};

// The capture begins after the step and before the renderer is made, so the expected line has to
// come from setting up the renderer or drawing the frame.
TEST_P(BadPictures, AreLoggedAndDrawnAsWellAsTheyCanBe) {
    const BadPicture& bad = GetParam();
    auto e = makeEmptySandbox(kBackdrop);
    addSprite(*e, bad.path);
    e->step();
    engine::log::Capture log;
    engine::OffscreenRenderer r(320, 180);
    ASSERT_TRUE(r.render(*e));
    EXPECT_TRUE(log.contains(bad.logged)) << "nothing logged containing: " << bad.logged;
    long drawn = pixelsOtherThan(capture(r.surface()), rgb(0x336699));
    // A picture that is still drawn only has to change some pixel, while one that cannot be drawn
    // must leave the backdrop whole.
    if (bad.drawn) EXPECT_GT(drawn, 0);
    else EXPECT_EQ(drawn, 0) << "something was drawn for " << bad.path;
}

// The second string is matched as a part of a log line. The BrokenMeta row ends at a colon, so
// whatever follows it may be worded freely.
INSTANTIATE_TEST_SUITE_P(
    Sprites, BadPictures,
    testing::Values(BadPicture{"Sprites/Sandbox/Nothing", "no picture \"Sprites/Sandbox/Nothing\"", false},
                    BadPicture{"Sprites/Broken/NotAPicture", "NotAPicture.svg is not an SVG picture", false},
                    BadPicture{"Sprites/Broken/NoViewBox", "NoViewBox.svg has no viewBox", true},
                    BadPicture{"Sprites/Broken/BadViewBox", "BadViewBox.svg has a bad viewBox \"0 0 wide 20\"", true},
                    BadPicture{"Sprites/Broken/BadPivot", "BadPivot.meta.json at /pivot/1: expected a number", true},
                    BadPicture{"Sprites/Broken/BrokenMeta", "BrokenMeta.meta.json:1:", true},
                    BadPicture{"Sprites/Broken/CutShort", "CutShort.svg is cut short", true}));

TEST(TextureCache, AMissingPictureIsLoggedOnceAndLeavesTheRestDrawn) {
    auto e = makeEmptySandbox(kBackdrop);
    addSprite(*e, "Sprites/Sandbox/Nothing");
    e->step();
    engine::OffscreenRenderer r(320, 180);
    engine::log::Capture log;
    ASSERT_TRUE(r.render(*e));
    // A copy of the first frame, so the later renders into the same surface leave it as it was for
    // the last check.
    Pixels without = capture(r.surface());
    ASSERT_TRUE(r.render(*e));
    // Counts over both renders: a lookup repeated in the second frame would make this 2.
    long lines = std::count_if(log.lines().begin(), log.lines().end(),
                               [](const std::string& l) { return l.find("no picture") != std::string::npos; });
    EXPECT_EQ(lines, 1) << "the missing picture is looked for every frame";

    // A good sprite beside it still draws.
    addSprite(*e, "Sprites/Sandbox/Pea");
    e->step();
    ASSERT_TRUE(r.render(*e));
    EXPECT_GT(pixelsOtherThan(capture(r.surface()), rgb(0x336699)), 0);
    EXPECT_EQ(pixelsOtherThan(without, rgb(0x336699)), 0);
}

TEST(TextureCache, ABiggerViewportRerasterisesInsteadOfStretching) {
    // The window grows from 1280×720 to 2560×1440: the tile (0.8 units, 120 then 240 pixels a unit)
    // needs a raster of at least 96 and then 192 pixels.
    auto e = makeSandbox();
    // Allocated at the larger size from the start, so both viewports fit one surface and one
    // renderer, and the rasters of the first draw are still cached at the second.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2560, 1440, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        // The block ends the scene renderer's life before SDL_DestroyRenderer, which frees the
        // textures that belong to the renderer.
        engine::SceneRenderer scene(renderer, e->resources());
        const std::string tile = "Sprites/Sandbox/Tile";
        scene.draw(*e, SDL_Rect{0, 0, 1280, 720});
        std::vector<int> small = scene.textures().rasterHeights(tile);
        ASSERT_FALSE(small.empty());
        EXPECT_GE(small.back(), 96);
        // 96 × 1.25 is 120, so the raster may be 96 to 119 pixels high: enough not to be
        // stretched, with limited waste.
        EXPECT_LT(small.back(), 96 * 1.25) << "rasterised far larger than drawn";

        scene.draw(*e, SDL_Rect{0, 0, 2560, 1440});
        std::vector<int> large = scene.textures().rasterHeights(tile);
        // Exactly one more: the smaller raster is kept, and the larger is added at the end, where
        // back() reads it.
        ASSERT_EQ(large.size(), small.size() + 1) << "no new size step for the bigger viewport";
        EXPECT_GE(large.back(), 192);
        EXPECT_LT(large.back(), 192 * 1.25);

        // Back at the first size, the first raster serves again.
        scene.draw(*e, SDL_Rect{0, 0, 1280, 720});
        // An unchanged count shows that going back neither rasterised again nor dropped the larger
        // raster.
        EXPECT_EQ(scene.textures().rasterHeights(tile).size(), large.size());
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// Two sprites are hidden for different reasons, one by position and one by alpha. Both are then
// shown to the same cache, so an empty list at first cannot come from a picture that never loads.
TEST(TextureCache, OnlyPicturesThatShowAreRasterised) {
    auto e = makeEmptySandbox(kBackdrop);
    addSprite(*e, "Sprites/Sandbox/Pea");
    engine::Sprite& away = addSprite(*e, "Sprites/Sandbox/Arrow");
    away.gameObject().setLocalPosition({40, 0, 0});
    engine::Sprite& clear = addSprite(*e, "Sprites/Sandbox/Tile");
    clear.color.a = 0;
    e->step();
    engine::OffscreenRenderer r(320, 180);
    ASSERT_TRUE(r.render(*e));
    engine::TextureCache& cache = r.sceneRenderer()->textures();
    EXPECT_FALSE(cache.rasterHeights("Sprites/Sandbox/Pea").empty());
    EXPECT_TRUE(cache.rasterHeights("Sprites/Sandbox/Arrow").empty()) << "rasterised off the view";
    EXPECT_TRUE(cache.rasterHeights("Sprites/Sandbox/Tile").empty()) << "rasterised fully transparent";

    // No step follows these changes: the next render has to pick up the new position and alpha by
    // itself.
    away.gameObject().setLocalPosition({0, 0, 0});
    clear.color.a = 1;
    ASSERT_TRUE(r.render(*e));
    EXPECT_FALSE(cache.rasterHeights("Sprites/Sandbox/Arrow").empty()) << "not rasterised once in view";
    EXPECT_FALSE(cache.rasterHeights("Sprites/Sandbox/Tile").empty()) << "not rasterised once seen";
}

TEST(TextureCache, HugeScalesStayWithinTheRasterLimit) {
    auto e = makeEmptySandbox(kBackdrop);
    addSprite(*e, "Sprites/Sandbox/Arrow", 1000);     // 60,000 units tall
    // 1e30 is a valid float, but a pixel height worked out from it is far beyond an int. The limit
    // must apply before any conversion, since converting an out-of-range float to int is
    // undefined.
    addSprite(*e, "Sprites/Sandbox/Pea", 1e30f);
    e->step();
    engine::OffscreenRenderer r(320, 180);
    ASSERT_TRUE(r.render(*e));
    for (const char* path : {"Sprites/Sandbox/Arrow", "Sprites/Sandbox/Pea"}) {
        auto heights = r.sceneRenderer()->textures().rasterHeights(path);
        // Stops here on an empty list, because back() on an empty vector is undefined.
        ASSERT_FALSE(heights.empty()) << path;
        EXPECT_LE(heights.back(), engine::TextureCache::kMaxRasterPixels) << path;
    }
    EXPECT_GT(pixelsOtherThan(capture(r.surface()), rgb(0x336699)), 0) << "the huge arrow covers the view";
}

}  // namespace
