#include "backend/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine.h"
#include "render/camera.h"
#include "render/sprite.h"
#include "resources/resources.h"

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
    drawSprites(engine);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SceneRenderer::drawSprites(Engine& engine) {
    items_.clear();
    size_t seq = 0;
    engine.scene().forEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (auto& comp : o.components()) {
            auto* s = dynamic_cast<Sprite*>(comp.get());
            if (!s || !s->isActiveAndEnabled() || s->picture.empty()) continue;
            items_.push_back({s->sortingLayerIndex(), s->sortingOrder, seq++, s});
        }
    });
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    for (const Item& it : items_) {
        Sprite& s = *it.sprite;
        Affine2 m = s.gameObject().worldAffine();
        float heightWorld = std::hypot(m.c, m.d);
        const Picture& p = textures_.get(s.picture.path, textures_.worldHeight(s.picture.path) * heightWorld * ppu_);
        Color tint = s.color;
        Color mat = s.material.getColor("_Color", {1, 1, 1, 1});
        tint = {tint.r * mat.r, tint.g * mat.g, tint.b * mat.b, tint.a * mat.a};
        drawPicture(p, m, tint, s.flipX, s.flipY, s.material.getFloat("_HighLight", 1));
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
