/*
 * Takes a snapshot of the running scene and returns it as a plain LawnView, which the strategy can
 * read without touching engine objects. look() drives everything: it settles the phase first, then
 * the lookAt helpers each append their part to the same view. Objects are located by scene name or
 * by component, and a missing one leaves its part of the view at the defaults. Positions that will
 * be pressed go through the main camera into view pixels, while cell centres, zombie x and the
 * tower pivot stay in world units. The functions outside the unnamed namespace, such as
 * tappableSun and cameraAtRest, hold the readiness tests that the snapshot itself also uses.
 */
#include "app/autoplay/lawn_view.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "cards/card.h"
#include "cards/card_choose.h"
#include "cards/cards_list.h"
#include "cards/select_card.h"
#include "core/scene.h"
#include "engine.h"
#include "anim/animator.h"
#include "hud/caption.h"
#include "hud/motion_select_card.h"
#include "hud/move_camera.h"
#include "lawn/head.h"
#include "lawn/head_grid.h"
#include "lawn/plant.h"
#include "lawn/plant_grid.h"
#include "level_play/game_management.h"
#include "level_play/lawn_mower.h"
#include "physics/collider.h"
#include "render/camera.h"
#include "resources/resources.h"
#include "session/game_session.h"
#include "sun/sun_drops.h"
#include "tower/tower.h"
#include "tower/tower_controls.h"
#include "cards/sun_number.h"
#include "ui/button.h"
#include "ui/rect_transform.h"
#include "zombies/shield1.h"
#include "zombies/shield2.h"
#include "zombies/zombie.h"

namespace app {

namespace {

// The middle of each quarter of a cell, in cell coordinates.
const engine::Vec2 kQuarterPoints[4] = {{-0.2f, 0.25f}, {0.2f, 0.25f}, {-0.2f, -0.2f}, {0.2f, -0.2f}};
// The press "at the centre": the lawn counts a zero coordinate as positive, so the centre is in
// quarter 1 (upper right). Aimed exactly at (0, 0), the rounding of the screen round trip pulled the
// press into a lower quarter; a thousandth of a unit up and right is the centre to the eye and
// unambiguously quarter 1.
constexpr engine::Vec2 kCentrePoint{0.001f, 0.001f};

// Strips one trailing "(Clone)", so "PoleZombie(Clone)" gives "PoleZombie", the form the strategy
// compares kinds with. The strict size test leaves a name that is nothing but the suffix unchanged
// rather than making it empty.
std::string templateName(const engine::GameObject& o) {
    const std::string& n = o.name();
    const std::string clone = "(Clone)";
    return n.size() > clone.size() && n.compare(n.size() - clone.size(), clone.size(), clone) == 0
               ? n.substr(0, n.size() - clone.size())
               : n;
}

// With no main camera the world x and y are passed through unconverted, so the result is then not
// in pixels.
engine::Vec2 screenOf(engine::Engine& e, engine::Vec3 world) {
    engine::Camera* cam = e.mainCamera();
    return cam ? cam->worldToScreen(world) : engine::Vec2{world.x, world.y};
}

// An object whose destruction has been requested can still be found in the scene, so being active
// is not enough to count as visible.
bool shown(const engine::GameObject& o) { return o.activeInHierarchy() && !o.destroyRequested(); }

// Null covers both a missing object and one lacking the component; callers treat the two cases
// alike.
template <class T>
T* componentOn(engine::Engine& e, const char* name) {
    engine::GameObject* o = e.scene().find(name);
    return o ? o->getComponent<T>() : nullptr;
}

void lookAtCards(engine::Engine& e, LawnView& v) {
    engine::GameObject* group = e.scene().find("Card Group");
    if (!group || !shown(*group)) return;
    for (engine::GameObject* o : group->children()) {
        auto* card = o->getComponent<game::Card>();
        // A card that has not started yet is left out of this snapshot.
        if (!card || !shown(*o) || !card->started()) continue;
        v.cards.push_back({card->cardInfo.name, card->cardInfo.needSun, card->cardInfo.root, card->usable(), card->coolingState,
                           screenPointOf(e, *o)});
    }
}

// A drop a tap can reach: past its first frame, not picked yet, shown, with its collider on the
// "Sun" layer.
void lookAtSun(engine::Engine& e, LawnView& v) {
    const int sunLayer = e.resources().project().layerIndex("Sun");
    e.scene().forEachObject([&](engine::GameObject& o) {
        if (auto* sun = o.getComponent<game::SunBase>(); sun && tappableSun(*sun, sunLayer)) v.suns.push_back(screenOf(e, o.position()));
    });
}

SeenSocket seeSocket(const game::HeadGrid& socket, int quarter) {
    SeenSocket s;
    s.quarter = quarter;
    // The enum's numeric value is exported as the aim, and the strategy reads 1 as the row above
    // and 2 as the row below. Renumbering the socket states would therefore send heads to the
    // wrong rows.
    s.aim = static_cast<int>(socket.state);
    // A head about to be destroyed is reported as no head, so its socket already reads as open.
    if (const game::Head* h = socket.head(); h && !h->gameObject().destroyRequested())
        s.head = SeenHead{h->gameObject().name(), h->bloodVolume, h->maxBlood()};
    return s;
}

void lookAtLawn(engine::Engine& e, LawnView& v) {
    engine::GameObject* layout = e.scene().find("Planting Management");
    if (!layout) return;
    std::vector<game::PlantGrid*> grids = layout->getComponentsInChildren<game::PlantGrid>();
    // The column numbers below are counted from this order, so the grids must be sorted by row and
    // then by x before the loop.
    std::stable_sort(grids.begin(), grids.end(), [](const game::PlantGrid* a, const game::PlantGrid* b) {
        if (a->row != b->row) return a->row < b->row;
        return a->gameObject().position().x < b->gameObject().position().x;
    });
    int lastRow = -1, col = 0;
    for (game::PlantGrid* g : grids) {
        // The column is a rank within the row, not a measured distance: sorted rows 0, 0, 0, 1, 1
        // give columns 0, 1, 2, 0, 1.
        col = g->row == lastRow ? col + 1 : 0;
        lastRow = g->row;
        SeenCell c;
        c.row = g->row;
        c.col = col;
        engine::Vec3 p = g->gameObject().position();
        c.centre = {p.x, p.y};
        for (int q = 0; q < 4; ++q) c.quarters[q] = screenOf(e, cellPressPoint(g->gameObject(), q));
        // Without a root, or with one being destroyed, the root name stays empty and
        // SeenCell::empty() reports bare ground.
        if (const game::Plant* root = g->rootPlant(); root && !root->gameObject().destroyRequested()) {
            c.root = root->gameObject().name();
            c.hitPoints = root->bloodVolume;
            c.fullHitPoints = root->bloodVolumeMax;
            std::vector<const game::HeadGrid*> seen;
            for (int q = 0; q < 4; ++q) {
                const game::HeadGrid* s = root->socket(q);
                // Quarters that share a socket are merged by pointer. If quarters 0 and 2 lead to
                // the same one, it is listed once, with quarter 0 as the place to press.
                if (!s || std::find(seen.begin(), seen.end(), s) != seen.end()) continue;
                seen.push_back(s);
                c.sockets.push_back(seeSocket(*s, q));
            }
        }
        v.columns = std::max(v.columns, col + 1);
        v.cells.push_back(std::move(c));
    }
}

void lookAtZombies(engine::Engine& e, LawnView& v) {
    engine::GameObject* waves = e.scene().find("Zombie Management");
    engine::Camera* cam = e.mainCamera();
    if (!waves) return;
    // Zombies beyond the view's right edge are dropped, as a player could not see them; without a
    // camera the limit is too large to exclude anything in practice.
    const float rightEdge = cam ? cam->screenToWorld({engine::Input::kViewWidth, 0}).x : 1e9f;
    for (engine::GameObject* o : waves->children()) {
        auto* z = o->getComponent<game::Zombie>();
        if (!z || !z->alive || !shown(*o) || o->position().x > rightEdge) continue;
        // Armour is seen on the zombie: a player counts the bucket as part of what must be shot away.
        int armour = 0;
        // Each part is clamped at zero so that an overshot shield cannot eat into the rest:
        // shields of -20 and 100 on a body of 270 give 370.
        if (engine::GameObject* worn = z->shield1.get())
            if (auto* s = worn->getComponent<game::Shield1>()) armour += std::max(0, s->bloodVolume);
        if (engine::GameObject* held = z->shield2.get())
            if (auto* s = held->getComponent<game::Shield2>()) armour += std::max(0, s->bloodVolume);
        // Armour is added to the current hit points but not to the full ones, so the first number
        // can exceed the second.
        v.zombies.push_back({templateName(*o), z->pos_row, o->position().x, std::max(0, z->bloodVolume) + armour, z->bloodVolumeMax});
    }
}

// The card selection, while its panel is up and at rest.
std::optional<SeenSelection> lookAtSelection(engine::Engine& e) {
    game::SelectedCardButton* confirm = restingSelectionPanel(e);
    engine::GameObject* list = e.scene().find("Cards");
    if (!confirm || !list || !shown(*list)) return std::nullopt;
    SeenSelection s;
    s.confirm = screenPointOf(e, confirm->gameObject());
    for (engine::GameObject* c : list->children()) {
        auto* card = c->getComponent<game::CardChoose>();
        if (!card || !shown(*c)) continue;
        const engine::GameObject* cover = card->upperImageObj.get();
        if (cover && cover->activeSelf()) continue;  // picked already
        // Offered cards carry fixed flags, usable and not cooling, because neither is read from
        // the scene during selection.
        s.offered.push_back({card->cardInfo.name, card->cardInfo.needSun, card->cardInfo.root, true, false, screenPointOf(e, *c)});
    }
    // Picked cards are the bank's children with a CardChoose component, whereas lookAtCards takes
    // those with a Card component.
    if (engine::GameObject* group = e.scene().find("Card Group"))
        for (engine::GameObject* c : group->children())
            if (c->getComponent<game::CardChoose>() && !c->destroyRequested()) ++s.picked;
    return s;
}

// The start captions are not playing: none shows, or the last has brought the interface.
bool captionsDone(engine::Engine& e) {
    // A scene without a caption counts as done, so such a level can still reach the Fight phase.
    auto* caption = componentOn<game::Caption>(e, "Caption");
    return !caption || caption->uiAwakened() > 0;
}

}  // namespace

bool tappableSun(const game::SunBase& sun, int sunLayer) {
    const engine::GameObject& o = sun.gameObject();
    if (!sun.started() || sun.pickState || !shown(o) || o.layer() != sunLayer) return false;
    const auto* c = o.getComponent<engine::Collider>();
    return c && c->enabled();
}

bool cameraAtRest(engine::Engine& e) {
    auto* pan = componentOn<game::moveCamera>(e, "Main Camera");
    // A missing or disabled pan component also counts as rest; otherwise a level without panning
    // would never leave phase Other.
    return !pan || !pan->enabled() || (!pan->moveleft && !pan->moveright);
}

game::SelectedCardButton* restingSelectionPanel(engine::Engine& e) {
    engine::GameObject* list = e.scene().find("Cards");
    auto* cards = list ? list->getComponent<game::CardsList>() : nullptr;
    if (!cards || !cards->started()) return nullptr;
    // Climbs from the card list to the nearest ancestor that slides. That ancestor alone decides:
    // if it is moving or not up, the search ends with null instead of going higher.
    for (engine::GameObject* p = list->parent(); p; p = p->parent()) {
        auto* slide = p->getComponent<game::MotionSelectCard>();
        if (!slide) continue;
        if (slide->moving || slide->direction != game::Direction1::Up) return nullptr;
        for (auto* button : p->getComponentsInChildren<game::SelectedCardButton>()) return button;
        return nullptr;
    }
    return nullptr;
}

// Any quarter outside 0 to 3 means the centre. The offset is in the cell's local space, so for an
// unscaled, unrotated cell at (2, 1), quarter 0 lands at (1.8, 1.25).
engine::Vec3 cellPressPoint(const engine::GameObject& cell, int quarter) {
    engine::Vec2 local = quarter < 0 || quarter > 3 ? kCentrePoint : kQuarterPoints[quarter];
    return cell.transformPoint({local.x, local.y, 0});
}

engine::Vec2 screenPointOf(engine::Engine& e, const engine::GameObject& o) {
    const auto* rect = o.getComponent<engine::RectTransform>();
    if (!rect) return screenOf(e, o.position());
    // The rectangle's centre is used because a widget's position is its pivot, which may sit on an
    // edge.
    engine::Vec2 c = rect->worldRect().center();
    return screenOf(e, {c.x, c.y, o.position().z});
}

// The pointer refers into this view's own vector, so it must not outlive the view or a change to
// cards. With duplicate names the first card wins.
const SeenCard* LawnView::card(const std::string& name) const {
    for (const SeenCard& c : cards)
        if (c.name == name) return &c;
    return nullptr;
}

const SeenCell* LawnView::cell(int row, int col) const {
    for (const SeenCell& c : cells)
        if (c.row == row && c.col == col) return &c;
    return nullptr;
}

// The result keeps the order of zombies, which is not sorted by distance; callers wanting the
// nearest must compare x themselves.
std::vector<const SeenZombie*> LawnView::zombiesIn(int row) const {
    std::vector<const SeenZombie*> out;
    for (const SeenZombie& z : zombies)
        if (z.row == row) out.push_back(&z);
    return out;
}

static void lookAtTower(engine::Engine& e, LawnView& v) {
    const game::Tower* tower = nullptr;
    e.scene().forEachObject([&](engine::GameObject& o) {
        // Keeps the first active tower met; later ones are ignored, and so are their buttons in
        // the second pass.
        if (auto* t = o.getComponent<game::Tower>(); t && !tower && o.activeInHierarchy() && !o.destroyRequested()) tower = t;
    });
    if (!tower) return;
    SeenTower t;
    if (const engine::GameObject* turret = tower->head.get()) t.pivot = turret->position().xy();
    t.angle = tower->turretAngle();
    if (const auto* animator = tower->getComponent<engine::Animator>()) t.fireRate = animator->speed;
    t.weapon = tower->headNum;
    t.extraPeas = tower->peaNum;
    std::vector<std::pair<int, engine::Vec2>> weapons;
    engine::Vec2 shops[3];
    e.scene().forEachObject([&](engine::GameObject& o) {
        if (!o.activeInHierarchy() || o.destroyRequested()) return;
        if (auto* b = o.getComponent<game::TowerHead>(); b && b->t.get() == tower) weapons.emplace_back(b->num, screenPointOf(e, o));
        auto* shop = o.getComponent<game::TowerShop>();
        if (!shop || shop->tower.get() != &tower->gameObject()) return;
        // The slot follows the button's type, not its place in the scene, because the strategy
        // addresses the shops by index: 0 faster fire, 1 extra pea, 2 volley.
        if (dynamic_cast<game::TowerShop1*>(shop)) shops[0] = screenPointOf(e, o);
        else if (dynamic_cast<game::TowerShop2*>(shop)) shops[1] = screenPointOf(e, o);
        else shops[2] = screenPointOf(e, o);
    });
    // Scene order is arbitrary here, so the buttons are ordered by their weapon number before the
    // numbers are dropped.
    std::sort(weapons.begin(), weapons.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& w : weapons) t.weapons.push_back(w.second);
    t.shops.assign(std::begin(shops), std::end(shops));
    v.tower = std::move(t);
}

LawnView look(engine::Engine& e) {
    LawnView v;
    v.time = e.time().time();
    auto* gm = componentOn<game::GameManagement>(e, "Game Management");
    // Without game management only the time is filled in and the phase stays Other, on which the
    // strategy makes no move.
    if (!gm) return v;
    v.rowHeights = game::gameSession(e).levelData.zombieInitPosY;
    if (componentOn<game::SunNumber>(e, "Sun Text")) v.sun = game::gameSession(e).nowSun;
    // The outcome is tested first, since a finished level may still report that its fight has
    // begun. Before the fight, a panel still sliding leaves the phase at Other; after it begins,
    // so does a panning camera or a playing caption.
    if (gm->won()) v.phase = SeenPhase::Won;
    else if (gm->lost()) v.phase = SeenPhase::Lost;
    else if (!gm->fightBegun()) {
        v.selection = lookAtSelection(e);
        if (v.selection) v.phase = SeenPhase::CardSelection;
    } else if (cameraAtRest(e) && captionsDone(e)) {
        v.phase = SeenPhase::Fight;
    }
    lookAtCards(e, v);
    lookAtSun(e, v);
    lookAtLawn(e, v);
    lookAtZombies(e, v);
    lookAtTower(e, v);
    // Sized from rowHeights, so this has to come after the level data has been read.
    v.mowerReady.assign(v.rowHeights.size(), false);
    if (engine::GameObject* mowers = e.scene().find("Mowers"))
        for (engine::GameObject* m : mowers->children())
            if (auto* mower = m->getComponent<game::LawnMower>(); mower && mower->idle && !m->destroyRequested()) {
                ++v.idleMowers;
                // A mower with a row outside the level still counts in idleMowers but marks no
                // row: with five rows, only 0 to 4 are accepted.
                if (mower->row >= 0 && mower->row < static_cast<int>(v.mowerReady.size())) v.mowerReady[static_cast<size_t>(mower->row)] = true;
            }
    if (engine::GameObject* s = e.scene().find("Shovel Bank"); s && shown(*s)) v.shovel = screenPointOf(e, *s);
    return v;
}

}  // namespace app
