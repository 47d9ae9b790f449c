// The planting hand: PlantingManagement remembers the card picked last and charges it once
// something is planted from it; ToBePlanted is the card preview that follows the pointer until the
// next press of the left button.
// Guarantees: a card is charged only by a planting (a press that plants nothing charges nothing);
// a belt card is used up instead of charged; the picked card stays picked, so a second planting
// without a new pick charges it again.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cards/card.h"
#include "cards/plant_info.h"
#include "core/component.h"
#include "core/math.h"
#include "lawn/plant.h"
#include "lawn/tools.h"

namespace engine {
class Sprite;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class ToBePlanted;

class PlantingManagement : public engine::Component {
public:
    engine::Ref<ToBePlanted> toBePlanted_Script;
    static void describe(engine::TypeBuilder<PlantingManagement>& t);

    void awake() override;

    // A seed card was clicked: it becomes the card in hand.
    void clickPlant(Card* card);
    // Something was planted from the picked card: use it up or charge it and start its cooling.
    void plant();
    // What plant() would charge now.
    int pendingCost() const;
    Card* pickedCard() const { return nowCard.get(); }

private:
    GameEvents::Subscription cardPicked_;
    engine::Ref<Card> nowCard;
};

class ToBePlanted : public engine::Component {
public:
    PlantInfo plantInfo;  // the picked card's record; the empty record before the first pick

    static void describe(engine::TypeBuilder<ToBePlanted>& t);

    void start() override;
    void update() override;
    void showPlantPreview(const PlantInfo& info);

private:
    engine::Ref<engine::Sprite> spriteRenderer;
    engine::Vec3 mouseWorldPos;
    PickUpFrame pickedUp;
};

}  // namespace game
