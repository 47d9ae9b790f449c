// Card: a seed card, the button through which the player buys a root or a head. It shows the
// plant's picture and cost, greys itself while it cools after a planting or while the sun is short,
// and hands itself to the planting controller when pressed. A belt card is free, single-use and
// rides the conveyor belt.
// Guarantees: the button is enabled only while the card is neither cooling nor unaffordable (belt
// cards: always); a normal card starts cooled in full only when its cooling exceeds 10 s. Every
// template part is optional, so a bare Card (a test's or the automation's hand card) works too.
#pragma once

#include "cards/plant_info.h"
#include "core/component.h"
#include "core/object.h"

namespace engine {
class Button;
class Image;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class Card : public engine::Component {
public:
    static constexpr float kCooledAtStartAbove = 10;  // seconds of cooling

    engine::Ref<engine::GameObject> upperImageObj;  // grey cover while the card cannot be used
    engine::Ref<engine::Image> lowerImage;          // cooling shade; its height shows what is left
    engine::Ref<engine::GameObject> lowerImageObj;
    engine::Ref<engine::Image> plantImage;
    engine::Ref<engine::Text> sunText;
    engine::Ref<engine::Button> myButton;
    float coolingTime = 0;
    float timer = 0;            // seconds since cooling began
    bool coolingState = true;
    bool sunEnough = false;     // the counter holds at least the card's cost
    PlantInfo cardInfo;
    bool move = false;          // rides a conveyor belt
    bool once = false;          // belt card: free, destroyed after one planting
    float cardWidth = 0.68f;    // spacing of belt cards
    float speed = -0.7f;        // belt speed along x
    float rootBeltL = -4.17f;   // left stop of the root belt
    float headBeltL = 0.57f;    // left stop of the head belt

    static void describe(engine::TypeBuilder<Card>& t);

    void start() override;
    void update() override;

    void init(const PlantInfo& info);
    // Begins cooling; called by the planting controller after a planting from this card.
    void cooling();
    void endCooling();
    // Told by the sun counter whenever sun is added or spent.
    void updateSunEnough(bool state);
    // The button's target.
    void click();
    // A press on the card would pick it up now: its button is enabled.
    bool usable() const;

private:
    void setCover(bool shown);
    void setButton(bool enabled);
    void rideBelt();
};

// A card's face from its record: the frame (a root's frame wins over the purple one; other cards
// keep the template's) and the plant's picture. Shared by seed cards and selectable cards.
void showCardFace(engine::Image* frame, engine::Image* plantImage, const PlantInfo& info);

}  // namespace game
