// PlantGrid: one lawn cell, where every press of the player on the lawn is decided.
// Responsibilities: planting a root from the card in hand (or a head card's default root together
// with the head, on bare ground), upgrading a pea or chomper root by its own card, grafting a head
// into the socket of the quarter under the pointer, the shovel and the scissors, handing a press
// with nothing in hand to the root, the hover picture and the shovel light.
// Guarantees: a refused press changes nothing and charges nothing (the cautions say why); the old
// root of an upgrade dies only once its successor has been built and the sun covers the card and
// the surcharge, and the upgrade costs exactly that; the press sees the hand as the player saw it,
// because pointer events come before the ticks in which the preview and the cursors drop
// themselves; the hover picture and frame show on an empty cell exactly while the pointer is over
// it with a card in hand.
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

class Plant;
struct PlantInfo;

class PlantGrid : public engine::Component {
public:
    // What an upgrade costs on top of the card.
    static constexpr int kUpgradeSurcharge = 25;

    int row = 0;
    engine::Ref<engine::GameObject> nowPlant;
    engine::Vec2 mousePosition;  // view pixels
    engine::Vec2 worldPosition;
    engine::Vec2 localPosition;
    bool havePlanted = false;
    bool enter = false;
    int head = 0;                // quarter under the pointer: the socket index

    static void describe(engine::TypeBuilder<PlantGrid>& t);

    // Quarter of a point in cell coordinates, 0 counted as positive: 0 upper left, 1 upper right,
    // 2 lower left, 3 lower right.
    static int quarterAt(engine::Vec2 local);

    void awake() override;
    void update() override;
    void onPointerEnter() override;
    void onPointerExit() override;
    void onPointerDown() override;

    // Plants root `name` and pays for the card in hand; nothing (and no charge) without a template.
    void plant(const std::string& name);
    // The same without payment; the bool is not read.
    void plant(const std::string& name, bool plant);
    // A head card on bare ground: its default root from the seed bank, then the head in socket 0.
    void plantHead(const std::string& name);
    // The card or the scissors applied to the socket under the pointer.
    void downHead();
    void plantDie(const std::string& reason);

    Plant* rootPlant() const;

private:
    // Builds root `name` here, not yet standing in the cell; null (nothing left behind) when it cannot.
    Plant* buildRoot(const std::string& name);
    // Makes a built root the cell's root: named, initialised with the cell's draw layer.
    void adopt(Plant& root, const std::string& name);
    Plant* createRoot(const std::string& name);
    void upgrade(const PlantInfo& card);
    void readPointer();
    void showHover();
    void clearHover();

    Hand hand;
    engine::Ref<engine::Sprite> spriteRenderer;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::GameObject> hoverFrame;  // optional child "Hover", shown with the hover picture
};

}  // namespace game
