// Text through fontconfig and SDL_ttf: Chinese draws with real glyphs, and a machine without a CJK
// font says so in the log and still draws Latin text.
#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "backend/sdl/text_cache.h"
#include "io/log.h"
#include "platform/backend/render_fixture.h"

namespace {

using namespace rendertest;

// A software renderer on a small surface, drawing one string at a time in white on black.
class TextTarget {
public:
    // The renderer draws straight into the surface's memory, so the surface has to exist first. If
    // either creation fails the renderer stays null, which is why each test asserts on renderer()
    // before drawing.
    TextTarget() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 240, 80, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    // The renderer goes first, since it still refers to the surface it draws into.
    ~TextTarget() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    SDL_Renderer* renderer() const { return renderer_; }
    // Clears to opaque black, copies the cached texture unscaled to the top left corner and reads
    // the surface back. When the cache has no texture for the text, the copy is skipped and the
    // result is a black frame, which inked() counts as 0.
    Pixels draw(engine::TextCache& texts, const std::string& text, int size) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        const engine::TextTexture& t = texts.get(text, size);
        if (t.texture) {
            SDL_Rect dst{0, 0, t.width, t.height};
            SDL_RenderCopy(renderer_, t.texture, nullptr, &dst);
        }
        // SDL may hold draw commands in a queue. Presenting flushes them, so it has to come before
        // the surface's pixels are read.
        SDL_RenderPresent(renderer_);
        return capture(surface_);
    }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// The mask drops alpha, because the cleared background is opaque: 0xff000000 counts as 0, while a
// faint edge pixel such as 0xff010101 counts as 1.
long inked(const Pixels& p) {
    long n = 0;
    for (uint32_t v : p.argb) n += (v & 0xffffff) != 0;
    return n;
}

TEST(TextCache, ChineseDrawsWithRealGlyphs) {
    TextTarget target;
    ASSERT_NE(target.renderer(), nullptr);
    // Set up before the cache, so that lines logged while the cache is being constructed are
    // caught as well.
    engine::log::Capture log;
    engine::TextCache texts(target.renderer());
    ASSERT_TRUE(texts.hasFont());
    EXPECT_FALSE(log.contains("no Chinese font")) << "install fonts-wqy-microhei (scripts/setup-deps)";
    // A font without these characters draws the same empty box for each of them.
    Pixels sun = target.draw(texts, "阳", 48), light = target.draw(texts, "光", 48), level = target.draw(texts, "关卡1-1", 32);
    EXPECT_GT(inked(sun), 50);
    EXPECT_GT(inked(light), 50);
    EXPECT_FALSE(sun == light) << "two different characters drew alike: missing glyphs";
    // Mixes Chinese and Latin in one string. Half of one large glyph's ink is a loose lower bound
    // that a blank or nearly blank string would miss.
    EXPECT_GT(inked(level), inked(sun) / 2);
    const engine::TextTexture& one = texts.get("阳", 48);
    // The width of the first entry is read after this second get, so the cache must keep earlier
    // entries in place when it adds one.
    const engine::TextTexture& four = texts.get("阳光不足", 48);
    // With a single glyph 48 wide, four should come to 192, and anything from 168 to 216 passes.
    EXPECT_NEAR(four.width, 4 * one.width, one.width / 2) << "CJK characters are each about one em wide";
}

// Points fontconfig at a folder holding one Latin font (or none) while it lives.
class FontconfigWithout {
public:
    // The process id in the folder name keeps test processes running side by side out of each
    // other's fonts.
    FontconfigWithout() : dir_(std::filesystem::path(testing::TempDir()) / ("rootstock-fonts-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(dir_ / "fonts");
        // Has to run before FONTCONFIG_FILE is changed below, while the machine's own fonts can
        // still be found.
        auto [latin, index] = engine::findFont("DejaVu Sans:lang=en");
        // Fontconfig answers with its nearest match when the named font is missing. Checking the
        // path keeps some other font, perhaps one with Chinese glyphs, out of the folder.
        if (!latin.empty() && latin.find("DejaVu") != std::string::npos) {
            std::filesystem::copy_file(latin, dir_ / "fonts" / std::filesystem::path(latin).filename(),
                                       std::filesystem::copy_options::overwrite_existing);
            hasLatin_ = true;
        }
        // The temporary stream closes at the end of this statement, so the file is complete before
        // fontconfig reads it.
        std::ofstream(dir_ / "fonts.conf") << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig><dir>"
                                           << (dir_ / "fonts").string() << "</dir><cachedir>" << (dir_ / "cache").string()
                                           << "</cachedir></fontconfig>\n";
        FcFini();  // read the configuration again on next use
        setenv("FONTCONFIG_FILE", (dir_ / "fonts.conf").c_str(), 1);
    }
    // The variable is removed before FcFini, so the next use of fontconfig no longer loads the
    // temporary file. The error_code overload keeps a failed removal from throwing out of the
    // destructor.
    ~FontconfigWithout() {
        unsetenv("FONTCONFIG_FILE");
        FcFini();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    bool hasLatin() const { return hasLatin_; }

private:
    std::filesystem::path dir_;
    bool hasLatin_ = false;
};

TEST(TextCache, WithoutAChineseFontTheLogSaysSo) {
    TextTarget target;
    ASSERT_NE(target.renderer(), nullptr);
    // Must come before the text cache, whose font lookup should meet the replaced configuration.
    FontconfigWithout fonts;
    engine::log::Capture log;
    {
        engine::TextCache texts(target.renderer());
        // Which branch runs depends on the machine: with DejaVu the cache falls back to it,
        // without it there is no font at all.
        if (fonts.hasLatin()) {
            EXPECT_TRUE(log.contains("no Chinese font installed"));
            ASSERT_TRUE(texts.hasFont()) << "a Latin font stands in";
            EXPECT_GT(inked(target.draw(texts, "Level 1-1", 24)), 50);
        } else {
            EXPECT_TRUE(log.contains("no font found through fontconfig"));
            EXPECT_FALSE(texts.hasFont());
            EXPECT_EQ(inked(target.draw(texts, "Level 1-1", 24)), 0);
        }
    }
}

}  // namespace
