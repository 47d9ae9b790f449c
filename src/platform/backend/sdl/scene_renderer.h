// SceneRenderer: draws what the engine holds onto an SDL renderer — the drawables registered with the
// engine's DrawList (world drawables by sorting layer, then sorting order, then hierarchy order, with
// each UI canvas drawn in at its own sorting layer, after that layer's world drawables: world
// drawables on later layers draw over it; a canvas on a layer the project lacks comes last), then the
// immediate-mode labels. It
// knows no kind of drawable: each draws itself through the Painter this renderer implements. Used by the window and, with the software renderer,
// for screenshots (byte-identical between runs). A frame is recorded as DrawCommands before anything
// is drawn, so the window can compare it with the frame on screen; draw() records and replays at once.
// Only pictures that can show are rasterised: one off the viewport or fully transparent is not.
// Guarantees: pictures land with their pivot on their object's position, turned counter-clockwise for
// a positive turn about z and mirrored by a half turn about y (or a negative scale); "_HighLight"
// multiplies a sprite's colour by its value; a button tints its target graphic by its look; a filled
// image shows the matching part of its picture, unstretched; images turn and mirror with their
// objects. Nothing is drawn outside the viewport; without a camera only the background (black) and
// the labels are drawn, and an empty viewport draws nothing.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "backend/sdl/draw_commands.h"
#include "backend/sdl/text_cache.h"
#include "backend/sdl/texture_cache.h"
#include "core/math.h"
#include "render/painter.h"

namespace engine {

class Engine;
class Component;
class Drawable;
class GameObject;
class TintSource;
struct ProjectSettings;
struct Rect;

class SceneRenderer : public Painter {
public:
    SceneRenderer(SDL_Renderer* renderer, Resources& resources);

    // Draws the engine's current frame into `viewport` (renderer pixels, 16:9): record, then replay.
    void draw(Engine& engine, const SDL_Rect& viewport);
    // Records the engine's current frame without drawing it; the list is valid until the next record
    // (its textures live until then). Pictures and texts it shows are rasterised here, no others.
    const DrawCommands& record(Engine& engine, const SDL_Rect& viewport);
    const DrawCommands& commands() const { return commands_; }
    // The drawables of the frame last recorded, in the order they were drawn (valid until the scene
    // changes).
    const std::vector<const Drawable*>& drawingOrder() const { return order_; }
    // Grows whenever a cache destroys textures, so a texture pointer seen again may be another picture.
    uint64_t textureGeneration() const;
    TextureCache& textures() { return textures_; }
    TextCache& texts() { return texts_; }

    // World → renderer pixels for the frame being drawn.
    SDL_FPoint toPixels(Vec2 world) const;
    float pixelsPerUnit() const override { return ppu_; }

    // Draws a picture so that its pivot lands on `placement`'s origin, with its axes.
    void drawPicture(const Picture& p, const Affine2& placement, Color tint, bool flipX, bool flipY, float highlight);

    // Painter.
    void picture(const std::string& path, const Affine2& placement, Color tint, bool flipX, bool flipY,
                 float highlight) override;
    void square(Vec2 center, float halfSize, Color color) override;
    void ribbon(const std::vector<Vec2>& points, float width, Color color) override;
    void rectPicture(const GameObject& object, const Rect& full, const Rect& shown, const std::string& picture,
                     Color color) override;
    void rectText(const GameObject& object, const Rect& rect, const std::string& text, int fontSize, int alignment,
                  Color color) override;
    Color tintOf(const Component& graphic) const override;
    Vec2 pictureSize(const std::string& path) override;

private:
    // A drawable in drawing order: by band (twice the sorting layer, plus one for a canvas, so a
    // layer's canvases come after its world drawables), then world ones by (order, place) and canvas
    // ones by (canvas sorting order, canvas place, place). A place is the object's depth-first
    // number, then the component's index.
    struct Item {
        int64_t band;
        int64_t first;
        int64_t second;
        uint64_t place;
        Drawable* what;
    };

    int sortingLayer(const ProjectSettings& project, const std::string& name);
    std::optional<int> layerIndex(const ProjectSettings& project, const std::string& name);
    void numberObjects(Engine& engine);
    uint64_t placeOf(const Component& c) const;
    void collect(Engine& engine);
    static void sortItems(std::vector<Item>& items);
    void drawLabels(Engine& engine);
    void drawTextAt(const std::string& text, int pixelSize, SDL_FRect box, int align, Color color);
    // Where a picture lands on screen, from its size and pivot alone; empty when it cannot show.
    struct Landing {
        SDL_FRect dst;
        SDL_FPoint center;  // of the turn, from dst's corner
        double degrees;     // clockwise
        SDL_RendererFlip flip;
    };
    std::optional<Landing> land(const Picture& p, const Affine2& placement, bool flipX, bool flipY) const;
    // Narrows a picture far larger than the viewport to the texels that can show (SDL's software
    // renderer scales and turns the whole picture in memory before it clips); false when none can.
    bool cropToViewport(const Picture& p, double degrees, int flip, SDL_FRect& dst, SDL_FPoint& center, SDL_Rect& src) const;
    SDL_FRect pixelRect(const GameObject& o, const Rect& local) const;

    SDL_Renderer* renderer_;
    DrawCommands commands_;  // the frame being recorded
    TextureCache textures_;
    TextCache texts_;
    SDL_Rect viewport_{};
    Vec2 cameraCenter_;
    float ppu_ = 100;
    // Per frame, reused to spare allocations.
    std::vector<uint32_t> objectNumbers_;  // depth-first number of each object, by handle index
    std::vector<Item> items_;
    std::vector<const Drawable*> order_;
    std::vector<std::pair<uint64_t, const TintSource*>> tintOrder_;
    std::unordered_map<const Component*, Color> buttonTints_;
    std::vector<SDL_Vertex> vertices_;
    // Lasting cache: sorting layers by name.
    const ProjectSettings* layersOf_ = nullptr;
    std::unordered_map<std::string, int> layers_;
};

}  // namespace engine
