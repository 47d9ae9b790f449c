/*
 * Appends wave announcements to the caption queue, all with the same showing time.
 */
#include "level_play/caption.h"

#include "core/registry.h"

namespace game {

void Caption::describe(engine::TypeBuilder<Caption>& t) {
    t.method("showWave", &Caption::showWave).method("showFinalWave", &Caption::showFinalWave);
}

void Caption::showWave() { captionQueue.push_back({"HugeWave", kWaveSeconds}); }

void Caption::showFinalWave() {
    // The huge wave caption goes in first, so one call adds two entries, 6 seconds of showing
    // together.
    captionQueue.push_back({"HugeWave", kWaveSeconds});
    captionQueue.push_back({"FinalWave", kWaveSeconds});
}

}  // namespace game
