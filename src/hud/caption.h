// Caption: the caption player on "Caption". Captions wait in a queue, first in first out, and are
// shown one at a time: the picture "Sprites/UI/Caption/" + name starts at `captionMaxScale`, shrinks
// at `shrinkVelocity` until its x scale is down to `x_MinScale`, then stays for the node's showTime
// while its sound "Sounds/UI/Caption/" + name plays. A caption never interrupts another.
// The object is first activated by the game manager's awake list when the fight begins: it hides
// for half a second, then plays the three start captions; when "StartPlant" ends, awakeUI() tells the
// level (the session's FightInterfaceDue) to bring the fight's interface alive (music, pause button,
// seed cards, the counter's card group, the bottom panel), in that frame.
// The scales are picture scales of a parent that maps 100 of them to one world unit ("Captions").
#pragma once

#include <deque>
#include <string>

#include "core/component.h"
#include "core/math.h"
#include "core/object.h"

namespace engine {
class AudioSource;
class Sprite;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

struct CaptionNode {
    CaptionNode() = default;
    CaptionNode(std::string c, float t) : caption(std::move(c)), showTime(t) {}
    std::string caption;  // picture and sound name
    float showTime = 0;   // seconds shown after the shrink
};

class Caption : public engine::Component {
public:
    static constexpr float kWaveSeconds = 3;
    static constexpr float kActivateDelay = 0.5f;
    static constexpr const char* kPicturePrefix = "Sprites/UI/Caption/";
    static constexpr const char* kSoundPrefix = "Sounds/UI/Caption/";

    engine::Ref<engine::GameObject> uiManagement;  // carries UIManagement
    engine::Ref<engine::GameObject> CG;            // "Card Group"
    engine::Ref<engine::GameObject> Pause;         // the pause button, shown when the fight starts
    std::deque<CaptionNode> captionQueue;
    engine::Ref<engine::AudioSource> audioSource;
    bool haveShrinked = false;
    engine::Vec3 shrinkVelocity{1000, 1000, 0};
    engine::Vec3 captionMaxScale{200, 200, 0};
    int x_MinScale = 80;
    bool isShowing = false;
    float showTimer = 0;
    CaptionNode nowNode;

    static void describe(engine::TypeBuilder<Caption>& t);

    void start() override;
    void update() override;

    void activate();
    void showGameStart();
    void showWave();
    void showFinalWave();

    // How many times the fight's interface came alive (once per level).
    int uiAwakened() const { return uiAwakened_; }

private:
    void changeCaption();
    void updateCaption();
    void awakeUI();
    engine::Sprite* sprite() const;

    int uiAwakened_ = 0;
};

}  // namespace game
