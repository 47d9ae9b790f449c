/*
 * Puts off the base burst's stop: boom() keeps the shot armed and queues spriteDisappear(), which
 * sets boomState and lets the base finish the removal.
 */
#include "projectiles/potato_bullet.h"

#include "core/registry.h"
#include "render/sprite.h"

namespace game {

void PotatoBullet::describe(engine::TypeBuilder<PotatoBullet>& t) { t.field("potato", &PotatoBullet::potato); }

void PotatoBullet::boom() {
    boomState = false;  // still flying and hurting until spriteDisappear
    showBurst();
    if (engine::Sprite* p = potato.get()) p->setEnabled(false);
    playOwnSound();
    invoke("spriteDisappear", kPierceTime);
}

void PotatoBullet::spriteDisappear() {
    // From here update() and onContact() ignore the shot.
    boomState = true;
    StraightBullet::spriteDisappear();
}

}  // namespace game
