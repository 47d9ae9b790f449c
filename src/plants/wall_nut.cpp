#include "plants/wall_nut.h"

#include <algorithm>

#include "core/game_object.h"
#include "core/registry.h"
#include "lawn/head.h"
#include "lawn/head_grid.h"
#include "plants/cherry_bomb.h"
#include "plants/potato_mine.h"
#include "render/sprite.h"

namespace game {

namespace {

constexpr NutPictures kWallNut{"Sprites/Plants/WallNut/Wallnut_Body", "Sprites/Plants/WallNut/Wallnut_Cracked1",
                               "Sprites/Plants/WallNut/Wallnut_Cracked2"};
constexpr NutPictures kTallNut{"Sprites/Plants/TallNut/Tallnut_body", "Sprites/Plants/TallNut/Tallnut_cracked1",
                               "Sprites/Plants/TallNut/Tallnut_cracked2"};

void showPicture(const engine::Ref<engine::GameObject>& body, const char* picture) {
    engine::GameObject* b = body.get();
    if (auto* s = b ? b->getComponent<engine::Sprite>() : nullptr) s->setPicture(picture);
}

// The wear check after the hit points `bvInt` changed and stayed above 0: badly cracked at or below
// one third, cracked from one third to two thirds. True when the picture changed.
bool wearCheck(WallNut::cracked& state, float point1, float point2, int bvInt, const engine::Ref<engine::GameObject>& body,
               const NutPictures& pictures) {
    using cracked = WallNut::cracked;
    const float bv = static_cast<float>(bvInt);
    if (point2 >= bv && state != cracked::cra2) {
        state = cracked::cra2;
        showPicture(body, pictures.cracked2);
        return true;
    }
    if (point2 <= bv && bv <= point1 && state != cracked::cra1) {
        state = cracked::cra1;
        showPicture(body, pictures.cracked1);
        return true;
    }
    return false;
}

// The chances, in percent, that a hit sets the first cherry-bomb head off.
constexpr float kCertain = 100;
constexpr float kHitChance = 4;
constexpr float kNeedleChance = 50;

float twoThirds(int blood) { return static_cast<float>(2 * blood / 3); }
float oneThird(int blood) { return static_cast<float>(blood / 3); }

// The shears take the head in `s`, remembered in `last`; what they took is the head's name.
std::string cutHead(HeadGrid& s, engine::Ref<engine::GameObject>& last) {
    last = s.nowHead;
    std::string name = last->name();
    s.head()->die(DeathReason::Silent);
    return name;
}

// With no head left to take, the shears take the nut itself.
std::string cutWhole(Plant& nut) {
    std::string name = nut.gameObject().name();
    nut.die(DeathReason::Silent);
    return name;
}

}  // namespace

// ---- WallNut ----

void WallNut::describe(engine::TypeBuilder<WallNut>& t) {
    t.field("body", &WallNut::body).field("helmetGrid", &WallNut::helmetGrid).method("recoverImage", &WallNut::recoverImage);
}

void WallNut::start() {
    Plant::start();
    crackedPoint1 = twoThirds(bloodVolume);
    crackedPoint2 = oneThird(bloodVolume);
}

int WallNut::beAttacked(const Hit& hit) {
    highLight();
    if (hit.kind == HitKind::Percent) {
        if (takeHit(hit)) callBoom(kCertain);
        callBoom(kNeedleChance);
        return bloodVolume;
    }
    HeadGrid* helmet = helmetGrid.get();
    if (helmet && helmet->havePlanted && helmet->head()) {
        helmet->head()->beAttacked(hit);
    } else if (PotatoHead_WallNut* p = shieldingPotato()) {
        // An arrow sticks in the potato rather than going through it.
        p->beAttacked(hit.kind == HitKind::Bow ? hit.withAmount(hit.amount / 10) : hit);
    } else if (takeHit(hit)) {
        callBoom(kCertain);
    }
    callBoom(kHitChance);
    return bloodVolume;
}

void WallNut::recover(int blood) {
    if (bloodVolume >= bloodVolumeMax) return;
    Plant::recover(blood);
    recoverImage();
}

// Healing shows the picture the healed hit points call for: a badly cracked nut healed past two
// thirds is whole again at once, not cracked until the next heal.
void WallNut::recoverImage() {
    const float bv = static_cast<float>(bloodVolume);
    if (bloodState != cracked::norm && bv > crackedPoint1) {
        showPicture(body, kWallNut.whole);
        bloodState = cracked::norm;
    } else if (bloodState == cracked::cra2 && crackedPoint2 <= bv && bv <= crackedPoint1) {
        showPicture(body, kWallNut.cracked1);
        bloodState = cracked::cra1;
    }
}

std::string WallNut::beCut() {
    if (HeadGrid* helmet = helmetGrid.get(); helmet && helmet->havePlanted && helmet->head()) {
        helmet->head()->die(DeathReason::Silent);
        return "";
    }
    for (int i : {1, 0})
        if (HeadGrid* s = filledSocket(i)) return cutHead(*s, head);
    return cutWhole(*this);
}

bool WallNut::takeHit(const Hit& hit) {
    bloodVolume -= hit.points(bloodVolumeMax);
    if (bloodVolume > 0) return wearCheck(bloodState, crackedPoint1, crackedPoint2, bloodVolume, body, kWallNut);
    die(reasonOf(hit.kind));
    return false;
}

CBH_WallNut* WallNut::firstCherry() {
    std::erase_if(cherrys, [](const engine::Ref<CBH_WallNut>& c) { return !c.get() || c->gameObject().destroyRequested(); });
    return cherrys.empty() ? nullptr : cherrys.front().get();
}

void WallNut::callBoom(float rate) {
    // A nut that died of the hit has no cherry left to set off: they went with it.
    if (gameObject().destroyRequested()) return;
    if (CBH_WallNut* c = firstCherry()) c->callBoom(rate);
}

PotatoHead_WallNut* WallNut::shieldingPotato() {
    std::erase_if(potato, [](const engine::Ref<PotatoHead_WallNut>& p) { return !p.get(); });
    return potato.empty() ? nullptr : potato.front().get();
}

// ---- WallNut1 ----

void WallNut1::describe(engine::TypeBuilder<WallNut1>& t) {
    t.field("headgrid", &WallNut1::headgrid).field("body", &WallNut1::body);
}

void WallNut1::start() {
    Plant::start();
    crackedPoint1 = twoThirds(bloodVolume);
    crackedPoint2 = oneThird(bloodVolume);
}

int WallNut1::beAttacked(const Hit& hit) {
    // A needle's share is taken as by any plant, with no wear picture.
    if (hit.kind == HitKind::Percent) return Plant::beAttacked(hit);
    if (HeadGrid* s = filledHeadgrid()) {
        s->head()->beAttacked(hit);
        return bloodVolume;
    }
    highLight();
    bloodVolume -= hit.points(bloodVolumeMax);
    if (bloodVolume <= 0) die(reasonOf(hit.kind));
    else wearCheck(bloodState, crackedPoint1, crackedPoint2, bloodVolume, body, kTallNut);
    return bloodVolume;
}

std::string WallNut1::beCut() {
    if (HeadGrid* s = filledHeadgrid()) return cutHead(*s, head);
    return cutWhole(*this);
}

HeadGrid* WallNut1::filledHeadgrid() const {
    engine::GameObject* g = headgrid.get();
    HeadGrid* s = g ? g->getComponent<HeadGrid>() : nullptr;
    return s && s->havePlanted && s->head() ? s : nullptr;
}

// ---- helmets ----

void NutHelmet::start() {
    Head::start();
    crackedPoint1 = twoThirds(bloodVolume);
    crackedPoint2 = oneThird(bloodVolume);
}

int NutHelmet::beAttacked(const Hit& hit) {
    highLight();
    bloodVolume -= hit.points(maxBlood());
    if (bloodVolume <= 0) {
        die(reasonOf(hit.kind));
        return bloodVolume;
    }
    const float bv = static_cast<float>(bloodVolume);
    const char* picture = crackedPoint2 >= bv ? pictures_.cracked2 : bv <= crackedPoint1 ? pictures_.cracked1 : nullptr;
    if (auto* s = picture ? getComponent<engine::Sprite>() : nullptr) s->setPicture(picture);
    return bloodVolume;
}

WallNut_Cone::WallNut_Cone()
    : NutHelmet({"Sprites/Zombies/ConeZombie/Zombie_cone1", "Sprites/Zombies/ConeZombie/Zombie_cone2",
                 "Sprites/Zombies/ConeZombie/Zombie_cone3"}) {}

WallNut_Bucket::WallNut_Bucket()
    : NutHelmet({"Sprites/Zombies/BucketZombie/Zombie_bucket1", "Sprites/Zombies/BucketZombie/Zombie_bucket2",
                 "Sprites/Zombies/BucketZombie/Zombie_bucket3"}) {}

}  // namespace game
