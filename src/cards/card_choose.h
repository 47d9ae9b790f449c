// CardChoose: one selectable card of the card selection screen. A list card (`tobeselected` true)
// lives under the list "Cards"; pressing it puts a copy into "Card Group" (at most twelve) and greys
// the list card. Pressing the copy (`tobeselected` false) puts it back: the copy goes and its list
// card is offered again. Every press shows the plant's picture and introduction in "Intro".
// Guarantees: a list card with a copy in the group is under its grey cover, and the cover takes the
// presses aimed at the card, so one list card never has two copies in the group.
#pragma once

#include <string>

#include "cards/plant_info.h"
#include "cards/plant_intro.h"
#include "core/component.h"
#include "core/object.h"

namespace engine {
class Button;
class Image;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class CardChoose : public engine::Component {
public:
    static constexpr int kMostCards = 12;  // the seed bank's slots

    engine::Ref<engine::GameObject> upperImageObj;  // grey cover; shown, it takes the card's presses
    engine::Ref<engine::Image> plantImage;
    engine::Ref<engine::Text> sunText;
    engine::Ref<engine::Button> myButton;
    PlantInfo cardInfo;
    engine::Ref<engine::GameObject> newCard;  // the copy this list card last put into the group
    bool tobeselected = true;                 // a list card; false for a copy in the group
    engine::Ref<engine::GameObject> CG;       // "Card Group", found on the first frame
    PlantIntros plantIntros;                  // parsed on the first frame

    static void describe(engine::TypeBuilder<CardChoose>& t);

    void start() override;

    void init(const PlantInfo& info, bool tobe, const std::string& name);
    // The button's target.
    void click();

    // Shows or hides the grey cover (the confirm button greys every picked copy).
    void setCover(bool shown);
};

}  // namespace game
