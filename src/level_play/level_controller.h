// LevelController: the base of the level scripts "Level" + N + "Controller".
// A script is created by the game manager on its own object when the game scene is created; init()
// runs at once and publishes the level's record (and may preset the starting sun), answering false
// when it has none to publish; activate() runs once when the fight begins and schedules the level's
// one-off action, if it has one, by name.
#pragma once

#include <string>

#include "core/component.h"
#include "session/level_data.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class LevelController : public engine::Component {
public:
    // The one-off action runs this long after activate().
    static constexpr float kActionDelay = 2.75f;

    virtual bool init() { return false; }
    virtual void activate() {}

    // "Level" + level + "Controller": the registered name of a level's script.
    static std::string scriptName(int level);

protected:
    // Stores the record in the session's levelData.
    void publish(LevelData record);
    // Sets the text of "Sun Text", which the sun counter parses on its first frame.
    void presetSun(const std::string& text);
    void scheduleAction(const char* method);
    // FIXME: the belt switch is not built yet.
    void actionNotBuilt(const char* method);
};

}  // namespace game
