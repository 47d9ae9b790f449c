// Contact: what the other side of a trigger contact is to anything that hits — a shot, a splash or
// a cloud, a blast area, a sensor, a mower, a falling star. This is the one place that reads the tags
// ("Zombie", "ZombieShield2", "Plant", "BulletDisappearLine"); attackers ask contactWith() and act on
// what it names, each by its own rules (a shot that has burst hurts nobody, a zombie's shot hurts only
// plants ...).
//
// How to use it for a new attacker (lobbed, circling or sweeping shots, chompers, cherry bombs, the
// boss): in onTriggerEnter, `const Contact c = contactWith(other);` then switch on `c.what` and hand
// a Hit (lawn/damage.h) to `c.zombie`, `c.armour` or `c.plant`.
// Guarantees:
//  - Exactly one kind per contact, by the other object's tag; the pointer of that kind is set and
//    the others are null. An object tagged as a zombie, held armour or plant that lacks the matching
//    component is Nothing, so a caller never meets a null target of the kind it was told.
//  - Held armour is its own kind: a shot meeting a door or a newspaper meets that armour, never the
//    zombie behind it, whose own collider is a separate contact.
//  - No state test: whether a target still lives is the attacker's rule.
//  - Rows only when asked: contactWith(other, row) names a zombie or held armour of another row than
//    `row` Nothing, the rest as contactWith(other). Shots that fly along a row ask it, so they meet
//    that row's zombies only. Deciding by row rather than by geometry: a zombie's box is taller than
//    a row (its head reaches into the row above, an ice block's further), and a shot from a turned
//    socket crosses the root's row on its way to the one it aims at; no muzzle height or box size
//    keeps both apart, the row numbers do. Blasts, clouds, mowers and scattered shots keep their
//    own rules and ask the plain form.
#pragma once

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class Plant;
class Shield2;
class Zombie;

struct Contact {
    enum class Kind {
        Nothing,     // anything else: another shot, a sensor, the game-over line ...
        Zombie,      // tagged "Zombie", with its Zombie
        HeldArmour,  // tagged "ZombieShield2", with its Shield2
        Plant,       // tagged "Plant", with its Plant (a root or a single plant)
        Line,        // tagged "BulletDisappearLine": where shots leave the lawn
    };

    Kind what = Kind::Nothing;
    Zombie* zombie = nullptr;
    Shield2* armour = nullptr;
    Plant* plant = nullptr;
    engine::GameObject* object = nullptr;  // the other side's object, whatever its kind

    bool is(Kind k) const { return what == k; }
    // A zombie or held armour: what a blast or a cloud hurts.
    bool zombieSide() const { return what == Kind::Zombie || what == Kind::HeldArmour; }
};

Contact contactWith(engine::Collider& other);
Contact contactWith(engine::GameObject& other);
Contact contactWith(engine::Collider& other, int row);
Contact contactWith(engine::GameObject& other, int row);

}  // namespace game
