// Reads how long a WAV file plays from its header (RIFF "fmt " and "data" chunks), without decoding it.
#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Seconds of sound in the file; empty when it is not a readable PCM-style WAV.
std::optional<double> wavDuration(const std::filesystem::path& file);

}  // namespace engine
