// Damage: the one record every hit travels as, and the reasons a plant or a head dies.
//
// Every damage entry takes a Hit: Plant::beAttacked and Head::beAttacked (which return the hit
// points after the hit), Zombie::beAttacked, Shield1::beAttacked and Shield2::beAttacked. A new
// attacker (a lobbed or sweeping shot, a chomper's bite, a blast, a boss's axe) builds one with the
// factory of its kind and hands it to the target it met; what the target is comes from
// zombies/contact.h, never from reading tags.
// Guarantees:
//  - A hit's amount is whole hit points. A percent hit carries its share instead, resolved against
//    the full hit points of the plant or head that takes it (points()), truncated toward zero; it
//    lands on the plant it was aimed at (roots never pass it on to a head). Zombies and their armour
//    take a hit's amount whatever its kind, so a percent hit takes nothing from them.
//  - The kind decides the death reason when the hit is fatal (reasonOf): a bite kills with
//    "beEated", a bow hit with "bow", every other kind silently.
//  - The words of the death reasons are exactly the game's own ("beEated", "bow", "inherit",
//    "shovelPlant", ""): the death sound is "Sounds/Plants/" + word, and logs and dumps show them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

enum class HitKind {
    Shot,     // a projectile, a splash, a cloud
    Bite,     // a zombie eating a plant
    Bow,      // an arrow or a boss's axe on a plant
    Blast,    // an explosion's area
    Poison,   // a poison tick
    Fire,     // burning
    Cut,      // the gardener's shears on a single plant
    Mower,    // a running lawn mower on a zombie too big to kill outright
    Percent,  // a share of full hit points (a medic's needle)
};

struct Hit {
    HitKind kind = HitKind::Shot;
    int amount = 0;     // hit points; 0 for a percent hit
    float share = 0;    // the share of full hit points of a percent hit

    static Hit shot(int amount) { return {HitKind::Shot, amount, 0}; }
    static Hit bite(int amount) { return {HitKind::Bite, amount, 0}; }
    static Hit bow(int amount) { return {HitKind::Bow, amount, 0}; }
    static Hit blast(int amount) { return {HitKind::Blast, amount, 0}; }
    static Hit poison(int amount) { return {HitKind::Poison, amount, 0}; }
    static Hit fire(int amount) { return {HitKind::Fire, amount, 0}; }
    static Hit cut(int amount) { return {HitKind::Cut, amount, 0}; }
    static Hit mower(int amount) { return {HitKind::Mower, amount, 0}; }
    static Hit percent(float share) { return {HitKind::Percent, 0, share}; }

    // The hit points this hit takes from something whose full hit points are `full`.
    int points(int full) const {
        return kind == HitKind::Percent ? static_cast<int>(static_cast<float>(full) * share) : amount;
    }
    // The same hit with `amount` hit points (a root's rule changing what its helper takes).
    Hit withAmount(int a) const { return {kind, a, share}; }
};

enum class DeathReason {
    Silent,   // ""
    Eaten,    // "beEated": a fatal bite
    Bow,      // "bow": a fatal arrow or axe
    Inherit,  // "inherit": a root replaced by its upgrade, handing its heads over
    Shovel,   // "shovelPlant": the shovel, the scissors, a head replaced by its purple form
};

// The reason a fatal hit of this kind gives.
DeathReason reasonOf(HitKind kind);
// The game's word for a reason.
std::string_view word(DeathReason reason);
// The reason a word names, for calls by name (clip events); nothing for a word the game has not.
std::optional<DeathReason> reasonNamed(std::string_view word);
// The same for `who` dying by name: a word the game has not is logged and dies silently.
DeathReason namedReason(std::string_view word, const engine::GameObject& who);

}  // namespace game
