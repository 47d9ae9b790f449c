#include <gtest/gtest.h>

#include "engine.h"
#include "render/camera.h"

namespace {

using namespace engine;

TEST(Camera, ScreenAndWorldRoundTripAfterTheCameraMoves) {
    Engine e;
    GameObject& o = e.scene().createObject("Main Camera");
    auto* cam = o.addComponent<Camera>();
    cam->orthographicSize = 3.6f;  // 7.2 units tall, 12.8 wide: 100 view pixels per unit

    o.setLocalPosition({2.5f, -1, -10});
    struct Case {
        Vec2 screen;
        Vec3 world;
    };
    const Case cases[] = {
        {{640, 360}, {2.5f, -1, 0}},     // the centre of the view is the camera's x, y
        {{0, 0}, {-3.9f, 2.6f, 0}},      // top left
        {{1280, 720}, {8.9f, -4.6f, 0}}, // bottom right
        {{740, 410}, {3.5f, -1.5f, 0}},  // screen y grows downwards
    };
    for (const Case& c : cases) {
        Vec3 w = cam->screenToWorld(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f) << c.screen.x << "," << c.screen.y;
        EXPECT_NEAR(w.y, c.world.y, 1e-4f) << c.screen.x << "," << c.screen.y;
        EXPECT_EQ(w.z, 0);
        Vec2 back = cam->worldToScreen(w);
        EXPECT_NEAR(back.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-3f);
    }
    // Depth does not change where a point shows.
    Vec2 deep = cam->worldToScreen({3.5f, -1.5f, 40});
    EXPECT_NEAR(deep.x, 740, 1e-3f);
    EXPECT_NEAR(deep.y, 410, 1e-3f);
}

TEST(Camera, MainCameraIsTheTaggedOneOrElseTheFirst) {
    Engine e;
    EXPECT_EQ(e.mainCamera(), nullptr);
    auto* first = e.scene().createObject("A").addComponent<Camera>();
    GameObject& tagged = e.scene().createObject("B");
    tagged.setTag("MainCamera");
    auto* main = tagged.addComponent<Camera>();
    EXPECT_EQ(e.mainCamera(), main);
    tagged.setActive(false);
    EXPECT_EQ(e.mainCamera(), first);
}

}  // namespace
