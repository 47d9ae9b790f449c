// Hand: what the player holds, as every lawn cell and head socket reads it — a card (the preview
// "To Be Planted" with its record), the shovel or the scissors — and the sounds of planting and of
// a death in a cell or socket.
// Guarantees: a card or tool counts as held only once its own first frame has run, so during a
// scene's first frame (when pointer events come before the preview and the cursors hide
// themselves) the hand is empty, whatever the order of the hooks; card() is the empty record while
// no card is held; a hand whose objects are missing or destroyed holds nothing.
#pragma once

#include <string>
#include <string_view>

#include "core/object.h"

namespace engine {
class AudioSource;
class Engine;
class GameObject;
class Sprite;
}  // namespace engine

namespace game {

class Scissor;
class Shovel;
class ToBePlanted;
struct PlantInfo;

class Hand {
public:
    // Finds the preview under the planting layout `asker` stands in (else "Planting Management", else
    // anywhere) and the cursors under "Game Management" (else anywhere), inactive ones included.
    void find(engine::Engine& engine, engine::GameObject& asker);

    bool holdsCard() const;
    bool holdsShovel() const;
    bool holdsScissors() const;
    // The record of the card in hand; the empty record while none is held.
    const PlantInfo& card() const;
    // The preview's own sprite (its picture is the hover picture of an empty cell), or null.
    engine::Sprite* previewSprite() const;
    // Puts the card back (the right button's cancel).
    void dropCard();

    static constexpr const char* kPlantSound = "Sounds/UI/SeedAndShovelBank/plant";
    // The planting sound, on `source`.
    static void playPlantSound(engine::AudioSource* source);
    // The death sound of a reason's word.
    static std::string deathSound(std::string_view reason) { return "Sounds/Plants/" + std::string(reason); }
    // The reason's death sound, when the reason is not "" and the sound exists.
    static void playDeathSound(engine::AudioSource* source, const std::string& reason);

private:
    engine::Ref<ToBePlanted> preview_;
    engine::Ref<Shovel> shovel_;
    engine::Ref<Scissor> scissors_;
};

}  // namespace game
