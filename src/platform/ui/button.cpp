/*
 * Turns pointer events into clicks and a tint colour. Hover and press are kept as two separate
 * flags; a release clicks only when both hold, and look() works from the same flags on each call,
 * so no stored look can go stale. Pointer clicks and calls from code both end in click(), which
 * checks again that the button may fire. The button is registered as a tint source between
 * onEnable and onDisable.
 */
#include "ui/button.h"

#include <algorithm>

#include "core/registry.h"
#include "engine.h"
#include "render/draw_list.h"
#include "ui/graphic.h"

namespace engine {

void Button::describe(TypeBuilder<Button>& t) {
    t.field("interactable", &Button::interactable)
        .field("onClick", &Button::onClick)
        .field("targetGraphic", &Button::targetGraphic)
        .field("normalColor", &Button::normalColor)
        .field("highlightedColor", &Button::highlightedColor)
        .field("pressedColor", &Button::pressedColor)
        .field("disabledColor", &Button::disabledColor)
        .method("click", &Button::click)
        .method("setInteractable", &Button::setInteractable);
}

// Ids count up from 1 and are not reused, so removing an old id twice cannot hit a newer listener.
Button::ListenerId Button::addListener(std::function<void()> fn) {
    ListenerId id = nextListener_++;
    listeners_.push_back({id, std::move(fn)});
    return id;
}

void Button::removeListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void Button::setInteractable(bool on) {
    interactable = on;
    // Forgets a press in progress, so turning the button off and on again before the release does
    // not produce a click.
    if (!on) pressed_ = false;
}

void Button::click() {
    if (!interactable || !isActiveAndEnabled()) return;
    invokeUiCalls(onClick);
    // Listeners may add or remove listeners; run the ones present when the click happened.
    std::vector<Listener> now = listeners_;
    // Walking the copy means a listener removed by an earlier one still runs for this click.
    for (auto& l : now)
        if (l.fn) l.fn();
}

void Button::onPointerDown() { pressed_ = interactable; }

void Button::onPointerUp() {
    bool wasPressed = pressed_;
    // Cleared before click(), so whatever the click calls already sees the button as released.
    pressed_ = false;
    if (wasPressed && hovered_) click();
}

void Button::onEnable() { engine().drawList().addTint(*this, *this); }

void Button::onDisable() {
    engine().drawList().removeTint(*this);
    hovered_ = false;
    pressed_ = false;
}

ButtonLook Button::look() const {
    if (!interactable) return ButtonLook::Disabled;
    // Needs hover too: dragging off a held button shows Normal, and dragging back shows Pressed
    // again.
    if (pressed_ && hovered_) return ButtonLook::Pressed;
    if (hovered_) return ButtonLook::Highlighted;
    return ButtonLook::Normal;
}

Color Button::tint() const {
    switch (look()) {
        case ButtonLook::Normal: return normalColor;
        case ButtonLook::Highlighted: return highlightedColor;
        case ButtonLook::Pressed: return pressedColor;
        case ButtonLook::Disabled: return disabledColor;
    }
    return normalColor;
}

const Component* Button::tinted() const { return graphic(); }

Graphic* Button::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return getComponent<Graphic>();
}

}  // namespace engine
