/*
 * Sorts a touched object by tag first and component second; the Collider forms forward to the
 * GameObject forms, and the row forms filter the plain result.
 */
#include "zombies/contact.h"

#include "core/game_object.h"
#include "lawn/plant.h"
#include "physics/collider.h"
#include "zombies/shield2.h"
#include "zombies/zombie.h"

namespace game {

Contact contactWith(engine::Collider& other) { return contactWith(other.gameObject()); }

Contact contactWith(engine::GameObject& o) {
    Contact c;
    c.object = &o;
    if (o.compareTag("Zombie")) {
        // The kind is set only if the component was found, so kind and pointer always agree.
        if ((c.zombie = o.getComponent<Zombie>())) c.what = Contact::Kind::Zombie;
    } else if (o.compareTag("ZombieShield2")) {
        if ((c.armour = o.getComponent<Shield2>())) c.what = Contact::Kind::HeldArmour;
    } else if (o.compareTag("Plant")) {
        if ((c.plant = o.getComponent<Plant>())) c.what = Contact::Kind::Plant;
    } else if (o.compareTag("BulletDisappearLine")) {
        c.what = Contact::Kind::Line;
    }
    return c;
}

Contact contactWith(engine::Collider& other, int row) { return contactWith(other.gameObject(), row); }

Contact contactWith(engine::GameObject& o, int row) {
    Contact c = contactWith(o);
    const bool otherRow = (c.zombie && c.zombie->pos_row != row) || (c.armour && c.armour->pos_row != row);
    // Starts over with only the object kept: a zombie of row 2 asked about for row 3 becomes
    // Nothing.
    if (otherRow) c = Contact{.object = &o};
    return c;
}

}  // namespace game
