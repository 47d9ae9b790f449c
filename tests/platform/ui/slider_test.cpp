/*
 * Checks a slider's value under pointer drags and calls from code, who is told of a change, and
 * how its fill and handle follow. SliderScene adds a slider with a range of 0 to 10 and a listener
 * that stores each value in heard. Pointer helpers queue one event and run a step, so the value
 * can be read right after them.
 */
#include <gtest/gtest.h>

#include "platform/ui/menu_receiver.h"
#include "ui/slider.h"
#include "platform/ui/ui_scene.h"

namespace {

using namespace engine;
using uitest::MenuReceiver;
using uitest::UiScene;

// A slider 400 canvas units wide across the centre of the view: screen x 440 is its left end, 840 its right.
struct SliderScene : UiScene {
    // The UiScene base is built before these members, so widget() already has its canvas; slider
    // in turn needs object, so keep their order.
    GameObject& object = widget("Volume", {0, 0}, {400, 40});
    Slider* slider = object.addComponent<Slider>();
    std::vector<float> heard;
    SliderScene() {
        slider->maxValue = 10;
        // The listener holds this, so the scene must stay where it was built.
        slider->addListener([this](float v) { heard.push_back(v); });
        e.step();
    }
};

TEST(Slider, DraggingSetsTheValueFromThePointersX) {
    SliderScene s;
    // 540 is 100 of 400 pixels from the left end, a quarter of 10.
    s.press({540, 360});
    EXPECT_FLOAT_EQ(s.slider->value(), 2.5f);
    s.moveTo({740, 380});  // y may wander off the bar while dragging
    EXPECT_FLOAT_EQ(s.slider->value(), 7.5f);
    // Same place, same value: this step must add nothing to heard.
    s.moveTo({740, 380});
    s.moveTo({1100, 100});
    EXPECT_FLOAT_EQ(s.slider->value(), 10) << "clamped at the right end";
    s.moveTo({0, 360});
    EXPECT_FLOAT_EQ(s.slider->value(), 0) << "clamped at the left end";
    s.release({0, 360});
    s.moveTo({640, 360});
    EXPECT_FLOAT_EQ(s.slider->value(), 0) << "no drag after release";
    EXPECT_EQ(s.heard, (std::vector<float>{2.5f, 7.5f, 10, 0})) << "one notification per change";

    s.slider->wholeNumbers = true;
    s.press({553, 360});  // 2.825 of 10
    EXPECT_FLOAT_EQ(s.slider->value(), 3);
    s.release({553, 360});

    s.slider->interactable = false;
    // A live slider would go to 9 here.
    s.press({800, 360});
    EXPECT_FLOAT_EQ(s.slider->value(), 3);
}

TEST(Slider, ValueFromCodeNotifiesOnlyWhenAsked) {
    SliderScene s;
    s.e.registry().add<MenuReceiver>("MenuReceiver");
    auto* receiver = s.e.scene().createObject("Options").addComponent<MenuReceiver>();
    // The target is called by its registered method name, and the expected log shows that it
    // receives the slider's own value.
    s.slider->onValueChanged.push_back({Ref<GameObject>(&receiver->gameObject()), "SetVolume", {}, {}});

    // False silences both the listener and the named target.
    s.slider->setValue(4, false);
    EXPECT_FLOAT_EQ(s.slider->value(), 4);
    EXPECT_TRUE(s.heard.empty());
    EXPECT_TRUE(receiver->calls.empty());

    s.slider->setValue(6);
    s.slider->setValue(6);  // unchanged: nobody hears it
    // Clamped before anyone is told, so both hear 10 and not 25.
    s.slider->setValue(25);
    EXPECT_FLOAT_EQ(s.slider->value(), 10);
    EXPECT_FLOAT_EQ(s.slider->normalizedValue(), 1);
    EXPECT_EQ(s.heard, (std::vector<float>{6, 10}));
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"SetVolume 6.000000", "SetVolume 10.000000"}));
}

TEST(Slider, MovesItsFillAndHandle) {
    SliderScene s;
    // Fill and handle start with both x anchors at 0, so any width or shift comes from the slider.
    // At 2.5 of 10 the fill is 100 of 400 wide and the handle stands at 440 + 100 = 540.
    GameObject& fill = s.widget("Fill", {0, 0}, {0, 0}, &s.object, {0, 0}, {0, 1});
    GameObject& handle = s.widget("Handle", {0, 0}, {20, 40}, &s.object, {0, 0}, {0, 1});
    s.slider->fillRect = fill.getComponent<RectTransform>();
    s.slider->handleRect = handle.getComponent<RectTransform>();
    s.slider->setValue(2.5f);
    s.e.step();
    EXPECT_FLOAT_EQ(fill.getComponent<RectTransform>()->rect().width(), 100);
    Vec2 handleScreen = s.camera->worldToScreen(handle.position());
    EXPECT_NEAR(handleScreen.x, 540, 1e-2f);
}

}  // namespace
