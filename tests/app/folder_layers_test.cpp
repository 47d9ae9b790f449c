// The game's folders stand in layers, each above the ones it builds on: a folder includes only its
// own headers and those of folders below it (the engine's are on the engine's own include path).
// What a lower folder has to tell a higher one goes through the session's events.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "support/test_paths.h"

namespace {

namespace fs = std::filesystem;

// Lowest first. A new game folder must be given its place here.
const std::map<std::string, int> kLayer = {
    {"session", 0}, {"hud", 1},        {"cards", 2},  {"lawn", 3},        {"zombies", 4}, {"sun", 5},
    {"waves", 6},   {"projectiles", 7}, {"plants", 8}, {"tower", 9},      {"level_play", 10}, {"menu", 11},
    {"app", 12},
};

TEST(FolderLayers, NoGameFolderIncludesOneAboveIt) {
    const fs::path src = ROOTSTOCK_SOURCE_DIR;
    const std::regex include(R"(^\s*#\s*include\s*"([a-z_]+)/([^"]+)\")");
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        const fs::path rel = fs::relative(entry.path(), src);
        const std::string folder = rel.begin()->string();
        if (folder == "platform") continue;
        ++files;
        auto own = kLayer.find(folder);
        ASSERT_NE(own, kLayer.end()) << "the folder src/" << folder << " has no layer";
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            auto to = kLayer.find(m[1].str());
            if (to == kLayer.end() || to->second <= own->second) continue;  // the engine's, or below
            ADD_FAILURE() << rel.generic_string() << " includes " << m[1] << "/" << m[2] << ", a folder above its own";
        }
    }
    EXPECT_GT(files, 100) << "the game's sources were not found under " << src;
}

}  // namespace
