// The look of a hit or lit plant, shared by roots and heads: the sprites that light up are those of
// the highlight material ("Brightness (Instance)"), its float "_HighLight" at 1 normally, 1.5 lit.
// The hit flash tweens it up to 1.5 and back to 1 in 0.05 s each; every hit starts its own pair and
// a sprite destroyed meanwhile ends its tweens quietly.
#pragma once

#include <vector>

#include "core/object.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace game {

using SpriteList = std::vector<engine::Ref<engine::Sprite>>;

// Sprites of the highlight material in `root`'s hierarchy (nodes switched on, from `root` down), in
// hierarchy order, leaving out a sprite on a node named "Shadow". Usable from `root`'s creation hooks.
SpriteList gatherHighlightSprites(engine::GameObject& root);

void flashSprites(const SpriteList& sprites);
void lightSprites(const SpriteList& sprites, float value);

}  // namespace game
