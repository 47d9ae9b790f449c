// The game heard through its mix: a busy level rendered headless, as the window would sound it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/lawn_commands.h"
#include "audio/soft_mixer.h"
#include "resources/resources.h"
#include "support/scratch.h"
#include "support/scripted_game.h"
#include "support/test_paths.h"

namespace {

using testsupport::HarnessOptions;
using testsupport::ScriptedGame;

double rms(const int16_t* s, size_t samples) {
    double sum = 0;
    for (size_t i = 0; i < samples; ++i) sum += static_cast<double>(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(samples)) / 32768.0;
}

double dB(double level) { return 20 * std::log10(std::max(level, 1e-9)); }

// 1-1 with its schedule pressed into seconds: a wave of five with its caption at once (a wave waits
// for a clear lawn), then cone zombies, all while the zombies the script sends in reach the mowers.
constexpr const char* kBusySchedule = R"({"info": [
  {"deltaTime": 1.0, "isWave": true, "isFinalWave": false, "number": 5, "zombie": "NormZombie"},
  {"deltaTime": 3.0, "isWave": false, "isFinalWave": false, "number": 2, "zombie": "ConeZombie"},
  {"deltaTime": 4.0, "isWave": false, "isFinalWave": false, "number": 2, "zombie": "NormZombie"}
]})";

TEST(SoundMix, ABusyLevelNeverClipsAndNoSecondIsMoreThan10DbAboveTheMusic) {
    testsupport::ScratchDir tree("rootstock-sound-mix");
    tree.linkAll(ROOTSTOCK_ASSETS_DIR);
    tree.write("Json/ZombieData/Level0.json", kBusySchedule);
    ScriptedGame r(HarnessOptions{1, tree.path()});
    app::addLawnCommands(*r.runner);
    r.g.backend().renderSound();
    // Two nuts to bite on in the outer rows; the middle row has nothing, so its zombies walk on to
    // the mower, and the later ones to the house.
    ASSERT_TRUE(r.runner->run("level 0\nuntil fight\nsun 500\ncard WallNut\ncell 0 6\ncard WallNut 30\ncell 2 6\n"
                              "spawn NormZombie 0\nspawn NormZombie 1\nspawn NormZombie 2\nspawn NormZombie 1\n"
                              "wait 45\n"))
        << r.runner->error();

    // It was busy: the mowers ran over a groaning, biting crowd while a wave was announced.
    const engine::RecordingMixer& heard = r.g.backend().recordingMixer();
    EXPECT_TRUE(heard.played("Sounds/UI/lawnmower"));
    EXPECT_TRUE(heard.played("Sounds/UI/Caption/HugeWave") || heard.played("Sounds/UI/Caption/FinalWave"));
    bool groaned = false, bit = false;
    for (int i = 1; i <= 6; ++i) groaned = groaned || heard.played("Sounds/Zombies/groan" + std::to_string(i));
    for (int i = 1; i <= 2; ++i) bit = bit || heard.played("Sounds/Zombies/chomp" + std::to_string(i));
    EXPECT_TRUE(groaned);
    EXPECT_TRUE(bit);

    // The fight's music alone, through the same mix at the volume the level played it at.
    std::string music;
    float musicVolume = 1;
    for (const engine::MixerRecord& rec : heard.records())
        if (rec.action == "play" && rec.loop) music = rec.clip, musicVolume = rec.volume;
    ASSERT_FALSE(music.empty()) << "no music played";
    engine::Resources& res = r.g.engine().resources();
    engine::SoftMixer alone;
    alone.configure(res.project().mix);
    alone.prepare(music, *res.locate(engine::AssetKind::Sound, music));
    alone.play(engine::Handle{1, 1}, music, musicVolume, true);
    std::vector<int16_t> musicOnly(2 * 30 * engine::kMixRate);
    alone.render(musicOnly.data(), musicOnly.size() / 2);
    const double musicDb = dB(rms(musicOnly.data(), musicOnly.size()));

    const std::vector<int16_t>& sound = r.g.backend().renderedSound();
    ASSERT_EQ(sound.size() / 2, static_cast<size_t>(std::llround(r.g.engine().time().realTime() * engine::kMixRate)))
        << "the render is as long as the run";
    EXPECT_EQ(std::count_if(sound.begin(), sound.end(), [](int16_t s) { return s >= 32767 || s <= -32767; }), 0)
        << "clipped samples";
    // Every second, in steps of a quarter.
    const size_t second = 2 * engine::kMixRate, step = second / 4;
    double loudest = -200, at = 0;
    for (size_t from = 0; from + second <= sound.size(); from += step) {
        double level = dB(rms(sound.data() + from, second));
        if (level > loudest) loudest = level, at = static_cast<double>(from) / static_cast<double>(second);
    }
    EXPECT_LE(loudest - musicDb, 10.0) << "the second from " << at << " s is " << loudest << " dB against the music's " << musicDb << " dB";
}

}  // namespace
