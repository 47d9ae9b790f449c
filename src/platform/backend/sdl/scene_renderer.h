// SceneRenderer: draws what the engine holds onto an SDL renderer — sprites (sorting layer, then
// sorting order, then hierarchy order), particles and trails, then the UI canvases and the
// immediate-mode labels. Used by the window and, with the software renderer, for screenshots
// (byte-identical between runs).
// Guarantees: pictures land with their pivot on their object's position, turned counter-clockwise for
// a positive turn about z and mirrored by a half turn about y (or a negative scale); "_HighLight"
// multiplies a sprite's colour by its value; a button tints its target graphic by its look; a filled
// image shows the matching part of its picture, unstretched; images turn and mirror with their
// objects. Nothing is drawn outside the viewport; without a camera only the background (black) and
// the labels are drawn, and an empty viewport draws nothing.
#pragma once

#include <SDL.h>

#include <typeinfo>
#include <unordered_map>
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
class Graphic;
class Sprite;
class ParticleSystem;
class TrailRenderer;
class Image;
class Text;
struct ProjectSettings;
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
    enum class Kind : unsigned char { Other, Sprite, Particles, Trail, Canvas, Button, Image, Text };
    // Something drawn among the sprites: a sprite, a particle system or a trail.
    struct Item {
        int layer;
        int order;
        unsigned sequence;  // hierarchy order
        Kind kind;
        Component* what;
    };
    Kind kindOf(const Component& c);
    int sortingLayer(const ProjectSettings& project, const std::string& name);
    void collect(Engine& engine);
    void drawWorld();
    void drawSprite(Sprite& s);
    void drawParticles(ParticleSystem& p);
    void drawTrail(TrailRenderer& t);
    void drawCanvases();
    void drawCanvasTree(GameObject& o);
    void drawImage(Image& image);
    void drawText(Text& text);
    void drawLabels(Engine& engine);
    void drawTextAt(const std::string& text, int pixelSize, SDL_FRect box, int align, Color color);
    Color tintOf(const Graphic& g) const;
    // Narrows a picture far larger than the viewport to the texels that can show (SDL's software
    // renderer scales and turns the whole picture in memory before it clips); false when none can.
    bool cropToViewport(const Picture& p, double degrees, int flip, SDL_FRect& dst, SDL_FPoint& center, SDL_Rect& src) const;
    SDL_FRect pixelRect(const GameObject& o, const Rect& local) const;

    SDL_Renderer* renderer_;
    TextureCache textures_;
    TextCache texts_;
    SDL_Rect viewport_{};
    Vec2 cameraCenter_;
    float ppu_ = 100;
    // Per frame, reused to spare allocations.
    std::vector<Item> items_;
    std::vector<std::pair<Canvas*, unsigned>> canvases_;
    std::unordered_map<const Graphic*, Color> buttonTints_;
    std::vector<SDL_Vertex> vertices_;
    // Lasting caches: component classes by their dynamic type, sorting layers by name.
    std::unordered_map<const std::type_info*, Kind> kinds_;
    const ProjectSettings* layersOf_ = nullptr;
    std::unordered_map<std::string, int> layers_;
};

}  // namespace engine
