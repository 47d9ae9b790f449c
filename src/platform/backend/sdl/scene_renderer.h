// SceneRenderer: draws what the engine holds onto an SDL renderer — sprites (sorting layer, then
// sorting order, then hierarchy order), particles and trails, then the UI canvases and the
// immediate-mode labels. Used by the window and, with the software renderer, for screenshots
// (byte-identical between runs).
#pragma once

#include <SDL.h>

#include <vector>

#include "backend/sdl/text_cache.h"
#include "backend/sdl/texture_cache.h"
#include "core/math.h"

namespace engine {

class Engine;
class Camera;
class Component;
class Canvas;
class GameObject;
struct Rect;

class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, Resources& resources);

    // Draws the engine's current frame into `viewport` (renderer pixels, 16:9).
    void draw(Engine& engine, const SDL_Rect& viewport);
    TextureCache& textures() { return textures_; }
    TextCache& texts() { return texts_; }

    // World → renderer pixels for the frame being drawn.
    SDL_FPoint toPixels(Vec2 world) const;
    float pixelsPerUnit() const { return ppu_; }

    // Draws a picture so that its pivot lands on `placement`'s origin, with its axes.
    void drawPicture(const Picture& p, const Affine2& placement, Color tint, bool flipX, bool flipY, float highlight);

private:
    // Something drawn among the sprites: a sprite, a particle system or a trail.
    struct Item {
        int layer;
        int order;
        size_t sequence;  // hierarchy order
        Component* what;
    };
    void drawWorld(Engine& engine);
    void drawSprite(class Sprite& s);
    void drawParticles(class ParticleSystem& p);
    void drawTrail(class TrailRenderer& t);
    void drawCanvases(Engine& engine);
    void drawCanvasTree(GameObject& o);
    void drawImage(class Image& image);
    void drawText(class Text& text);
    void drawLabels(Engine& engine);
    void drawTextAt(const std::string& text, int pixelSize, SDL_FRect box, int align, Color color);
    SDL_FRect pixelRect(const GameObject& o, const Rect& local) const;

    SDL_Renderer* renderer_;
    TextureCache textures_;
    TextCache texts_;
    SDL_Rect viewport_{};
    Vec2 cameraCenter_;
    float ppu_ = 100;
    std::vector<Item> items_;
    std::vector<std::pair<Canvas*, size_t>> canvases_;
};

}  // namespace engine
