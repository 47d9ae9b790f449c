#include <gtest/gtest.h>

#include "platform/ui/ui_scene.h"
#include "time/time.h"
#include "ui/ui.h"

namespace {

using namespace engine;
using uitest::UiScene;

// The tolerance is a hundredth of a canvas unit at the usual scale of 0.01, so float rounding
// passes and a misplaced widget does not.
void expectNear(Vec3 got, Vec3 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

TEST(UiLayout, CanvasFollowsAPanningCameraAndFillsItsView) {
    UiScene s;
    // Layout overwrites x and y but must keep this z, which is why it differs from the camera's
    // -10 and from 0.
    s.canvasObject->setLocalPosition({0, 0, 5});
    // With both anchors at (1, 1) and no offset the widget sits on the canvas corner: 640 and 360
    // units from the centre, or 6.4 and 3.6 in the world.
    GameObject& corner = s.widget("Corner", {0, 0}, {10, 10}, nullptr, {1, 1}, {1, 1});
    for (float x : {0.0f, 3.0f, -7.5f}) {
        s.cameraObject->setLocalPosition({x, 1, -10});
        s.e.step();
        expectNear(s.canvasObject->position(), {x, 1, 5}, "canvas at the camera, z as authored");
        expectNear(s.canvasObject->localScale(), {0.01f, 0.01f, 1}, "1280 units across 12.8");
        // The top right corner of the canvas is the top right corner of the view.
        expectNear(corner.position(), {x + 6.4f, 1 + 3.6f, 5}, "anchored to the top right");
        // Screen y runs downwards from the top, so the top right corner is (1280, 0).
        Vec2 screen = s.camera->worldToScreen(corner.position());
        EXPECT_NEAR(screen.x, 1280, 1e-2f);
        EXPECT_NEAR(screen.y, 0, 1e-2f);
    }
    // A wider view scales the canvas up; a different reference resolution scales it down.
    s.camera->orthographicSize = 7.2f;
    // A half height of 7.2 makes the view 25.6 units wide, and 25.6 / 1280 gives 0.02.
    s.e.step();
    expectNear(s.canvasObject->localScale(), {0.02f, 0.02f, 1}, "zoomed out");
    s.canvas->referenceResolution = {640, 360};
    // Now 25.6 / 640 gives 0.04. The corner is only 320 units from the centre, but 320 × 0.04 is
    // the same 12.8.
    s.e.step();
    expectNear(s.canvasObject->localScale(), {0.04f, 0.04f, 1}, "smaller reference");
    expectNear(corner.position(), {-7.5f + 12.8f, 1 + 7.2f, 5}, "still the view's corner");
}

TEST(UiLayout, WidgetWorldPositionsFollowTheirAnchors) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Vec2 local;       // expected position in canvas units
        Rect rect;        // expected rect about the pivot
    };
    // The canvas runs from (-640, -360) to (640, 360). For "bottom left" the anchor is its lower
    // corner, and adding (50, 20) gives (-590, -340). Where the anchors differ, sizeDelta is added
    // to the span between them: "stretched with margins" is 1280 - 40 = 1240 wide, so its rect
    // starts at x -620.
    const Case cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {200, 100}, {100, 50}, {{-100, -50}, {100, 50}}},
        {"bottom left", {0, 0}, {0, 0}, {0.5f, 0.5f}, {50, 20}, {40, 40}, {-590, -340}, {{-20, -20}, {20, 20}}},
        {"top right", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-100, -40}, {40, 40}, {540, 320}, {{-20, -20}, {20, 20}}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {0, 0}, {{-620, -350}, {620, 350}}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {0, 360}, {{-640, -80}, {640, 0}}},
        {"left half, pivot on its left", {0, 0}, {0.5f, 0}, {0, 0.5f}, {0, 0}, {0, 20}, {-640, -360}, {{0, -10}, {640, 10}}},
        {"pivot at its corner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}, {30, 20}, {10, 10}, {{0, 0}, {30, 20}}},
    };
    UiScene s;
    s.cameraObject->setLocalPosition({2, -1, -10});
    std::vector<RectTransform*> rts;
    for (const Case& c : cases) {
        GameObject& o = s.widget(c.name, c.anchoredPosition, c.sizeDelta, nullptr, c.anchorMin, c.anchorMax);
        // Only the z of -1 survives layout; x and y come from the anchors.
        o.setLocalPosition({0, 0, -1});
        auto* rt = o.getComponent<RectTransform>();
        rt->pivot = c.pivot;
        rts.push_back(rt);
    }
    s.e.step();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        expectNear(rts[i]->gameObject().position(), {2 + c.local.x * 0.01f, -1 + c.local.y * 0.01f, -1}, c.name);
        EXPECT_EQ(rts[i]->rect(), c.rect) << c.name;
    }
}

TEST(UiLayout, ChildrenArePlacedInTheirParentsRectAndScaledWithIt) {
    UiScene s;
    GameObject& panel = s.widget("Panel", {100, 0}, {200, 100});
    // The panel's centre is at 100 and its right edge 100 further on, so the edge widget lands at
    // 200 units, or 2 in the world.
    GameObject& edge = s.widget("Edge", {0, 0}, {10, 10}, &panel, {1, 0.5f}, {1, 0.5f});
    // Half of the panel's 200 is a width of 100, centred 50 left of the panel's centre: 50 units,
    // or 0.5.
    GameObject& fill = s.widget("Fill", {0, 0}, {0, 0}, &panel, {0, 0}, {0.5f, 1});
    s.e.step();
    expectNear(edge.position(), {2, 0, 0}, "on the panel's right edge");
    EXPECT_EQ(fill.getComponent<RectTransform>()->rect(), (Rect{{-50, -50}, {50, 50}}));
    expectNear(fill.position(), {0.5f, 0, 0}, "left half of the panel");

    // The panel's own scale still applies to everything under it.
    panel.setLocalScale({2, 2, 1});
    s.e.step();
    // The panel's pivot is at x 1, and the distance of 1 to its edge has doubled.
    expectNear(edge.position(), {3, 0, 0}, "twice as far from the panel's pivot");
    Rect world = edge.getComponent<RectTransform>()->worldRect();
    EXPECT_NEAR(world.width(), 0.2f, 1e-5f);

    // A widget moved by code goes back where its anchors say on the next frame.
    edge.setLocalPosition({999, 999, 0});
    s.e.step();
    expectNear(edge.position(), {3, 0, 0}, "laid out again");
}

// Something that moves the camera during a frame: a tick, or a tween started on the first frame.
class CameraPanner : public Component {
public:
    GameObject* cameraObject = nullptr;
    // Read in start, so it has to be set before the first step, as does cameraObject.
    bool byTween = false;
    void start() override {
        if (!byTween) return;
        GameObject* cam = cameraObject;
        engine().time().tween(*this, 0, 4, 1, Ease::Linear, [cam](float x) { cam->setLocalPosition({x, 0, -10}); });
    }
    int missed = 0;  // hit tests right after a move that missed the widget under `probe`
    Vec2 probe;
    // Hit tests straight after the move, before the frame has ended. A canvas left at the old
    // place would be 0.25 units, or 25 pixels, off, which is more than the button's half width of
    // 20, so it would count as a miss.
    void update() override {
        if (byTween) return;
        Vec3 p = cameraObject->localPosition();
        cameraObject->setLocalPosition({p.x + 0.25f, p.y, p.z});
        if (!engine().ui().raycast(probe)) ++missed;
    }
};

TEST(UiLayout, CameraSpaceCanvasesAreWhereTheCameraEndedTheFrame) {
    for (bool byTween : {false, true}) {
        SCOPED_TRACE(byTween ? "moved by a tween" : "moved by a tick");
        UiScene s;
        GameObject& button = s.widget("Button", {-600, 300}, {40, 40});
        auto* panner = s.e.scene().createObject("Panner").addComponent<CameraPanner>();
        panner->cameraObject = s.cameraObject;
        panner->byTween = byTween;
        // From the view's centre (640, 360): 640 - 600 = 40 and, with y downwards, 360 - 300 = 60.
        panner->probe = {40, 60};  // the button's centre on screen
        for (int frame = 0; frame < 10; ++frame) {
            s.e.step();
            Vec3 cam = s.cameraObject->position();
            expectNear(s.canvasObject->position(), {cam.x, cam.y, 0}, "canvas on the camera");
            expectNear(button.position(), {cam.x - 6.0f, cam.y + 3.0f, 0}, "widget on the camera");
        }
        EXPECT_GT(s.cameraObject->position().x, 0.5f) << "the camera panned";
        // Only the tick run makes hit tests; in the tween run update returns before the raycast.
        EXPECT_EQ(panner->missed, 0) << "a hit test in the frame sees the UI on the moved camera";
    }
}

}  // namespace

namespace {

// Shows a hidden panel from its first tick, as a level script does.
class Revealer : public engine::Component {
public:
    engine::GameObject* target = nullptr;
    void update() override {
        if (target) target->setActive(true);
    }
};

// A hidden panel is left alone while hidden; shown in a tick, it is in place when that frame ends,
// children and all, however the camera moved meanwhile.
TEST(UiLayout, APanelShownInAFrameIsInPlaceWhenThatFrameEnds) {
    UiScene s;
    GameObject& panel = s.widget("Panel", {100, 0}, {200, 100});
    GameObject& edge = s.widget("Edge", {0, 0}, {10, 10}, &panel, {1, 0.5f}, {1, 0.5f});
    panel.setActive(false);
    s.e.step();
    s.cameraObject->setLocalPosition({3, 0, -10});
    s.e.scene().createObject("Revealer").addComponent<Revealer>()->target = &panel;
    s.e.step();
    ASSERT_TRUE(panel.activeSelf());
    expectNear(panel.position(), {3 + 1.0f, 0, 0}, "the panel on the moved camera");
    expectNear(edge.position(), {3 + 2.0f, 0, 0}, "its child at its right edge");
}

}  // namespace
