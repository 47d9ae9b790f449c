/*
 * Translates between hit kinds, death reasons and the words for them. One table serves both
 * directions, so a word and its reason can't drift apart.
 */
#include "lawn/damage.h"

#include <array>
#include <utility>

#include "core/game_object.h"
#include "io/log.h"

namespace game {

namespace {

// A new reason needs a row here and a larger count.
constexpr std::array<std::pair<DeathReason, std::string_view>, 5> kWords{{
    {DeathReason::Silent, ""},
    {DeathReason::Eaten, "beEated"},
    {DeathReason::Bow, "bow"},
    {DeathReason::Inherit, "inherit"},
    {DeathReason::Shovel, "shovelPlant"},
}};

}  // namespace

DeathReason reasonOf(HitKind kind) {
    switch (kind) {
        case HitKind::Bite: return DeathReason::Eaten;
        case HitKind::Bow: return DeathReason::Bow;
        // Inherit and Shovel never come from a hit; they are given by other means.
        default: return DeathReason::Silent;
    }
}

std::string_view word(DeathReason reason) {
    for (const auto& [r, w] : kWords)
        if (r == reason) return w;
    return "";
}

std::optional<DeathReason> reasonNamed(std::string_view w) {
    // The match is exact, including case: "bow" is found, "Bow" is not.
    for (const auto& [r, known] : kWords)
        if (known == w) return r;
    return std::nullopt;
}

DeathReason namedReason(std::string_view w, const engine::GameObject& who) {
    // Only an unknown word reaches the log and the silent fallback below.
    if (std::optional<DeathReason> r = reasonNamed(w)) return *r;
    engine::log::error("lawn: \"{}\" told to die of \"{}\", a reason the game has not; it dies silently", who.path(), w);
    return DeathReason::Silent;
}

}  // namespace game
