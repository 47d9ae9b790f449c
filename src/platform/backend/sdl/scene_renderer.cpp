/*
 * Turns the engine's scene into a list of draw commands for one viewport. record() fills the
 * background, collects the drawables that are active, sorts them back to front and passes itself
 * to each one to draw with, then adds the labels on top; draw() replays the result at once. The
 * drawing methods share the viewport, camera centre and pixels per unit that record() sets, so
 * they give right positions only during or after it. Pictures go through land(), which places them
 * or drops them when off screen, and very large ones are cut down by cropToViewport().
 */
#include "backend/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine.h"
#include "render/camera.h"
#include "render/draw_list.h"
#include "render/drawable.h"
#include "resources/resources.h"
#include "ui/canvas.h"
#include "ui/gui.h"
#include "ui/ui.h"

namespace engine {

namespace {

// Clamped first, as a value outside 0 to 1 would wrap round in a byte; 0.5 becomes 128.
Uint8 toByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
DrawCommands::Rgba toRgba(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }
bool finite(const Affine2& m) {
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) && std::isfinite(m.tx) &&
           std::isfinite(m.ty);
}

// How a placement shows on screen: its axes' lengths, whether it mirrors, and the turn SDL wants
// (clockwise degrees, since the screen's y axis points down).
struct ScreenPose {
    float sx, sy;
    bool mirrored;
    double degrees;
};
// (a, b) is the placement's x axis and (c, d) its y axis. A quarter turn counterclockwise has a =
// 0 and b = 1, an angle of 90, and gives -90 degrees for SDL. With a = -1 and d = 1 the
// determinant is negative and the angle comes out as 0, so the picture is only flipped; without
// the negation it would be turned by 180 as well.
ScreenPose screenPose(const Affine2& m) {
    bool mirrored = m.determinant() < 0;
    // Mirrored, the picture is flipped first, so its x axis is the opposite of the placement's.
    float angle = mirrored ? std::atan2(-m.b, -m.a) : std::atan2(m.b, m.a);
    return {std::hypot(m.a, m.b), std::hypot(m.c, m.d), mirrored, -static_cast<double>(angle) * kRadToDeg};
}
// Compared exactly, so the slightest turn takes the turned path. A half turn has a and d below
// zero and counts as turned too.
bool axisAligned(const Affine2& m) { return m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0; }

// Edges on whole pixels. SDL's software renderer truncates a rect's corner and size separately, which
// moves pictures by up to two pixels; rounding both edges keeps every edge within half a pixel.
SDL_FRect snapped(SDL_FRect r) {
    // The size comes from the rounded edges: x = 10.4 with width 5.2 ends at 15.6, so the edges
    // are 10 and 16 and the width is 6. Two rects that share an edge still share it afterwards.
    float x0 = std::round(r.x), y0 = std::round(r.y);
    return {x0, y0, std::round(r.x + r.w) - x0, std::round(r.y + r.h) - y0};
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, Resources& resources)
    : renderer_(renderer), textures_(renderer, resources), texts_(renderer) {}

// The camera's centre lands in the middle of the viewport, and y is subtracted because screen y
// grows downwards. In a 1280 by 720 viewport at the origin with 72 pixels a unit, a point one unit
// above the centre lands at (640, 288).
SDL_FPoint SceneRenderer::toPixels(Vec2 w) const {
    return {static_cast<float>(viewport_.x) + static_cast<float>(viewport_.w) * 0.5f + (w.x - cameraCenter_.x) * ppu_,
            static_cast<float>(viewport_.y) + static_cast<float>(viewport_.h) * 0.5f - (w.y - cameraCenter_.y) * ppu_};
}

void SceneRenderer::draw(Engine& engine, const SDL_Rect& viewport) { record(engine, viewport).replay(renderer_); }

// One number for both caches; it shows a change in either as long as neither count goes down.
uint64_t SceneRenderer::textureGeneration() const { return textures_.generation() + texts_.generation(); }

// The list returned is this object's own and the next call overwrites it, so a caller that needs
// it longer must copy it. It must also be replayed before that call, which may drop text textures
// it points to.
const DrawCommands& SceneRenderer::record(Engine& engine, const SDL_Rect& viewport) {
    // Texts of earlier frames may go now that nothing is left to replay them.
    texts_.trim();
    commands_.clear();
    order_.clear();
    viewport_ = viewport;
    if (viewport_.w <= 0 || viewport_.h <= 0) return commands_;
    Camera* camera = engine.mainCamera();
    Color bg = camera ? camera->background : Color{0, 0, 0, 1};
    // Opaque and unblended, so nothing of an earlier frame shows through whatever alpha the
    // camera's background has.
    commands_.fill(viewport_, {toByte(bg.r), toByte(bg.g), toByte(bg.b), 255}, SDL_BLENDMODE_NONE);
    commands_.clip(&viewport_);
    float worldHeight = camera ? camera->worldHeight() : 0;
    // Without a camera, or with a height that gives no scale, the world is left out; labels do not
    // depend on it and are still drawn.
    if (worldHeight > 0 && std::isfinite(worldHeight)) {
        Vec3 c = camera->gameObject().position();
        cameraCenter_ = {c.x, c.y};
        // A viewport 720 pixels high showing 10 units gives 72 pixels a unit.
        ppu_ = static_cast<float>(viewport_.h) / worldHeight;
        collect(engine);
        sortItems(items_);
        for (const Item& it : items_) {
            order_.push_back(it.what);
            it.what->draw(*this);
        }
    }
    drawLabels(engine);
    // The clip is renderer state that lasts beyond the frame; left on, it would also cut the next
    // frame's background fill.
    commands_.clip(nullptr);
    return commands_;
}

int SceneRenderer::sortingLayer(const ProjectSettings& project, const std::string& name) {
    return layerIndex(project, name).value_or(0);  // an unknown layer draws as the first
}

// The table is known by the project's address, so it relies on a project's layers staying as they
// were when first asked for. Of two layers with the same name, try_emplace keeps the first.
std::optional<int> SceneRenderer::layerIndex(const ProjectSettings& project, const std::string& name) {
    if (layersOf_ != &project) {
        layers_.clear();
        for (size_t i = 0; i < project.sortingLayers.size(); ++i) layers_.try_emplace(project.sortingLayers[i], static_cast<int>(i));
        layersOf_ = &project;
    }
    auto it = layers_.find(name);
    if (it == layers_.end()) return std::nullopt;
    return it->second;
}

// Objects are numbered depth first (children in order), which is hierarchy order.
void SceneRenderer::numberObjects(Engine& engine) {
    // Indexed by handle slot, so the table covers all slots, and those without an object in the
    // scene stay 0.
    objectNumbers_.assign(engine.handles().slotCount(), 0);
    uint32_t next = 0;
    engine.scene().forEachObject([&](GameObject& o) { objectNumbers_[o.handle().index] = next++; });
}

// The object's number fills the upper 32 bits and the component's position in its object the lower
// ones, so places compare by object first and then by component. Valid only after numberObjects()
// has run for the current scene.
uint64_t SceneRenderer::placeOf(const Component& c) const {
    const GameObject& o = c.gameObject();
    const auto& list = o.components();
    uint64_t index = 0;
    while (index < list.size() && list[index].get() != &c) ++index;
    return static_cast<uint64_t>(objectNumbers_[o.handle().index]) << 32 | index;
}

void SceneRenderer::collect(Engine& engine) {
    items_.clear();
    tintOrder_.clear();
    buttonTints_.clear();
    // Has to come before the loops below, since placeOf() and the canvas keys read these numbers.
    numberObjects(engine);
    const ProjectSettings& project = engine.resources().project();
    const DrawList& list = engine.drawList();
    for (Drawable* d : list.drawables()) {
        if (!d->isActiveAndEnabled() || !d->hasSomethingToDraw()) continue;
        if (d->drawStage() == Drawable::Stage::World) {
            Drawable::SortKey k = d->sortKey();
            // Layers are doubled to leave a band between them: on layer 1 world drawables get band
            // 2 and canvases band 3, so a canvas covers its own layer's world but lies under layer
            // 2, at band 4. The 64-bit type keeps the doubling from overflowing.
            items_.push_back({2 * int64_t{sortingLayer(project, *k.sortingLayer)}, k.sortingOrder, 0, placeOf(*d), d});
            continue;
        }
        // Drawn with the outermost canvas above it, if that one is enabled.
        GameObject* outer = nullptr;
        // The walk goes on to the root and the last match wins, which is the outermost. It starts
        // at the drawable's own object, and a disabled canvas counts here as well.
        for (GameObject* up = &d->gameObject(); up; up = up->parent())
            if (up->getComponent<Canvas>()) outer = up;
        if (!outer) continue;
        const Canvas* canvas = nullptr;
        for (const Canvas* c : outer->getComponents<Canvas>())
            if (c->isActiveAndEnabled()) {
                canvas = c;
                break;
            }
        // With no enabled canvas on the outermost object the drawable is left out, even if a
        // canvas further in is enabled.
        if (!canvas) continue;
        // The canvas object's number comes before the place, so the contents of two canvases with
        // equal sorting order stay apart instead of mixing.
        items_.push_back({2 * int64_t{canvas->sortingLayerRank()} + 1, canvas->sortingOrder, objectNumbers_[outer->handle().index],
                          placeOf(*d), d});
    }
    for (const DrawList::Tint& t : list.tints())
        if (t.owner->isActiveAndEnabled()) tintOrder_.emplace_back(placeOf(*t.owner), t.source);
    // Sorted by place because later entries overwrite earlier ones below: when two sources tint
    // the same component, the one later in the hierarchy wins.
    std::sort(tintOrder_.begin(), tintOrder_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [place, source] : tintOrder_)
        if (const Component* g = source->tinted()) buttonTints_[g] = source->tint();
}

// std::sort does not keep the order of equal items. The place settles ties, as different
// components have different places, so the drawing order is the same from frame to frame.
void SceneRenderer::sortItems(std::vector<Item>& items) {
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.band != b.band) return a.band < b.band;
        if (a.first != b.first) return a.first < b.first;
        if (a.second != b.second) return a.second < b.second;
        return a.place < b.place;
    });
}

void SceneRenderer::picture(const std::string& path, const Affine2& m, Color tint, bool flipX, bool flipY, float highlight) {
    if (!finite(m)) return;
    // The longer axis sets the resolution, so the more stretched side stays sharp: axes of 2 and 1
    // at 72 pixels a unit ask for 144.
    float scale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    if (!(scale > 0)) return;
    // Where it lands needs only the picture's size and pivot: what cannot show is never rasterised.
    if (!(tint.a > 0) || !land(textures_.outline(path), m, flipX, flipY)) return;
    drawPicture(textures_.atScale(path, scale * ppu_), m, tint, flipX, flipY, highlight);
}

void SceneRenderer::square(Vec2 center, float halfSize, Color c) {
    SDL_FPoint at = toPixels(center);
    float half = halfSize * ppu_;
    SDL_FRect r = snapped({at.x - half, at.y - half, half * 2, half * 2});
    commands_.fill(r, toRgba(c), SDL_BLENDMODE_BLEND);
}

void SceneRenderer::ribbon(const std::vector<Vec2>& pts, float width, Color color) {
    // A quad between consecutive points, fading toward the first.
    if (pts.size() < 2) return;
    float half = width * 0.5f * ppu_;
    vertices_.clear();
    auto shade = [&](size_t k) {
        // With five points the alpha factors are 0, 0.25, 0.5, 0.75 and 1. At least two points are
        // certain here, so the divisor is not zero.
        float f = static_cast<float>(k) / static_cast<float>(pts.size() - 1);
        return SDL_Color{toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a * f)};
    };
    for (size_t i = 1; i < pts.size(); ++i) {
        SDL_FPoint a = toPixels(pts[i - 1]), b = toPixels(pts[i]);
        float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        // Points that nearly coincide have no usable direction and would divide by almost zero;
        // the negated test also catches NaN. Shades go by point number, so a skipped segment does
        // not shift the fade.
        if (!(len >= 1e-3f) || !std::isfinite(len)) continue;
        // The segment's normal, half a width long: for a segment running right with half = 3 it is
        // (0, 3).
        float nx = -dy / len * half, ny = dx / len * half;
        SDL_Vertex q[4] = {{{a.x + nx, a.y + ny}, shade(i - 1), {0, 0}}, {{a.x - nx, a.y - ny}, shade(i - 1), {0, 0}},
                           {{b.x + nx, b.y + ny}, shade(i), {0, 0}},     {{b.x - nx, b.y - ny}, shade(i), {0, 0}}};
        // Two triangles that share the edge between corners 1 and 2, written out as six vertices
        // because no indices are passed.
        for (int k : {0, 1, 2, 1, 3, 2}) vertices_.push_back(q[k]);
    }
    if (vertices_.empty()) return;
    // Untextured geometry blends by the draw blend mode, which the background fill left at none.
    commands_.geometry(vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0, SDL_BLENDMODE_BLEND);
}

SDL_FRect SceneRenderer::pixelRect(const GameObject& o, const Rect& local) const {
    Vec3 a = o.transformPoint({local.min.x, local.min.y, 0});
    Vec3 b = o.transformPoint({local.max.x, local.max.y, 0});
    SDL_FPoint pa = toPixels({a.x, a.y}), pb = toPixels({b.x, b.y});
    // The world's upper corner has the smaller pixel y, and a negative scale swaps corners too, so
    // the smaller coordinate and the absolute difference are taken.
    return {std::min(pa.x, pb.x), std::min(pa.y, pb.y), std::fabs(pb.x - pa.x), std::fabs(pb.y - pa.y)};
}

Vec2 SceneRenderer::pictureSize(const std::string& path) { return textures_.worldSize(path); }

// A component that no active source tints gets white, the neutral value for a multiplied colour.
Color SceneRenderer::tintOf(const Component& g) const {
    auto it = buttonTints_.find(&g);
    return it == buttonTints_.end() ? Color{1, 1, 1, 1} : it->second;
}

// `full` is the whole rect the picture would fill and `shown` the part to draw, both in the
// object's own space. `shown` should lie within `full`, whose width and height are divided by
// further down.
void SceneRenderer::rectPicture(const GameObject& o, const Rect& full, const Rect& shown, const std::string& picture, Color c) {
    if (!(shown.width() > 0) || !(shown.height() > 0) || !(c.a > 0)) return;
    Affine2 m = o.worldAffine();
    if (!finite(m)) return;
    ScreenPose pose = screenPose(m);
    // Turned or mirrored, the rect is drawn about its centre with the object's turn.
    bool turned = !axisAligned(m);
    SDL_FRect dst;
    if (turned) {
        Vec2 mid = m.apply(shown.center());
        SDL_FPoint at = toPixels(mid);
        float w = shown.width() * pose.sx * ppu_, h = shown.height() * pose.sy * ppu_;
        // This is the rect before its turn; the copy below passes no centre, so SDL turns it about
        // its middle, which is where `mid` lands.
        dst = snapped({at.x - w / 2, at.y - h / 2, w, h});
    } else {
        dst = snapped(pixelRect(o, shown));
    }
    if (dst.w <= 0 || dst.h <= 0) return;
    if (picture.empty()) {
        SDL_Color col{toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
        if (!turned) {
            commands_.fill(dst, toRgba(c), SDL_BLENDMODE_BLEND);
            return;
        }
        // A filled rect cannot be turned, so the corners are placed one by one, in order round the
        // rect, and the quad is split along the diagonal from corner 0 to corner 2.
        Vec2 corners[4] = {shown.min, {shown.max.x, shown.min.y}, shown.max, {shown.min.x, shown.max.y}};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) v[i] = {toPixels(m.apply(corners[i])), col, {0, 0}};
        const int index[6] = {0, 1, 2, 0, 2, 3};
        commands_.geometry(v, 4, index, 6, SDL_BLENDMODE_BLEND);
        return;
    }
    // Rasterised for the whole rect, wide enough for its width too.
    float fullW = full.width() * pose.sx * ppu_, fullH = full.height() * pose.sy * ppu_;
    float aspect = textures_.worldHeight(picture) / std::max(1e-6f, textures_.worldWidth(picture));
    // The height requested must also give enough width: for a rect of 200 by 50 pixels and a
    // picture half as high as wide, the width needs 200 * 0.5 = 100, which beats 50.
    const Picture& p = textures_.get(picture, std::max(fullH, fullW * aspect));
    if (!p.texture) return;
    // The shown part of the rect takes the same part of the picture (rect y grows upwards).
    float u0 = (shown.min.x - full.min.x) / full.width(), u1 = (shown.max.x - full.min.x) / full.width();
    float v0 = (full.max.y - shown.max.y) / full.height(), v1 = (full.max.y - shown.min.y) / full.height();
    auto tw = static_cast<float>(p.pixelWidth), th = static_cast<float>(p.pixelHeight);
    // At least one texel each way, so a thin sliver does not round down to an empty source.
    SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
                 std::max(1, static_cast<int>(std::lround((u1 - u0) * tw))), std::max(1, static_cast<int>(std::lround((v1 - v0) * th)))};
    if (turned)
        commands_.copyEx(p.texture, &src, dst, pose.degrees, nullptr, pose.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE, toRgba(c),
                         SDL_BLENDMODE_BLEND);
    else commands_.copy(p.texture, &src, dst, toRgba(c), SDL_BLENDMODE_BLEND);
}

void SceneRenderer::drawTextAt(const std::string& text, int pixelSize, SDL_FRect box, int align, Color color) {
    if (!(color.a > 0)) return;
    const TextTexture& t = texts_.get(text, pixelSize);
    if (!t.texture) return;
    auto w = static_cast<float>(t.width), h = static_cast<float>(t.height);
    // 0 aligns left, 1 centres and any other value aligns right. Text is not cut to the box:
    // centred, a 120-pixel text in a 100-pixel box starts 10 pixels before it.
    float x = align == 0 ? box.x : align == 1 ? box.x + (box.w - w) / 2 : box.x + box.w - w;
    // Whole pixels: glyphs drawn between pixels blur on a filtering renderer.
    SDL_FRect dst{std::round(x), std::round(box.y + (box.h - h) / 2), w, h};
    commands_.copy(t.texture, nullptr, dst, toRgba(color), SDL_BLENDMODE_BLEND);
}

void SceneRenderer::rectText(const GameObject& o, const Rect& rect, const std::string& text, int fontSize, int alignment,
                             Color color) {
    if (text.empty()) return;
    SDL_FRect box = pixelRect(o, rect);
    float unitsToPixels = std::fabs(o.lossyScale().y) * ppu_;
    // The font size is in the object's units: 24 at a scale of 0.01 and 72 pixels a unit is 17.28,
    // drawn at 17 pixels.
    float size = static_cast<float>(fontSize) * unitsToPixels;
    // Drops text under a pixel high, sizes over 1000 and, through the negated test, NaN.
    if (!(size >= 1) || size > 1000) return;
    drawTextAt(text, static_cast<int>(std::lround(size)), box, alignment, color);
}

void SceneRenderer::drawLabels(Engine& engine) {
    std::vector<GuiLabel> labels = engine.ui().collectGui();
    if (labels.empty()) return;
    // Label rects are in view units, so both axes are scaled to the viewport; the text size
    // follows the height alone.
    float sx = static_cast<float>(viewport_.w) / Input::kViewWidth, sy = static_cast<float>(viewport_.h) / Input::kViewHeight;
    int size = static_cast<int>(std::lround(16 * sy));
    for (const GuiLabel& l : labels) {
        SDL_FRect box{static_cast<float>(viewport_.x) + l.rect.x * sx, static_cast<float>(viewport_.y) + l.rect.y * sy, l.rect.width * sx,
                      l.rect.height * sy};
        // A label without a size takes that of its text, so centring adds nothing and the text
        // starts at the label's corner.
        if (l.rect.width <= 0 || l.rect.height <= 0) {
            const TextTexture& t = texts_.get(l.text, size);
            box.w = static_cast<float>(t.width);
            box.h = static_cast<float>(t.height);
        }
        drawTextAt(l.text, size, box, 0, l.color);
    }
}

// Narrows a picture to the part that can show, so SDL is not given a huge destination. On entry
// `dst` is the rect before its turn and `center` the pivot relative to it; on success both
// describe the narrowed rect and `src` its texels. On false nothing is to be drawn.
bool SceneRenderer::cropToViewport(const Picture& p, double degrees, int flip, SDL_FRect& dst, SDL_FPoint& center, SDL_Rect& src) const {
    auto tw = static_cast<float>(p.pixelWidth), th = static_cast<float>(p.pixelHeight);
    if (tw <= 0 || th <= 0) return false;
    float kx = dst.w / tw, ky = dst.h / th;  // pixels per texel
    // A texel larger than a few screens is a scale gone wrong, not a picture.
    float limit = 4.0f * static_cast<float>(std::max(viewport_.w, viewport_.h));
    if (!(kx < limit && ky < limit)) return false;
    // The viewport seen in the unturned picture's frame: SDL turns clockwise by `degrees` about the centre.
    float cx = dst.x + center.x, cy = dst.y + center.y;
    // The opposite turn brings the viewport's corners into the picture's own frame, where the
    // picture is an upright rect.
    double rad = -degrees * kDegToRad;
    auto cs = static_cast<float>(std::cos(rad)), sn = static_cast<float>(std::sin(rad));
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (int i = 0; i < 4; ++i) {
        // Bit 0 of i picks the right edge and bit 1 the bottom one, which gives the four corners.
        float dx = static_cast<float>(viewport_.x + (i & 1 ? viewport_.w : 0)) - cx;
        float dy = static_cast<float>(viewport_.y + (i & 2 ? viewport_.h : 0)) - cy;
        float qx = cx + cs * dx - sn * dy, qy = cy + sn * dx + cs * dy;
        // The box round the turned corners may hold more than the viewport but never less, so no
        // visible part is lost.
        x0 = std::min(x0, qx), y0 = std::min(y0, qy), x1 = std::max(x1, qx), y1 = std::max(y1, qy);
    }
    x0 = std::max(x0, dst.x), y0 = std::max(y0, dst.y), x1 = std::min(x1, dst.x + dst.w), y1 = std::min(y1, dst.y + dst.h);
    if (!(x0 < x1 && y0 < y1)) return false;
    // The texels under that part (a texel of margin for filtering), flips undone.
    float u0 = (x0 - dst.x) / kx, u1 = (x1 - dst.x) / kx, v0 = (y0 - dst.y) / ky, v1 = (y1 - dst.y) / ky;
    // SDL flips what it takes from the source, so the range is mirrored: with 256 columns, 10 to
    // 30 becomes 226 to 246.
    if (flip & SDL_FLIP_HORIZONTAL) std::tie(u0, u1) = std::pair{tw - u1, tw - u0};
    if (flip & SDL_FLIP_VERTICAL) std::tie(v0, v1) = std::pair{th - v1, th - v0};
    int su0 = std::max(0, static_cast<int>(std::floor(u0)) - 1), su1 = std::min(p.pixelWidth, static_cast<int>(std::ceil(u1)) + 1);
    int sv0 = std::max(0, static_cast<int>(std::floor(v0)) - 1), sv1 = std::min(p.pixelHeight, static_cast<int>(std::ceil(v1)) + 1);
    if (su0 >= su1 || sv0 >= sv1) return false;
    src = {su0, sv0, su1 - su0, sv1 - sv0};
    // Back from texels to pixels, margin included. Flipped, the last column taken lies leftmost,
    // so the distance is counted from su1: ending at 247 of 256 columns starts the rect 9 texels
    // in.
    float nx = flip & SDL_FLIP_HORIZONTAL ? dst.x + (tw - static_cast<float>(su1)) * kx : dst.x + static_cast<float>(su0) * kx;
    float ny = flip & SDL_FLIP_VERTICAL ? dst.y + (th - static_cast<float>(sv1)) * ky : dst.y + static_cast<float>(sv0) * ky;
    dst = snapped({nx, ny, static_cast<float>(src.w) * kx, static_cast<float>(src.h) * ky});
    // The pivot keeps its place on screen and is restated from the new corner; it may now lie
    // outside the rect.
    center = {std::round(cx) - dst.x, std::round(cy) - dst.y};
    return dst.w > 0 && dst.h > 0;
}

// Works out the rect before its turn, the pivot in it, the turn and the flips, or nothing when the
// picture cannot show. It reads only size and pivot, not the texture, so picture() can call it
// before rasterising.
std::optional<SceneRenderer::Landing> SceneRenderer::land(const Picture& p, const Affine2& m, bool flipX, bool flipY) const {
    if (!finite(m)) return std::nullopt;
    ScreenPose pose = screenPose(m);
    if (!(pose.sx > 0) || !(pose.sy > 0)) return std::nullopt;
    // A mirrored placement and a requested flip cancel out.
    if (pose.mirrored) flipX = !flipX;
    float w = p.worldWidth * pose.sx * ppu_, h = p.worldHeight * pose.sy * ppu_;
    // Flipping moves the pivot to the other side: 0.25 of the width becomes 0.75.
    float px = flipX ? 1 - p.pivotX : p.pivotX;
    float py = flipY ? 1 - p.pivotY : p.pivotY;
    SDL_FPoint at = toPixels({m.tx, m.ty});
    if (!(std::isfinite(w) && std::isfinite(h) && std::isfinite(at.x) && std::isfinite(at.y))) return std::nullopt;
    // Off screen whichever way it turns: the picture lies within this distance of its pivot.
    float reach = std::max(std::fabs(px), std::fabs(1 - px)) * w + std::max(std::fabs(py), std::fabs(1 - py)) * h;
    if (at.x + reach < static_cast<float>(viewport_.x) || at.x - reach > static_cast<float>(viewport_.x + viewport_.w) ||
        at.y + reach < static_cast<float>(viewport_.y) || at.y - reach > static_cast<float>(viewport_.y + viewport_.h))
        return std::nullopt;
    Landing l;
    l.dst = snapped({at.x - px * w, at.y - py * h, w, h});
    if (l.dst.w <= 0 || l.dst.h <= 0) return std::nullopt;
    // Taken from the rounded corner, so that snapping the rect does not move the pivot off its
    // pixel.
    l.center = {std::round(at.x) - l.dst.x, std::round(at.y) - l.dst.y};
    l.degrees = pose.degrees;
    l.flip = static_cast<SDL_RendererFlip>((flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0));
    return l;
}

void SceneRenderer::drawPicture(const Picture& p, const Affine2& m, Color tint, bool flipX, bool flipY, float highlight) {
    if (!p.texture || !(tint.a > 0)) return;
    std::optional<Landing> landing = land(p, m, flipX, flipY);
    if (!landing) return;
    auto [dst, center, degrees, flip] = *landing;
    SDL_Rect src{0, 0, p.pixelWidth, p.pixelHeight};
    const SDL_Rect* part = nullptr;
    // Only a picture over twice the viewport's size is cropped; others are passed whole, with a
    // null source.
    if (dst.w > 2.0f * static_cast<float>(viewport_.w) || dst.h > 2.0f * static_cast<float>(viewport_.h)) {
        if (!cropToViewport(p, degrees, flip, dst, center, src)) return;
        part = &src;
    }
    // "_HighLight" multiplies the colour: below 1 it darkens the tint, above 1 the picture is added
    // onto itself (once per whole unit above 1), which brightens any colour, even a white one's edges.
    float lit = std::isfinite(highlight) ? std::clamp(highlight, 0.0f, 8.0f) : 1.0f;
    Color base = lit < 1 ? Color{tint.r * lit, tint.g * lit, tint.b * lit, tint.a} : tint;
    commands_.copyEx(p.texture, part, dst, degrees, &center, flip, toRgba(base), SDL_BLENDMODE_BLEND);
    // At 2.5 the blended pass is followed by an added one at full strength and one at 0.5. The
    // small thresholds keep rounding leftovers from costing another pass.
    for (float extra = lit - 1; lit > 1.001f && extra > 0.001f; extra -= 1) {
        float k = std::min(extra, 1.0f);
        commands_.copyEx(p.texture, part, dst, degrees, &center, flip,
                         {toByte(base.r * k), toByte(base.g * k), toByte(base.b * k), toByte(base.a)}, SDL_BLENDMODE_ADD);
    }
}

}  // namespace engine
