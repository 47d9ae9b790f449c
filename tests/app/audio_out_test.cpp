// --audio-out: a headless run's sound as a WAV file, as long as the run, the same on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/sound_decode.h"
#include "audio/wav_info.h"
#include "io/files.h"
#include "support/run_program.h"
#include "support/scratch.h"

namespace {

// Does the same run twice into two files and compares their bytes, so anything in the sound that
// depends on real time or chance would show.
TEST(AudioOut, AHeadlessRunWritesItsSoundAsLongAsTheRunAndAlikeEachTime) {
    testsupport::ScratchDir tmp("rootstock-audio-out");
    std::string files[2];
    for (int run = 0; run < 2; ++run) {
        auto wav = tmp / ("menu" + std::to_string(run) + ".wav");
        auto r = testsupport::runRootstock("--headless --seconds 2 --audio-out " + wav.string(), true);
        ASSERT_EQ(r.exitCode, 0) << r.output;
        std::string why;
        auto sound = engine::decodeWav(wav, why);
        // Asserted because the lines below dereference sound, which holds nothing when decoding
        // fails.
        ASSERT_TRUE(sound) << why;
        EXPECT_EQ(sound->frames(), 2u * engine::kMixRate) << "120 frames of the game are 2 s of sound";
        float peak = 0;
        // The largest sample, whatever its sign, has to rise above a small threshold; a silent
        // file of the right length would pass the other checks.
        for (float s : sound->samples) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.01f) << "the menu's music is heard";
        files[run] = engine::files::readAll(wav).value_or("");
    }
    EXPECT_EQ(files[0], files[1]);
}

// The option is refused with exit code 2 and an explanation, and no file may be left behind.
TEST(AudioOut, AWindowedRunIsToldTheOptionIsForHeadlessRuns) {
    testsupport::ScratchDir tmp("rootstock-audio-out");
    auto r = testsupport::runRootstock("--seconds 1 --audio-out " + (tmp / "x.wav").string(), true);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("--audio-out renders a headless run"), std::string::npos) << r.output;
    EXPECT_FALSE(engine::files::exists(tmp / "x.wav"));
}

}  // namespace
