#include <algorithm>

#include "core/registry.h"
#include "ui/image.h"
#include "ui/rect_transform.h"
#include "ui/text.h"

namespace engine {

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
        .method("setFillAmount", &Image::setFillAmount);
}

void Image::setFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

Rect Image::visibleRect() const {
    Rect r = rect();
    if (imageType != ImageType::Filled) return r;
    float f = std::clamp(fillAmount, 0.0f, 1.0f);
    bool fromFar = fillOrigin == 1;
    if (fillMethod == FillMethod::Horizontal) {
        float w = r.width() * f;
        if (fromFar) r.min.x = r.max.x - w;
        else r.max.x = r.min.x + w;
    } else {
        float h = r.height() * f;
        if (fromFar) r.min.y = r.max.y - h;
        else r.max.y = r.min.y + h;
    }
    return r;
}

void Text::describe(TypeBuilder<Text>& t) {
    t.field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment)
        .method("setText", &Text::setText);
}

}  // namespace engine

