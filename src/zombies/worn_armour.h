// Worn armour with two damage stages, the traffic cone and the bucket alike: one class whose kinds
// differ only in data set by their templates, registered under the kinds' names "Cone" and "Bucket".
// The first stage shows at two thirds of the starting hit points, the second at one third; a hit
// that crosses both shows the second at once, and a hit that breaks the armour passes its remainder
// into the zombie instead.
// Template data: `hitSound`, the zombie's hit sound while it wears it (its material, plastic or
// metal; "1" or "2" is appended), and `stage1` and `stage2`, the pictures of the two stages.
// Guarantees: on its first frame the armour sets its zombie's hit sound; a template missing any of
// the three is logged once there, and the missing part is left out (the zombie keeps its sound, the
// picture stays) while the hit points and the overflow work as ever.
#pragma once

#include <string>

#include "core/asset_path.h"
#include "zombies/shield1.h"

namespace game {

class StagedArmour : public Shield1 {
public:
    int crack1 = 0;    // stage 1 at or below this
    int crack2 = 0;    // stage 2 at or below this
    int curBlood = 0;  // hit points before the current hit
    std::string hitSound;       // the zombie's hit sound prefix while it is worn
    engine::SpritePath stage1;  // the picture at two thirds
    engine::SpritePath stage2;  // the picture at one third

    static void describe(engine::TypeBuilder<StagedArmour>& t);

    void start() override;
    void beAttacked(const Hit& hit) override;
    void coneDamage1();
    void coneDamage2();

private:
    void showStage(const engine::SpritePath& picture);
};

}  // namespace game
