// The SDL mixer on SDL's dummy sound driver: a clip sounds the moment it is played, the first time
// (decoded, or for music opened as a stream, then and there) as every time after; music keeps to its
// source through pause, resume and stop; a WAV that cannot be decoded is one log line and silence.
#include "backend/sdl/sdl_mixer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "io/log.h"
#include "support/scratch.h"
#include "support/test_paths.h"

namespace {

using engine::Handle;
using engine::SdlMixer;

// One second of a 440 Hz square wave: 16-bit stereo PCM at 44.1 kHz.
std::string toneWav() {
    auto put = [](std::string& s, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const uint32_t rate = 44100, frames = rate;
    std::string data;
    for (uint32_t i = 0; i < frames; ++i) {
        uint16_t v = (i / 50) % 2 ? 0x2000 : 0xe000;
        put(data, v, 2);
        put(data, v, 2);
    }
    std::string f = "RIFF";
    put(f, static_cast<uint32_t>(36 + data.size()), 4);
    f += "WAVEfmt ";
    put(f, 16, 4);
    put(f, 1, 2);             // PCM
    put(f, 2, 2);             // channels
    put(f, rate, 4);
    put(f, rate * 4, 4);      // bytes a second
    put(f, 4, 2);             // bytes a frame
    put(f, 16, 2);            // bits
    f += "data";
    put(f, static_cast<uint32_t>(data.size()), 4);
    return f + data;
}

class SdlMixerTest : public ::testing::Test {
protected:
    testsupport::ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    testsupport::ScratchDir assets{"rootstock-mixer"};
    void SetUp() override {
        assets.write("Sounds/Fx/beep.wav", toneWav());
        assets.write("Sounds/Fx/broken.wav", "RIFF junk that is no sound");
        std::filesystem::create_directories(assets / "Sounds/Music");
        for (const char* name : {"theme", "other"})
            std::filesystem::copy_file(ROOTSTOCK_ASSETS_DIR "/Sounds/Background/Music_Menu.ogg",
                                       assets / ("Sounds/Music/" + std::string(name) + ".ogg"));
    }
};

TEST_F(SdlMixerTest, AClipSoundsAtOnceTheFirstTimeAndEveryTimeAfter) {
    SdlMixer mixer(assets.path());
    ASSERT_TRUE(mixer.open());
    // SDL_mixer stamps a paused channel with SDL_GetTicks(), and a stamp of 0 reads as not paused:
    // in a game the clock is long past its first millisecond.
    SDL_Delay(2);
    const Handle music{1, 1}, second{2, 1}, effect{3, 1};
    struct Case {
        const char* what;
        Handle source;
        const char* clip;
        bool loop;
    };
    // The second music plays while the first holds the stream.
    const Case cases[] = {{"an effect", effect, "Sounds/Fx/beep", false},
                          {"music", music, "Sounds/Music/theme", true},
                          {"a second music at once", second, "Sounds/Music/other", true}};
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (round ? ", played again" : ", played the first time"));
            mixer.play(c.source, c.clip, 0.5f, c.loop);
            EXPECT_TRUE(mixer.playing(c.source));
            mixer.pause(c.source);
            EXPECT_FALSE(mixer.playing(c.source));
            mixer.resume(c.source);
            EXPECT_TRUE(mixer.playing(c.source));
        }
        EXPECT_TRUE(mixer.playing(music)) << "the second music took the first one's place";
        for (const Case& c : cases) {
            mixer.stop(c.source);
            EXPECT_FALSE(mixer.playing(c.source)) << c.what;
        }
    }
    // Once stopped, the stream serves the next music (the second, this time).
    mixer.play(second, "Sounds/Music/other", 1, true);
    mixer.play(music, "Sounds/Music/theme", 1, true);
    EXPECT_TRUE(mixer.playing(second));
    EXPECT_TRUE(mixer.playing(music));
    mixer.stop(second);
    EXPECT_TRUE(mixer.playing(music)) << "stopping one music stopped the other";
}

TEST_F(SdlMixerTest, AWavThatCannotBeDecodedIsOneLogLineAndSilence) {
    SdlMixer mixer(assets.path());
    ASSERT_TRUE(mixer.open());
    engine::log::Capture log;
    const Handle source{1, 1};
    mixer.play(source, "Sounds/Fx/broken", 1, false);
    EXPECT_FALSE(mixer.playing(source));
    mixer.play(source, "Sounds/Fx/broken", 1, true);
    mixer.playOneShot(source, "Sounds/Fx/broken", 1);
    EXPECT_FALSE(mixer.playing(source));
    int lines = 0;
    for (const std::string& l : log.lines()) lines += l.find("cannot decode") != std::string::npos;
    EXPECT_EQ(lines, 1);
    // A clip with no file at all plays nothing either (the Audio service above has said so already).
    mixer.play(source, "Sounds/Fx/none", 1, false);
    EXPECT_FALSE(mixer.playing(source));
}

}  // namespace
