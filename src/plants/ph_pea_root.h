// PH_PeaRoot: the pea head grafted on a pea root. It has four shots and then withers: the `red`
// glow shows how many are left (alpha 1, 0.75, 0.5, 0.25 as the four go), and after the fourth the
// head dies silently, freeing its socket; the root stays. Its clips call Onlight() and
// donotLight() to show and hide the glow between shots.
#pragma once

#include "core/asset_path.h"
#include "lawn/head.h"

namespace engine {
class BoxCollider;
class Sprite;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PH_PeaRoot : public Head {
public:
    static constexpr int kShots = 4;

    engine::TemplatePath pea;
    engine::Ref<engine::GameObject> shoot;
    engine::Ref<engine::BoxCollider> Detecion;
    engine::Ref<engine::Sprite> red;  // the "shots left" glow
    int potatoNum = 0;                // shots left, from the first frame

    static void describe(engine::TypeBuilder<PH_PeaRoot>& t);

    void start() override;
    void fireEvent();
    void Onlight();
    void donotLight();

private:
    void glow(float alpha);
};

}  // namespace game
