/*
 * Checks which graphic a screen point hits when widgets and canvases overlap, and what takes a
 * graphic out of the running. Each test builds its widgets, runs a step so that they are laid out,
 * then asks for hits at chosen pixels. The default widgets are sized in canvas units that equal
 * pixels, with the canvas centre at screen point (640, 360), so the expected hits can be worked
 * out by hand. Canvas order, target flags and enabled states are changed between hits without a
 * step; a moved widget gets one first.
 */
#include <gtest/gtest.h>

#include "ui/graphic.h"
#include "ui/text.h"
#include "ui/ui.h"
#include "platform/ui/ui_scene.h"

namespace {

using namespace engine;
using uitest::UiScene;

// A miss becomes the text "none", so hits and misses compare alike; no widget may bear that name.
const char* hitName(UiScene& s, Vec2 screen) {
    Graphic* g = s.e.ui().raycast(screen);
    return g ? g->gameObject().name().c_str() : "none";
}

TEST(UiRaycast, TheTopmostTargetWins) {
    UiScene s;
    s.cameraObject->setLocalPosition({4, 2, -10});  // the canvas follows; screen coordinates do not change
    // In screen x, Back covers 540 to 740, Front 590 to 790 and Popup 530 to 590. So 680 lies in
    // Back and Front, 560 in Back and Popup, and 535 in Popup alone.
    GameObject& back = s.widget("Back", {0, 0}, {200, 200});
    GameObject& front = s.widget("Front", {50, 0}, {200, 200});
    GameObject& overlayCanvas = s.e.scene().createObject("Overlay");
    auto* overlay = overlayCanvas.addComponent<Canvas>();
    overlay->sortingOrder = -1;
    GameObject& popup = s.widget("Popup", {-80, 0}, {60, 60}, &overlayCanvas);
    s.e.step();

    EXPECT_STREQ(hitName(s, {680, 360}), "Front") << "later in the hierarchy is on top";
    EXPECT_STREQ(hitName(s, {535, 360}), "Popup") << "where only the lower canvas has a target";
    EXPECT_STREQ(hitName(s, {560, 360}), "Back") << "a lower canvas order loses though later in the hierarchy";
    EXPECT_STREQ(hitName(s, {900, 360}), "none");
    EXPECT_STREQ(hitName(s, {741, 461}), "none") << "just outside Front's corner";
    EXPECT_STREQ(hitName(s, {739, 459}), "Front") << "just inside it";

    overlay->sortingOrder = 1;
    EXPECT_STREQ(hitName(s, {560, 360}), "Popup");
    popup.getComponent<RectTransform>()->anchoredPosition = {50, 0};
    s.e.step();
    EXPECT_STREQ(hitName(s, {680, 360}), "Popup") << "a higher canvas order beats hierarchy order";
    overlay->setEnabled(false);
    EXPECT_STREQ(hitName(s, {680, 360}), "Front") << "a disabled canvas catches nothing";

    // Three ways to take Front out, each leaving Back as the hit: the target flag, the component
    // and the object. The first two are undone before the next, so each is tested alone.
    front.getComponent<Image>()->raycastTarget = false;
    EXPECT_STREQ(hitName(s, {680, 360}), "Back");
    front.getComponent<Image>()->raycastTarget = true;
    front.getComponent<Image>()->setEnabled(false);
    EXPECT_STREQ(hitName(s, {680, 360}), "Back");
    front.getComponent<Image>()->setEnabled(true);
    front.setActive(false);
    EXPECT_STREQ(hitName(s, {680, 360}), "Back");
    back.setActive(false);
    EXPECT_STREQ(hitName(s, {680, 360}), "none");
    EXPECT_FALSE(s.e.ui().pointerOverUi());
}

TEST(UiRaycast, ACanvasOnALaterSortingLayerWinsWhateverItsOrder) {
    UiScene s;  // the default project lists only "Default"
    s.widget("Back", {0, 0}, {200, 200});
    GameObject& boardCanvas = s.e.scene().createObject("Board Canvas");
    auto* board = boardCanvas.addComponent<Canvas>();
    board->sortingOrder = -1;
    s.widget("Board", {0, 0}, {100, 100}, &boardCanvas);
    s.e.step();
    EXPECT_STREQ(hitName(s, {640, 360}), "Back") << "equal layers: the higher order";

    // Board's canvas still has its initial layer, which the project does not list, so it wins in
    // spite of its order of -1.
    s.canvas->sortingLayer = "Default";
    EXPECT_STREQ(hitName(s, {640, 360}), "Board") << "a layer the project lacks is over every listed one";
    board->sortingLayer = "Default";
    s.canvas->sortingLayer = "Elsewhere";
    EXPECT_STREQ(hitName(s, {640, 360}), "Back");
}

TEST(UiRaycast, TextCatchesThePointerOnlyWhenAskedTo) {
    UiScene s;
    // Built by hand because widget() adds an Image, which would catch the pointer itself.
    GameObject& label = s.e.scene().createObject("Label", s.canvasObject);
    label.addComponent<RectTransform>();
    auto* text = label.addComponent<Text>();
    s.e.step();
    EXPECT_STREQ(hitName(s, {640, 360}), "none");
    text->raycastTarget = true;
    EXPECT_STREQ(hitName(s, {640, 360}), "Label");
    EXPECT_TRUE(s.e.ui().pointerOverUi()) << "the pointer starts at the centre of the view";
}

TEST(UiRaycast, NoCameraNoHits) {
    UiScene s;
    s.widget("Button", {0, 0}, {200, 200});
    // The step comes before the camera goes, so the missing hit is not due to a button that was
    // never laid out.
    s.e.step();
    s.cameraObject->setActive(false);
    EXPECT_EQ(s.e.ui().raycast({640, 360}), nullptr);
}

}  // namespace
