/*
 * Runs the ice block as a one-way sequence of states, from whole ice through two cracked stages to
 * the bare zombie and then the torn arm. Both ordinary hits and fire go through beAttacked, which
 * lets Zombie take the damage and then picks the next stage from the remaining hit points and
 * iceState together. The stage methods switch the looks and advance iceState.
 */
#include "zombies/ice_block_zombie.h"

#include <vector>

#include "core/registry.h"
#include "render/sprite_library.h"
#include "zombies/flash_effect.h"

namespace game {

using State = IceBlockZombieState;

void IceBlockZombie::describe(engine::TypeBuilder<IceBlockZombie>& t) {
    t.field("iceState", &IceBlockZombie::iceState)
        .field("outerarm_upper", &IceBlockZombie::outerarm_upper)
        .field("outerarm_lower", &IceBlockZombie::outerarm_lower)
        .field("outerarm_hand", &IceBlockZombie::outerarm_hand)
        .field("hat", &IceBlockZombie::hat)
        .field("jaw", &IceBlockZombie::jaw)
        .method("iceDamage1", &IceBlockZombie::iceDamage1)
        .method("iceDamage2", &IceBlockZombie::iceDamage2)
        .method("fallIce", &IceBlockZombie::fallIce)
        .method("fallArm", &IceBlockZombie::fallArm);
}

// One stage at most per hit, so a single big hit cracks the block once and the next hit goes on.
void IceBlockZombie::beAttacked(const Hit& hit) {
    // The base call comes first because the tests below read the hit points left after this hit.
    Zombie::beAttacked(hit);
    // The thresholds fall from test to test, so each return also rules out the later stages. A
    // whole block brought from 1000 to 100 only goes to IceIncomplete1; three further hits,
    // however small, then bring the second crack, the loss of the ice and the loss of the arm.
    if (bloodVolume > kFirstCrack) return;
    if (iceState == State::IceCompete) return iceDamage1();
    if (bloodVolume > kSecondCrack) return;
    if (iceState == State::IceIncomplete1) return iceDamage2();
    if (bloodVolume > kIceGone) return;
    if (iceState == State::IceIncomplete2) return fallIce();
    if (bloodVolume <= kArmLoss && iceState == State::NoIce) fallArm();
}

// Fire melts what is left of the block down to 200 at once, or takes a big bite of a thick block;
// on the bare zombie it burns like on any other.
void IceBlockZombie::beBurned() {
    if (iceState == State::NoIce || iceState == State::NoArm) return beAttacked(Hit::fire(kBurnDamage));
    if (bloodVolume < 400) return beAttacked(Hit::fire(bloodVolume - kIceGone));
    // Sent through beAttacked like any hit, so a burn also moves the block on by one stage at
    // most.
    beAttacked(Hit::fire(200));
}

void IceBlockZombie::hideHead() {
    for (engine::GameObject* part : {hat.get(), jaw.get()})
        if (part) part->setActive(false);
}

void IceBlockZombie::setPosRow(int pos) {
    // Remembers just the parts this call has to show, so parts that were already visible are not
    // hidden at the end. After fallArm this covers the lost forearm and hand as well.
    std::vector<engine::GameObject*> hidden;
    for (engine::GameObject* part : {outerarm_upper.get(), outerarm_lower.get(), outerarm_hand.get(), jaw.get()})
        if (part && !part->activeSelf()) hidden.push_back(part);
    for (engine::GameObject* part : hidden) part->setActive(true);
    Zombie::setPosRow(pos);
    for (engine::GameObject* part : hidden) part->setActive(false);
}

void IceBlockZombie::iceDamage1() {
    setLabel(hat.get(), kHatCategory, kHatLabels[0]);
    iceState = State::IceIncomplete1;
    flashGlints();
}

void IceBlockZombie::iceDamage2() {
    setLabel(hat.get(), kHatCategory, kHatLabels[1]);
    iceState = State::IceIncomplete2;
    flashGlints();
}

void IceBlockZombie::fallIce() {
    setLabel(hat.get(), kHatCategory, kHatLabels[2]);
    // Shown before flashGlints runs, so the uncovered parts are already active when the flash
    // starts.
    for (engine::GameObject* part : {outerarm_upper.get(), outerarm_lower.get(), outerarm_hand.get(), jaw.get()})
        if (part) part->setActive(true);
    iceState = State::NoIce;
    flashGlints();
}

void IceBlockZombie::fallArm() {
    // The upper arm stays visible because it carries the torn look set below.
    for (engine::GameObject* part : {outerarm_hand.get(), outerarm_lower.get()})
        if (part) part->setActive(false);
    setLabel(outerarm_upper.get(), kArmCategory, kTornArmLabel);
    iceState = State::NoArm;
}

void IceBlockZombie::setLabel(engine::GameObject* part, const char* category, const char* label) {
    // A missing part or resolver only skips the change of look; the callers still advance
    // iceState.
    engine::SpriteResolver* r = part ? part->getComponent<engine::SpriteResolver>() : nullptr;
    if (r) r->setCategoryAndLabel(category, label);
}

void IceBlockZombie::flashGlints() {
    for (FlashEffect* f : gameObject().getComponentsInChildren<FlashEffect>(true)) f->StartFlashing();
}

}  // namespace game
