// ZombieManagement: the wave controller on "Zombie Management". It runs the level's schedule (time
// nodes: wait, then spawn some zombies of one kind on rows drawn without repetition; a wave node
// also waits for a cleared lawn, is announced and brings flag-wave extras), counts the zombies alive
// and declares the win, drives the flag meter and plays the groans.
// Guarantees:
//  - every zombie created here is a child of this object, given its row with setPosRow at once,
//    and counted; each zombie reports its death once through minusZombieNumAll();
//  - the win comes once the schedule is over and nothing counted is alive — also when the last
//    node spawns nothing while the lawn is already clear;
//  - a schedule that yields no node to play (missing, not JSON, not an "info" list, empty, or every
//    node refused) cannot be played: its problems are logged, and on the first frame it raises
//    ScheduleUnplayable once with the words to show; the level ends on that, neither won nor lost,
//    and nothing is spawned or saved. A schedule with some bad nodes plays the good ones;
//  - an unknown zombie name or a repeated template name is a log line; the level keeps running
//    (an unknown kind spawns nothing and is not counted);
//  - with `wavesOff` set (a testing aid) no further time node is entered, not even a wave waiting
//    for a clear lawn; zombies that come otherwise (summons, a script's) are still counted, and the
//    level is not won while nodes remain.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/asset_path.h"
#include "core/component.h"
#include "session/game_events.h"
#include "core/object.h"
#include "waves/time_node.h"

namespace engine {
class Routine;
struct Template;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class Caption;
class DecreasingSlider;

// The level's wave schedule cannot be played; `text` tells the player so.
struct ScheduleUnplayable {
    std::string text;
};

class ZombieManagement : public engine::Component {
public:
    std::vector<engine::TemplatePath> zombies;  // the level's zombie templates; object names are spawn names
    std::map<std::string, int> zombiesName;     // spawn name -> index into zombies
    int zombieNum_now = 0;
    // No schedule, summons or script may fill the lawn past this: beyond it a frame would crawl.
    static constexpr int kMostZombies = 2000;
    // The groans a lawn with zombies gives now and then: kGroanSound and "1" to kGroans.
    static constexpr const char* kGroanSound = "Sounds/Zombies/groan";
    static constexpr int kGroans = 6;
    static constexpr const char* kUnplayableText = "本关僵尸数据损坏，无法进行";
    int mostZombies = kMostZombies;  // the cap; a test may lower it
    bool wavesOff = false;           // a testing aid: the schedule stands where it is

    std::vector<int> rowList;                   // rows not yet drawn in this cycle
    float initPos_x = 6;
    TimeNodes timeNodes;
    int nowNode_index = 0;
    int nodeCount = 0;
    TimeNode nowNode;
    bool waitWave = false;
    bool isOver = false;
    engine::Ref<DecreasingSlider> flagMeter;
    engine::Ref<Caption> caption;
    int bossBlood = 0;
    bool NoBoss = true;

    static void describe(engine::TypeBuilder<ZombieManagement>& t);
    // Hears the zombies' deaths and summons (and finds the flag meter).
    void awake() override;
    void start() override;

    void activate();
    void enterTimeNode();
    void generateZombies();
    void changeTimeNode();
    void FlagWave();
    void initRowList();
    void BossGenerateZombies(int number, const std::string& name);
    void BossGenerateZombies(int number, const std::string& name, int row);
    void addZombieNumAll();
    void minusZombieNumAll();
    void bossCome(int blood);
    void changeBossBlood(int blood);

    // The template the controller spawns `name` from (the first of that name in `zombies`), or null.
    std::shared_ptr<const engine::Template> templateFor(const std::string& name) const;

    // There is room for one zombie more under the cap; the first refusal of a level is logged.
    bool roomForZombie();

private:
    GameEvents::Subscription zombieDied_, summons_;
    bool toldFull_ = false;
    int drawRow();
    void spawn(const std::string& name, int row, float x);
    void declareWinIfCleared();
    engine::Routine ZombieRoar();
};

}  // namespace game
