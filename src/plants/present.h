// The presents: a root and a head that open into something else.
//
// Present (a root): one second after it is planted its picture `p` opens and its sound plays; half a
// second later the cell takes a random root of the plant list's positions 0 to 4, that root takes a
// random head of positions 8 to 15 (socket 0, or the first free one), and the present goes without
// a death. Nothing is paid for either.
//
// PresentHead: the same in its socket: it opens into a random head of positions 8 to 15.
//
// The draws are uniform over the positions whose plant the game can build, so a plant whose card
// is listed before it can be planted is never drawn. With nothing to draw the present stays shut,
// and says so once.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cards/plant_info.h"
#include "lawn/head.h"
#include "lawn/plant.h"

namespace engine {
class Engine;
class Sprite;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PresentDraws {
public:
    static constexpr size_t kFirstRoot = 0, kLastRoot = 4, kFirstHead = 8, kLastHead = 15;
    static constexpr const char* kOpenPicture = "Sprites/Plants/Present/PresentOpen";
    static constexpr float kOpenDelay = 1, kTransferDelay = 0.5f;

    // The level interface's plant list, or the plant data read afresh without one.
    static std::vector<PlantInfo> plantList(engine::Engine& e);
    // A uniform draw of a name from positions first..last that can be built; none when none can.
    static std::optional<std::string> draw(engine::Engine& e, const std::vector<PlantInfo>& list, size_t first, size_t last);
    // Shows the open picture on `p` and plays the sound of `source`.
    static void open(engine::Sprite* p, engine::Component& owner);
};

class Present : public Plant {
public:
    engine::Ref<engine::Sprite> p;  // the box

    static void describe(engine::TypeBuilder<Present>& t);

    void start() override;
    void open();
    void transfer();

private:
    std::vector<PlantInfo> plantInfos;
};

class PresentHead : public Head {
public:
    engine::Ref<engine::Sprite> p;

    static void describe(engine::TypeBuilder<PresentHead>& t);

    void start() override;
    void open();
    void transfer();

private:
    std::vector<PlantInfo> plantInfos;
};

}  // namespace game
