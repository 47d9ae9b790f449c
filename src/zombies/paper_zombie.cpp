/*
 * Takes the zombie from calm reading to rage: lostPaper hides the newspaper, and annoy raises the
 * speed and stores the new pace for ownSpeed to report.
 */
#include "zombies/paper_zombie.h"

#include "anim/animator.h"
#include "audio/audio_source.h"
#include "core/game_object.h"
#include "core/registry.h"
#include "zombies/normal_zombie.h"

namespace game {

void PaperZombie::describe(engine::TypeBuilder<PaperZombie>& t) {
    t.field("paper", &PaperZombie::paper).method("lostPaper", &PaperZombie::lostPaper).method("annoy", &PaperZombie::annoy);
}

// The plain forearm falls; the sleeve is not torn, as both hands held the paper.
void PaperZombie::beAttacked(const Hit& hit) {
    Zombie::beAttacked(hit);
    if (bloodVolume <= kArmLoss && NormalZombie::armShown(*this)) Zombie::hideArm();
}

void PaperZombie::lostPaper() {
    if (engine::GameObject* p = paper.get()) p->setActive(false);
}

void PaperZombie::annoy() {
    if (engine::AudioSource* s = audioSource.get()) s->play();
    // Multiplies the current speed, so this must run once per zombie; a second call would make it
    // 2.56 times.
    speed *= kRage;
    // A chilled speed already contains kColdFactor; dividing it out keeps the chill from becoming
    // part of the lasting pace.
    rageSpeed_ = cold ? speed / kColdFactor : speed;
    if (engine::Animator* a = myAnimator.get()) a->speed = speed;
}

}  // namespace game
