/*
 * Stores drawing calls as a list that can be compared with another list and replayed on an SDL
 * renderer. The recording methods append tagged commands that hold their arguments; geometry also
 * copies its vertices and indices into two shared arrays and keeps only offsets into them.
 * replay() walks the list in order, switches on the tag and sets the blend mode and colours that a
 * draw call reads just before making it. Textures are held as bare pointers, so they must live
 * until the last replay.
 */
#include "backend/sdl/draw_commands.h"

#include <algorithm>

namespace engine {

namespace {

// The floats are compared exactly, so the slightest move counts as a difference. A NaN is unequal
// even to itself, which makes a list holding one differ from its own copy.
bool sameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.color.r == b.color.r && a.color.g == b.color.g &&
           a.color.b == b.color.b && a.color.a == b.color.a && a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

}  // namespace

// Clearing a vector keeps its storage, so a list that is refilled frame after frame soon stops
// allocating.
void DrawCommands::clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

// The reference holds only until the next add(), which may move the storage, so callers fill it at
// once. Fields that a kind does not use keep their defaults, and the member-by-member comparison
// of commands relies on that.
DrawCommands::Command& DrawCommands::add(Kind kind) {
    Command& c = commands_.emplace_back();
    c.kind = kind;
    return c;
}

void DrawCommands::fill(const SDL_Rect& r, Rgba color, SDL_BlendMode blend) {
    Command& c = add(Kind::FillInt);
    c.sx = r.x, c.sy = r.y, c.sw = r.w, c.sh = r.h;
    c.color = color;
    c.blend = blend;
}

// A kind of its own, so that replay makes the float call; it never compares equal to a whole-pixel
// fill, even of the same rectangle.
void DrawCommands::fill(const SDL_FRect& r, Rgba color, SDL_BlendMode blend) {
    Command& c = add(Kind::FillFloat);
    c.x = r.x, c.y = r.y, c.w = r.w, c.h = r.h;
    c.color = color;
    c.blend = blend;
}

void DrawCommands::clip(const SDL_Rect* r) {
    if (!r) {
        add(Kind::Unclip);
        return;
    }
    Command& c = add(Kind::Clip);
    c.sx = r->x, c.sy = r->y, c.sw = r->w, c.sh = r->h;
}

void DrawCommands::copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, Rgba mod, SDL_BlendMode blend) {
    copyEx(texture, src, dst, 0, nullptr, SDL_FLIP_NONE, mod, blend);
    // copyEx() has appended exactly one command, so the last one is the one to retag. Its turn,
    // centre and flip hold neutral values and do not upset comparisons.
    commands_.back().kind = Kind::Copy;
}

void DrawCommands::copyEx(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, double degrees,
                          const SDL_FPoint* center, SDL_RendererFlip flip, Rgba mod, SDL_BlendMode blend) {
    Command& c = add(Kind::CopyEx);
    c.texture = texture;
    // The flag tells "the whole texture" from a rectangle of zeros. A null source and a rectangle
    // covering the whole texture compare as different.
    if (src) {
        c.hasSrc = true;
        c.sx = src->x, c.sy = src->y, c.sw = src->w, c.sh = src->h;
    }
    c.x = dst.x, c.y = dst.y, c.w = dst.w, c.h = dst.h;
    c.degrees = degrees;
    if (center) {
        c.hasCenter = true;
        c.cx = center->x, c.cy = center->y;
    }
    c.flip = flip;
    c.color = mod;
    c.blend = blend;
}

void DrawCommands::geometry(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                            SDL_BlendMode blend) {
    if (vertexCount <= 0) return;
    Command& c = add(Kind::Geometry);
    // Offsets are kept, not pointers, because the shared arrays move as they grow. With 12
    // vertices already stored, a call with 4 records first = 12 and count = 4.
    c.first = static_cast<uint32_t>(vertices_.size());
    c.count = static_cast<uint32_t>(vertexCount);
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    if (indices && indexCount > 0) {
        c.firstIndex = static_cast<uint32_t>(indices_.size());
        c.indexCount = static_cast<uint32_t>(indexCount);
        // Indices are copied unshifted: replay passes a pointer to this command's first vertex, so
        // they still count from there.
        indices_.insert(indices_.end(), indices, indices + indexCount);
    }
    c.blend = blend;
}

void DrawCommands::replay(SDL_Renderer* r) const {
    for (const Command& c : commands_) {
        switch (c.kind) {
            case Kind::FillInt: {
                SDL_Rect rect{c.sx, c.sy, c.sw, c.sh};
                SDL_SetRenderDrawBlendMode(r, c.blend);
                SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRect(r, &rect);
                break;
            }
            case Kind::FillFloat: {
                SDL_FRect rect{c.x, c.y, c.w, c.h};
                SDL_SetRenderDrawBlendMode(r, c.blend);
                SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRectF(r, &rect);
                break;
            }
            case Kind::Clip: {
                SDL_Rect rect{c.sx, c.sy, c.sw, c.sh};
                SDL_RenderSetClipRect(r, &rect);
                break;
            }
            case Kind::Unclip: SDL_RenderSetClipRect(r, nullptr); break;
            case Kind::Copy:
            case Kind::CopyEx: {
                SDL_Rect src{c.sx, c.sy, c.sw, c.sh};
                SDL_FRect dst{c.x, c.y, c.w, c.h};
                SDL_FPoint center{c.cx, c.cy};
                // These mods belong to the texture and last beyond the call, so they are set even
                // for plain white; otherwise the tint of an earlier copy would remain.
                SDL_SetTextureBlendMode(c.texture, c.blend);
                SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(c.texture, c.color.a);
                if (c.kind == Kind::Copy) SDL_RenderCopyF(r, c.texture, c.hasSrc ? &src : nullptr, &dst);
                else
                    SDL_RenderCopyExF(r, c.texture, c.hasSrc ? &src : nullptr, &dst, c.degrees, c.hasCenter ? &center : nullptr,
                                      c.flip);
                break;
            }
            case Kind::Geometry:
                SDL_SetRenderDrawBlendMode(r, c.blend);
                // Without indices SDL takes the vertices in order, three to a triangle.
                SDL_RenderGeometry(r, nullptr, vertices_.data() + c.first, static_cast<int>(c.count),
                                   c.indexCount ? indices_.data() + c.firstIndex : nullptr, static_cast<int>(c.indexCount));
                break;
        }
    }
}

// The commands include their offsets, so equal arrays are also divided among the commands in the
// same way. The four-iterator form of std::equal checks the lengths too.
bool DrawCommands::operator==(const DrawCommands& o) const {
    return commands_ == o.commands_ && indices_ == o.indices_ &&
           std::equal(vertices_.begin(), vertices_.end(), o.vertices_.begin(), o.vertices_.end(), sameVertex);
}

}  // namespace engine
