// The window's mixer on SDL's dummy sound driver: the device opens at the mix's own format and pulls
// the mix (a clip played ends once the device has taken its length of sound); a WAV that cannot be
// decoded is one log line and silence. The mix itself is tested in audio/soft_mixer_test.cpp.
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
};

TEST_F(SdlMixerTest, TheDevicePullsTheMixAsItPlays) {
    SdlMixer mixer;
    ASSERT_TRUE(mixer.open());
    mixer.prepare("Sounds/Fx/beep", assets.write("Sounds/Fx/beep.wav", toneWav()));
    mixer.play(Handle{1, 1}, "Sounds/Fx/beep", 0.5f, false);
    EXPECT_EQ(mixer.mix().voiceCount(), 1u);
    // The dummy device takes sound at the pace of real time: the one-second beep ends within a few.
    for (int waited = 0; waited < 10000 && mixer.mix().voiceCount() > 0; waited += 20) SDL_Delay(20);
    EXPECT_EQ(mixer.mix().voiceCount(), 0u) << "the device never took the beep";
}

TEST_F(SdlMixerTest, AWavThatCannotBeDecodedIsOneLogLineAndSilence) {
    SdlMixer mixer;
    ASSERT_TRUE(mixer.open());
    engine::log::Capture log;
    const Handle source{1, 1};
    mixer.prepare("Sounds/Fx/broken", assets.write("Sounds/Fx/broken.wav", "RIFF junk that is no sound"));
    mixer.play(source, "Sounds/Fx/broken", 1, false);
    mixer.play(source, "Sounds/Fx/broken", 1, true);
    mixer.playOneShot(source, "Sounds/Fx/broken", 1);
    EXPECT_EQ(mixer.mix().voiceCount(), 0u);
    int lines = 0;
    for (const std::string& l : log.lines()) lines += l.find("cannot decode") != std::string::npos;
    EXPECT_EQ(lines, 1);
    // A clip never announced plays nothing either (the Audio service above has said why already).
    mixer.play(source, "Sounds/Fx/none", 1, false);
    EXPECT_EQ(mixer.mix().voiceCount(), 0u);
}

}  // namespace
