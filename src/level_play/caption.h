// Caption: the caption player on "Caption". Captions wait in a queue, first in first out, and are
// shown one at a time ("Sprites/UI/Caption/" + name, with the sound "Sounds/UI/Caption/" + name).
// FIXME: only the queue exists so far: the wave controller's announcements are enqueued, but the
// showing (shrinking in, the start captions, turning the picked cards into seed cards) arrives with
// the level interface.
#pragma once

#include <deque>
#include <string>

#include "core/component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

struct CaptionNode {
    std::string caption;  // picture and sound name
    float showTime = 0;   // seconds shown after the shrink
};

class Caption : public engine::Component {
public:
    static constexpr float kWaveSeconds = 3;

    std::deque<CaptionNode> captionQueue;

    static void describe(engine::TypeBuilder<Caption>& t);
    void showWave();
    void showFinalWave();
};

}  // namespace game
