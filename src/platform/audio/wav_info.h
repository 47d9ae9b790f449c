// Reads how long a WAV file plays from its header (RIFF "fmt " and "data" chunks), without decoding it;
// and writes 16-bit PCM as a WAV file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Seconds of sound in the file; empty when it is not a readable PCM-style WAV.
std::optional<double> wavDuration(const std::filesystem::path& file);

// The bytes of a PCM WAV file holding `samples` (interleaved when `channels` > 1).
std::string encodeWav16(const std::vector<int16_t>& samples, int channels, int rate);

}  // namespace engine
