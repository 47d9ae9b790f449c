/*
 * Keeps a number within its limits and shows it by moving anchors. Pointer input becomes a
 * fraction of the rect's width, then a value, and goes through setValue(), which constrains,
 * stores, shows and notifies in that order. Listeners therefore see the new value already in
 * place.
 */
#include "ui/slider.h"

#include <algorithm>
#include <cmath>

#include "core/registry.h"
#include "engine.h"
#include "input/input.h"
#include "ui/rect_transform.h"
#include "ui/ui.h"

namespace engine {

void Slider::describe(TypeBuilder<Slider>& t) {
    t.field("value", &Slider::value_)
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("interactable", &Slider::interactable)
        .field("onValueChanged", &Slider::onValueChanged)
        .field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .method("setValue", &Slider::setValueNotify);
}

float Slider::constrain(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // std::clamp would let a NaN through, and since NaN never equals itself, setValue() would then
    // report a change every time.
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::awake() {
    // A value read into the field has not been through setValue(), so it is constrained and shown
    // here, without notifying.
    value_ = constrain(value_);
    showValue();
}

void Slider::setValue(float v, bool notify) {
    v = constrain(v);
    // Compared after constraining: with whole numbers, going from 3.2 to 3.4 stays at 3 and
    // notifies nobody.
    if (v == value_) return;
    value_ = v;
    showValue();
    if (!notify) return;
    invokeUiCalls(onValueChanged, MethodArg(v));
    std::vector<Listener> now = listeners_;
    for (auto& l : now)
        if (l.fn) l.fn(v);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    // Also holds for reversed limits: from 10 down to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
    return (value_ - minValue) / (maxValue - minValue);
}

void Slider::setNormalizedValue(float t, bool notify) {
    setValue(minValue + std::clamp(t, 0.0f, 1.0f) * (maxValue - minValue), notify);
}

Slider::ListenerId Slider::addListener(std::function<void(float)> fn) {
    ListenerId id = nextListener_++;
    listeners_.push_back({id, std::move(fn)});
    return id;
}

void Slider::removeListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void Slider::followPointer() {
    if (!interactable) return;
    auto* rt = getComponent<RectTransform>();
    if (!rt || rt->rect().width() <= 0) return;
    auto local = engine().ui().screenToLocal(gameObject(), engine().input().pointerScreen());
    if (!local) return;
    const Rect& r = rt->rect();
    // On a rect from -50 to 50, a local x of 25 gives 0.75; a pointer beyond either edge is
    // clamped to that end.
    setNormalizedValue((local->x - r.min.x) / r.width());
}

void Slider::showValue() {
    // The limits are public and may have changed since the value was stored, so the fraction can
    // fall outside 0 to 1.
    float t = std::clamp(normalizedValue(), 0.0f, 1.0f);
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = t;
    }
    if (RectTransform* handle = handleRect.get()) {
        // Equal anchors make the handle a point that moves with the value, while the fill
        // stretches from the left edge.
        handle->anchorMin.x = t;
        handle->anchorMax.x = t;
    }
}

}  // namespace engine
