// A pea head in a socket turned toward the row above watches that row and hits its zombies, and
// leaves the root's own row alone, whatever kind of pea head it is.
#include <gtest/gtest.h>

#include <string>

#include "plants/pea_game.h"
#include "zombies/zombie.h"

namespace {

struct TurnedCase {
    const char* card;
    const char* purple;  // pressed on it afterwards, or ""
    const char* named;
};

TEST(TurnedSocket, EveryPeaHeadInASocketTurnedUpWatchesAndHitsTheRowAbove) {
    const TurnedCase cases[] = {
        {"PeaHead", "", "PeaHead_PeaRoot"},
        {"SplitPeaHead", "", "SplitPeaHead"},
        {"SnowPeaHead", "", "SnowPeaHead"},
        {"SnowPeaHead", "SnowPeaHead1", "SnowPeaHead11"},
    };
    for (const TurnedCase& c : cases) {
        SCOPED_TRACE(c.named);
        peatest::PeaGame g;
        // Quarter 0 of the two-socket root is its upper, turned socket.
        std::string script = std::string("card PeaRoot\ncell 1 1\ncard PeaRoot\ncell 1 1\ncard ") + c.card + "\ncell 1 1 0\nwait 0.1\n";
        if (*c.purple) script += std::string("card ") + c.purple + "\ncell 1 1 0\nwait 0.1\n";
        g.run(script);
        ASSERT_EQ(g.heads(1, 1)[0], c.named);
        game::Zombie& above = g.spawnAt(2, 3.5f);
        game::Zombie& own = g.spawnAt(1, 3.5f);
        above.bloodVolume = own.bloodVolume = 5000;
        g.watch(4);
        EXPECT_FALSE(g.shots.empty()) << "the row above is watched";
        EXPECT_LT(above.bloodVolume, 5000) << "and hit";
        EXPECT_EQ(own.bloodVolume, 5000) << "the root's own row is not the turned head's";
    }
}

}  // namespace
