// Render: N sprites (mixed sorting layers and orders, four pictures, varied positions, turns, scales,
// mirroring and tints) drawn by our SceneRenderer from a live scene, against a bare loop of
// SDL_RenderCopyEx over the same textures and placements worked out beforehand, both offscreen on
// SDL's software renderer at 1280×720. The bare loop is what drawing alone costs: no scene walk, no
// sorting, no lookups. Ours must stay within 1.3× of it.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "backend/sdl/scene_renderer.h"
#include "bench_cases.h"
#include "core/scene.h"
#include "engine.h"
#include "render/camera.h"
#include "render/sprite.h"
#include "resources/resources.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kCounts[] = {1000, 5000};
const char* const kPictures[] = {"Sprites/Bench/Leaf", "Sprites/Bench/Crate", "Sprites/Bench/Pea", "Sprites/Bench/Arrow"};
const char* const kLayers[] = {"Back", "Default", "Front"};

// An assets folder of its own, so the numbers do not move when the game's art changes.
class BenchAssets {
public:
    BenchAssets() : root_(fs::temp_directory_path() / ("rootstock-render-bench-" + std::to_string(SDL_GetTicks64()))) {
        fs::create_directories(root_ / "Sprites" / "Bench");
        write("project.json", R"({"sortingLayers": ["Back", "Default", "Front"]})");
        write("Sprites/Bench/Leaf.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-10 -100 70 100">)"
              R"(<path d="M0 0 Q-8 -60 30 -96 Q58 -50 0 0 Z" fill="#6cc04a" stroke="#2a1c10" stroke-width="3"/>)"
              R"(<path d="M2 -4 Q10 -50 30 -90" fill="none" stroke="#3f7f2a" stroke-width="3"/></svg>)");
        write("Sprites/Bench/Crate.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100">)"
              R"(<rect x="-46" y="-46" width="92" height="92" rx="8" fill="#b07a3c" stroke="#2a1c10" stroke-width="3"/>)"
              R"(<path d="M-46 -16 H46 M-46 16 H46" stroke="#8a5a2a" stroke-width="6"/></svg>)");
        write("Sprites/Bench/Pea.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100">)"
              R"(<circle r="44" fill="#6cc04a" stroke="#2a1c10" stroke-width="3"/>)"
              R"(<circle cx="-14" cy="-16" r="10" fill="#b8f08a"/></svg>)");
        write("Sprites/Bench/Arrow.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 -30 130 60">)"
              R"(<path d="M2 -10 H82 V-27 L127 0 L82 27 V10 H2 Z" fill="#d8323a" stroke="#2a1c10" stroke-width="3"/></svg>)");
    }
    ~BenchAssets() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    const fs::path& root() const { return root_; }

private:
    void write(const char* name, const char* text) { std::ofstream(root_ / name) << text; }
    fs::path root_;
};

struct Placement {
    int picture, layer, order;
    engine::Vec3 position, euler, scale;
    engine::Color tint;
};

std::vector<Placement> makeCrowd(int count) {
    Lcg rng(2024);
    std::vector<Placement> out;
    for (int i = 0; i < count; ++i) {
        Placement p;
        p.picture = rng.below(4);
        p.layer = rng.below(3);
        p.order = rng.below(10);
        p.position = {rng.between(-6.2f, 6.2f), rng.between(-3.4f, 3.4f), 0};
        p.euler = {0, rng.next() < 0.25f ? 180.0f : 0.0f, rng.between(0, 360)};
        float s = rng.between(0.3f, 0.9f);
        p.scale = {s, s, 1};
        p.tint = {rng.between(0.6f, 1), rng.between(0.6f, 1), rng.between(0.6f, 1), rng.between(0.7f, 1)};
        out.push_back(p);
    }
    return out;
}

// A software renderer drawing into a surface of its own.
struct Offscreen {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    ~Offscreen() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

// One bare draw: what SDL needs, computed once.
struct BareDraw {
    SDL_Texture* texture;
    SDL_FRect dst;
    SDL_FPoint center;
    double degrees;
    SDL_RendererFlip flip;
    SDL_Color tint;
};

Uint8 toByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// The same placements as the scene, in drawing order (layer, order, then creation order), resolved
// to textures of the same raster sizes the scene renderer picked.
std::vector<BareDraw> bareDraws(const std::vector<Placement>& crowd, engine::SceneRenderer& scene) {
    std::vector<size_t> order(crowd.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (crowd[a].layer != crowd[b].layer) return crowd[a].layer < crowd[b].layer;
        return crowd[a].order < crowd[b].order;
    });
    const float ppu = scene.pixelsPerUnit();
    std::vector<BareDraw> out;
    for (size_t i : order) {
        const Placement& p = crowd[i];
        const std::string path = kPictures[p.picture];
        float worldH = scene.textures().worldHeight(path);
        const engine::Picture& pic = scene.textures().get(path, worldH * p.scale.y * ppu);
        bool mirrored = p.euler.y != 0;
        float w = pic.worldWidth * p.scale.x * ppu, h = pic.worldHeight * p.scale.y * ppu;
        float px = mirrored ? 1 - pic.pivotX : pic.pivotX;
        SDL_FPoint at = scene.toPixels({p.position.x, p.position.y});
        // A half turn about y mirrors the picture and reverses the turn about z as seen on screen.
        double degrees = mirrored ? p.euler.z : -p.euler.z;
        out.push_back({pic.texture, {at.x - px * w, at.y - pic.pivotY * h, w, h}, {px * w, pic.pivotY * h}, degrees,
                       mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE,
                       {toByte(p.tint.r), toByte(p.tint.g), toByte(p.tint.b), toByte(p.tint.a)}});
    }
    return out;
}

template <class F>
double timeFrames(int frames, F&& drawFrame) {
    auto t0 = Clock::now();
    for (int i = 0; i < frames; ++i) drawFrame();
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

void runCount(int count, const BenchOptions& options, const BenchAssets& assets) {
    engine::EngineOptions eo;
    eo.assetsRoot = assets.root();
    engine::Engine e(std::move(eo));
    engine::GameObject& cam = e.scene().createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.setLocalPosition({0, 0, -10});
    cam.addComponent<engine::Camera>()->orthographicSize = 3.6f;
    std::vector<Placement> crowd = makeCrowd(count);
    for (const Placement& p : crowd) {
        engine::GameObject& o = e.scene().createObject("Sprite");
        o.setLocalPosition(p.position);
        o.setLocalRotation(engine::Quat::euler(p.euler));
        o.setLocalScale(p.scale);
        auto* s = o.addComponent<engine::Sprite>();
        s->picture = kPictures[p.picture];
        s->sortingLayer = kLayers[p.layer];
        s->sortingOrder = p.order;
        s->color = p.tint;
    }
    e.step();

    Offscreen target;
    if (!target.renderer) {
        std::printf("render %d: cannot create the software renderer: %s\n", count, SDL_GetError());
        return;
    }
    engine::SceneRenderer scene(target.renderer, e.resources());
    const SDL_Rect viewport{0, 0, kWidth, kHeight};
    auto ours = [&] {
        SDL_SetRenderDrawColor(target.renderer, 0, 0, 0, 255);
        SDL_RenderClear(target.renderer);
        scene.draw(e, viewport);
        SDL_RenderPresent(target.renderer);
    };
    ours();  // rasterises the pictures and fixes the scale the bare loop reads
    std::vector<BareDraw> draws = bareDraws(crowd, scene);
    auto bare = [&] {
        SDL_SetRenderDrawColor(target.renderer, 0, 0, 0, 255);
        SDL_RenderClear(target.renderer);
        for (const BareDraw& d : draws) {
            SDL_SetTextureColorMod(d.texture, d.tint.r, d.tint.g, d.tint.b);
            SDL_SetTextureAlphaMod(d.texture, d.tint.a);
            SDL_RenderCopyExF(target.renderer, d.texture, nullptr, &d.dst, d.degrees, &d.center, d.flip);
        }
        SDL_RenderPresent(target.renderer);
    };

    // Software drawing is slow: a twentieth of the engine case's frames, in alternating rounds so that
    // drift in the machine's speed falls on both sides alike.
    const int warmup = std::max(2, options.warmupFrames / 40);
    const int frames = std::max(10, options.frames / 20);
    timeFrames(warmup, ours);
    timeFrames(warmup, bare);
    constexpr int kRounds = 5;
    double oursMs = 0, bareMs = 0;
    for (int r = 0; r < kRounds; ++r) {
        int n = frames / kRounds + (r < frames % kRounds ? 1 : 0);
        oursMs += timeFrames(n, ours);
        bareMs += timeFrames(n, bare);
    }
    oursMs /= frames;
    bareMs /= frames;
    std::printf("render %d: ours %.3f ms, bare %.3f ms, ratio %.2f\n", count, oursMs, bareMs, oursMs / bareMs);
    std::fflush(stdout);
}

}  // namespace

void runRenderBench(const BenchOptions& options) {
    BenchAssets assets;
    for (int count : kCounts) runCount(count, options, assets);
}

}  // namespace bench
