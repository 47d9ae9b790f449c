// The game's events: delivered at once, in the order of subscription, to the handlers subscribed
// at that moment; a subscription ends with its owner.
#include "session/game_events.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using game::CautionAsked;
using game::GameEvents;
using game::ZombieDied;

TEST(GameEvents, ReachTheSubscribersInOrderAndOnlyOfTheirOwnKind) {
    GameEvents events;
    std::vector<std::string> heard;
    // Each subscription has to be kept in a variable, as it ends when its owner does. The events
    // object is declared before them and so outlives them all.
    auto a = events.subscribe<CautionAsked>([&](const CautionAsked& c) { heard.push_back("a:" + c.text); });
    auto b = events.subscribe<ZombieDied>([&](const ZombieDied&) { heard.push_back("b"); });
    auto c = events.subscribe<CautionAsked>([&](const CautionAsked& e) { heard.push_back("c:" + e.text); });
    // raise returns how many handlers it called: a and c, while b listens to another kind.
    EXPECT_EQ(events.raise(CautionAsked{"阳光不足"}), 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:阳光不足", "c:阳光不足"}));
    heard.clear();
    EXPECT_EQ(events.raise(ZombieDied{}), 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"b"}));
}

TEST(GameEvents, ASubscriptionEndsWithItsOwnerOrWhenMovedAway) {
    GameEvents events;
    int calls = 0;
    {
        auto s = events.subscribe<ZombieDied>([&](const ZombieDied&) { ++calls; });
        events.raise(ZombieDied{});
        // One call before the move and one after make 2. A move that lost the subscription would
        // leave 1, one that doubled it would give 3. The closing brace then ends the moved one,
        // and the next raise finds nobody.
        GameEvents::Subscription moved = std::move(s);
        events.raise(ZombieDied{});
        EXPECT_EQ(calls, 2) << "moving keeps it";
    }
    EXPECT_EQ(events.raise(ZombieDied{}), 0);
    EXPECT_EQ(calls, 2);
}

TEST(GameEvents, AHandlerRemovedWhileTheEventGoesRoundIsNotCalled) {
    GameEvents events;
    std::vector<int> heard;
    // Declared ahead of the first handler so that its lambda can reset it, and optional so that it
    // can be filled afterwards, which keeps the order first, second, third.
    std::optional<GameEvents::Subscription> second;
    auto first = events.subscribe<ZombieDied>([&](const ZombieDied&) {
        heard.push_back(1);
        second.reset();  // e.g. the first handler ends the level, and the second one's owner goes
    });
    second = events.subscribe<ZombieDied>([&](const ZombieDied&) { heard.push_back(2); });
    auto third = events.subscribe<ZombieDied>([&](const ZombieDied&) { heard.push_back(3); });
    // The count covers handlers really called, so the removed one is left out, and the third is
    // still reached after the removal.
    EXPECT_EQ(events.raise(ZombieDied{}), 2);
    EXPECT_EQ(heard, (std::vector<int>{1, 3}));
}

}  // namespace
