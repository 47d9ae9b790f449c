// Sound decoding for the mixer: every sound becomes 32-bit float stereo at kMixRate, the one format
// the mix runs in. WAV files (any format SDL reads) are decoded whole; Ogg Vorbis files (the music)
// are streamed, decoded as they play. A file that cannot be decoded gives an empty result and says
// why; nothing here logs, so each caller words its own line.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

constexpr int kMixRate = 44100;

// Interleaved left/right samples at kMixRate.
struct DecodedSound {
    std::vector<float> samples;
    size_t frames() const { return samples.size() / 2; }
};

// The whole file decoded; null with `why` set when it cannot be.
std::shared_ptr<const DecodedSound> decodeWav(const std::filesystem::path& file, std::string& why);

// An Ogg Vorbis file decoded as it plays.
class SoundStream {
public:
    virtual ~SoundStream() = default;
    // Writes up to `frames` interleaved stereo frames; fewer only at the end of the file.
    virtual size_t read(float* out, size_t frames) = 0;
    // Back to the first sample; false when the file cannot seek.
    virtual bool rewind() = 0;
};

// Opens the file and reads its headers; null with `why` set when it is not a Vorbis file at kMixRate.
std::unique_ptr<SoundStream> openVorbis(const std::filesystem::path& file, std::string& why);

}  // namespace engine
