#include "backend/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine.h"
#include "render/camera.h"
#include "render/particle_system.h"
#include "render/sprite.h"
#include "render/trail_renderer.h"
#include "resources/resources.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/gui.h"
#include "ui/image.h"
#include "ui/rect_transform.h"
#include "ui/text.h"
#include "ui/ui.h"

namespace engine {

namespace {
Uint8 toByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, Resources& resources)
    : renderer_(renderer), textures_(renderer, resources), texts_(renderer) {}

SDL_FPoint SceneRenderer::toPixels(Vec2 w) const {
    return {viewport_.x + viewport_.w * 0.5f + (w.x - cameraCenter_.x) * ppu_,
            viewport_.y + viewport_.h * 0.5f - (w.y - cameraCenter_.y) * ppu_};
}

void SceneRenderer::draw(Engine& engine, const SDL_Rect& viewport) {
    viewport_ = viewport;
    Camera* camera = engine.mainCamera();
    Color bg = camera ? camera->background : Color{0, 0, 0, 1};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, toByte(bg.r), toByte(bg.g), toByte(bg.b), 255);
    SDL_RenderFillRect(renderer_, &viewport_);
    if (!camera) return;
    Vec3 c = camera->gameObject().position();
    cameraCenter_ = {c.x, c.y};
    ppu_ = viewport.h / camera->worldHeight();
    SDL_RenderSetClipRect(renderer_, &viewport_);
    drawWorld(engine);
    drawCanvases(engine);
    drawLabels(engine);
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.trim();
}

void SceneRenderer::drawWorld(Engine& engine) {
    items_.clear();
    size_t seq = 0;
    const ProjectSettings& project = engine.resources().project();
    auto layerOf = [&](const std::string& name) { return std::max(0, project.sortingLayerIndex(name)); };
    engine.scene().forEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (auto& comp : o.components()) {
            if (!comp->isActiveAndEnabled()) continue;
            if (auto* s = dynamic_cast<Sprite*>(comp.get()); s && !s->picture.empty())
                items_.push_back({layerOf(s->sortingLayer), s->sortingOrder, seq++, s});
            else if (auto* p = dynamic_cast<ParticleSystem*>(comp.get()); p && !p->particles().empty())
                items_.push_back({layerOf(p->sortingLayer), p->sortingOrder, seq++, p});
            else if (auto* t = dynamic_cast<TrailRenderer*>(comp.get()); t && t->points().size() > 1)
                items_.push_back({layerOf(t->sortingLayer), t->sortingOrder, seq++, t});
        }
    });
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    for (const Item& it : items_) {
        if (auto* s = dynamic_cast<Sprite*>(it.what)) drawSprite(*s);
        else if (auto* p = dynamic_cast<ParticleSystem*>(it.what)) drawParticles(*p);
        else if (auto* t = dynamic_cast<TrailRenderer*>(it.what)) drawTrail(*t);
    }
}

void SceneRenderer::drawSprite(Sprite& s) {
    Affine2 m = s.gameObject().worldAffine();
    float heightWorld = std::hypot(m.c, m.d);
    const Picture& p = textures_.get(s.picture.path, textures_.worldHeight(s.picture.path) * heightWorld * ppu_);
    Color tint = s.color;
    Color mat = s.material.getColor("_Color", {1, 1, 1, 1});
    tint = {tint.r * mat.r, tint.g * mat.g, tint.b * mat.b, tint.a * mat.a};
    drawPicture(p, m, tint, s.flipX, s.flipY, s.material.getFloat("_HighLight", 1));
}

void SceneRenderer::drawParticles(ParticleSystem& ps) {
    const float life = std::max(ps.lifetime, 1e-3f);
    for (const Particle& q : ps.particles()) {
        float fade = 1 - std::clamp(q.age / life, 0.0f, 1.0f);
        Color c{ps.color.r, ps.color.g, ps.color.b, ps.color.a * fade};
        if (!ps.picture.empty()) {
            float size = 0.25f;
            const Picture& p = textures_.get(ps.picture.path, textures_.worldHeight(ps.picture.path) * size * ppu_);
            drawPicture(p, Affine2{size, 0, 0, size, q.position.x, q.position.y}, c, false, false, 1);
        } else {
            SDL_FPoint at = toPixels({q.position.x, q.position.y});
            float half = 0.04f * ppu_;
            SDL_FRect r{at.x - half, at.y - half, half * 2, half * 2};
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a));
            SDL_RenderFillRectF(renderer_, &r);
        }
    }
}

void SceneRenderer::drawTrail(TrailRenderer& t) {
    // A ribbon of quads between consecutive points, fading toward the tail.
    const auto& pts = t.points();
    float half = t.width * 0.5f * ppu_;
    std::vector<SDL_Vertex> verts;
    for (size_t i = 1; i < pts.size(); ++i) {
        SDL_FPoint a = toPixels(pts[i - 1].position.xy()), b = toPixels(pts[i].position.xy());
        float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        if (len < 1e-3f) continue;
        float nx = -dy / len * half, ny = dx / len * half;
        auto color = [&](size_t k) {
            float f = static_cast<float>(k) / static_cast<float>(pts.size() - 1);
            return SDL_Color{toByte(t.color.r), toByte(t.color.g), toByte(t.color.b), toByte(t.color.a * f)};
        };
        SDL_Vertex q[4] = {{{a.x + nx, a.y + ny}, color(i - 1), {0, 0}}, {{a.x - nx, a.y - ny}, color(i - 1), {0, 0}},
                           {{b.x + nx, b.y + ny}, color(i), {0, 0}},     {{b.x - nx, b.y - ny}, color(i), {0, 0}}};
        for (int k : {0, 1, 2, 1, 3, 2}) verts.push_back(q[k]);
    }
    if (!verts.empty()) SDL_RenderGeometry(renderer_, nullptr, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
}

SDL_FRect SceneRenderer::pixelRect(const GameObject& o, const Rect& local) const {
    Vec3 a = o.transformPoint({local.min.x, local.min.y, 0});
    Vec3 b = o.transformPoint({local.max.x, local.max.y, 0});
    SDL_FPoint pa = toPixels({a.x, a.y}), pb = toPixels({b.x, b.y});
    return {std::min(pa.x, pb.x), std::min(pa.y, pb.y), std::fabs(pb.x - pa.x), std::fabs(pb.y - pa.y)};
}

void SceneRenderer::drawCanvases(Engine& engine) {
    canvases_.clear();
    size_t seq = 0;
    engine.scene().forEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        auto* c = o.getComponent<Canvas>();
        if (!c || !c->isActiveAndEnabled()) return;
        // A canvas inside another is drawn with its parent's tree.
        for (GameObject* up = o.parent(); up; up = up->parent())
            if (up->getComponent<Canvas>()) return;
        canvases_.emplace_back(c, seq++);
    });
    std::stable_sort(canvases_.begin(), canvases_.end(), [](const auto& a, const auto& b) {
        return a.first->sortingOrder != b.first->sortingOrder ? a.first->sortingOrder < b.first->sortingOrder : a.second < b.second;
    });
    for (auto& [canvas, seqNo] : canvases_) drawCanvasTree(canvas->gameObject());
}

void SceneRenderer::drawCanvasTree(GameObject& o) {
    if (!o.activeInHierarchy()) return;
    for (auto& comp : o.components()) {
        if (!comp->isActiveAndEnabled()) continue;
        if (auto* img = dynamic_cast<Image*>(comp.get())) drawImage(*img);
        else if (auto* txt = dynamic_cast<Text*>(comp.get())) drawText(*txt);
    }
    for (size_t i = 0; i < o.childCount(); ++i) drawCanvasTree(*o.child(i));
}

namespace {
// The button look tints the graphic it targets (its own graphic when none is named).
Color buttonTint(const Graphic& g) {
    GameObject* self = &g.gameObject();
    for (GameObject* o : {self, self->parent()}) {
        Button* b = o ? o->getComponent<Button>() : nullptr;
        if (!b) continue;
        Graphic* target = b->targetGraphic.get();
        if (target == &g || (!target && o == self)) return b->tint();
    }
    return {1, 1, 1, 1};
}
Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

void SceneRenderer::drawImage(Image& img) {
    Rect full = img.rect();
    Rect shown = img.visibleRect();
    if (shown.width() <= 0 || shown.height() <= 0) return;
    SDL_FRect dst = pixelRect(img.gameObject(), shown);
    Color c = times(img.color, buttonTint(img));
    if (img.picture.empty()) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a));
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    SDL_FRect fullPx = pixelRect(img.gameObject(), full);
    const Picture& p = textures_.get(img.picture.path, fullPx.h);
    if (!p.texture) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(p.texture, nullptr, nullptr, &tw, &th);
    // The shown part of the rect takes the same part of the picture (rect y grows upwards).
    float u0 = (shown.min.x - full.min.x) / full.width(), u1 = (shown.max.x - full.min.x) / full.width();
    float v0 = (full.max.y - shown.max.y) / full.height(), v1 = (full.max.y - shown.min.y) / full.height();
    SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
                 std::max(1, static_cast<int>(std::lround((u1 - u0) * tw))), std::max(1, static_cast<int>(std::lround((v1 - v0) * th)))};
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(p.texture, toByte(c.r), toByte(c.g), toByte(c.b));
    SDL_SetTextureAlphaMod(p.texture, toByte(c.a));
    SDL_RenderCopyF(renderer_, p.texture, &src, &dst);
}

void SceneRenderer::drawTextAt(const std::string& text, int pixelSize, SDL_FRect box, int align, Color color) {
    const TextTexture& t = texts_.get(text, pixelSize);
    if (!t.texture) return;
    float x = align == 0 ? box.x : align == 1 ? box.x + (box.w - t.width) / 2 : box.x + box.w - t.width;
    SDL_FRect dst{x, box.y + (box.h - t.height) / 2, static_cast<float>(t.width), static_cast<float>(t.height)};
    SDL_SetTextureColorMod(t.texture, toByte(color.r), toByte(color.g), toByte(color.b));
    SDL_SetTextureAlphaMod(t.texture, toByte(color.a));
    SDL_RenderCopyF(renderer_, t.texture, nullptr, &dst);
}

void SceneRenderer::drawText(Text& txt) {
    if (txt.text.empty()) return;
    SDL_FRect box = pixelRect(txt.gameObject(), txt.rect());
    float unitsToPixels = std::fabs(txt.gameObject().lossyScale().y) * ppu_;
    int size = static_cast<int>(std::lround(txt.fontSize * unitsToPixels));
    drawTextAt(txt.text, size, box, static_cast<int>(txt.alignment), times(txt.color, buttonTint(txt)));
}

void SceneRenderer::drawLabels(Engine& engine) {
    float sx = viewport_.w / Input::kViewWidth, sy = viewport_.h / Input::kViewHeight;
    int size = static_cast<int>(std::lround(16 * sy));
    for (const GuiLabel& l : engine.ui().collectGui()) {
        SDL_FRect box{viewport_.x + l.rect.x * sx, viewport_.y + l.rect.y * sy, l.rect.width * sx, l.rect.height * sy};
        if (l.rect.width <= 0 || l.rect.height <= 0) {
            const TextTexture& t = texts_.get(l.text, size);
            box.w = static_cast<float>(t.width);
            box.h = static_cast<float>(t.height);
        }
        drawTextAt(l.text, size, box, 0, l.color);
    }
}

void SceneRenderer::drawPicture(const Picture& p, const Affine2& m, Color tint, bool flipX, bool flipY, float highlight) {
    if (!p.texture || tint.a <= 0) return;
    float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    if (sx <= 0 || sy <= 0) return;
    bool mirrored = m.determinant() < 0;
    // With a mirrored placement the drawn x axis is the opposite of the object's.
    float angle = mirrored ? std::atan2(-m.b, -m.a) : std::atan2(m.b, m.a);
    if (mirrored) flipX = !flipX;
    float w = p.worldWidth * sx * ppu_, h = p.worldHeight * sy * ppu_;
    float px = flipX ? 1 - p.pivotX : p.pivotX;
    float py = flipY ? 1 - p.pivotY : p.pivotY;
    SDL_FPoint at = toPixels({m.tx, m.ty});
    SDL_FRect dst{at.x - px * w, at.y - py * h, w, h};
    SDL_FPoint center{px * w, py * h};
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    double degrees = -angle * kRadToDeg;  // the screen's y axis points down
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(p.texture, toByte(tint.r), toByte(tint.g), toByte(tint.b));
    SDL_SetTextureAlphaMod(p.texture, toByte(tint.a));
    SDL_RenderCopyExF(renderer_, p.texture, nullptr, &dst, degrees, &center, static_cast<SDL_RendererFlip>(flip));
    if (highlight > 1.001f) {
        // The lit look: the picture added onto itself, so a flash shows on any colour.
        float k = std::min(1.0f, (highlight - 1) * 1.2f);
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_ADD);
        SDL_SetTextureColorMod(p.texture, toByte(k), toByte(k), toByte(k));
        SDL_RenderCopyExF(renderer_, p.texture, nullptr, &dst, degrees, &center, static_cast<SDL_RendererFlip>(flip));
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    }
}

}  // namespace engine
