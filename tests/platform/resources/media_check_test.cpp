// Telling a half-cut picture or sound from a whole one, by each format's own structure, on the
// game's own files cut in the ways a broken copy or download cuts them.
#include "resources/media_check.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "io/files.h"
#include "support/scratch.h"
#include "support/test_paths.h"

namespace {

// Builds whole media files in memory, cuts them at chosen byte offsets and checks the reason the
// media check gives, or that it gives none. Pictures and sounds come from the asset folder, except
// the PNG, which is drawn and saved on the spot. One test runs a table of byte strings through the
// in-memory check; the other writes files to a scratch folder to see how the file version adds the
// path. Asset files must exist, since the read result is dereferenced at once.
std::string asset(const std::string& relative) { return *engine::files::readAll(std::string(ROOTSTOCK_ASSETS_DIR "/") + relative); }

// A failed save or read comes back as an empty string, which the caller's ASSERT on empty inputs
// turns into a failure.
std::string somePng() {
    testsupport::ScratchDir dir("rootstock-png");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xff336699);
    const std::filesystem::path file = dir / "p.png";
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
    return engine::files::readAll(file).value_or("");
}

std::string half(const std::string& s) { return s.substr(0, s.size() / 2); }

struct Case {
    const char* name;
    std::string bytes;
    const char* extension;
    const char* cut;  // part of the reason; null when the file counts as whole
};

TEST(MediaCheck, TellsCutFilesFromWholeOnes) {
    const std::string svg = asset("Sprites/Plants/PeaRoot.svg"), png = somePng();
    const std::string wav = asset("Sounds/Zombies/chomp1.wav"), ogg = asset("Sounds/Background/Music_Menu.ogg");
    ASSERT_FALSE(svg.empty() || png.empty() || wav.empty() || ogg.empty());
    // A WAV data chunk is the id "data", a four-byte size at data + 4 and the samples from data +
    // 8. The cuts in the table are measured from this offset.
    const size_t data = wav.find("data");
    ASSERT_NE(data, std::string::npos);
    std::string streamed = wav;  // as a writer that never went back to fill in the size leaves it
    streamed.replace(data + 4, 4, "\xff\xff\xff\xff");

    // IEND is the last 12 bytes of a PNG: length, type and checksum, four bytes each. Dropping 12
    // removes it cleanly, while dropping 6 leaves its length and half its type. Cutting an OGG at
    // the last "OggS" leaves only whole pages, so the missing end-of-stream mark is what gives it
    // away.
    const Case cases[] = {
        {"a whole SVG", svg, ".svg", nullptr},
        {"an SVG with a comment after its end", svg + "\n<!-- drawn by hand -->\n", ".svg", nullptr},
        {"half an SVG", half(svg), ".svg", "does not end with the closing </svg>"},
        {"an SVG cut in its closing comment", svg + "<!-- drawn by", ".svg", "ends inside a comment"},
        {"a whole PNG", png, ".png", nullptr},
        {"a PNG without its IEND", png.substr(0, png.size() - 12), ".png", "ends before its IEND chunk"},
        {"a PNG cut inside its last chunk", png.substr(0, png.size() - 6), ".png", "chunk is not whole"},
        {"half a PNG", half(png), ".png", "chunk is not whole"},
        {"a whole WAV", wav, ".wav", nullptr},
        {"a streamed WAV", streamed, ".wav", nullptr},
        {"half a WAV", half(wav), ".wav", "its sound data holds"},
        {"a WAV cut after its header", wav.substr(0, data + 8), ".wav", "its sound data holds 0 of"},
        {"a WAV cut inside its header", wav.substr(0, data - 4), ".wav", "cut short"},
        {"a whole OGG", ogg, ".ogg", nullptr},
        {"half an OGG", half(ogg), ".ogg", "its last page is not whole"},
        {"an OGG without its last page", ogg.substr(0, ogg.rfind("OggS")), ".ogg", "its last page does not end the stream"},
        // Not of the kind at all: the decoder refuses it, with its own words.
        {"an empty SVG", "", ".svg", nullptr},
        {"an empty WAV", "", ".wav", nullptr},
        {"an empty OGG", "", ".ogg", nullptr},
        {"a text file", half(svg), ".json", nullptr},
    };
    for (const Case& c : cases) {
        std::optional<std::string> why = engine::mediaCutShort(c.bytes, c.extension);
        if (!c.cut) {
            // gtest evaluates the streamed message only on failure, that is when `why` holds a
            // value, so `*why` is never read while empty.
            EXPECT_FALSE(why) << c.name << ": " << *why;
        } else {
            // ASSERT, because the next lines dereference `why`; a failure here also ends the
            // remaining cases.
            ASSERT_TRUE(why) << c.name << " passes as whole";
            EXPECT_TRUE(why->starts_with("cut short: ")) << c.name << ": " << *why;
            EXPECT_NE(why->find(c.cut), std::string::npos) << c.name << ": " << *why;
        }
    }
}

TEST(MediaCheck, AFileIsNamedInItsReason) {
    testsupport::ScratchDir dir("rootstock-media");
    const std::filesystem::path cut = dir.write("Sounds/chomp.wav", half(asset("Sounds/Zombies/chomp1.wav")));
    const std::filesystem::path whole = dir.write("Sounds/chomp2.wav", asset("Sounds/Zombies/chomp2.wav"));
    // Position 0 means the reason opens with the path. Without a reason the search in "" gives
    // npos, and the check fails.
    EXPECT_EQ(engine::mediaFileCutShort(cut).value_or("").find(cut.string() + " is cut short: "), 0u);
    EXPECT_FALSE(engine::mediaFileCutShort(whole));
    // A file that cannot be read gets its own wording, distinct from a cut one.
    EXPECT_EQ(engine::mediaFileCutShort(dir / "gone.wav"), (dir / "gone.wav").string() + " cannot be read");
}

}  // namespace
