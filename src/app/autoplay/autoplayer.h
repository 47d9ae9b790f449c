// Autoplayer: plays one level as a player would, from the menu to the end: presses the mode and
// level buttons, picks cards and confirms, then plays the fight with the Strategy, pressing only
// through InjectedInput (cards, cells, sun, the shovel). Called before every fixed step, in the
// window as headless; it keeps the score a report needs.
// Guarantees: it touches nothing but the input (and reads the scene as the screen shows it); it
// decides only between presses, once the last press has been taken in, so each move sees the game's
// answer to the one before.
#pragma once

#include <map>
#include <string>

#include "app/autoplay/lawn_view.h"
#include "app/autoplay/strategy.h"

namespace engine {
class Engine;
}

namespace app {

class InjectedInput;

struct AutoplayScore {
    bool ended = false;
    bool won = false;
    double endTime = 0;      // game time at the end
    int mowersSpent = 0;
    int plantsLost = 0;      // roots and single plants eaten or crushed
    int sunEarned = 0;       // sun collected and given, the starting sun left out
    std::string stuck;       // why the level could not be started, when it could not
};

class Autoplayer {
public:
    Autoplayer(engine::Engine& engine, InjectedInput& input, int level);

    // Looks and, when the last presses have been taken in, acts. Call before each step.
    void beforeStep();
    const AutoplayScore& score() const { return score_; }
    // Writes each move to the log (the demo in the window shows what it thinks).
    void setTalkative(bool on) { talkative_ = on; }

private:
    void inMenu();
    void inSelection(const SeenSelection& s);
    void inFight(const LawnView& v);
    void keepScore(const LawnView& v);
    void tellLawn(const LawnView& v) const;
    void pressAll(const Move& m);

    engine::Engine& engine_;
    InjectedInput& input_;
    int level_;
    Strategy strategy_;
    AutoplayScore score_;
    int menuStep_ = 0;
    int waitFrames_;
    bool confirmed_ = false;
    bool talkative_ = false;
    int mowersAtStart_ = -1;
    std::string lastMove_;
    int sunAtLastMove_ = -1;
    int repeats_ = 0;
    int lastSun_ = -1;
    std::map<std::pair<int, int>, std::string> roots_;      // what stood in each cell at the last look
    std::map<std::pair<int, int>, double> shovelled_;       // cells the shovel was taken to, and when
};

}  // namespace app
