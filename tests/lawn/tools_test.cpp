// Picking up the tools and cards from their buttons: a click whose press and release arrive in the
// same frame picks up as well as one spread over two frames.
#include <gtest/gtest.h>

#include "cards/card.h"
#include "core/scene.h"
#include "lawn/lawn_game.h"
#include "lawn/planting_management.h"
#include "ui/button.h"

namespace {

using lawntest::LawnGame;
using lawntest::rootCard;

const char* kShovelButton = "BottomCanvas/MotionPanel-left/Shovel Bank";
const char* kScissorButton = "BottomCanvas/MotionPanel-left/Scissor Bank";

void clickButton(LawnGame& g, const char* button, bool oneFrame) {
    engine::Vec2 at = g.harness().screenPointOf(button);
    if (oneFrame) g.harness().clickInOneFrame(at);
    else g.harness().click(at);
}

TEST(ToolButtons, AClickPicksUpTheToolWhetherItTakesOneFrameOrTwo) {
    struct Case {
        const char* button;
        const char* tool;
        const char* picture;  // the button's picture, hidden while the tool is in hand
    } tools[] = {
        {kShovelButton, "Game Management/SelectedShovel", "BottomCanvas/MotionPanel-left/Shovel Bank/Shovel"},
        {kScissorButton, "Game Management/SelectedScissor", "BottomCanvas/MotionPanel-left/Scissor Bank/Scissor"},
    };
    LawnGame g;
    g.run("wait 3");  // the tool panel is shown once the fight's interface comes alive
    ASSERT_TRUE(g.harness().at("BottomCanvas/MotionPanel-left").activeInHierarchy());
    for (const Case& c : tools) {
        for (bool oneFrame : {false, true}) {
            SCOPED_TRACE(std::string(c.tool) + (oneFrame ? ", one frame" : ", two frames"));
            clickButton(g, c.button, oneFrame);
            g.harness().frames(1);
            EXPECT_TRUE(g.harness().at(c.tool).activeSelf()) << "the tool is in hand";
            EXPECT_FALSE(g.harness().at(c.picture).activeSelf());
            g.run("press 6 0");  // the street: drops the tool
            EXPECT_FALSE(g.harness().at(c.tool).activeSelf());
            EXPECT_TRUE(g.harness().at(c.picture).activeSelf());
        }
    }
}

TEST(ToolButtons, ACardPickedByAOneFrameClickStaysInHand) {
    LawnGame g;
    g.run("wait 3");
    engine::GameObject* holder = &g.scene().createObject("Held Cards");
    holder->setActive(false);
    auto* card = g.scene().createObject("PeaRoot", holder).addComponent<game::Card>();
    card->cardInfo = rootCard("PeaRoot", 50);
    // A stand-in seed card: a button that picks the card, as a seed card's does.
    auto& button = g.harness().component<engine::Button>(kShovelButton);
    button.onClick.clear();
    button.addListener([&] { g.harness().component<game::PlantingManagement>("Planting Management").clickPlant(card); });

    clickButton(g, kShovelButton, true);
    g.harness().frames(1);
    engine::GameObject* preview = g.scene().findIncludingInactive("To Be Planted");
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->activeSelf());
}

}  // namespace
