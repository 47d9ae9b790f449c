// Slider: a value between minValue and maxValue set by dragging across the slider's rect.
// Guarantees: the value is always clamped (and rounded when wholeNumbers); pressing or dragging puts
// the value where the pointer's x falls across the rect (left edge = minValue); onValueChanged targets
// (receiving the value as a float unless they name their own argument) and C++ listeners run only
// when the value actually changes and notification is asked for. fillRect and handleRect, when set,
// have their anchors moved to show the value.
#pragma once

#include <functional>
#include <vector>

#include "core/component.h"
#include "ui/ui_call.h"

namespace engine {

template <class T> class TypeBuilder;
class RectTransform;

class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    std::vector<UiCall> onValueChanged;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    static void describe(TypeBuilder<Slider>& t);

    float value() const { return value_; }
    void setValue(float v, bool notify = true);
    void setValueNotify(float v) { setValue(v, true); }
    float normalizedValue() const;
    void setNormalizedValue(float t, bool notify = true);

    using ListenerId = size_t;
    ListenerId addListener(std::function<void(float)> fn);
    void removeListener(ListenerId id);
    void removeAllListeners() { listeners_.clear(); }

    bool receivesUiPointer() const override { return true; }
    void awake() override;
    void onPointerDown() override { followPointer(); }
    void onPointerDrag() override { followPointer(); }

private:
    float constrain(float v) const;
    void followPointer();
    void showValue();

    struct Listener {
        ListenerId id;
        std::function<void(float)> fn;
    };
    float value_ = 0;
    std::vector<Listener> listeners_;
    ListenerId nextListener_ = 1;
};

}  // namespace engine
