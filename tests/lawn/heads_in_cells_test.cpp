// Heads are drawn inside their own cell, since the cell under the pointer decides every press: for
// every root the game has, every head the game builds, in each socket and each row, each of the
// head's pictures lies within its cell's rows and the head's middle within its cell; shots leave
// from there; and the scissors pressed on a head's picture cut that head.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "backend/sdl/offscreen_renderer.h"
#include "backend/sdl/scene_renderer.h"
#include "cards/plant_info.h"
#include "core/scene.h"
#include "engine.h"
#include "lawn/damage.h"
#include "lawn/head.h"
#include "lawn/head_grid.h"
#include "lawn/lawn_game.h"
#include "lawn/plant.h"
#include "lawn/plant_grid.h"
#include "physics/collider.h"
#include "physics/collider_geometry.h"
#include "projectiles/straight_bullet.h"
#include "render/camera.h"
#include "render/sprite.h"
#include "resources/resources.h"
#include "support/test_paths.h"
#include "zombies/zombie.h"

namespace {

namespace fs = std::filesystem;
using lawntest::LawnGame;

// How far a picture may reach past its cell's edge: 0.06 world units, 6 pixels of a 104-pixel row at
// 1280×720 (a bob of the idle clip, an outline's width; a split pea's open mouth on a nut's left
// socket reaches 5).
constexpr float kTolerance = 0.06f;
constexpr int kRows = 5;
constexpr size_t kColumns = 9;

struct Box {
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
    void add(engine::Vec2 p) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    }
    void add(const Box& b) { add(engine::Vec2{b.left, b.bottom}), add(engine::Vec2{b.right, b.top}); }
    engine::Vec2 middle() const { return {(left + right) / 2, (bottom + top) / 2}; }
    bool holds(engine::Vec2 p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
};

std::string describe(const Box& b) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "x %.3f..%.3f, y %.3f..%.3f", static_cast<double>(b.left), static_cast<double>(b.right),
                  static_cast<double>(b.bottom), static_cast<double>(b.top));
    return buf;
}

// The picture's rectangle in the world: its size and pivot, placed by its object's world transform.
Box pictureBox(engine::TextureCache& pictures, const engine::Sprite& s) {
    engine::Picture p = pictures.outline(s.picture.path);
    float left = -p.pivotX * p.worldWidth, right = (1 - p.pivotX) * p.worldWidth;
    float top = p.pivotY * p.worldHeight, bottom = -(1 - p.pivotY) * p.worldHeight;
    engine::Affine2 at = s.gameObject().worldAffine();
    Box b;
    for (engine::Vec2 corner : {engine::Vec2{left, top}, {right, top}, {left, bottom}, {right, bottom}}) b.add(at.apply(corner));
    return b;
}

// The cell's own box, which takes the presses.
Box cellBox(const game::PlantGrid& cell) {
    const auto* box = cell.gameObject().getComponent<engine::BoxCollider>();
    engine::Affine2 at = cell.gameObject().worldAffine();
    Box b;
    b.add(at.apply(box->offset - box->size * 0.5f));
    b.add(at.apply(box->offset + box->size * 0.5f));
    return b;
}

// The pictures a head shows now.
std::vector<const engine::Sprite*> shownSprites(const engine::GameObject& head) {
    std::vector<const engine::Sprite*> out;
    for (const engine::Sprite* s : head.getComponentsInChildren<engine::Sprite>())
        if (!s->picture.empty() && s->enabled() && s->gameObject().activeInHierarchy() && s->color.a > 0) out.push_back(s);
    return out;
}

// Where a head shows now: all its pictures together.
Box headBox(engine::TextureCache& pictures, const engine::GameObject& head) {
    Box b;
    for (const engine::Sprite* s : shownSprites(head)) b.add(pictureBox(pictures, *s));
    return b;
}

// The roots the game has: every template in its root folder.
std::vector<std::string> everyRoot() {
    std::vector<std::string> roots;
    for (const auto& f : fs::directory_iterator(fs::path(ROOTSTOCK_ASSETS_DIR) / "Prefabs/Plants/Root"))
        if (f.path().extension() == ".json") roots.push_back(f.path().stem().string());
    std::sort(roots.begin(), roots.end());
    return roots;
}

// A head as the game builds it: a head card with a template (a purple card replaces its plain kind).
struct HeadKind {
    std::string name;
    bool purple = false;
};

std::vector<HeadKind> everyHeadCard(engine::Resources& res) {
    std::vector<std::string> problems;
    std::vector<HeadKind> kinds;
    for (const game::PlantInfo& info : game::loadPlantData(res, problems)) {
        if (info.root.empty()) continue;
        std::string kind = info.name;
        if (info.isPurple) std::erase(kind, '1');
        if (res.exists(engine::AssetKind::Template, "Prefabs/Plants/Head/" + kind + "/" + info.name))
            kinds.push_back({info.name, info.isPurple});
    }
    EXPECT_TRUE(problems.empty());
    return kinds;
}

// Each socket a card can reach once, by the first quarter that plants into it. (A wall-nut's helmet
// socket is none of them: only a swallowed zombie's helmet goes there, worn on the nut's crown.)
std::vector<std::pair<int, game::HeadGrid*>> socketsOf(game::Plant& root) {
    std::vector<std::pair<int, game::HeadGrid*>> out;
    for (int q = 0; q < 4; ++q) {
        game::HeadGrid* s = root.socket(q);
        if (s && std::none_of(out.begin(), out.end(), [&](const auto& e) { return e.second == s; })) out.emplace_back(q, s);
    }
    return out;
}

void graft(game::Plant& root, int quarter, const HeadKind& head) {
    if (head.purple) {
        root.plantHead(quarter, true, head.name.substr(0, head.name.size() - 1));
        root.plantPerHead(quarter, head.name);
    } else {
        root.plantHead(quarter, true, head.name);
    }
}

TEST(HeadsInCells, EveryHeadOnEveryRootIsDrawnInsideItsOwnCell) {
    LawnGame g;
    engine::OffscreenRenderer renderer(1280, 720);
    ASSERT_TRUE(renderer.render(g.engine()));
    engine::TextureCache& pictures = renderer.sceneRenderer()->textures();
    engine::Resources& res = g.engine().resources();

    // One column a root, as many lawns in turn as the roots need.
    std::vector<std::vector<std::string>> lawns;
    for (const std::string& root : everyRoot()) {
        if (lawns.empty() || lawns.back().size() == kColumns) lawns.emplace_back();
        lawns.back().push_back(root);
    }
    const std::vector<HeadKind> cards = everyHeadCard(res);
    ASSERT_FALSE(cards.empty());
    int checked = 0;
    for (const HeadKind& head : cards)
    for (const std::vector<std::string>& roots : lawns) {
        SCOPED_TRACE(head.name);
        // Every root in every row, each of its sockets holding this head.
        struct Watch {
            std::string what;
            const game::PlantGrid* cell;
            engine::Ref<game::HeadGrid> socket;  // a form that takes its root along ends it
            std::map<std::string, Box> pictures;  // by sprite path in the head
            Box whole;
            bool seen = false;
        };
        std::vector<Watch> watches;
        for (int row = 0; row < kRows; ++row)
            for (size_t col = 0; col < roots.size(); ++col) {
                game::Plant& root = g.place(row, static_cast<int>(col), roots[col]);
                for (auto [quarter, socket] : socketsOf(root)) {
                    graft(root, quarter, head);
                    watches.push_back({head.name + " in socket " + socket->gameObject().name() + " of " + roots[col] +
                                           " in row " + std::to_string(row),
                                       &g.cell(row, static_cast<int>(col)), engine::Ref<game::HeadGrid>(socket), {}, {}, false});
                }
            }
        // Long enough for a head on a buried mine to grow and arm, and for every idle clip to loop.
        for (int frame = 0; frame < 17 * 60; frame += 3) {
            g.harness().frames(3);
            for (Watch& w : watches) {
                const engine::GameObject* h = w.socket ? w.socket->nowHead.get() : nullptr;
                if (!h) continue;
                w.seen = true;
                for (const engine::Sprite* s : shownSprites(*h))
                    w.pictures[s->gameObject().path() + " " + s->picture.path].add(pictureBox(pictures, *s));
                w.whole.add(headBox(pictures, *h));
            }
        }
        for (const Watch& w : watches) {
            SCOPED_TRACE(w.what);
            ++checked;
            ASSERT_TRUE(w.seen) << "no head grew in the socket";
            const Box cell = cellBox(*w.cell);
            for (const auto& [sprite, b] : w.pictures) {
                EXPECT_TRUE(b.bottom >= cell.bottom - kTolerance && b.top <= cell.top + kTolerance)
                    << sprite << " reaches " << describe(b) << " out of its cell's rows " << describe(cell);
                EXPECT_TRUE(b.left >= cell.left - kTolerance && b.right <= cell.right + kTolerance)
                    << sprite << " reaches " << describe(b) << " into the next column, cell " << describe(cell);
            }
            EXPECT_TRUE(cell.holds(w.whole.middle())) << "the head's middle lies outside its cell: head " << describe(w.whole)
                                                      << ", cell " << describe(cell);
        }
        for (int row = 0; row < kRows; ++row)
            for (size_t col = 0; col < roots.size(); ++col)
                if (game::Plant* p = g.root(row, static_cast<int>(col))) p->die(game::DeathReason::Silent);
        g.harness().frames(2);
    }
    EXPECT_GT(checked, 0);
}

// The shooters' shots leave from inside the shooter's cell, at its row's height, whichever socket
// the shooter is in (a turned one sends them across to the next row from there).
TEST(HeadsInCells, ShotsLeaveFromInsideTheShootersCell) {
    constexpr int kRow = 2;  // a row with rows on both sides, so that every turned socket has one to aim at
    LawnGame g;
    int shots = 0;
    for (const std::string& root : everyRoot())
        for (const char* kind : {"PeaHead", "SnowPeaHead", "SnowPeaHead1", "SplitPeaHead"}) {
            game::Plant& planted = g.place(kRow, 1, root);
            engine::Ref<game::Plant> alive(&planted);
            const auto sockets = socketsOf(planted);
            if (sockets.empty()) {
                planted.die(game::DeathReason::Silent);
                g.harness().frames(2);
                break;
            }
            for (auto [quarter, socket] : sockets) {
                SCOPED_TRACE(std::string(kind) + " in socket " + socket->gameObject().name() + " of " + root);
                graft(planted, quarter, {kind, std::string(kind).ends_with("1")});
                const Box cell = cellBox(g.cell(kRow, 1));
                g.run("spawn NormZombie 1\nspawn NormZombie 2\nspawn NormZombie 3");
                std::vector<engine::Ref<engine::GameObject>> seen;
                for (int frame = 0; frame < 4 * 60 && seen.empty(); ++frame) {
                    g.harness().frames(1);
                    for (engine::GameObject* o : g.scene().roots())
                        if (o->getComponent<game::StraightBullet>()) seen.emplace_back(o);
                }
                ASSERT_FALSE(seen.empty()) << "it never shot";
                for (const auto& shot : seen) {
                    ++shots;
                    const engine::Vec3 at = shot->position();
                    EXPECT_TRUE(at.x >= cell.left - kTolerance && at.x <= cell.right + kTolerance && at.y >= cell.bottom &&
                                at.y <= cell.top)
                        << "a shot leaves from " << at.x << ", " << at.y << ", out of the cell " << describe(cell);
                }
                for (engine::GameObject* o : g.scene().roots())
                    if (o->getComponent<game::StraightBullet>() || o->getComponent<game::Zombie>()) g.scene().destroy(o);
                for (engine::GameObject* z : g.scene().find("Zombie Management")->children()) g.scene().destroy(z);
                socket->head()->die(game::DeathReason::Silent);
                g.harness().frames(2);
                if (!alive) break;  // a root whose head takes it along when it dies
            }
            if (alive) alive->die(game::DeathReason::Silent);
            g.harness().frames(2);
        }
    EXPECT_GT(shots, 0);
}

// With the scissors, a press on a head's picture lands in the head's own cell and cuts that head,
// on the nut in the top row as on any other.
TEST(HeadsInCells, ScissorsPressedOnAHeadsPictureCutThatHead) {
    LawnGame g;
    engine::OffscreenRenderer renderer(1280, 720);
    ASSERT_TRUE(renderer.render(g.engine()));
    engine::TextureCache& pictures = renderer.sceneRenderer()->textures();
    game::Plant& nut = g.place(4, 1, "WallNut");
    for (int quarter : {0, 1}) nut.plantHead(quarter, true, "PeaHead");
    g.harness().seconds(0.5);
    game::HeadGrid* left = nut.socket(0);
    game::HeadGrid* right = nut.socket(1);
    ASSERT_NE(left, right);
    for (game::HeadGrid* cut : {left, right}) {
        SCOPED_TRACE(cut->gameObject().name());
        game::HeadGrid* other = cut == left ? right : left;
        const bool otherThere = other->nowHead.get() != nullptr;
        const engine::Vec2 middle = headBox(pictures, *cut->nowHead.get()).middle();
        g.run("scissors\npress " + std::to_string(middle.x) + " " + std::to_string(middle.y) + "\nwait 0.1");
        EXPECT_FALSE(cut->nowHead.get()) << "the head pressed on is cut";
        EXPECT_EQ(other->nowHead.get() != nullptr, otherThere) << "the other is not";
    }
    EXPECT_NE(g.root(4, 1), nullptr) << "the nut stands";
}

// A head drawn smaller in its socket senses and is met as at full size: each of its colliders lies
// where, and is as large as, the same head's in a socket that draws it at full size.
TEST(HeadsInCells, AHeadDrawnSmallerKeepsItsCollidersAtFullSize) {
    LawnGame g;
    auto colliders = [](const engine::GameObject& head) {
        std::map<std::string, engine::ColliderShape> out;  // by path in the head, centre from the head
        const engine::Vec3 at = head.position();
        for (const engine::Collider* c : head.getComponentsInChildren<engine::Collider>(true)) {
            const engine::ColliderPose pose = engine::poseOf(c->gameObject());
            engine::ColliderShape shape = c->shapeFor(pose);
            shape.center = shape.center + pose.position - engine::Vec2{at.x, at.y};
            out[c->gameObject().path().substr(head.path().size())] = shape;
        }
        return out;
    };
    int compared = 0;
    for (const char* rootName : {"PeaRoot", "PeaRoot2", "Mine", "ChomperRoot"})
        for (const HeadKind& head : everyHeadCard(g.engine().resources())) {
            SCOPED_TRACE(head.name + " on " + rootName);
            game::Plant& small = g.place(2, 1, rootName);
            game::Plant& full = g.place(2, 5, rootName);
            ASSERT_LT(small.socket(0)->headScale, 1.0f) << "the socket draws its heads smaller";
            full.socket(0)->headScale = 1;
            graft(small, 0, head);
            graft(full, 0, head);
            g.harness().frames(2);
            ASSERT_TRUE(small.socket(0)->nowHead.get() && full.socket(0)->nowHead.get());
            const auto drawnSmall = colliders(*small.socket(0)->nowHead.get());
            const auto drawnFull = colliders(*full.socket(0)->nowHead.get());
            ASSERT_EQ(drawnSmall.size(), drawnFull.size());
            for (const auto& [path, shape] : drawnFull) {
                SCOPED_TRACE(path);
                ASSERT_TRUE(drawnSmall.count(path));
                const engine::ColliderShape& other = drawnSmall.at(path);
                EXPECT_NEAR(other.center.x, shape.center.x, 1e-4f);
                EXPECT_NEAR(other.center.y, shape.center.y, 1e-4f);
                EXPECT_NEAR(other.halfExtents.x, shape.halfExtents.x, 1e-4f);
                EXPECT_NEAR(other.halfExtents.y, shape.halfExtents.y, 1e-4f);
                EXPECT_NEAR(other.radius, shape.radius, 1e-4f);
                ++compared;
            }
            small.die(game::DeathReason::Silent);
            full.die(game::DeathReason::Silent);
            g.harness().frames(2);
        }
    EXPECT_GT(compared, 0);
}

}  // namespace
