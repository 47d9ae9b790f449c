// What a shot meets, on the real game headless: the one contact rule (zombies/contact.h) read for
// a collider, then a pea flown into each kind of thing, and two peas killing one zombie in one frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/scene.h"
#include "lawn/plant.h"
#include "physics/collider.h"
#include "projectiles/shot_game.h"
#include "zombies/contact.h"
#include "zombies/shield2.h"

namespace {

using game::Contact;
using shottest::ShotGame;

// Checks how the contact rule sorts touched objects, then what that sorting does to shots in
// flight. The first two tests call contactWith directly on bare objects given little more than a
// tag and a component, first without a row and then with one. The last two fly real peas through
// ShotGame and look at hit points and burst state afterwards, so they cover the rule together with
// the bullet's reaction to it. A row filters zombies and held armour but leaves plants alone.
TEST(ContactRule, TheTagAndItsComponentTogetherSayWhatWasTouched) {
    struct Case {
        const char* what;
        const char* tag;
        std::function<void(engine::GameObject&)> add;
        Contact::Kind kind;
    } cases[] = {
        {"a zombie", "Zombie", [](engine::GameObject& o) { o.addComponent<game::Zombie>(); }, Contact::Kind::Zombie},
        {"held armour", "ZombieShield2", [](engine::GameObject& o) { o.addComponent<game::Shield2>(); }, Contact::Kind::HeldArmour},
        {"a plant", "Plant", [](engine::GameObject& o) { o.addComponent<game::Plant>(); }, Contact::Kind::Plant},
        {"the disappear line", "BulletDisappearLine", [](engine::GameObject&) {}, Contact::Kind::Line},
        {"the game-over line", "GameOverLine", [](engine::GameObject&) {}, Contact::Kind::Nothing},
        {"a zombie's tag without a zombie", "Zombie", [](engine::GameObject&) {}, Contact::Kind::Nothing},
        {"armour's tag on a zombie", "ZombieShield2", [](engine::GameObject& o) { o.addComponent<game::Zombie>(); },
         Contact::Kind::Nothing},
        {"a zombie without the tag", "Untagged", [](engine::GameObject& o) { o.addComponent<game::Zombie>(); },
         Contact::Kind::Nothing},
    };
    ShotGame s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject& o = s.g.scene().createObject("Touched");
        o.setTag(c.tag);
        c.add(o);
        const Contact got = game::contactWith(o);
        EXPECT_EQ(got.what, c.kind);
        // The object is filled in even when the kind is Nothing, so a caller must go by the kind
        // and not by this pointer.
        EXPECT_EQ(got.object, &o);
        // Exactly the pointer of the kind named is set.
        EXPECT_EQ(got.zombie != nullptr, c.kind == Contact::Kind::Zombie);
        EXPECT_EQ(got.armour != nullptr, c.kind == Contact::Kind::HeldArmour);
        EXPECT_EQ(got.plant != nullptr, c.kind == Contact::Kind::Plant);
    }
}

TEST(ContactRule, AskedForARowItNamesZombiesAndHeldArmourOfOtherRowsNothing) {
    ShotGame s;
    engine::GameObject& zombie = s.g.scene().createObject("Zombie");
    zombie.setTag("Zombie");
    zombie.addComponent<game::Zombie>()->pos_row = 2;
    engine::GameObject& armour = s.g.scene().createObject("Door");
    armour.setTag("ZombieShield2");
    armour.addComponent<game::Shield2>()->pos_row = 2;
    engine::GameObject& plant = s.g.scene().createObject("Plant");
    plant.setTag("Plant");
    plant.addComponent<game::Plant>()->row = 1;
    // Rows 1 and 3 lie on either side of the zombie's and the armour's row 2, so a match that is
    // off by one either way shows up. The plant's row is 1, so rows 2 and 3 ask for it from
    // elsewhere.
    for (int row : {1, 2, 3}) {
        SCOPED_TRACE("row " + std::to_string(row));
        const Contact z = game::contactWith(zombie, row);
        EXPECT_EQ(z.what, row == 2 ? Contact::Kind::Zombie : Contact::Kind::Nothing);
        EXPECT_EQ(z.zombie != nullptr, row == 2);
        EXPECT_EQ(z.object, &zombie);
        const Contact a = game::contactWith(armour, row);
        EXPECT_EQ(a.what, row == 2 ? Contact::Kind::HeldArmour : Contact::Kind::Nothing);
        EXPECT_EQ(a.armour != nullptr, row == 2);
        EXPECT_EQ(game::contactWith(plant, row).what, Contact::Kind::Plant) << "plants are no row's business here";
    }
}

// A pea flown at one thing in row 2, and what is left of both after `seconds`.
TEST(ContactRule, APeaHurtsWhatTheRuleNamesAndPassesTheRest) {
    struct Outcome {
        int targetLoss;   // hit points the thing lost
        bool peaBurst;    // the pea burst (it is still there, burst)
        // Leaves peaBurst unchecked when true: a pea already gone cannot be asked whether it
        // burst. A pea that passes its target has both false.
        bool peaGone;     // the pea is gone already
    };
    struct Case {
        const char* what;
        Outcome expected;
    } cases[] = {
        {"a zombie", {20, true, false}},
        {"held armour before its zombie", {20, true, false}},
        {"a plant, for a plant's pea", {0, false, false}},
        {"a plant, for a zombie's pea", {20, true, false}},
        {"the disappear line", {0, false, true}},
        {"anything else", {0, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShotGame s;
        // A std::string, so that == compares text. The names pick the branch below and must match
        // it exactly; one that matches none lands in the final else.
        const std::string what = c.what;
        // Reads the target's points afresh at each call, once before and once after the flight; it
        // holds a reference, so the target has to survive one pea.
        std::function<int()> hitPoints;
        std::function<void()> alsoCheck = [] {};
        game::StraightBullet* pea = nullptr;
        if (what == "a zombie") {
            auto& z = s.zombie(2, 2);
            hitPoints = [&z] { return z.bloodVolume; };
            pea = &s.shot("Prefabs/Bullets/Pea", 2, 1);
            pea->initialize(2);
        } else if (what == "held armour before its zombie") {
            auto& z = s.zombie(2, 2, "ShieldZombie");
            game::Shield2& armour = s.shieldOf(z);
            hitPoints = [&armour] { return armour.bloodVolume; };
            // Here z is captured by reference but behind is a copy made now, so the later check
            // compares with the value before the flight.
            alsoCheck = [&z, behind = z.bloodVolume] { EXPECT_EQ(z.bloodVolume, behind) << "the zombie behind is not hit"; };
            pea = &s.shot("Prefabs/Bullets/Pea", 2, 1);
            pea->initialize(2);
        } else if (what.starts_with("a plant")) {
            game::Plant& nut = s.g.place(2, 4, "WallNut");
            s.seconds(0.05);
            hitPoints = [&nut] { return nut.bloodVolume; };
            const float x = nut.gameObject().position().x;
            if (what == "a plant, for a plant's pea") {
                pea = &s.shot("Prefabs/Bullets/Pea", 2, x - 0.3f);
                pea->initialize(2);
            } else {
                // A zombie's pea comes from the right at negative speed; the "zombie" argument
                // makes it hit the plant that a plant's pea flies through.
                pea = &s.shot("Prefabs/Bullets/Pea", 2, x + 0.3f);
                pea->initialize(2, -game::StraightBullet::kSpeed, 0.0f, "zombie");
            }
        } else if (what == "the disappear line") {
            // The line has no hit points, so a constant 0 makes the loss 0 and the outcome rests
            // on the pea being gone.
            hitPoints = [] { return 0; };
            pea = &s.shot("Prefabs/Bullets/Pea", 2, 7.7f);
            pea->initialize(2);
        } else {
            auto& z = s.zombie(2, 2);
            // Only the tag changes; the zombie component stays, and that alone is not enough for a
            // hit.
            z.gameObject().setTag("Untagged");
            hitPoints = [&z] { return z.bloodVolume; };
            pea = &s.shot("Prefabs/Bullets/Pea", 2, 1);
            pea->initialize(2);
        }
        const int before = hitPoints();
        // Reads empty once the pea is destroyed, whereas the plain pointer would dangle for the
        // pea removed at the line.
        engine::Ref<game::StraightBullet> flying(pea);
        s.seconds(0.3);  // a burst pea is still there 0.4 s after its hit; one at the line is gone at once
        EXPECT_EQ(before - hitPoints(), c.expected.targetLoss);
        EXPECT_EQ(!flying, c.expected.peaGone);
        if (game::StraightBullet* p = flying.get()) {
            EXPECT_EQ(p->boomState, c.expected.peaBurst);
        }
        alsoCheck();
    }
}

TEST(ContactRule, AZombieShotByTwoPeasInOneFrameDiesOnce) {
    ShotGame s;
    auto& z = s.zombie(2, 2);
    z.bloodVolume = 20;  // one pea's worth
    // Same row, place and speed, so neither pea can reach the zombie a step before the other.
    game::StraightBullet& first = s.shot("Prefabs/Bullets/Pea", 2, 1);
    game::StraightBullet& second = s.shot("Prefabs/Bullets/Pea", 2, 1);
    first.initialize(2);
    second.initialize(2);
    engine::Ref<game::StraightBullet> a(&first), b(&second);
    const int deathsBefore = s.g.deaths();
    s.seconds(0.3);
    // Has to stop the test if it fails, because the next line dereferences both.
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->boomState && b->boomState) << "both met the zombie in the same step";
    EXPECT_FALSE(z.alive);
    EXPECT_EQ(z.bloodVolume, 0) << "the second pea found it dying and took nothing";
    EXPECT_EQ(s.g.deaths() - deathsBefore, 1) << "its death is counted once";
}

}  // namespace
