// DrawCommands: one frame's drawing as a list of SDL draw calls, recorded instead of issued, so that
// the window can tell a frame that shows nothing new from one that does before it rasterises anything.
// Each command carries all the state its SDL call reads (texture, rectangles, turn, flip, colour and
// alpha mods, blend mode), so replaying a list issues the same calls with the same state as drawing
// straight away would, and two equal lists put the same pixels on the same target.
// Guarantees: equal lists (operator==) replay into identical pixels on the same target, given the same
// textures behind the same pointers (the caches' generations tell when a pointer may have been reused).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class DrawCommands {
public:
    // A colour as SDL's mods and draw colour take it.
    struct Rgba {
        Uint8 r = 255, g = 255, b = 255, a = 255;
        bool operator==(const Rgba&) const = default;
    };

    void clear();
    bool empty() const { return commands_.empty(); }
    size_t size() const { return commands_.size(); }

    // SDL_RenderFillRect (whole pixels) and SDL_RenderFillRectF, in a colour and blend mode.
    void fill(const SDL_Rect& rect, Rgba color, SDL_BlendMode blend);
    void fill(const SDL_FRect& rect, Rgba color, SDL_BlendMode blend);
    // SDL_RenderSetClipRect; null turns clipping off.
    void clip(const SDL_Rect* rect);
    // SDL_RenderCopyF: the `src` part of the texture (all of it when null) onto `dst`.
    void copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, Rgba mod, SDL_BlendMode blend);
    // SDL_RenderCopyExF: turned `degrees` clockwise about `center` (the middle of dst when null), flipped.
    void copyEx(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, double degrees, const SDL_FPoint* center,
                SDL_RendererFlip flip, Rgba mod, SDL_BlendMode blend);
    // SDL_RenderGeometry without texture, blended by `blend`; `indices` may be null.
    void geometry(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount, SDL_BlendMode blend);

    // Issues the recorded calls, in order.
    void replay(SDL_Renderer* renderer) const;

    bool operator==(const DrawCommands& other) const;

private:
    enum class Kind : Uint8 { FillInt, FillFloat, Clip, Unclip, Copy, CopyEx, Geometry };
    struct Command {
        Kind kind;
        bool hasSrc = false, hasCenter = false;
        Rgba color;  // the fill colour or the texture's colour and alpha mods
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        SDL_Texture* texture = nullptr;
        int sx = 0, sy = 0, sw = 0, sh = 0;          // the source part, or the whole-pixel rect
        float x = 0, y = 0, w = 0, h = 0;            // the destination
        float cx = 0, cy = 0;                        // the centre of the turn
        double degrees = 0;
        uint32_t first = 0, count = 0;               // geometry: vertices_[first, first + count)
        uint32_t firstIndex = 0, indexCount = 0;     // geometry: indices_[...]
        bool operator==(const Command&) const = default;
    };
    Command& add(Kind kind);

    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
