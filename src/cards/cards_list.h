// CardsList, on the selection panel's list "Cards": on its first frame it fills the list with one
// CardChoose per plant the player may take into this level, in plant data order. A plant is offered
// when the first level that awards it has been won, when it is the award of the level being played,
// or when it is the pea root (always). A level that allows no choice shows "关卡无需自选植物" in `t`,
// lists nothing and hides the introduction (`intro`), whose prompt to press a card would have nothing
// to point at; the player still confirms to start.
//
// CardGrid lays the list's children out in rows of `columns`, in child order.
#pragma once

#include <vector>

#include "cards/plant_info.h"
#include "core/component.h"
#include "core/math.h"
#include "core/object.h"
#include "session/level_info.h"

namespace engine {
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class CardsList : public engine::Component {
public:
    static constexpr const char* kNoChoice = "关卡无需自选植物";

    LevelInfos levelInfos;
    std::vector<PlantInfo> plantInfos;
    engine::Ref<engine::Text> t;  // shown when the level allows no choice
    engine::Ref<engine::GameObject> intro;  // the plant introduction, hidden then

    static void describe(engine::TypeBuilder<CardsList>& t);

    void awake() override;
    void start() override;

    // Whether plant `name` is offered in level `level` with the progress `infos`.
    static bool offered(const LevelInfos& infos, int level, const std::string& name);
};

class CardGrid : public engine::Component {
public:
    engine::Vec2 first;         // the first card's centre, from the list's top-left corner
    engine::Vec2 step{56, -76}; // from one column / row to the next
    int columns = 8;

    static void describe(engine::TypeBuilder<CardGrid>& t);
    void update() override;
};

}  // namespace game
