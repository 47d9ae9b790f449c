// What draws over what in the real game, read from the order an offscreen frame is drawn in: the
// card or tool in hand over the whole interface, and the pause board and the end panel over
// everything else, a caution and a wave caption included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/sdl/offscreen_renderer.h"
#include "backend/sdl/scene_renderer.h"
#include "core/game_object.h"
#include "engine.h"
#include "hud/caption.h"
#include "lawn/lawn_game.h"
#include "level_play/game_management.h"
#include "render/drawable.h"
#include "ui/rect_transform.h"

namespace {

using lawntest::LawnGame;

bool isUnder(const engine::GameObject& o, const engine::GameObject& top) {
    for (const engine::GameObject* p = &o; p; p = p->parent())
        if (p == &top) return true;
    return false;
}

// One offscreen frame of the game and the drawables it drew, in order.
struct Frame {
    std::vector<const engine::Drawable*> order;

    explicit Frame(engine::Engine& e) {
        engine::OffscreenRenderer renderer(1280, 720);
        EXPECT_TRUE(renderer.render(e));
        order = renderer.sceneRenderer()->drawingOrder();
    }
    // Where the first / last drawable on `top` or under it was drawn; -1 when none was.
    int firstUnder(const engine::GameObject& top) const {
        for (size_t i = 0; i < order.size(); ++i)
            if (isUnder(order[i]->gameObject(), top)) return static_cast<int>(i);
        return -1;
    }
    int lastUnder(const engine::GameObject& top) const {
        for (size_t i = order.size(); i-- > 0;)
            if (isUnder(order[i]->gameObject(), top)) return static_cast<int>(i);
        return -1;
    }
    // Every drawable not under `top` is drawn before anything under it.
    void expectOnTop(const engine::GameObject& top) const {
        int first = firstUnder(top);
        ASSERT_GE(first, 0) << top.path() << " is not drawn";
        for (size_t i = static_cast<size_t>(first); i < order.size(); ++i)
            EXPECT_TRUE(isUnder(order[i]->gameObject(), top)) << order[i]->gameObject().path() << " draws over " << top.path();
    }
};

TEST(DrawingOrder, WhatIsInHandDrawsOverTheWholeInterfaceAndUnderThePauseBoard) {
    struct Case {
        const char* what;
        const char* pickUp;  // the script line that picks it up; none for a card
        const char* held;
    } cases[] = {
        {"a card", nullptr, "Planting Management/To Be Planted"},
        {"the shovel", "shovel", "Game Management/SelectedShovel"},
        {"the scissors", "scissors", "Game Management/SelectedScissor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LawnGame g;
        if (c.pickUp) g.run(c.pickUp);
        else g.hold(lawntest::rootCard("PeaRoot", 50));
        // Over the seed bank, beside the tool buttons, as when the pointer comes back from picking.
        g.harness().pointAt(g.harness().screenPointOf("TopCanvas/MotionPanel-top/Seed Bank"));
        engine::GameObject& held = g.harness().at(c.held);
        ASSERT_TRUE(held.activeInHierarchy()) << "in hand";

        Frame f(g.engine());
        f.expectOnTop(held);
        for (const char* hud : {"TopCanvas/MotionPanel-top/Seed Bank", "BottomCanvas/MotionPanel-left/Shovel Bank",
                                "BottomCanvas/MotionPanel-left/Scissor Bank"})
            EXPECT_GE(f.lastUnder(g.harness().at(hud)), 0) << hud << " is drawn, under it";

        g.harness().press("Space");
        ASSERT_TRUE(held.activeInHierarchy()) << "still in hand while paused";
        Frame paused(g.engine());
        paused.expectOnTop(g.harness().at("PanelCanvas/Pause Panel"));
    }
}

TEST(DrawingOrder, ThePauseBoardAndTheEndPanelDrawOverACautionACaptionAndTheLawn) {
    LawnGame g;
    g.seedCard(lawntest::rootCard("PeaRoot", 50));
    g.setSun(60);
    g.hold(lawntest::headCard("PeaHead", "PeaRoot", 50));
    g.run("cell 1 3");
    ASSERT_EQ(g.cautionShown(), "阳光不足以同时种下根和头");
    g.harness().component<game::Caption>("Captions/Caption").showWave();
    g.run("wait 0.3");
    engine::GameObject& caution = g.harness().at("MiddleCanvas/Caution");
    engine::GameObject& caption = g.harness().at("Captions/Caption");
    {
        Frame before(g.engine());
        ASSERT_GE(before.lastUnder(caution), 0) << "the caution shows";
        ASSERT_GE(before.lastUnder(caption), 0) << "the wave caption shows";
    }

    g.harness().press("Space");
    {
        SCOPED_TRACE("paused");
        Frame f(g.engine());
        EXPECT_GE(f.lastUnder(caution), 0) << "the caution stays, under the board";
        f.expectOnTop(g.harness().at("PanelCanvas/Pause Panel"));
    }
    g.harness().gm().gameContinue();
    g.harness().gm().gameOver();
    g.harness().frames(1);
    ASSERT_EQ(g.cautionShown(), "阳光不足以同时种下根和头") << "the loss comes while the caution shows";
    {
        SCOPED_TRACE("lost");
        Frame f(g.engine());
        f.expectOnTop(g.harness().at("PanelCanvas/End Panel"));
    }
    // The way back to the menu sits clear of the caution's strip, so neither covers the other.
    engine::Rect button = g.harness().at("PanelCanvas/End Panel/Exit Button").getComponent<engine::RectTransform>()->worldRect();
    engine::Rect strip = caution.getComponent<engine::RectTransform>()->worldRect();
    EXPECT_TRUE(button.min.y > strip.max.y || button.max.y < strip.min.y || button.min.x > strip.max.x || button.max.x < strip.min.x)
        << "the 返回菜单 button overlaps the caution";
}

}  // namespace
