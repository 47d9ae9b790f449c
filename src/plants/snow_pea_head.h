// SnowPeaHead1: the purple (upgraded) snow pea head. Each attack sends three shots, one of each
// kind in `bullets` (a pea, a snow pea, a fire pea), in an order drawn at the first shot from the
// six orders of "012"; in the order "012" a snow arrow follows the third shot. The plain snow pea
// head needs no class of its own: it is a PeaHead whose shot is the snow pea.
#pragma once

#include <string>
#include <vector>

#include "core/asset_path.h"
#include "lawn/head.h"

namespace engine {
class BoxCollider;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class SnowPeaHead1 : public Head {
public:
    std::vector<engine::TemplatePath> bullets;  // indexes 0 to 2
    engine::TemplatePath Arrow;
    engine::Ref<engine::GameObject> shoot;
    engine::Ref<engine::BoxCollider> Detecion;

    static void describe(engine::TypeBuilder<SnowPeaHead1>& t);

    void start() override;
    void fire0();
    void fire1();
    void fire2();

    // The order of the attack under way ("" before the first).
    const std::string& order() const { return a; }

private:
    // The shot whose index is digit `i` of the current order; nothing when there is no such shot.
    void fireDigit(size_t i);
    void fire(const engine::TemplatePath& shot);

    std::vector<std::string> bulletseq{"012", "021", "102", "120", "201", "210"};
    std::string a;
};

}  // namespace game
