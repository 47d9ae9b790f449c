// World pointer events need the physics service's point query; UI ones do not.
#include <gtest/gtest.h>

#include "physics/collider.h"
#include "ui/button.h"
#include "platform/ui/ui_scene.h"

namespace {

using namespace engine;
using uitest::UiScene;
using Strings = std::vector<std::string>;

// A 1 × 1 box whose centre shows at view pixel (640 + 100 x, 360 - 100 y).
GameObject& box(UiScene& s, const std::string& name, Vec3 at) {
    GameObject& o = s.e.scene().createObject(name);
    o.setLocalPosition(at);
    o.addComponent<BoxCollider>();
    s.record(o);
    return o;
}

TEST(PointerEvents, WorldColliderGetsEnterPressDragReleaseAndExit) {
    UiScene s;
    box(s, "Zombie", {2, 1, 0});
    s.moveTo({100, 100});
    s.moveTo({850, 270});
    s.moveTo({860, 270});  // still over it: no second enter
    s.press({860, 270});
    s.moveTo({870, 280});
    s.moveTo({100, 100});  // dragged off: exit, but the drag still goes to the pressed object
    s.release({100, 100});
    s.moveTo({110, 100});
    EXPECT_EQ(s.log, (Strings{"enter:Zombie", "down:Zombie", "drag:Zombie", "exit:Zombie", "drag:Zombie", "up:Zombie"}));
}

TEST(PointerEvents, TheColliderNearestTheCameraWinsAndTiesGoToTheNewest) {
    UiScene s;
    box(s, "Far", {0, 0, 1});
    box(s, "Near", {0.2f, 0, -1});
    box(s, "TieOld", {3, 0, 0});
    box(s, "TieNew", {3.2f, 0, 0});
    s.moveTo({100, 100});
    s.press({650, 360});
    s.release({650, 360});
    s.moveTo({950, 360});
    EXPECT_EQ(s.log, (Strings{"enter:Near", "down:Near", "up:Near", "exit:Near", "enter:TieNew"}));
    s.log.clear();
    s.moveTo({595, 360});  // only the far one is here
    EXPECT_EQ(s.log, (Strings{"exit:TieNew", "enter:Far"}));
}

TEST(PointerEvents, ADestroyedTargetIsForgotten) {
    UiScene s;
    GameObject& z = box(s, "Zombie", {0, 0, 0});
    box(s, "Behind", {0, 0, 2});
    s.moveTo({640, 360});
    s.press({640, 360});
    s.e.scene().destroy(&z);
    s.moveTo({645, 360});
    s.release({645, 360});
    // The object behind takes the hover once the front one is gone; nothing reaches the dead one.
    EXPECT_EQ(s.log, (Strings{"enter:Zombie", "down:Zombie", "drag:Zombie", "enter:Behind"}));
}

TEST(PointerEvents, UiComesFirstAndBlocksTheWorld) {
    UiScene s;
    box(s, "Lawn", {0, 0, 0});
    GameObject& panel = s.widget("Panel", {0, 0}, {300, 300});
    s.record(panel, /*uiReceiver=*/true);
    GameObject& icon = s.widget("Icon", {0, 0}, {50, 50}, &panel);
    s.record(icon);  // not a receiver itself: its events go up to the panel
    s.moveTo({100, 100});
    s.moveTo({640, 360});
    s.press({640, 360});
    s.release({640, 360});
    EXPECT_EQ(s.log, (Strings{"enter:Panel", "down:Panel", "up:Panel"}));

    // A graphic with no receiver above it still takes the press from the world.
    panel.getComponent<uitest::Recorder>()->uiReceiver = false;
    s.log.clear();
    s.press({640, 360});
    s.release({640, 360});
    EXPECT_EQ(s.log, (Strings{"exit:Panel"}));

    // With the panel gone, the world gets the pointer.
    panel.setActive(false);
    s.log.clear();
    s.press({640, 360});
    EXPECT_EQ(s.log, (Strings{"enter:Lawn", "down:Lawn"}));
}

TEST(PointerEvents, DeliveredWhileTheTimeScaleIsZero) {
    UiScene s;
    box(s, "Sun", {2, 1, 0});
    GameObject& menu = s.widget("MenuButton", {-400, 0}, {100, 60});
    auto* button = menu.addComponent<Button>();
    int clicks = 0;
    button->addListener([&] { ++clicks; });
    s.e.step();
    s.e.time().setTimeScale(0);

    s.press({240, 360});
    s.release({240, 360});
    EXPECT_EQ(clicks, 1) << "the pause menu's buttons work while paused";
    s.press({840, 260});
    EXPECT_EQ(s.log, (Strings{"enter:Sun", "down:Sun"}));
}

}  // namespace
