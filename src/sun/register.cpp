/*
 * Registers the sun types under the string names given here.
 */
#include "sun/register.h"

#include "core/registry.h"
#include "sun/sun_drops.h"
#include "sun/sun_management.h"

namespace game {

void registerSun(engine::Registry& r) {
    r.add<SunManagement>("SunManagement");
    r.add<SunBase>("SunBase");
    // The second type argument is the base, itself added above.
    r.add<SkySun, SunBase>("SkySun");
    r.add<FlowerSun, SunBase>("FlowerSun");
    r.add<fallingStar, SunBase>("fallingStar");
}

}  // namespace game
