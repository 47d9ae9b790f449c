// A headless engine with a main camera of 100 view pixels per world unit (12.8 × 7.2 units in view)
// and a 1280×720 canvas on it, so canvas units, view pixels and hundredths of world units coincide.
// Helpers script the pointer and build widgets; Recorder logs the pointer hooks an object receives.
#pragma once

#include <string>
#include <vector>

#include "backend/headless/headless_backend.h"
#include "core/registry.h"
#include "engine.h"
#include "render/camera.h"
#include "ui/canvas.h"
#include "ui/image.h"
#include "ui/rect_transform.h"

namespace uitest {

using namespace engine;

class Recorder : public Component {
public:
    std::vector<std::string>* log = nullptr;
    bool uiReceiver = false;

    bool receivesUiPointer() const override { return uiReceiver; }
    void onPointerEnter() override { note("enter"); }
    void onPointerExit() override { note("exit"); }
    void onPointerDown() override { note("down"); }
    void onPointerDrag() override { note("drag"); }
    void onPointerUp() override { note("up"); }

private:
    void note(const char* what) {
        if (log) log->push_back(std::string(what) + ":" + gameObject().name());
    }
};

struct UiScene {
    Engine e;
    GameObject* cameraObject;
    Camera* camera;
    GameObject* canvasObject;
    Canvas* canvas;
    std::vector<std::string> log;

    explicit UiScene(EngineOptions options = {}) : e(std::move(options)) {
        e.registry().add<Recorder>("Recorder");
        cameraObject = &e.scene().createObject("Main Camera");
        cameraObject->setTag("MainCamera");
        cameraObject->setLocalPosition({0, 0, -10});
        camera = cameraObject->addComponent<Camera>();
        camera->orthographicSize = 3.6f;
        canvasObject = &e.scene().createObject("Canvas");
        canvas = canvasObject->addComponent<Canvas>();
    }

    HeadlessBackend& backend() { return static_cast<HeadlessBackend&>(e.backend()); }

    // A widget with a RectTransform (anchors at the parent's centre unless given) and an Image.
    GameObject& widget(const std::string& name, Vec2 anchoredPosition, Vec2 size, GameObject* parent = nullptr,
                       Vec2 anchorMin = {0.5f, 0.5f}, Vec2 anchorMax = {0.5f, 0.5f}) {
        GameObject& o = e.scene().createObject(name, parent ? parent : canvasObject);
        auto* rt = o.addComponent<RectTransform>();
        rt->anchoredPosition = anchoredPosition;
        rt->sizeDelta = size;
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        o.addComponent<Image>();
        return o;
    }

    Recorder* record(GameObject& o, bool uiReceiver = false) {
        auto* r = o.addComponent<Recorder>();
        r->log = &log;
        r->uiReceiver = uiReceiver;
        return r;
    }

    void queue(InputEvent::Type type, Vec2 screen, size_t ahead = 0) { backend().queue({type, screen, 0, {}}, ahead); }
    // One step with the pointer moved, pressed or released at `screen`.
    void moveTo(Vec2 screen) { queue(InputEvent::Type::PointerMove, screen); e.step(); }
    void press(Vec2 screen) { queue(InputEvent::Type::ButtonDown, screen); e.step(); }
    void release(Vec2 screen) { queue(InputEvent::Type::ButtonUp, screen); e.step(); }
};

}  // namespace uitest
