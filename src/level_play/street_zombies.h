// StreetZombies: while the card phase looks over the street, some of the zombies the level's wave
// schedule will send stand there waiting, so the player picks cards knowing what comes.
//
// They are pictures, not zombies: each is built from the template the wave controller spawns its kind
// from, with every component but the sprites left out. So nothing of a zombie runs for them — no
// walking, biting, groaning, collider, difficulty set-up or count — and none of it can end the level.
// They stand as the template is drawn at rest, swaying a little about their feet.
//
// Guarantees:
//  - Built on the first frame, and only when the camera is panning right for the card phase (a level
//    that could not start shows none): one or two of each kind the schedule sends (a node with zombies
//    whose kind the wave controller has a template for), kinds in the order the schedule first sends
//    them, at most `most` in all (then one each of the first `most` kinds); a schedule that sends none
//    shows none. They stand in a loose group with their feet inside [areaMin, areaMax], nearer ones
//    drawn over farther ones.
//  - The same seed and level give the same group. Its draws come from a random source of its own
//    seeded from the game's seed and the level, so the game's own source is never drawn from and the
//    fight is the same, frame for frame, with or without them.
//  - Gone once the camera turns back to the lawn or the fight begins, whichever comes first; they
//    never come back in that level.
//  - Every level with a card phase shows them, those without a choice of cards included: they pan
//    over the same street.
#pragma once

#include <string>
#include <vector>

#include "core/component.h"
#include "core/math.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class StreetZombies : public engine::Component {
public:
    static constexpr const char* kSortingLayer = "Zombie-0";

    engine::Vec2 areaMin{4.9f, 1.3f};  // where their feet may stand (world units)
    engine::Vec2 areaMax{8.2f, 2.3f};
    int most = 8;
    float swayDegrees = 2.5f;
    float swayPeriod = 2.4f;           // seconds of game time for one sway
    std::vector<std::string> shown;    // the kinds standing now, one entry per zombie, left to right

    static void describe(engine::TypeBuilder<StreetZombies>& t);
    void start() override;
    void update() override;

private:
    bool cameraPanning(bool right) const;
    void build();
    void leave();

    std::vector<float> phases_;  // each one's place in its sway, 0..1
    bool left_ = false;
};

}  // namespace game
