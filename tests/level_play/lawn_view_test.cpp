// What the player sees of the lawn, read from offscreen pictures of the real game: every row that
// takes plants or zombies shows sod, and the plants and heads of the top and bottom rows stay on
// screen and clear of the seed bank.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "backend/sdl/offscreen_renderer.h"
#include "backend/sdl/scene_renderer.h"
#include "core/scene.h"
#include "engine.h"
#include "lawn/head.h"
#include "lawn/lawn_game.h"
#include "lawn/plant.h"
#include "lawn/plant_grid.h"
#include "level_play/game_management.h"
#include "level_play/level_record.h"
#include "render/camera.h"
#include "render/sprite.h"
#include "support/game_harness.h"
#include "ui/rect_transform.h"

namespace {

using game::GameManagement;

// A rectangle in view pixels, y down.
struct ScreenRect {
    float left, top, right, bottom;
    bool overlaps(const ScreenRect& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

std::string describe(const ScreenRect& r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "[%.1f, %.1f .. %.1f, %.1f]", static_cast<double>(r.left), static_cast<double>(r.top),
                  static_cast<double>(r.right), static_cast<double>(r.bottom));
    return buf;
}

ScreenRect screenRectOf(const engine::Camera& cam, std::vector<engine::Vec2> worldCorners) {
    ScreenRect r{1e9f, 1e9f, -1e9f, -1e9f};
    for (engine::Vec2 w : worldCorners) {
        engine::Vec2 s = cam.worldToScreen({w.x, w.y, 0});
        r = {std::min(r.left, s.x), std::min(r.top, s.y), std::max(r.right, s.x), std::max(r.bottom, s.y)};
    }
    return r;
}

// The picture's rectangle as drawn: its size and pivot, placed by its object's world transform.
ScreenRect spriteRect(engine::SceneRenderer& renderer, const engine::Camera& cam, const engine::Sprite& s) {
    const engine::Picture& p = renderer.textures().get(s.picture.path, 100);
    float left = -p.pivotX * p.worldWidth, right = (1 - p.pivotX) * p.worldWidth;
    if (s.flipX) std::swap(left = -left, right = -right);
    float top = p.pivotY * p.worldHeight, bottom = -(1 - p.pivotY) * p.worldHeight;
    engine::Affine2 at = s.gameObject().worldAffine();
    return screenRectOf(cam, {at.apply({left, top}), at.apply({right, top}), at.apply({left, bottom}), at.apply({right, bottom})});
}

ScreenRect widgetRect(const engine::Camera& cam, const engine::GameObject& o) {
    engine::Rect w = o.getComponent<engine::RectTransform>()->worldRect();
    return screenRectOf(cam, {w.min, w.max});
}

// Green clearly above red and blue: grass, not soil, paving or hedge shadow.
bool isSod(SDL_Surface* s, int x, int y) {
    Uint32 pixel = 0;
    std::memcpy(&pixel, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                s->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(pixel, s->format, &r, &g, &b);
    return g > r + 25 && g > b + 25;
}

TEST(LawnView, EveryRowThatTakesPlantsOrZombiesShowsSod) {
    testsupport::GameHarness g;
    for (int level : game::playableLevels()) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_TRUE(g.startLevel(level));
        engine::OffscreenRenderer picture(1280, 720);
        ASSERT_TRUE(picture.render(g.engine()));
        const engine::Camera& cam = *g.engine().mainCamera();
        const game::LevelData& d = g.session().levelData;

        std::set<int> rows;  // zombie rows, and every row with a cell
        for (int r = 0; r < d.landRowCount; ++r) rows.insert(r);
        for (auto* cell : g.at("Planting Management").getComponentsInChildren<game::PlantGrid>()) rows.insert(cell->row);
        for (int r : rows) {
            // The middle of the row's band, across the columns right of the first (the mowers' paving is left of it).
            int sod = 0, samples = 0;
            for (float x = -1.6f; x <= 4.0f; x += 0.4f, ++samples) {
                engine::Vec2 s = cam.worldToScreen({x, d.zombieInitPosY[static_cast<size_t>(r)] + 0.05f, 0});
                sod += isSod(picture.surface(), static_cast<int>(s.x), static_cast<int>(s.y));
            }
            EXPECT_GE(sod * 10, samples * 9) << "row " << r << ": " << sod << " of " << samples << " samples are sod";
        }
    }
}

TEST(LawnView, PlantsAndHeadsOfTheOuterRowsStayOnScreenAndClearOfTheSeedBank) {
    lawntest::LawnGame g(3);
    g.setSun(100000);
    std::string script;
    for (int col = 0; col < 9; ++col) {
        std::string c = std::to_string(col);
        // The tallest grafts: a head on a wall-nut, and three heads on a fully upgraded pea root.
        if (col % 2 == 0) {
            script += "card WallNut\ncell 4 " + c + "\ncard PeaHead\ncell 4 " + c + " 0\n";
        } else {
            for (int i = 0; i < 3; ++i) script += "card PeaRoot\ncell 4 " + c + "\n";
            for (int q = 0; q < 3; ++q) script += "card PeaHead\ncell 4 " + c + " " + std::to_string(q) + "\n";
        }
        script += "card WallNut\ncell 0 " + c + "\ncard PeaHead\ncell 0 " + c + " 0\n";
    }
    g.run(script + "wait 1");

    engine::OffscreenRenderer picture(1280, 720);
    ASSERT_TRUE(picture.render(g.engine()));
    const engine::Camera& cam = *g.engine().mainCamera();
    ScreenRect bank = widgetRect(cam, *g.scene().findPath("TopCanvas/MotionPanel-top/Seed Bank"));
    const ScreenRect screen{0, 0, 1280, 720};

    int heads = 0, plants = 0;
    for (int row : {4, 0})
        for (int col = 0; col < 9; ++col) {
            SCOPED_TRACE("cell " + std::to_string(row) + " " + std::to_string(col));
            game::Plant* root = g.root(row, col);
            ASSERT_NE(root, nullptr);
            ++plants;
            heads += static_cast<int>(root->gameObject().getComponentsInChildren<game::Head>().size());
            for (engine::Sprite* s : root->gameObject().getComponentsInChildren<engine::Sprite>()) {
                if (s->picture.empty() || !s->enabled() || !s->gameObject().activeInHierarchy()) continue;
                ScreenRect r = spriteRect(*picture.sceneRenderer(), cam, *s);
                EXPECT_FALSE(r.overlaps(bank)) << s->gameObject().path() << " " << describe(r) << " under the seed bank "
                                               << describe(bank);
                EXPECT_TRUE(r.top >= screen.top && r.bottom <= screen.bottom)
                    << s->gameObject().path() << " " << describe(r) << " leaves the screen";
            }
        }
    EXPECT_EQ(plants, 18);
    EXPECT_EQ(heads, 5 * 1 + 4 * 3 + 9) << "every socket took its head";
    if (HasFailure()) {
        std::filesystem::path shot = std::filesystem::temp_directory_path() / "rootstock-lawn-view.png";
        if (picture.savePng(shot)) std::cerr << "the picture: " << shot.string() << "\n";
    }
}

}  // namespace
