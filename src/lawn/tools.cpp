/*
 * Runs the shovel and the scissors through two shared helpers. A click handler calls pickUp(),
 * which notes the frame and switches the tool's object on; update() then calls carry() until a
 * later press switches it off. The object's active state is the sole record of whether the tool is
 * in hand.
 */
#include "lawn/tools.h"

#include "audio/audio_source.h"
#include "core/registry.h"
#include "engine.h"
#include "input/input.h"
#include "lawn/scene_links.h"

namespace game {

void PickUpFrame::mark(engine::Engine& e) { frame_ = e.frame(); }

// Picked up in frame 100, a press seen in frame 100 is ignored and one in frame 101 drops the
// tool. Before any mark(), frame_ is UINT64_MAX, which no real frame reaches.
bool PickUpFrame::dropPressed(engine::Engine& e) const { return e.input().buttonDown(0) && e.frame() != frame_; }

namespace {

void setShown(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (engine::GameObject* p = o.get()) p->setActive(shown);
}

void pickUp(engine::Component& tool, const engine::Ref<engine::GameObject>& buttonPicture, engine::Vec3& at,
            PickUpFrame& pickedUp) {
    pickedUp.mark(tool.engine());
    setShown(buttonPicture, false);
    // The tool is moved before it is switched on, so it does not appear at the place where it was
    // last dropped.
    at = pointerWorld(tool.engine());
    tool.gameObject().setPosition(at);
    tool.gameObject().setActive(true);
    if (auto* sound = tool.getComponent<engine::AudioSource>()) sound->play();
}

// Follows the pointer; the first left press puts the tool back on its button.
void carry(engine::Component& tool, const engine::Ref<engine::GameObject>& buttonPicture, engine::Vec3& at,
           const PickUpFrame& pickedUp) {
    at = pointerWorld(tool.engine());
    tool.gameObject().setPosition(at);
    if (!pickedUp.dropPressed(tool.engine())) return;
    setShown(buttonPicture, true);
    tool.gameObject().setActive(false);
}

}  // namespace

void Shovel::describe(engine::TypeBuilder<Shovel>& t) {
    t.field("shovelUI", &Shovel::shovelUI).method("clickShovel", &Shovel::clickShovel);
}

void Shovel::start() { gameObject().setActive(false); }
void Shovel::update() { carry(*this, shovelUI, mouseWorldPos, pickedUp); }
void Shovel::clickShovel() { pickUp(*this, shovelUI, mouseWorldPos, pickedUp); }

void Scissor::describe(engine::TypeBuilder<Scissor>& t) {
    t.field("scissorUI", &Scissor::scissorUI).method("clickScissor", &Scissor::clickScissor);
}

void Scissor::start() { gameObject().setActive(false); }
void Scissor::update() { carry(*this, scissorUI, mouseWorldPos, pickedUp); }
void Scissor::clickScissor() { pickUp(*this, scissorUI, mouseWorldPos, pickedUp); }

}  // namespace game
