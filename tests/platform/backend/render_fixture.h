// Helpers for drawing tests: the sandbox scene (tests/fixtures/sandbox) run to a fixed frame with the
// "Held Button" pressed, pixel copies of surfaces, PNG files, and where world and canvas points land in
// a 1280×720 frame of the sandbox camera (orthographic size 3: 120 pixels per world unit).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/math.h"
#include "engine.h"
#include "support/test_paths.h"

namespace rendertest {

constexpr const char* kSandboxRoot = ROOTSTOCK_TEST_FIXTURES "/sandbox";
constexpr int kSandboxFrames = 45;

// The sandbox scene after kSandboxFrames frames, the pointer held down on "Held Button".
std::unique_ptr<engine::Engine> makeSandbox();
// An engine on the sandbox assets with only a main camera (background `background`).
std::unique_ptr<engine::Engine> makeEmptySandbox(engine::Color background);

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
Rgb rgb(uint32_t hex);                 // 0xrrggbb
std::string describe(Rgb c);           // "#rrggbb"
int channelDistance(Rgb a, Rgb b);     // largest per-channel difference

// An ARGB copy of a surface's pixels.
struct Pixels {
    int width = 0, height = 0;
    std::vector<uint32_t> argb;
    Rgb at(int x, int y) const;
    bool operator==(const Pixels&) const = default;
};
Pixels capture(SDL_Surface* surface);
std::optional<Pixels> loadPng(const std::filesystem::path& file);
bool savePng(const Pixels& pixels, const std::filesystem::path& file);

// Sandbox frame coordinates (1280×720): world units, and canvas units (origin at the centre, y up).
struct Point {
    int x, y;
};
Point fromWorld(float x, float y);
Point fromCanvas(float x, float y);

}  // namespace rendertest
