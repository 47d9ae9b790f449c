/*
 * Fires three shots per attack in a drawn order. fire0() stores the order in `a`, which fire1()
 * and fire2() then read, so it has to run first; fireDigit() turns a digit into an index of
 * `bullets`, and fire() launches that template and aims it by the socket's state.
 */
#include "plants/snow_pea_head.h"

#include "audio/audio_source.h"
#include "core/game_object.h"
#include "core/registry.h"
#include "engine.h"
#include "lawn/head_grid.h"
#include "physics/collider.h"
#include "plants/pea_head.h"
#include "plants/pea_shot.h"
#include "projectiles/straight_bullet.h"

namespace game {

namespace {
constexpr float kDiagonal = 2.8f;
}

void SnowPeaHead1::describe(engine::TypeBuilder<SnowPeaHead1>& t) {
    t.field("bullets", &SnowPeaHead1::bullets)
        .field("Arrow", &SnowPeaHead1::Arrow)
        .field("shoot", &SnowPeaHead1::shoot)
        .field("Detecion", &SnowPeaHead1::Detecion)
        .method("fire0", &SnowPeaHead1::fire0)
        .method("fire1", &SnowPeaHead1::fire1)
        .method("fire2", &SnowPeaHead1::fire2);
}

void SnowPeaHead1::start() {
    Head::start();
    aimSensor(*this, Detecion.get());
}

void SnowPeaHead1::fire0() {
    // The upper bound passed is the size, 6, so the index is valid only as long as range() leaves
    // that bound out.
    a = bulletseq[static_cast<size_t>(engine().random().range(0, static_cast<int>(bulletseq.size())))];
    fireDigit(0);
    if (engine::AudioSource* sound = audioSource.get()) sound->play();
}

void SnowPeaHead1::fire1() { fireDigit(1); }

void SnowPeaHead1::fire2() {
    fireDigit(2);
    if (a == "012") fire(Arrow);
}

void SnowPeaHead1::fireDigit(size_t i) {
    // An attack clip entered past its first shot has no order yet: it stays silent until fire0.
    if (i >= a.size()) return;
    // In the order "120" fire1() reads '2', so bullets[2] leaves second.
    size_t k = static_cast<size_t>(a[i] - '0');
    if (k < bullets.size()) fire(bullets[k]);
}

void SnowPeaHead1::fire(const engine::TemplatePath& shot) {
    engine::GameObject* muzzle = shoot.get();
    StraightBullet* b = muzzle ? launchShot(engine(), shot, muzzle->position()) : nullptr;
    if (!b) return;
    HeadGrid* grid = myGrid.get();
    // A head without a grid fires straight. Left and Right differ only in one sign and ignore a
    // turned socket; only the straight case reverses for it.
    switch (grid ? grid->state : Deviation::Normal) {
        case Deviation::Left: b->initialize(row, kDiagonal, kDiagonal, "stright"); break;
        case Deviation::Right: b->initialize(row, kDiagonal, -kDiagonal, "stright"); break;
        case Deviation::Normal:
            b->initialize(row, socketTurned(*this) ? -StraightBullet::kSpeed : StraightBullet::kSpeed, 0.0f, "");
            break;
    }
}

}  // namespace game
