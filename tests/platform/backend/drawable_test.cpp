// A drawable kind the renderer has never heard of: it registers itself, sorts among the sprites by
// its sorting layer, order and place in the hierarchy, and leaves the frame when disabled.
#include "render/drawable.h"

#include <gtest/gtest.h>

#include <string>

#include "backend/sdl/offscreen_renderer.h"
#include "core/scene.h"
#include "platform/backend/render_fixture.h"
#include "render/painter.h"
#include "ui/canvas.h"

namespace {

using namespace rendertest;

constexpr engine::Color kBackdrop{0, 0, 0, 1};

// A square one unit wide on its object, in its colour.
class Stamp : public engine::Drawable {
public:
    engine::Color color;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    bool blank = false;
    bool onCanvas = false;  // drawn with the canvas above it, as a UI graphic is

    Stage drawStage() const override { return onCanvas ? Stage::Canvas : Stage::World; }
    SortKey sortKey() const override { return {&sortingLayer, sortingOrder}; }
    bool hasSomethingToDraw() const override { return !blank; }
    void draw(engine::Painter& painter) override {
        engine::Vec3 p = gameObject().position();
        painter.square({p.x, p.y}, 0.5f, color);
    }
};

Stamp& addStamp(engine::Engine& e, const std::string& name, engine::Color color) {
    auto* s = e.scene().createObject(name).addComponent<Stamp>();
    s->color = color;
    return *s;
}

// The colour at the middle of a 320×180 frame (30 pixels a unit), where every stamp lies.
Rgb middle(engine::Engine& e, engine::OffscreenRenderer& r) {
    EXPECT_TRUE(r.render(e));
    return capture(r.surface()).at(160, 90);
}

TEST(CustomDrawable, SortsByLayerOrderAndHierarchyAndLeavesWhenDisabled) {
    auto e = makeEmptySandbox(kBackdrop);
    engine::OffscreenRenderer r(320, 180);
    Stamp& red = addStamp(*e, "Red", {1, 0, 0, 1});
    Stamp& green = addStamp(*e, "Green", {0, 1, 0, 1});
    e->step();
    EXPECT_EQ(middle(*e, r), rgb(0x00ff00)) << "equal keys: the later in the hierarchy on top";

    red.sortingOrder = 1;
    EXPECT_EQ(middle(*e, r), rgb(0xff0000)) << "a higher sorting order on top";
    green.sortingLayer = "Front";
    EXPECT_EQ(middle(*e, r), rgb(0x00ff00)) << "a later sorting layer above any order";
    red.gameObject().setSiblingIndex(5);
    green.sortingLayer = "Default";
    red.sortingOrder = 0;
    EXPECT_EQ(middle(*e, r), rgb(0xff0000)) << "moved after Green in the hierarchy";

    red.setEnabled(false);
    EXPECT_EQ(middle(*e, r), rgb(0x00ff00));
    green.blank = true;
    EXPECT_EQ(middle(*e, r), rgb(0x000000)) << "nothing to draw";
    red.setEnabled(true);
    red.gameObject().setActive(false);
    EXPECT_EQ(middle(*e, r), rgb(0x000000)) << "an inactive object draws nothing";
    red.gameObject().setActive(true);
    e->scene().destroy(&red.gameObject());
    e->step();
    EXPECT_EQ(middle(*e, r), rgb(0x000000)) << "a destroyed drawable is gone from the list";
}

}  // namespace

namespace {

// The interface draws at the sorting layer "UI": under what a later layer holds, over the rest.
TEST(CustomDrawable, TheCanvasesDrawAtTheUiLayer) {
    auto e = makeEmptySandbox(kBackdrop);
    engine::OffscreenRenderer r(320, 180);
    engine::GameObject& canvasObject = e->scene().createObject("Canvas");
    canvasObject.addComponent<engine::Canvas>();
    auto* panel = e->scene().createObject("Panel", &canvasObject).addComponent<Stamp>();
    panel->color = {0, 0, 1, 1};
    panel->onCanvas = true;
    Stamp& sun = addStamp(*e, "Sun", {1, 1, 0, 1});
    sun.sortingLayer = "Front";
    sun.sortingOrder = 1000;
    e->step();
    EXPECT_EQ(middle(*e, r), rgb(0x0000ff)) << "a layer before the interface's, whatever its order";
    sun.sortingLayer = "Overlay";
    EXPECT_EQ(middle(*e, r), rgb(0xffff00)) << "a layer after it";

    // A canvas may name a sorting layer of its own: it draws after that layer's world drawables.
    engine::GameObject& boardObject = e->scene().createObject("Board Canvas");
    auto* boardCanvas = boardObject.addComponent<engine::Canvas>();
    boardCanvas->sortingLayer = "Overlay";
    boardCanvas->sortingOrder = -5;
    auto* board = e->scene().createObject("Board", &boardObject).addComponent<Stamp>();
    board->color = {1, 0, 1, 1};
    board->onCanvas = true;
    e->step();
    EXPECT_EQ(middle(*e, r), rgb(0xff00ff)) << "over the world drawables of its layer, whatever its order";
    boardCanvas->sortingLayer = "Front";
    EXPECT_EQ(middle(*e, r), rgb(0xffff00)) << "under those of a later layer";
    canvasObject.getComponent<engine::Canvas>()->sortingLayer = "Background";
    sun.sortingLayer = "Default";
    EXPECT_EQ(middle(*e, r), rgb(0xff00ff)) << "and over a canvas on an earlier layer";
    boardCanvas->sortingLayer = "Nowhere";
    sun.sortingLayer = "Overlay";
    EXPECT_EQ(middle(*e, r), rgb(0xff00ff)) << "a layer the project lacks draws after everything";
}

}  // namespace
