// What every pea shooter does when it fires, whatever it is: create a shot from its template at a
// point, upright, and hand it over to be aimed.
#pragma once

#include "core/asset_path.h"
#include "core/math.h"

namespace engine {
class Engine;
}

namespace game {

class Head;
class StraightBullet;

// The shot from `shot` created at `at`, no rotation; null (nothing left behind) when the template is
// missing or carries no StraightBullet.
StraightBullet* launchShot(engine::Engine& e, const engine::TemplatePath& shot, engine::Vec3 at);
// A socket turned half about y (a mirrored socket) faces left.
bool socketTurned(const Head& head);

}  // namespace game
