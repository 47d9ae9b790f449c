/*
 * Drives a button through queued pointer events and checks its clicks, its look and the call
 * targets read from JSON. Events take effect when the engine steps, so a test queues them, steps,
 * and then reads the button's state or the click counter. A click calls the targets in onClick
 * first and the listeners after them. Targets are found by object path when the fields are read,
 * but a missing method or a destroyed object shows up only at the click, as a log entry.
 */
#include <gtest/gtest.h>

#include "io/log.h"
#include "ui/button.h"
#include "platform/ui/menu_receiver.h"
#include "platform/ui/ui_scene.h"

namespace {

using namespace engine;
using uitest::MenuReceiver;
using uitest::UiScene;
using Type = InputEvent::Type;

constexpr Vec2 kOn{650, 370};   // over the button (centred, 200 × 100)
constexpr Vec2 kOff{100, 100};

// Members are built in the order declared, so the object exists before the button is added to it.
// The listener captures this, so the scene must stay where it was built. Parking the pointer off
// the button lets each test begin without a hover.
struct ButtonScene : UiScene {
    GameObject& object = widget("Play", {0, 0}, {200, 100});
    Button* button = object.addComponent<Button>();
    int clicks = 0;
    ButtonScene() {
        button->addListener([this] { ++clicks; });
        moveTo(kOff);
    }
};

TEST(Button, ClicksOnlyOnReleaseOverTheButtonItWasPressedOn) {
    struct Step {
        Type type;
        Vec2 at;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int clicks;
    };
    const Case cases[] = {
        {"press and release on it", {{Type::ButtonDown, kOn}, {Type::ButtonUp, kOn}}, 1},
        {"release elsewhere", {{Type::ButtonDown, kOn}, {Type::PointerMove, kOff}, {Type::ButtonUp, kOff}}, 0},
        {"dragged off, released in the same frame elsewhere", {{Type::ButtonDown, kOn}, {Type::ButtonUp, kOff}}, 0},
        {"pressed elsewhere", {{Type::ButtonDown, kOff}, {Type::PointerMove, kOn}, {Type::ButtonUp, kOn}}, 0},
        {"off and back on", {{Type::ButtonDown, kOn}, {Type::PointerMove, kOff}, {Type::PointerMove, kOn}, {Type::ButtonUp, kOn}}, 1},
        {"hover only", {{Type::PointerMove, kOn}, {Type::PointerMove, kOff}}, 0},
    };
    for (const Case& c : cases) {
        // A new scene for each case keeps a held press or a counted click from leaking into the
        // next one.
        ButtonScene s;
        for (const Step& st : c.steps) {
            s.queue(st.type, st.at);
            // Steps after each event, so a press and its release arrive in separate frames here.
            s.e.step();
        }
        EXPECT_EQ(s.clicks, c.clicks) << c.name;
    }

    // Both in one frame, over the button.
    ButtonScene s;
    // Both events wait for the same step. The button is up again by the end of that frame, so the
    // click has to come from the events in their order, not from the state left at the end.
    s.queue(Type::ButtonDown, kOn);
    s.queue(Type::ButtonUp, kOn);
    s.e.step();
    EXPECT_EQ(s.clicks, 1);
}

TEST(Button, LookFollowsThePointer) {
    ButtonScene s;
    EXPECT_EQ(s.button->look(), ButtonLook::Normal);
    s.moveTo(kOn);
    EXPECT_EQ(s.button->look(), ButtonLook::Highlighted);
    EXPECT_EQ(s.button->tint(), s.button->highlightedColor);
    s.press(kOn);
    EXPECT_EQ(s.button->look(), ButtonLook::Pressed);
    // Leaving with the pointer still down takes away the pressed look at once, although coming
    // back before the release would still click.
    s.moveTo(kOff);
    EXPECT_EQ(s.button->look(), ButtonLook::Normal);
    s.release(kOff);
    s.button->setInteractable(false);
    EXPECT_EQ(s.button->look(), ButtonLook::Disabled);
    EXPECT_EQ(s.button->tint(), s.button->disabledColor);
}

TEST(Button, NeverClicksWhileNotInteractable) {
    ButtonScene s;
    s.button->setInteractable(false);
    s.press(kOn);
    s.release(kOn);
    EXPECT_EQ(s.clicks, 0);

    // Made non-interactable while held.
    s.button->setInteractable(true);
    s.press(kOn);
    // Turning the button off drops the held press, and turning it back on does not restore it, so
    // the release below finds nothing to click.
    s.button->setInteractable(false);
    s.button->setInteractable(true);
    s.release(kOn);
    EXPECT_EQ(s.clicks, 0);

    s.press(kOn);
    s.release(kOn);
    EXPECT_EQ(s.clicks, 1) << "interactable again";
}

TEST(Button, AChildGraphicClicksItsButton) {
    ButtonScene s;
    // The icon is a child of the button and has no button of its own, so a press that lands on it
    // has to be handed up to the parent.
    s.widget("Icon", {0, 0}, {40, 40}, &s.object);
    s.press(kOn);
    s.release(kOn);
    EXPECT_EQ(s.clicks, 1);
}

TEST(Button, CallsItsTargetsByMethodNameThenItsListeners) {
    ButtonScene s;
    s.e.registry().add<MenuReceiver>("MenuReceiver");
    GameObject& menu = s.e.scene().createObject("Menu");
    auto* receiver = menu.addComponent<MenuReceiver>();
    // The id is kept because this listener uses the receiver, which goes away with the menu; it
    // has to be removed before the menu is destroyed and the button clicked again.
    Button::ListenerId logged = s.button->addListener([&] { receiver->calls.push_back("listener"); });

    Json fields = Json::parse(R"({"onClick": [
        {"object": {"ref": "Menu"}, "method": "OnPlay"},
        {"object": {"ref": "Menu"}, "method": "SetLevel", "arg": 3},
        {"object": {"ref": "Menu"}, "method": "SetVolume", "arg": 0.5, "component": "MenuReceiver"},
        {"object": {"ref": "Menu"}, "method": "NoSuchMethod"}
    ]})");
    ReadContext ctx;
    // Turns the "ref" paths in the JSON into objects of this scene while the fields are read.
    ctx.resolveObject = [&](std::string_view path) { return s.e.scene().findPath(path); };
    std::vector<std::string> problems;
    readFields(*s.button, fields, ctx, problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
    // The entry with the unknown method is kept too: reading does not check method names.
    ASSERT_EQ(s.button->onClick.size(), 4u);
    // Writing must give back the same JSON, with "arg" and "component" only on the entries that
    // had them.
    EXPECT_EQ(writeFields(*s.button)["onClick"], fields["onClick"]);

    {
        log::Capture capture;
        s.press(kOn);
        s.release(kOn);
        EXPECT_EQ(receiver->calls, (std::vector<std::string>{"OnPlay", "SetLevel 3", "SetVolume 0.500000", "listener"}));
        EXPECT_TRUE(capture.contains("NoSuchMethod")) << "an unknown method is logged";
    }

    // A target destroyed since is logged and skipped; the listeners still run.
    s.button->removeListener(logged);
    s.e.scene().destroy(&menu);
    // Lets the requested destruction take place before the click.
    s.e.step();
    log::Capture capture;
    s.button->click();
    EXPECT_TRUE(capture.contains("OnPlay")) << "the missing target names its method";
    // One click from the press and release above, one from click(); the fixture's own listener was
    // not removed.
    EXPECT_EQ(s.clicks, 2);
}

TEST(Button, BadClickTargetsAreReportedNotRead) {
    ButtonScene s;
    ReadContext ctx;
    ctx.resolveObject = [&](std::string_view path) { return s.e.scene().findPath(path); };
    // In order: an object that cannot be found, no method, no object, an array as argument, and a
    // single entry where a list is expected.
    const char* bad[] = {
        R"({"onClick": [{"object": {"ref": "Nowhere"}, "method": "OnPlay"}]})",
        R"({"onClick": [{"object": {"ref": "Canvas"}}]})",
        R"({"onClick": [{"method": "OnPlay"}]})",
        R"({"onClick": [{"object": {"ref": "Canvas"}, "method": "OnPlay", "arg": [1, 2]}]})",
        R"({"onClick": {"object": {"ref": "Canvas"}, "method": "OnPlay"}})",
    };
    for (const char* text : bad) {
        std::vector<std::string> problems;
        readFields(*s.button, Json::parse(text), ctx, problems);
        // Each text must give exactly one problem and leave no half-read target behind.
        EXPECT_EQ(problems.size(), 1u) << text;
        EXPECT_TRUE(s.button->onClick.empty()) << text;
    }
}

}  // namespace
