// ModeManager, on the menu's "Controller": switches between the main screen, the level list panel,
// the settings panel and the help panel, and starts a level.
//  - On activation the music slider shows the session's audioVolume and the difficulty slider
//    difficulty x 0.19 (inside the band of that difficulty).
//  - The mode buttons hand the list its `dataName` before they activate it, so the list is built for
//    the mode pressed.
//  - Escape (key down) quits from the menu, as the quit button does.
#pragma once

#include <string>
#include <vector>

#include "core/component.h"
#include "core/object.h"

namespace engine {
class Button;
class Slider;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class ModeManager : public engine::Component {
public:
    static constexpr float kDifficultyStep = 0.19f;  // slider value per difficulty step

    engine::Ref<engine::GameObject> AdvPanel;   // the level list panel
    engine::Ref<engine::GameObject> Level;      // the list itself (carries generateLevel)
    engine::Ref<engine::GameObject> SetPanel;
    engine::Ref<engine::GameObject> HelpPanel;
    engine::Ref<engine::GameObject> mainScene;  // the main screen
    engine::Ref<engine::GameObject> mainbg;     // and its background
    engine::Ref<engine::GameObject> cbg;        // the background behind the panels
    engine::Ref<engine::Text> mode;             // the list's title
    std::vector<engine::Ref<engine::Button>> buttons;  // the main screen's buttons
    engine::Ref<engine::Slider> sBGM;           // music volume
    engine::Ref<engine::Slider> sLevel;         // difficulty

    static void describe(engine::TypeBuilder<ModeManager>& t);

    void onEnable() override;
    void update() override;

    void AdvClick1();
    void AdvClick2();
    void AdvClick3();
    void AdvClose1();
    void AdvClose2();
    void AdvClose3();
    void SetClick();
    void SetClose();
    void HelpClick();
    void HelpClose();
    void QuitClick();
    void selectLevel1();

    void challenge(const std::string& title, const std::string& data);
    void DisableAllButtons();
    void EnableAllButtons();
    // Plays the level in the session's level; the argument is not read.
    void LoadLevel(int level);

private:
    static void show(engine::Ref<engine::GameObject>& o, bool on);
    void setButtons(bool interactable);
};

}  // namespace game
