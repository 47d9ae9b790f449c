/*
 * Drives audio sources through an engine whose mixer only records what it is asked to do, so no
 * sound device is needed. AudioScene writes clips into a scratch folder, starts the engine on it
 * and adds one source. The tests then call the source or the audio system, step frames to let time
 * pass, and compare the playing state and the recorded actions with what they expect. The waits
 * rest on 60 frames making one second of real time. The WAV builder supplies clips of known
 * length, both for the sources and for the header reader, which is tested without an engine.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "audio/audio.h"
#include "audio/audio_source.h"
#include "audio/mixer.h"
#include "audio/wav_info.h"
#include "backend/headless/headless_backend.h"
#include "engine.h"
#include "io/log.h"
#include "support/scratch.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// WAV numbers are little-endian, so the lowest byte goes first whatever the host's byte order: 16
// becomes 10 00 00 00.
void put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void put16(std::string& s, uint16_t v) {
    s.push_back(static_cast<char>(v & 0xff));
    s.push_back(static_cast<char>(v >> 8));
}

// A silent 16-bit PCM WAV of `seconds`, with an odd-sized chunk before the data when `extraChunk`.
std::string wav(double seconds, uint32_t rate = 8000, uint16_t channels = 1, bool extraChunk = false) {
    // Two bytes per sample: 8000 Hz mono gives 16000 bytes a second, so half a second is 8000
    // bytes of data.
    uint32_t byteRate = rate * channels * 2;
    auto dataSize = static_cast<uint32_t>(seconds * byteRate);
    std::string body = "WAVE";
    body += "fmt ";
    put32(body, 16);
    put16(body, 1);
    put16(body, channels);
    put32(body, rate);
    put32(body, byteRate);
    // The bytes of one sample across all channels: 2 for mono, 4 for stereo.
    put16(body, static_cast<uint16_t>(channels * 2));
    put16(body, 16);
    if (extraChunk) {
        body += "LIST";
        // The stored size is 3 and leaves out the padding byte. A reader that skips only 3 bytes
        // lands on the padding and misses the data chunk.
        put32(body, 3);
        body += "abc";
        body.push_back('\0');  // padding to an even size
    }
    body += "data";
    put32(body, dataSize);
    body.append(dataSize, '\0');
    std::string file = "RIFF";
    // The RIFF size counts what follows it, "WAVE" included but not the 8 bytes before: 36 plus
    // the data, or 8036 for half a second of mono at 8000 Hz.
    put32(file, static_cast<uint32_t>(body.size()));
    return file + body;
}

// An assets folder of the test's own, with its "Sounds" folder.
class TempAssets : public testsupport::ScratchDir {
public:
    TempAssets() : ScratchDir("rootstock-audio") { std::filesystem::create_directories(path() / "Sounds"); }
    const std::filesystem::path& root() const { return path(); }
};

// The member order matters: the engine's initialiser writes into assets, and object is created in
// the engine's scene.
struct AudioScene {
    TempAssets assets;
    // The lambda runs before the Engine constructor, so the clips are on disk when the engine gets
    // its assets root.
    Engine e{[this] {
        assets.write("Sounds/chomp.wav", wav(0.5));
        assets.write("Sounds/Music/theme.ogg", "OggS not really");
        EngineOptions o;
        o.assetsRoot = assets.root();
        return o;
    }()};
    GameObject& object = e.scene().createObject("Zombie");
    AudioSource* source = nullptr;

    AudioScene() {
        // Inactive while the component is added, so that playOnAwake is already off when the
        // source is first enabled. Otherwise the tests would start with a play attempt they did
        // not ask for.
        object.setActive(false);
        source = object.addComponent<AudioSource>();
        source->playOnAwake = false;
        source->clip = "Sounds/chomp";
        object.setActive(true);
    }
    // The cast is unchecked and relies on the engine running on the headless backend.
    const std::vector<MixerRecord>& records() { return static_cast<HeadlessBackend&>(e.backend()).recordingMixer().records(); }
    std::vector<std::string> actions() {
        std::vector<std::string> out;
        for (auto& r : records()) out.push_back(r.action);
        return out;
    }
};

TEST(AudioSource, PlayPauseResumeStop) {
    AudioScene s;
    s.source->volume = 0.8f;
    // Six frames are 0.1 s, the real time expected in the record below.
    s.e.runFrames(6);
    s.source->play();
    EXPECT_TRUE(s.source->isPlaying());
    ASSERT_EQ(s.records().size(), 1u);
    const MixerRecord& r = s.records()[0];
    EXPECT_EQ(r.action, "play");
    EXPECT_EQ(r.source, "Zombie");
    EXPECT_EQ(r.clip, "Sounds/chomp");
    EXPECT_FLOAT_EQ(r.volume, 0.8f);
    EXPECT_FALSE(r.loop);
    EXPECT_NEAR(r.realTime, 0.1, 1e-6);

    s.source->pause();
    EXPECT_FALSE(s.source->isPlaying());
    EXPECT_TRUE(s.source->isPaused());
    // One second, twice the clip's length.
    s.e.runFrames(60);  // a long pause does not use up the clip
    s.source->unPause();
    EXPECT_TRUE(s.source->isPlaying());
    s.source->setVolume(0.3f);
    s.source->stop();
    EXPECT_FALSE(s.source->isPlaying());
    s.source->stop();     // already stopped: the mixer hears nothing more
    s.source->unPause();  // nothing is paused
    EXPECT_EQ(s.actions(), (std::vector<std::string>{"play", "pause", "resume", "volume", "stop"}));
    EXPECT_FLOAT_EQ(s.records()[3].volume, 0.3f);
}

TEST(AudioSource, ANonLoopingWavEndsAfterItsLengthInRealTime) {
    AudioScene s;
    // With scaled time standing still, only real time can bring the clip to its end.
    s.e.time().setTimeScale(0);  // sound is not slowed by the time scale
    s.source->play();
    s.e.runFrames(27);           // 0.45 s
    EXPECT_TRUE(s.source->isPlaying());
    s.source->pause();
    // Half a second of pause. If it counted, the clip would be over by the next check; only 27 + 2
    // = 29 frames have really played.
    s.e.runFrames(30);
    s.source->unPause();
    s.e.runFrames(2);            // 0.483 s played
    EXPECT_TRUE(s.source->isPlaying()) << "the pause does not count";
    s.e.runFrames(2);            // 0.517 s played
    EXPECT_FALSE(s.source->isPlaying());

    s.source->loop = true;
    s.source->play();
    s.e.runFrames(120);
    EXPECT_TRUE(s.source->isPlaying()) << "a loop plays on";

    s.source->loop = false;
    // The source is still playing from the loop above, so this changes the clip in mid-play.
    s.source->setClip("Sounds/Music/theme");
    EXPECT_FALSE(s.source->isPlaying()) << "changing the clip stops it";
    s.source->play();
    s.e.runFrames(600);
    EXPECT_TRUE(s.source->isPlaying()) << "a clip of unknown length plays until stopped";
    EXPECT_EQ(s.e.audio().clipLength("Sounds/Music/theme"), std::nullopt);
    ASSERT_TRUE(s.e.audio().clipLength("Sounds/chomp"));
    EXPECT_NEAR(*s.e.audio().clipLength("Sounds/chomp"), 0.5, 1e-9);
}

TEST(AudioSource, OneShotsAndClipsAtAPoint) {
    AudioScene s;
    s.source->volume = 0.8f;
    // The one-shot's volume is multiplied by the source's: 0.8 × 0.5 = 0.4. The clip at a point
    // has no source, so its 0.6 is recorded unchanged under an empty name.
    s.source->playOneShot("Sounds/chomp", 0.5f);
    EXPECT_FALSE(s.source->isPlaying()) << "one-shots leave the clip alone";
    s.e.audio().playClipAtPoint("Sounds/chomp", {1, 2, 0}, 0.6f);
    ASSERT_EQ(s.records().size(), 2u);
    EXPECT_EQ(s.records()[0].action, "oneshot");
    EXPECT_EQ(s.records()[0].source, "Zombie");
    EXPECT_FLOAT_EQ(s.records()[0].volume, 0.4f);
    EXPECT_EQ(s.records()[1].action, "oneshot");
    EXPECT_EQ(s.records()[1].source, "");
    EXPECT_FLOAT_EQ(s.records()[1].volume, 0.6f);
    EXPECT_TRUE(s.e.audio().exists("Sounds/chomp"));
    EXPECT_FALSE(s.e.audio().exists("Sounds/none"));
}

TEST(AudioSource, MissingClipsLogAnErrorAndPlayNothing) {
    AudioScene s;
    // Must exist before the failing calls, since their messages are looked up in it.
    log::Capture capture;
    s.source->setClip("Sounds/none");
    s.source->play();
    EXPECT_FALSE(s.source->isPlaying());
    s.source->playOneShot("Sounds/alsoNone");
    s.e.audio().playClipAtPoint("Sounds/atPoint", {}, 1);
    s.source->setClip("");
    s.source->play();
    EXPECT_TRUE(s.records().empty());
    EXPECT_TRUE(capture.contains("Sounds/none"));
    EXPECT_TRUE(capture.contains("Sounds/alsoNone"));
    EXPECT_TRUE(capture.contains("Sounds/atPoint"));
    EXPECT_TRUE(capture.contains("has no clip"));
}

TEST(AudioSource, PlayOnAwakePlaysWhenFirstEnabledAndDisablingStops) {
    AudioScene s;
    GameObject& music = s.e.scene().createObject("Music");
    // Keeps the source from being enabled until its clip and loop are set. playOnAwake is left at
    // its default, which is on.
    music.setActive(false);
    auto* src = music.addComponent<AudioSource>();
    src->clip = "Sounds/Music/theme";
    src->loop = true;
    EXPECT_TRUE(s.records().empty()) << "not before it is enabled";
    music.setActive(true);
    EXPECT_TRUE(src->isPlaying());
    src->setEnabled(false);
    EXPECT_FALSE(src->isPlaying());
    src->setEnabled(true);
    EXPECT_FALSE(src->isPlaying()) << "only the first enabling plays";
    EXPECT_EQ(s.actions(), (std::vector<std::string>{"play", "stop"}));
    EXPECT_TRUE(s.records()[0].loop);
    EXPECT_EQ(s.records()[0].source, "Music");
}

TEST(WavDuration, ReadsTheHeader) {
    TempAssets assets;
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<double> seconds;
    };
    std::string truncated = wav(1.0);
    // The header still promises 16000 bytes of data, but of the 16044 in the file 8022 remain:
    // 7978 after the 44-byte header, or about 0.499 s.
    truncated.resize(truncated.size() / 2);  // the data runs to the end of what is there
    // The "no fmt" bytes need their length of 12 spelled out, because a plain C string would end
    // at the first zero byte.
    const Case cases[] = {
        {"mono", wav(0.25), 0.25},
        {"stereo 44.1k", wav(0.1, 44100, 2), 0.1},
        {"chunk before the data", wav(0.5, 8000, 1, true), 0.5},
        {"truncated", truncated, (static_cast<double>(truncated.size()) - 44) / 16000},
        {"not a wav", "hello, this is text", std::nullopt},
        {"empty", "", std::nullopt},
        {"no fmt", std::string("RIFF\x04\0\0\0WAVE", 12), std::nullopt},
    };
    for (const Case& c : cases) {
        fs::path p = assets.write(std::string("Sounds/") + c.name + ".wav", c.bytes);
        auto got = wavDuration(p);
        // Fatal on a mismatch, so the values below are read only when both exist.
        ASSERT_EQ(got.has_value(), c.seconds.has_value()) << c.name;
        if (got) {
            EXPECT_NEAR(*got, *c.seconds, 1e-6) << c.name;
        }
    }
    EXPECT_EQ(wavDuration(assets.root() / "missing.wav"), std::nullopt);
}

}  // namespace
