// The two small effect components of the zombies' templates: FlashEffect's blink and its end, and
// Boomdie removing a blast's ash when its clip ends.
#include <gtest/gtest.h>

#include "core/scene.h"
#include "engine.h"
#include "render/sprite.h"
#include "zombies/flash_effect.h"
#include "zombies/zombie_game.h"

namespace {

TEST(FlashEffect, BlinksAsATriangleWaveThenPutsTheColourBack) {
    engine::Engine e;
    engine::GameObject& o = e.scene().createObject("Glint");
    auto* sprite = o.addComponent<engine::Sprite>();
    sprite->color = {0.2f, 0.4f, 0.6f, 0.8f};
    auto* flash = o.addComponent<game::FlashEffect>();  // 0.5 s a half-blink, 1 s more: 1.5 s in all
    e.runFrames(1);
    EXPECT_EQ(flash->originalColor, sprite->color);
    e.runFrames(30);
    EXPECT_EQ(sprite->color.a, 0.8f) << "nothing happens until it is started";

    flash->StartFlashing();
    struct Point {
        int frames;  // frames run since the start, at 60 a second
        float alpha;
    } points[] = {{15, 0.25f}, {15, 0.5f}, {30, 0.0f}, {15, 0.25f}, {14, 0.5f - 0.5f / 30}};
    for (const Point& p : points) {
        e.runFrames(p.frames);
        SCOPED_TRACE(flash->flashTimer);
        EXPECT_NEAR(sprite->color.a, p.alpha, 1e-3f);
        EXPECT_FLOAT_EQ(sprite->color.r, 0.2f);
        EXPECT_TRUE(flash->isFlashing);
    }
    e.runFrames(2);  // past 1.5 s, whatever the rounding of the frame times
    EXPECT_FALSE(flash->isFlashing);
    EXPECT_EQ(flash->flashTimer, 0);
    EXPECT_EQ(sprite->color, (engine::Color{0.2f, 0.4f, 0.6f, 0.8f}));

    e.time().setTimeScale(0);
    flash->StartFlashing();
    e.runFrames(20);
    EXPECT_EQ(flash->flashTimer, 0) << "it blinks in game time";
}

TEST(Boomdie, TheAshOfABlastIsRemovedWhenItsClipEnds) {
    zombietest::ZombieGame g;
    game::Zombie& z = g.spawn(2);
    g.engine().runFrames(1);
    z.BeBoomed();
    g.engine().runFrames(1);
    engine::Ref<engine::GameObject> ash(g.scene().find("NormalAsh(Clone)"));
    ASSERT_TRUE(ash);
    g.run("wait 1.5");
    EXPECT_TRUE(ash) << "still crumbling";
    g.run("wait 0.2");
    EXPECT_FALSE(ash);
}

}  // namespace
