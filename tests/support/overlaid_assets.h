// OverlaidAssets: the game's assets with a fixture tree laid over them (a fixture file replaces the
// asset of the same path or adds one), for tests that need templates the game does not ship.
// The tree is a folder of links in the temporary directory, built once per fixture tree and test
// program, and removed when the program ends.
#pragma once

#include <filesystem>

namespace testsupport {

std::filesystem::path overlaidAssets(const std::filesystem::path& fixtures);

}  // namespace testsupport
