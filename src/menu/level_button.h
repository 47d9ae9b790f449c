// The level list of the menu and its buttons.
//
// generateLevel, on the list panel's list: each time the list becomes active it destroys the buttons
// of the previous opening and creates one "Prefabs/UI/level" per progress record of its mode, in file
// order, laid out in rows of `columns` from the list's top-left corner. In the adventure list every
// level after the first one not yet passed is locked; the mini-game and challenge lists never lock.
//
// level, on the button template: shows one record (the award plant's picture, the title, the passed
// and locked marks) and, when pressed, plays its level with the music volume of the menu's slider.
#pragma once

#include <string>

#include "core/component.h"
#include "core/math.h"
#include "core/object.h"
#include "session/level_info.h"

namespace engine {
class Button;
class Image;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class level : public engine::Component {
public:
    engine::Ref<engine::Image> plant;
    engine::Ref<engine::Text> t;
    engine::Ref<engine::Button> b;
    engine::Ref<engine::GameObject> pass;
    engine::Ref<engine::GameObject> locked;
    int levelName = 0;  // the level number the button starts

    static void describe(engine::TypeBuilder<level>& t);

    void init(const LevelInfo& record, bool lock);
    void Onclick();
    // Whether the button lets the player in (false while it is locked).
    bool playable() const;
};

class generateLevel : public engine::Component {
public:
    static constexpr const char* kAdventure = "AdvData";
    static constexpr const char* kMini = "MiniData";
    static constexpr const char* kChallenge = "ChallengeData";
    static constexpr const char* kButtonTemplate = "Prefabs/UI/level";

    LevelInfos levelInfos;
    std::string dataName = kAdventure;
    bool locked = false;
    engine::Vec2 first{100, -70};  // the first button's centre, from the list's top-left corner
    engine::Vec2 step{200, -150};  // from one column / row to the next
    int columns = 5;

    static void describe(engine::TypeBuilder<generateLevel>& t);

    void onEnable() override;

    // Whether level number `number` belongs to the list `data` (below 100, 100 to 199, 200 and above).
    static bool inList(const std::string& data, int number);
    // The list that holds level number `number`.
    static const char* listOf(int number);
};

}  // namespace game
