// EndMenu: the end panel of a level, showing the loss or the win picture.
// gameOver() stops time and shows the loss at once; win() shows the win picture 5 s of game time
// later while the lawn keeps running. The panel plays its music on its own AudioSource.
// The win picture's award packet shows the plant the level's progress record awards: its card
// picture and the title of its introduction. A level without an award, or an award without a
// picture, leaves the packet as authored (a sprout and "新植物"), and the log says why.
// `win` sits on the win picture: the exit its award animation (or a button) asks for.
#pragma once

#include "core/component.h"

namespace engine {
template <class T> class TypeBuilder;
class AudioSource;
class Image;
class Scene;
class Text;
}  // namespace engine

namespace game {

class EndMenu : public engine::Component {
public:
    static constexpr float kWinPanelDelay = 5;
    static constexpr const char* kWinMusic = "Sounds/UI/winMusic";
    static constexpr const char* kLoseMusic = "Sounds/UI/loseMusic";

    engine::Ref<engine::GameObject> loseImage;
    engine::Ref<engine::GameObject> winImage;
    engine::Ref<engine::GameObject> button;            // the exit button, hidden on a win
    engine::Ref<engine::AudioSource> backgroundAudio;  // the music, stopped by the end panel
    engine::Ref<engine::Image> awardPicture;           // on the award packet: the plant won
    engine::Ref<engine::Text> awardName;               // on the award packet: its name

    static void describe(engine::TypeBuilder<EndMenu>& t);

    void gameOver();
    void win();
    void win_real();
    void ClickWin();
    void exitGame();

private:
    void playOwn(const char* clip);
    void showAward();
};

class win : public engine::Component {
public:
    static void describe(engine::TypeBuilder<win>& t);
    void exitGame();
};

// Leaves the level through the game manager of "Game Management".
void exitLevel(engine::Scene& scene);

}  // namespace game
