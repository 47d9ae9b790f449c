// Death reasons: each keeps the game's own word, which the cell turns into the death sound
// "Sounds/Plants/" + word; a fatal hit dies of its kind's reason; a word the game has not (a clip
// event's) dies silently.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "lawn/damage.h"
#include "lawn/lawn_game.h"
#include "lawn/plant.h"
#include "lawn/plant_grid.h"
#include "lawn/planting_management.h"

namespace {

using game::DeathReason;
using game::Hit;
using lawntest::LawnGame;

// Every case checks all of these, so a death that plays a wrong sound, or one that should be
// silent and is not, is noticed as well.
const char* const kDeathSounds[] = {"Sounds/Plants/beEated", "Sounds/Plants/bow", "Sounds/Plants/shovelPlant"};

TEST(DeathReasons, EachKeepsItsWordBothWays) {
    // The empty word belongs to Silent and is found again by reasonNamed(), so an empty word and
    // an unknown one are different results: the first gives a reason, the second none.
    const std::pair<DeathReason, const char*> words[] = {
        {DeathReason::Silent, ""},          {DeathReason::Eaten, "beEated"},
        {DeathReason::Bow, "bow"},          {DeathReason::Inherit, "inherit"},
        {DeathReason::Shovel, "shovelPlant"},
    };
    for (const auto& [reason, w] : words) {
        SCOPED_TRACE(w);
        EXPECT_EQ(game::word(reason), w);
        EXPECT_EQ(game::reasonNamed(w), std::optional<DeathReason>(reason));
    }
    EXPECT_EQ(game::reasonNamed("fire"), std::nullopt) << "a sound under Sounds/Plants is no reason";
    // The shovel's word is "shovelPlant"; a part of it does not match.
    EXPECT_EQ(game::reasonNamed("shovel"), std::nullopt);
}

TEST(DeathReasons, ADeathPlaysTheSoundOfItsReasonsWord) {
    // The hits are sized from the plant's own bloodVolume when they are made, so they stay fatal
    // if the plant data changes. An exact amount is enough to kill, the bow goes 5 beyond it, and
    // percent(1.0f) takes everything.
    struct Case {
        const char* what;
        std::function<void(game::Plant&)> kill;
        const char* sound;  // nullptr: silent
    } cases[] = {
        {"a fatal bite", [](game::Plant& p) { p.beAttacked(Hit::bite(p.bloodVolume)); }, "Sounds/Plants/beEated"},
        {"a fatal bow hit", [](game::Plant& p) { p.beAttacked(Hit::bow(p.bloodVolume + 5)); }, "Sounds/Plants/bow"},
        {"a fatal shot", [](game::Plant& p) { p.beAttacked(Hit::shot(p.bloodVolume)); }, nullptr},
        {"a fatal blast", [](game::Plant& p) { p.beAttacked(Hit::blast(p.bloodVolume)); }, nullptr},
        {"a fatal needle", [](game::Plant& p) { p.beAttacked(Hit::percent(1.0f)); }, nullptr},
        {"the shovel", [](game::Plant& p) { p.die(DeathReason::Shovel); }, "Sounds/Plants/shovelPlant"},
        {"silently", [](game::Plant& p) { p.die(DeathReason::Silent); }, nullptr},
        {"by name, a known word", [](game::Plant& p) { p.dieNamed("shovelPlant"); }, "Sounds/Plants/shovelPlant"},
        {"by name, a word the game has not", [](game::Plant& p) { p.dieNamed("fire"); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game for each case, so the cell is free and no earlier death can have left a
        // sound.
        LawnGame g;
        game::Plant& root = g.place(2, 4, "PeaRoot");
        g.run("wait 0.05");
        // After the wait, so that sounds from placing the root do not count as death sounds.
        g.clearSounds();
        c.kill(root);
        // The cell is freed within the call that kills, before another frame runs. The root itself
        // is looked for only after the wait below.
        EXPECT_FALSE(g.cell(2, 4).havePlanted) << "the cell is free again";
        // For a silent case c.sound is null, so the && stops before a string is made from it, and
        // each of the sounds is expected not to have been played.
        for (const char* sound : kDeathSounds) EXPECT_EQ(g.played(sound), c.sound && std::string(sound) == c.sound) << sound;
        g.run("wait 0.05");
        EXPECT_EQ(g.root(2, 4), nullptr);
    }
}

// Both roots carry the same head and die in the same way but for the reason, so the reason alone
// decides whether the head's name reaches the session's list.
TEST(DeathReasons, AnInheritingRootHandsItsHeadOverWhereAShovelledOneDoesNot) {
    for (DeathReason reason : {DeathReason::Inherit, DeathReason::Shovel}) {
        SCOPED_TRACE(std::string(game::word(reason)));
        LawnGame g;
        game::Plant& root = g.place(2, 4, "PeaRoot");
        root.plantHead(0, true, "PeaHead");
        g.run("wait 0.05");
        game::HandOverList& handed = g.harness().session().ips;
        // The list belongs to the session and is emptied just before the death, so one entry
        // afterwards can only come from this root.
        handed.clear();
        root.die(reason);
        // The size is tested first, because a shovelled root leaves the list empty and there is no
        // element 0 to read.
        const bool handedOver = handed.size() == 1 && handed[0] == "PeaHead";
        EXPECT_EQ(handedOver, reason == DeathReason::Inherit);
    }
}

}  // namespace
