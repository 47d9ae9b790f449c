/*
 * Works out the area that images and texts cover and hands them to the painter. An image starts
 * from its RectTransform's rect, is fitted to the picture's proportions if asked, then cut to its
 * filled part; nothing is sent when no area or opacity is left. The painter's tint is multiplied
 * in at draw time, so the stored colour stays as set.
 */
#include <algorithm>

#include "core/registry.h"
#include "render/painter.h"
#include "ui/image.h"
#include "ui/rect_transform.h"
#include "ui/text.h"

namespace engine {

// A pure virtual destructor still needs a body, since derived destructors call it.
Graphic::~Graphic() = default;

void Graphic::describe(TypeBuilder<Graphic>& t) {
    t.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
}

RectTransform* Graphic::rectTransform() const { return getComponent<RectTransform>(); }

Rect Graphic::rect() const {
    RectTransform* rt = rectTransform();
    return rt ? rt->rect() : Rect{};
}

void Image::describe(TypeBuilder<Image>& t) {
    t.field("picture", &Image::picture)
        .field("imageType", &Image::imageType)
        .field("fillMethod", &Image::fillMethod)
        .field("fillOrigin", &Image::fillOrigin)
        .field("fillAmount", &Image::fillAmount)
        .field("preserveAspect", &Image::preserveAspect)
        .method("setFillAmount", &Image::setFillAmount);
}

void Image::setFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

Rect Image::fitted(const Rect& r, Vec2 picture) {
    // Written as a negated comparison so that NaN also returns the rect unchanged.
    if (!(picture.x > 0) || !(picture.y > 0) || !(r.width() > 0) || !(r.height() > 0)) return r;
    // The smaller ratio keeps both sides inside: a 200 by 100 picture in a 100 by 100 rect becomes
    // 100 by 50.
    float scale = std::min(r.width() / picture.x, r.height() / picture.y);
    Vec2 half{picture.x * scale * 0.5f, picture.y * scale * 0.5f};
    Vec2 c = r.center();
    return {{c.x - half.x, c.y - half.y}, {c.x + half.x, c.y + half.y}};
}

Rect Image::filled(Rect r) const {
    if (imageType != ImageType::Filled) return r;
    // The public field can be set without setFillAmount, so it is clamped again.
    float f = std::clamp(fillAmount, 0.0f, 1.0f);
    bool fromFar = fillOrigin == 1;
    if (fillMethod == FillMethod::Horizontal) {
        float w = r.width() * f;
        // The far edge stays put: from 0 to 80 with f 0.25, this leaves 60 to 80, while the near
        // origin leaves 0 to 20.
        if (fromFar) r.min.x = r.max.x - w;
        else r.max.x = r.min.x + w;
    } else {
        float h = r.height() * f;
        if (fromFar) r.min.y = r.max.y - h;
        else r.max.y = r.min.y + h;
    }
    return r;
}

void Image::draw(Painter& painter) {
    Rect full = rect();
    if (preserveAspect && !picture.path.empty()) full = fitted(full, painter.pictureSize(picture.path));
    Rect shown = filled(full);
    if (!(shown.width() > 0) || !(shown.height() > 0)) return;
    Color c = color * painter.tintOf(*this);
    if (!(c.a > 0)) return;
    painter.rectPicture(gameObject(), full, shown, picture.path, c);
}

void Text::draw(Painter& painter) {
    if (text.empty()) return;
    painter.rectText(gameObject(), rect(), text, fontSize, static_cast<int>(alignment), color * painter.tintOf(*this));
}

void Text::describe(TypeBuilder<Text>& t) {
    t.field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment)
        .method("setText", &Text::setText);
}

}  // namespace engine

