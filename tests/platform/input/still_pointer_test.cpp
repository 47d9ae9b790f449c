// A pointer at rest is hit-tested again only when something under it may have changed: these move,
// show, hide, grow and create targets under a still pointer, from a tick as the game does, and check
// that hover and presses follow.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "physics/collider.h"
#include "platform/ui/ui_scene.h"
#include "ui/button.h"
#include "ui/image.h"

namespace {

using namespace engine;
using uitest::UiScene;
using Strings = std::vector<std::string>;

constexpr Vec2 kRest{640, 360};  // the canvas centre, world (0, 0)

// Runs its action in its tick of one chosen frame, or in every tick when `everyFrame`.
class Script : public Component {
public:
    std::function<void()> action;
    uint64_t frame = 0;
    bool everyFrame = false;
    void update() override {
        if (action && (everyFrame || engine().frame() == frame)) action();
    }
};

struct StillPointer : UiScene {
    Script* script = e.scene().createObject("Script").addComponent<Script>();

    // A widget that takes the pointer itself and logs what it receives.
    GameObject& target(const std::string& name, Vec2 at, Vec2 size, GameObject* parent = nullptr) {
        GameObject& o = widget(name, at, size, parent);
        record(o, /*uiReceiver=*/true);
        return o;
    }
    // Rests the pointer and lets two frames pass, then runs `action` from a tick of the next frame
    // and lets two frames more pass.
    void restThenDuringNextFrame(std::function<void()> action) {
        moveTo(kRest);
        e.runFrames(2);
        script->action = std::move(action);
        script->frame = e.frame() + 1;
        e.runFrames(3);
    }
};

TEST(StillPointer, HoverFollowsWhatAFrameChangesUnderIt) {
    struct Case {
        const char* what;
        std::function<std::function<void()>(StillPointer&)> build;  // builds the widgets, returns the change
        Strings heard;
    };
    const Case cases[] = {
        {"a panel moved by its anchors",
         [](StillPointer& s) {
             GameObject& panel = s.widget("Panel", {100, 0}, {400, 100});
             s.target("Left", {-100, 0}, {100, 100}, &panel);
             s.target("Right", {100, 0}, {100, 100}, &panel);
             return [&panel] { panel.getComponent<RectTransform>()->anchoredPosition = {-100, 0}; };
         },
         {"enter:Left", "exit:Left", "enter:Right"}},
        {"a panel shown over a button",
         [](StillPointer& s) {
             s.target("Under", {0, 0}, {100, 100});
             GameObject& cover = s.target("Cover", {0, 0}, {300, 300});
             cover.setActive(false);
             return [&cover] { cover.setActive(true); };
         },
         {"enter:Under", "exit:Under", "enter:Cover"}},
        {"a panel hidden from over a button",
         [](StillPointer& s) {
             s.target("Under", {0, 0}, {100, 100});
             GameObject& cover = s.target("Cover", {0, 0}, {300, 300});
             return [&cover] { cover.setActive(false); };
         },
         {"enter:Cover", "enter:Under"}},  // a hidden object hears nothing
        {"a widget grown by its scale until it covers the pointer",
         [](StillPointer& s) {
             GameObject& small = s.target("Small", {150, 0}, {100, 100});
             return [&small] { small.setLocalScale({4, 4, 1}); };
         },
         {"enter:Small"}},
        {"a widget's graphic switched off",
         [](StillPointer& s) {
             GameObject& under = s.target("Under", {0, 0}, {100, 100});
             return [&under] { under.getComponent<Image>()->setEnabled(false); };
         },
         {"enter:Under", "exit:Under"}},
        {"a widget created under it",
         [](StillPointer& s) {
             return [&s] { s.target("New", {0, 0}, {100, 100}); };
         },
         {"enter:New"}},
        {"the camera panned over a collider",
         [](StillPointer& s) {
             GameObject& lawn = s.e.scene().createObject("Lawn");
             lawn.setLocalPosition({5, 0, 0});
             lawn.addComponent<BoxCollider>();
             s.record(lawn);
             GameObject* camera = s.cameraObject;
             return [camera] { camera->setLocalPosition({5, 0, -10}); };
         },
         {"enter:Lawn"}},
    };
    for (const Case& c : cases) {
        StillPointer s;
        s.restThenDuringNextFrame(c.build(s));
        EXPECT_EQ(s.log, c.heard) << c.what;
    }
}

TEST(StillPointer, AButtonShownUnderItTakesTheNextPressFromTheWorldBelow) {
    StillPointer s;
    GameObject& lawn = s.e.scene().createObject("Lawn");
    lawn.addComponent<BoxCollider>();
    s.record(lawn);
    GameObject& o = s.widget("Plant", {0, 0}, {100, 100});
    auto* button = o.addComponent<Button>();
    int clicks = 0;
    button->addListener([&] { ++clicks; });
    o.setActive(false);

    s.restThenDuringNextFrame([&o] { o.setActive(true); });
    s.press(kRest);
    s.release(kRest);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(s.log, (Strings{"enter:Lawn", "exit:Lawn"})) << "the lawn had the pointer until the button came";
}

TEST(StillPointer, MovingTargetsPassingUnderItGetEnterAndExit) {
    struct Case {
        const char* what;
        std::function<std::function<void()>(StillPointer&)> build;  // places the target, returns its step
    };
    // Each starts two units (200 view pixels) left of the pointer and passes it in 16 steps.
    const Case cases[] = {
        {"a collider walking in the world",
         [](StillPointer& s) {
             GameObject& walker = s.e.scene().createObject("Walker");
             walker.setLocalPosition({-2, 0, 0});
             walker.addComponent<BoxCollider>();
             s.record(walker);
             return [&walker] { walker.translate({0.25f, 0, 0}, false); };
         }},
        {"a widget sliding on the canvas",
         [](StillPointer& s) {
             auto* rect = s.target("Walker", {-200, 0}, {100, 100}).getComponent<RectTransform>();
             return [rect] { rect->anchoredPosition.x += 25; };
         }},
    };
    for (const Case& c : cases) {
        StillPointer s;
        s.script->action = c.build(s);
        s.moveTo(kRest);
        s.script->everyFrame = true;
        s.e.runFrames(30);
        EXPECT_EQ(s.log, (Strings{"enter:Walker", "exit:Walker"})) << c.what;
    }
}

}  // namespace
