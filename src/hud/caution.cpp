/*
 * Closing deactivates the panel's whole object; a repeated call finds it inactive and changes
 * nothing.
 */
#include "hud/caution.h"

#include "core/registry.h"

namespace game {

void Caution::describe(engine::TypeBuilder<Caution>& t) { t.method("close", &Caution::close); }

void Caution::close() {
    if (gameObject().activeSelf()) gameObject().setActive(false);
}

}  // namespace game
