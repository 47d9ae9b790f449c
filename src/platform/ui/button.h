// Button: fires onClick when the pointer is pressed on it and released over it.
// Guarantees: a click needs both the press and the release on this button while it is interactable;
// a release elsewhere, or a press that began elsewhere, never clicks. The authored targets are called
// first (by method name), then the C++ listeners. The look (normal, highlighted, pressed, disabled)
// follows the pointer; tint() is the colour a renderer multiplies the target graphic by.
#pragma once

#include <functional>
#include <vector>

#include "core/component.h"
#include "core/math.h"
#include "render/drawable.h"
#include "ui/ui_call.h"

namespace engine {

template <class T> class TypeBuilder;
class Graphic;

enum class ButtonLook { Normal, Highlighted, Pressed, Disabled };

// Tints its target graphic by its look.
class Button : public Component, public TintSource {
public:
    bool interactable = true;
    std::vector<UiCall> onClick;
    Ref<Graphic> targetGraphic;  // tinted by the look; empty: the object's own graphic
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    static void describe(TypeBuilder<Button>& t);

    using ListenerId = size_t;
    ListenerId addListener(std::function<void()> fn);
    void removeListener(ListenerId id);
    void removeAllListeners() { listeners_.clear(); }

    void setInteractable(bool on);
    // Fires the click now, as a completed press would (does nothing when not interactable).
    void click();

    ButtonLook look() const;
    Color tint() const override;
    Graphic* graphic() const;
    const Component* tinted() const override;

    bool receivesUiPointer() const override { return true; }
    void onPointerEnter() override { hovered_ = true; }
    void onPointerExit() override { hovered_ = false; }
    void onPointerDown() override;
    void onPointerUp() override;
    void onEnable() override;
    void onDisable() override;

private:
    struct Listener {
        ListenerId id;
        std::function<void()> fn;
    };
    std::vector<Listener> listeners_;
    ListenerId nextListener_ = 1;
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace engine
