// WallNut: the blocking root. Many hit points, three wear pictures on `body` (whole, cracked at two
// thirds, badly cracked at one third, in whole-number division of the full hit points), and a helmet
// socket whose head (a swallowed zombie's cone or bucket) takes the hits first. The heads in its
// ordinary sockets never take hits through the nut. Healing climbs back one picture per heal.
// FIXME: the cherry-bomb and potato heads that register with the nut (a hit may set a cherry head
// off; a potato head takes the hits instead) come with those heads.
#pragma once

#include <string>

#include "lawn/plant.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class HeadGrid;

class WallNut : public Plant {
public:
    enum class cracked { norm = 0, cra1 = 1, cra2 = 2 };

    engine::Ref<engine::GameObject> body;  // the sprite that shows the wear
    engine::Ref<HeadGrid> helmetGrid;

    static void describe(engine::TypeBuilder<WallNut>& t);

    void start() override;
    int beAttacked(int hurt, const std::string& form) override;
    int beAttacked(float percent, const std::string& form) override;
    void recover(int blood) override;
    std::string beCut() override;
    void recoverImage();

    cracked wear() const { return bloodState; }

private:
    // Loses `hurt`; dies of it, or shows the wear the hit points have reached.
    void takeHit(int hurt, const std::string& form);
    void wearCheck(int bv);
    void showPicture(const char* picture);

    cracked bloodState = cracked::norm;
    float crackedPoint1 = 0;
    float crackedPoint2 = 0;
    engine::Ref<engine::GameObject> head;  // the head cut last
};

}  // namespace game
