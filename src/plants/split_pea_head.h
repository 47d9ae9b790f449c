// SplitPeaHead: a pea head with a snout on each side. The front snout shoots the way a pea head
// does; the rear one shoots the opposite way: back to the left from a straight socket, to the right
// from a turned one, and up-left or down-left from a socket aimed at a neighbouring row. Its row
// sensor (isSplit) keeps the box authored around the head, so zombies behind it are seen too.
#pragma once

#include "core/asset_path.h"
#include "lawn/head.h"

namespace engine {
class BoxCollider;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class SplitPeaHead : public Head {
public:
    engine::TemplatePath pea;
    engine::Ref<engine::BoxCollider> Detecion;
    engine::Ref<engine::GameObject> shoot;   // the front muzzle
    engine::Ref<engine::GameObject> shoot2;  // the rear muzzle

    static void describe(engine::TypeBuilder<SplitPeaHead>& t);

    void start() override;
    void fireEvent();
    void fireEventBack();
};

}  // namespace game
