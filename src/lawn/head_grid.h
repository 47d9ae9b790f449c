// HeadGrid: one head socket of a root, where a head is grafted.
// Responsibilities: choosing the head template for a head name on this root kind (the combined
// form K + "_" + R when there is one), naming the head (K, K + "_" + R, or K + "11" for a purple
// head), handing it its row, draw layer and order, shifting its draw orders by `layerAdd`, riding
// the root's animated stalk, drawing the head at the socket's scale (`headScale`, where the root
// leaves a head little room in its cell), and lighting the root while a plain head card is in hand.
// Guarantees: a head name with no template creates nothing and charges nothing; a head handed over
// by an upgraded root (purple or not) is re-created free and silently; `nowHead` is never cleared,
// it reads as empty once the head is destroyed; a head drawn smaller keeps its sensors and its box
// at their world size, so it sees and is met as on any other root (its muzzle is part of the
// drawing and moves with it).
#pragma once

#include <string>

#include "core/component.h"
#include "core/math.h"
#include "lawn/hand.h"

namespace engine {
class AudioSource;
class GameObject;
class Sprite;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class Head;
class Plant;
struct PlantInfo;

// Where a socket points: straight ahead, toward the row above, toward the row below.
enum class Deviation { Normal = 0, Left = 1, Right = 2 };

class HeadGrid : public engine::Component {
public:
    int row = 0;  // the root's row, for heads planted by the purple path
    engine::Ref<engine::GameObject> nowHead;
    engine::Ref<engine::GameObject> Stalk;   // the animated part carrying the head
    engine::Ref<engine::GameObject> myRoot;
    std::string rootName;                    // root kind: the root's name without a final digit
    int layerAdd = 0;
    engine::Vec3 offset;                     // from `Stalk`, in world units
    float headScale = 1;                     // the head's drawing scale in this socket
    Deviation state = Deviation::Normal;
    bool havePlanted = false;
    bool lastLight = false;

    static void describe(engine::TypeBuilder<HeadGrid>& t);

    void awake() override;
    void start() override;
    void update() override;

    // Creates head `name` here. From a card (`planting`): combined form looked up, planting sound,
    // card paid. Otherwise carried over or granted: no sound, no payment, the name kept as given.
    void plant(const std::string& name, bool planting, int headRow);
    // The purple form for card `name` (template at K/K1), named `name` + "1"; pays the card.
    void plant(const std::string& name, const std::string& purple);
    // The same purple head handed over by an upgraded root: no sound, no payment.
    void handOverPurple(const std::string& name);
    static void AdjustSpriteOrder(engine::GameObject* head, int increment);
    void plantDie(const std::string& reason);

    Head* head() const;
    Plant* rootPlant() const;

private:
    void refreshRootName();
    engine::GameObject* create(const std::string& templatePath);
    // The purple form for card `name`, set up in this socket; null when it has no template.
    engine::GameObject* createPurple(const std::string& name);

    Hand hand;
    engine::Ref<engine::Sprite> spriteRenderer;
    engine::Ref<engine::AudioSource> audioSource;
};

}  // namespace game
