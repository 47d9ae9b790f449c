/*
 * Keeps a wall nut's hit points and the picture on `body` in step through hits, healing and
 * cutting. Hits that reach the nut end in takeHit, which either kills it or lets wearCheck choose
 * a worse picture; healing goes through recoverImage, which moves towards the whole one. Both
 * sides share bloodState and the two thresholds set in start(), so start() has to come before the
 * first hit.
 */
#include "plants/wall_nut.h"

#include "core/registry.h"
#include "lawn/head.h"
#include "lawn/head_grid.h"
#include "render/sprite.h"

namespace game {

namespace {
constexpr const char* kWhole = "Sprites/Plants/WallNut/Wallnut_Body";
constexpr const char* kCracked1 = "Sprites/Plants/WallNut/Wallnut_Cracked1";
constexpr const char* kCracked2 = "Sprites/Plants/WallNut/Wallnut_Cracked2";
}  // namespace

void WallNut::describe(engine::TypeBuilder<WallNut>& t) {
    t.field("body", &WallNut::body).field("helmetGrid", &WallNut::helmetGrid).method("recoverImage", &WallNut::recoverImage);
}

void WallNut::start() {
    Plant::start();
    // The division happens on whole numbers before the cast: 4000 points give thresholds of 2666
    // and 1333. Later damage or healing does not move them.
    crackedPoint1 = static_cast<float>(2 * bloodVolume / 3);
    crackedPoint2 = static_cast<float>(bloodVolume / 3);
}

int WallNut::beAttacked(int hurt, const std::string& form) {
    highLight();
    HeadGrid* helmet = helmetGrid.get();
    // The helmet's head takes the whole hit, and the value returned is still the nut's own points,
    // unchanged by it.
    if (helmet && helmet->havePlanted && helmet->head()) helmet->head()->beAttacked(hurt, form);
    else takeHit(hurt, form);
    return bloodVolume;
}

int WallNut::beAttacked(float percent, const std::string& form) {
    highLight();
    // The share is taken of the full points, not of those left, and the cast drops the fraction:
    // 0.5 of 301 costs 150. This form goes past the helmet.
    takeHit(static_cast<int>(static_cast<float>(bloodVolumeMax) * percent), form);
    return bloodVolume;
}

void WallNut::recover(int blood) {
    if (bloodVolume >= bloodVolumeMax) return;
    Plant::recover(blood);
    recoverImage();
}

void WallNut::recoverImage() {
    float bv = static_cast<float>(bloodVolume);
    if (bloodState == cracked::cra1 && bv > crackedPoint1) {
        showPicture(kWhole);
        bloodState = cracked::norm;
    } else if (bloodState == cracked::cra2 && crackedPoint2 <= bv && bv <= crackedPoint1) {
        showPicture(kCracked1);
        bloodState = cracked::cra1;
    }
}

// One cut removes one thing: the helmet's head, else the head in socket 1, else the one in socket
// 0, else the nut itself.
std::string WallNut::beCut() {
    if (HeadGrid* helmet = helmetGrid.get(); helmet && helmet->havePlanted && helmet->head()) {
        helmet->head()->die("");
        return "";
    }
    for (int i : {1, 0}) {
        if (HeadGrid* s = filledSocket(i)) {
            head = s->nowHead;
            // The name is copied before die(), so the result does not depend on the head outliving
            // it.
            std::string name = head->name();
            s->head()->die("");
            return name;
        }
    }
    std::string name = gameObject().name();
    die("");
    return name;
}

void WallNut::takeHit(int hurt, const std::string& form) {
    bloodVolume -= hurt;
    if (bloodVolume <= 0) die(form);
    else wearCheck(bloodVolume);
}

// The lower threshold is tested first, so one big hit can skip a picture: with thresholds 2666 and
// 1333, a drop from 3000 to 1000 goes straight to the badly cracked one. Testing bloodState avoids
// setting a picture that is already shown.
void WallNut::wearCheck(int bvInt) {
    float bv = static_cast<float>(bvInt);
    if (crackedPoint2 >= bv && bloodState != cracked::cra2) {
        bloodState = cracked::cra2;
        showPicture(kCracked2);
    } else if (crackedPoint2 <= bv && bv <= crackedPoint1 && bloodState != cracked::cra1) {
        bloodState = cracked::cra1;
        showPicture(kCracked1);
    }
}

void WallNut::showPicture(const char* picture) {
    engine::GameObject* b = body.get();
    if (auto* s = b ? b->getComponent<engine::Sprite>() : nullptr) s->setPicture(picture);
}

}  // namespace game
