// Pictures and sounds decoded as the game plays them, with no window and no sound device: a file
// the loaders refuse, one they would take half of, and one that decodes to nothing are each told
// apart from a whole one; and the mixer, which plays a half-cut sound as far as it goes, says so once.
#include "backend/sdl/media_decode.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "backend/sdl/sdl_mixer.h"
#include "io/files.h"
#include "io/log.h"
#include "support/scratch.h"
#include "support/test_paths.h"

namespace {

namespace fs = std::filesystem;

std::string asset(const std::string& relative) { return *engine::files::readAll(std::string(ROOTSTOCK_ASSETS_DIR "/") + relative); }
std::string half(const std::string& s) { return s.substr(0, s.size() / 2); }

TEST(MediaDecoder, TellsWhatDoesNotDecodeWhole) {
    testsupport::ScratchDir dir("rootstock-decode");
    const std::string svg = asset("Sprites/Plants/PeaRoot.svg"), wav = asset("Sounds/Zombies/chomp1.wav");
    const std::string ogg = asset("Sounds/Background/Music_Menu.ogg");
    struct Case {
        const char* file;
        std::string bytes;
        const char* problem;  // the start of the reason; null for a whole file
    };
    const Case cases[] = {
        {"whole.svg", svg, nullptr},
        {"whole.wav", wav, nullptr},
        {"whole.ogg", ogg, nullptr},
        {"cut.svg", half(svg), "cut short: "},
        {"cut.wav", half(wav), "cut short: "},
        {"cut.ogg", half(ogg), "cut short: "},
        {"empty.svg", "", "does not decode: "},
        {"empty.wav", "", "does not decode: "},
        {"empty.ogg", "", "does not decode: "},
        {"words.svg", "a picture of a pea", "does not decode: "},
        {"sizeless.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="4" height="4"/></svg>)", "does not decode: "},
        {"silent.wav", wav.substr(0, wav.find("data")) + std::string("data\0\0\0\0", 8), "decodes to no sound"},
    };
    engine::MediaDecoder decoder;
    for (const Case& c : cases) {
        const fs::path file = dir.write(c.file, c.bytes);
        const bool picture = file.extension() == ".svg";
        std::optional<std::string> why = picture ? decoder.picture(file) : decoder.sound(file);
        if (!c.problem) EXPECT_FALSE(why) << c.file << ": " << *why;
        else EXPECT_EQ(why.value_or("(decodes whole)").find(c.problem), 0u) << c.file << ": " << why.value_or("(decodes whole)");
    }
    EXPECT_EQ(decoder.picture(dir / "gone.svg"), "cannot be read");
}

class CutSounds : public ::testing::Test {
protected:
    testsupport::ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    testsupport::ScratchDir assets{"rootstock-cut-sounds"};
};

TEST_F(CutSounds, PlayAsFarAsTheyGoWithOneLogLineEach) {
    assets.write("Sounds/Fx/cut.wav", half(asset("Sounds/Zombies/chomp1.wav")));
    assets.write("Sounds/Music/cut.ogg", half(asset("Sounds/Background/Music_Menu.ogg")));
    assets.write("Sounds/Fx/whole.wav", asset("Sounds/Zombies/chomp2.wav"));
    engine::SdlMixer mixer(assets.path());
    ASSERT_TRUE(mixer.open());
    engine::log::Capture log;
    const engine::Handle effect{1, 1}, music{2, 1}, whole{3, 1};
    for (int i = 0; i < 2; ++i) {
        mixer.play(effect, "Sounds/Fx/cut", 1, false);
        mixer.play(music, "Sounds/Music/cut", 1, true);  // streamed
        mixer.play(whole, "Sounds/Fx/whole", 1, false);
    }
    EXPECT_TRUE(mixer.playing(effect));
    EXPECT_TRUE(mixer.playing(music));
    auto count = [&](const std::string& text) {
        return std::count_if(log.lines().begin(), log.lines().end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    };
    EXPECT_EQ(count("cut.wav is cut short"), 1);
    EXPECT_EQ(count("cut.ogg is cut short"), 1);
    EXPECT_EQ(count("whole.wav"), 0);
    EXPECT_EQ(count("sound:"), 2);

    // Decoding beside the game's open mixer uses it and leaves it open.
    {
        engine::MediaDecoder decoder;
        EXPECT_FALSE(decoder.sound(assets / "Sounds/Fx/whole.wav"));
    }
    mixer.play(whole, "Sounds/Fx/whole", 1, false);
    EXPECT_TRUE(mixer.playing(whole));
}

}  // namespace
