// The software mix both back ends use: gains, the limiter, voice caps, looping and the sources'
// control of their own voices, on small WAV files made here (and the game's own music for streaming).
#include "audio/soft_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "audio/wav_info.h"
#include "io/log.h"
#include "support/scratch.h"
#include "support/test_paths.h"

namespace {

using engine::Handle;
using engine::MixGroup;
using engine::MixSettings;
using engine::SoftMixer;

// A mono 16-bit WAV at the mix rate holding `frames` samples of `level` (of full scale).
std::string flatWav(size_t frames, float level) {
    return engine::encodeWav16(std::vector<int16_t>(frames, static_cast<int16_t>(std::lround(level * 32767))), 1, engine::kMixRate);
}

// A mono WAV counting up 1, 2, 3 ... so a position in it can be read back from a sample.
std::string rampWav(size_t frames) {
    std::vector<int16_t> s(frames);
    for (size_t i = 0; i < frames; ++i) s[i] = static_cast<int16_t>(i + 1);
    return engine::encodeWav16(s, 1, engine::kMixRate);
}

std::vector<int16_t> render(SoftMixer& m, size_t frames) {
    std::vector<int16_t> out(2 * frames);
    m.render(out.data(), frames);
    return out;
}

int16_t peak(const std::vector<int16_t>& s) {
    int16_t p = 0;
    for (int16_t v : s) p = std::max<int16_t>(p, static_cast<int16_t>(std::abs(v)));
    return p;
}

class SoftMixerTest : public ::testing::Test {
protected:
    testsupport::ScratchDir dir{"rootstock-soft-mixer"};
    SoftMixer mixer;

    // A clip made here, announced to the mixer as the Audio service does before it first plays.
    void clip(const std::string& name, const std::string& bytes) { mixer.prepare(name, dir.write(name + ".wav", bytes)); }
};

TEST_F(SoftMixerTest, AVoiceSoundsAtItsVolumeTimesItsGroupsGainTimesTheMasterGain) {
    MixSettings s;
    s.masterGain = 0.8f;
    s.groups.push_back(MixGroup{"quiet", {"Fx/quiet"}, 0.5f, 0});
    mixer.configure(s);
    clip("Fx/quiet1", flatWav(1000, 0.5f));
    clip("Fx/plain", flatWav(1000, 0.5f));
    struct Case {
        const char* clip;
        float volume;
        float expected;  // of full scale
    } cases[] = {{"Fx/quiet1", 1, 0.5f * 0.5f * 0.8f}, {"Fx/quiet1", 0.5f, 0.5f * 0.5f * 0.5f * 0.8f}, {"Fx/plain", 1, 0.5f * 0.8f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + " at volume " + std::to_string(c.volume));
        mixer.playOneShot(Handle{1, 1}, c.clip, c.volume);
        auto out = render(mixer, 100);
        EXPECT_NEAR(out[0], c.expected * 32767, 2);
        EXPECT_EQ(out[0], out[1]) << "a mono clip sounds alike on both sides";
        render(mixer, 1000);  // to its end
        EXPECT_EQ(mixer.voiceCount(), 0u);
    }
}

TEST_F(SoftMixerTest, TheLimiterHoldsASumThatWouldClipUnderItsCeilingAndThenLetsGo) {
    MixSettings s;
    s.ceiling = 0.5f;
    s.releaseSeconds = 0.01f;
    mixer.configure(s);
    clip("Fx/loud", flatWav(4410, 0.45f));
    clip("Fx/soft", flatWav(44100, 0.3f));
    for (int i = 0; i < 4; ++i) mixer.playOneShot(Handle{}, "Fx/loud", 1);  // 1.8 of full scale
    auto loud = render(mixer, 4410);
    EXPECT_LE(peak(loud), std::lround(0.5f * 32767)) << "no sample above the ceiling";
    EXPECT_GT(peak(loud), std::lround(0.49f * 32767)) << "held at the ceiling, not far under it";
    // Well after the burst (ten release times) a quiet sound is back at its own level.
    mixer.playOneShot(Handle{}, "Fx/soft", 1);
    auto after = render(mixer, 4410);
    EXPECT_NEAR(after.back(), 0.3f * 32767, 2);
}

TEST_F(SoftMixerTest, AFullGroupStartsNoMoreVoicesWhileOthersStillStart) {
    MixSettings s;
    s.maxVoices = 4;
    s.groups.push_back(MixGroup{"groans", {"Fx/groan"}, 1, 2});
    mixer.configure(s);
    clip("Fx/groan1", flatWav(1000, 0.1f));
    clip("Fx/groan2", flatWav(1000, 0.1f));
    clip("Fx/bite", flatWav(1000, 0.1f));
    for (const char* c : {"Fx/groan1", "Fx/groan2", "Fx/groan1"}) mixer.playOneShot(Handle{}, c, 1);
    EXPECT_EQ(mixer.voiceCount(), 2u) << "the third groan is not started";
    auto out = render(mixer, 10);
    EXPECT_NEAR(out[0], 0.2f * 32767, 2) << "two groans sound, not three";
    for (int i = 0; i < 4; ++i) mixer.playOneShot(Handle{}, "Fx/bite", 1);
    EXPECT_EQ(mixer.voiceCount(), 4u) << "a clip of no group is held only by the whole mix's cap";
    render(mixer, 1000);
    mixer.playOneShot(Handle{}, "Fx/groan1", 1);
    EXPECT_EQ(mixer.voiceCount(), 1u) << "once the groans have ended, a new one starts";
}

TEST_F(SoftMixerTest, ASourceLoopsPausesResumesAndStopsItsOwnVoiceButNotItsOneShots) {
    clip("Fx/ramp", rampWav(100));
    clip("Fx/shot", flatWav(44100, 0.1f));
    const Handle source{7, 1};
    mixer.play(source, "Fx/ramp", 1, true);
    auto out = render(mixer, 250);
    // Sample i of the loop is i % 100 + 1 (at the unity master gain, exactly).
    for (size_t i : {0u, 99u, 100u, 150u, 249u}) EXPECT_EQ(out[2 * i], static_cast<int16_t>(i % 100 + 1)) << "frame " << i;

    mixer.pause(source);
    EXPECT_EQ(peak(render(mixer, 30)), 0) << "a paused voice is silent";
    mixer.resume(source);
    EXPECT_EQ(render(mixer, 1)[0], 51) << "and goes on where it was paused";

    mixer.playOneShot(source, "Fx/shot", 1);
    mixer.stop(source);
    EXPECT_EQ(mixer.voiceCount(), 1u) << "stop ends the source's voice, not its one-shot";
    mixer.setVolume(source, 0.5f);  // no voice of its own now: nothing to change, nothing breaks
    mixer.play(source, "Fx/ramp", 1, false);
    mixer.play(source, "Fx/ramp", 1, false);
    EXPECT_EQ(mixer.voiceCount(), 2u) << "playing again replaces the source's voice";
    out = render(mixer, 1);
    EXPECT_EQ(out[0], std::lround(0.1f * 32767) + 1) << "from its first sample";
}

TEST_F(SoftMixerTest, MusicStreamsAndLoopsAndABrokenFileIsOneLogLineAndSilence) {
    mixer.prepare("Music/menu", ROOTSTOCK_ASSETS_DIR "/Sounds/Background/Music_Menu.ogg");
    const Handle music{1, 1};
    mixer.play(music, "Music/menu", 1, true);
    // Past its end (the menu track is well under 60 s): it has wrapped and still sounds.
    for (int second = 0; second < 60; ++second) render(mixer, engine::kMixRate);
    EXPECT_EQ(mixer.voiceCount(), 1u);
    EXPECT_GT(peak(render(mixer, engine::kMixRate)), 1000);
    mixer.stop(music);

    engine::log::Capture log;
    clip("Fx/broken", "RIFF junk that is no sound");
    mixer.prepare("Music/broken", dir.write("Music/broken.ogg", "OggS but nothing more"));
    mixer.playOneShot(Handle{}, "Fx/broken", 1);
    mixer.play(music, "Music/broken", 1, true);
    EXPECT_EQ(mixer.voiceCount(), 0u);
    int lines = 0;
    for (const std::string& l : log.lines()) lines += l.find("cannot decode") != std::string::npos;
    EXPECT_EQ(lines, 2) << "one line for each file";
}

}  // namespace
