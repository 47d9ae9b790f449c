/*
 * Carries out the deaths and chain reactions of the cherry family. A head's die() spawns its blast
 * first, then takes the root where its form does so, and ends in Head::die. The mine and wall-nut
 * forms go through the animator: contacts and hits only set "boomed" or "Boom", and methods such
 * as chainReaction, boom1 and boom2 do the work later. The chain area links mines by setting off
 * the heads of others, which may open areas of their own.
 */
#include "plants/cherry_bomb.h"

#include <algorithm>

#include "anim/animator.h"
#include "core/game_object.h"
#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "io/log.h"
#include "lawn/head_grid.h"
#include "physics/collider.h"
#include "plants/sensor_blasts.h"
#include "plants/sensors.h"
#include "plants/wall_nut.h"
#include "projectiles/cherry_bullet.h"
#include "time/random.h"
#include "zombies/zombie.h"

namespace game {

namespace {

constexpr const char* kBigBlast = "Prefabs/Effects/BombCloud";
constexpr const char* kSmallBlast = "Prefabs/Effects/BombCloudLittle";

Plant* rootPlant(const engine::Ref<engine::GameObject>& root) {
    engine::GameObject* r = root.get();
    return r ? r->getComponent<Plant>() : nullptr;
}

// A missing animator or parameter reads as false, the same as a parameter that is off.
bool animatorBool(engine::GameObject& o, const char* parameter) {
    const auto* a = o.getComponent<engine::Animator>();
    return a && a->hasParameter(parameter) && a->getBool(parameter);
}

// Sets off a head in a mine: its "boomed", where its animation has one.
void setOff(Head& h) {
    auto* a = h.getComponent<engine::Animator>();
    if (a && a->hasParameter("boomed")) a->setBool("boomed", true);
}

}  // namespace

engine::GameObject* bigBlast(engine::Engine& e, engine::Vec3 at, int row) {
    engine::GameObject* blast = e.instantiate(kBigBlast, at, {}, nullptr);
    // The template does not know its row, so it is written right after creation. A blast without
    // the component is logged but still returned.
    if (auto* zone = blast ? blast->getComponent<CherryDetection>() : nullptr) zone->row = row;
    else engine::log::error("plants: no big blast \"{}\" to go off", kBigBlast);
    return blast;
}

engine::GameObject* smallBlast(engine::Engine& e, engine::Vec3 at, float scale, int hurt) {
    engine::GameObject* blast = e.instantiate(kSmallBlast, at, {}, nullptr);
    if (!blast) {
        engine::log::error("plants: no small blast \"{}\" to go off", kSmallBlast);
        return nullptr;
    }
    // Sized before it is switched on, so its first contacts see the whole area.
    blast->setActive(false);
    // Without this component the blast still goes off, at the template's own size and damage.
    if (auto* area = blast->getComponent<LittleCherryDetection>()) area->init(scale, hurt);
    blast->setActive(true);
    return blast;
}

void takeRoot(Head& head) {
    if (Plant* r = rootPlant(head.root)) r->die(DeathReason::Silent);
}

// ---- CherryBoomRoot ----

int CherryBoomRoot::beAttacked(const Hit& hit) {
    // A Percent hit or an empty socket falls through to the root itself. Otherwise the head takes
    // the whole hit, and the result is the root's own bloodVolume, read after the head has
    // reacted.
    if (HeadGrid* s = hit.kind == HitKind::Percent ? nullptr : filledSocket(0)) {
        head = s->nowHead;
        s->head()->beAttacked(hit);
        return bloodVolume;
    }
    return Plant::beAttacked(hit);
}

std::string CherryBoomRoot::beCut() {
    if (HeadGrid* s = filledSocket(0)) {
        head = s->nowHead;
        // Copied before die(), since the head may be on its way out afterwards. Silent does not
        // stop a cherry-bomb head from blasting, as its die() ignores the reason for that.
        std::string name = head->name();
        s->head()->die(DeathReason::Silent);
        return name;
    }
    die(DeathReason::Silent);
    return "";
}

// ---- CherryBombHead ----

void CherryBombHead::die(DeathReason reason) {
    // A head already marked for destruction stops here, so a repeated die() brings no second
    // blast.
    if (gameObject().destroyRequested()) return;
    bigBlast(engine(), gameObject().position(), row);
    takeRoot(*this);
    Head::die(reason);
}

// ---- CBH_Mine ----

void CBH_Mine::describe(engine::TypeBuilder<CBH_Mine>& t) {
    t.field("cherry1", &CBH_Mine::cherry1).method("chainReaction", &CBH_Mine::chainReaction);
}

void CBH_Mine::onTriggerEnter(engine::Collider& other) {
    Zombie* z = zombieIn(other);
    if (!z || z->pos_row != row) return;
    engine::Animator* a = myAnimator.get();
    // One contact is enough: once "boomed" is set, later zombies change nothing.
    if (!a || a->getBool("boomed")) return;
    // On the mine too: a chain that reaches this mine while it goes off finds it spent.
    setOnBoth("boomed");
    if (engine::BoxCollider* box = collider()) box->setEnabled(false);
}

void CBH_Mine::chainReaction() {
    // Switching the area on is what lets it meet the mines around it; until then CBH_Mine_Det gets
    // no contacts.
    if (engine::BoxCollider* area = cherry1.get()) area->setEnabled(true);
}

void CBH_Mine::die(DeathReason reason) {
    if (gameObject().destroyRequested()) return;
    bigBlast(engine(), gameObject().position(), row);
    // The mud is shown while the mine still stands, since takeRoot ends it on the next line.
    if (PotatoMine* m = mine()) m->showMud(true);
    takeRoot(*this);
    Head::die(reason);
}

// ---- CBH_Mine_Det ----

void CBH_Mine_Det::describe(engine::TypeBuilder<CBH_Mine_Det>& t) { t.field("cherryHead", &CBH_Mine_Det::cherryHead); }

void CBH_Mine_Det::start() {
    // The size comes from the constants and replaces whatever the template's box had.
    if (auto* box = getComponent<engine::BoxCollider>()) box->setSize({kWidth, kHeight});
}

void CBH_Mine_Det::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& o = other.gameObject();
    auto* m = o.getComponent<PotatoMine>();
    Head* cherry = cherryHead.get();
    // The area also overlaps the mine it belongs to, which is left out by comparing addresses.
    if (!m || !cherry || o.destroyRequested() || &o == cherry->root.get()) return;
    // Keeps two cherry mines from lighting each other in turn: if a zombie set off A and A lit B,
    // B's area finds A already "boomed". Must come before the growth test, which would otherwise
    // handle a spent mine as a live one.
    if (animatorBool(o, "boomed")) return;
    // A mine whose animator is missing counts as unarmed too, because animatorBool then gives
    // false.
    if (!animatorBool(o, "haveGrouth")) {
        smallBlast(engine(), o.position(), kUnarmedScale, kUnarmedHurt);
        m->die(DeathReason::Silent);
        return;
    }
    if (HeadGrid* s = m->filledSocket(0)) {
        Head* h = s->head();
        setOff(*h);
        if (dynamic_cast<CBH_Mine*>(h)) return;  // it goes off by itself and carries the chain on
        // The blast stands at the met mine but uses the cherry's row: lit from row 2, a mine in
        // row 3 blasts rows 1 to 3, not 2 to 4.
        bigBlast(engine(), o.position(), cherry->row);
        return;
    }
    bigBlast(engine(), o.position(), cherry->row);
    m->die(DeathReason::Silent);
}

// ---- CBH_WallNut ----

void CBH_WallNut::describe(engine::TypeBuilder<CBH_WallNut>& t) {
    t.field("c1", &CBH_WallNut::c1)
        .field("c2", &CBH_WallNut::c2)
        .method("callBoom", &CBH_WallNut::callBoom)
        .method("boom1", &CBH_WallNut::boom1)
        .method("boom2", &CBH_WallNut::boom2);
}

void CBH_WallNut::start() {
    Head::start();
    // Only a wall-nut keeps a list of its cherries; on the tall nut the head is hit as any head.
    engine::GameObject* r = root.get();
    // Paired with the removal in die(); the nut reaches its cherries through this list.
    if (WallNut* nut = r ? r->getComponent<WallNut>() : nullptr) nut->cherrys.emplace_back(this);
}

void CBH_WallNut::callBoom(float rate) {
    // With a rate of 30, a draw of 12 goes on and one of 55 stops; a rate of 0 never goes on.
    if (!(rate > engine().random().range(0.0f, 100.0f))) return;
    engine::GameObject* second = c2.get();
    // Only the animator is touched here, so the nut can call this while looping over `cherrys`; a
    // die() at this point would erase from that list. 1 stands for the cherry at c2, 2 for the
    // last one.
    if (auto* a = getComponent<engine::Animator>()) a->setInt("Boom", second && second->activeSelf() ? 1 : 2);
}

void CBH_WallNut::boom1() {
    blastAt(c2);
    // Switching c2 off is the record that it is spent: the next callBoom finds it inactive and
    // picks 2. "Boom" goes back to 0 so that a new hit can start the next one.
    if (engine::GameObject* second = c2.get()) second->setActive(false);
    if (auto* a = getComponent<engine::Animator>()) a->setInt("Boom", 0);
}

// The last cherry goes with the head: its death is the one blast at `c1`.
void CBH_WallNut::boom2() { die(DeathReason::Silent); }

void CBH_WallNut::die(DeathReason reason) {
    if (gameObject().destroyRequested()) return;
    // Just one blast even if c2 has not gone yet; that cherry then disappears without its own.
    blastAt(c1);
    engine::GameObject* r = root.get();
    if (WallNut* nut = r ? r->getComponent<WallNut>() : nullptr)
        std::erase_if(nut->cherrys, [this](const engine::Ref<CBH_WallNut>& h) { return h.get() == this || !h.get(); });
    Head::die(reason);
}

void CBH_WallNut::blastAt(const engine::Ref<engine::GameObject>& cherry) {
    // With the cherry object missing, the blast falls back to the head's own position.
    const engine::GameObject* at = cherry.get();
    smallBlast(engine(), (at ? *at : gameObject()).position(), kBlastScale, kBlastHurt);
}

}  // namespace game
