/*
 * Plays a level's schedule as a chain of timed calls. start loads the nodes and the name map, and
 * activate, which needs both done, sets the first timer. enterTimeNode spawns the current node
 * through generateZombies, and changeTimeNode then moves to the next node and sets its timer.
 * Deaths arrive as events and lower zombieNum_now; at zero they either release a wave that was
 * waiting or lead to the win check. Summons share the spawn path, the row draw and the count with
 * the schedule.
 */
#include "waves/zombie_management.h"

#include <algorithm>

#include "audio/audio_source.h"
#include "core/game_object.h"
#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "hud/caption.h"
#include "hud/decreasing_slider.h"
#include "io/log.h"
#include "resources/resources.h"
#include "session/game_session.h"
#include "time/routine.h"
#include "zombies/zombie.h"

namespace game {


namespace {
// With initPos_x at 6, scheduled zombies appear between 5.9 and 6.1, and those from
// BossGenerateZombies at 5.8.
constexpr float kSpawnJitter = 0.1f;
constexpr float kBossSpawnInset = 0.2f;
constexpr int kFlagWaveFromLevel = 4;
constexpr int kFlagWaveFromDifficulty = 3;
constexpr float kGroanPauseMin = 7, kGroanPauseMax = 10;
}  // namespace

// invoke refers to enterTimeNode by its string, so the name registered here and those calls must
// change together.
void ZombieManagement::describe(engine::TypeBuilder<ZombieManagement>& t) {
    t.field("zombies", &ZombieManagement::zombies)
        .field("zombieNum_now", &ZombieManagement::zombieNum_now)
        .field("rowList", &ZombieManagement::rowList)
        .field("initPos_x", &ZombieManagement::initPos_x)
        .field("nowNode_index", &ZombieManagement::nowNode_index)
        .field("nodeCount", &ZombieManagement::nodeCount)
        .field("waitWave", &ZombieManagement::waitWave)
        .field("isOver", &ZombieManagement::isOver)
        .field("caption", &ZombieManagement::caption)
        .field("bossBlood", &ZombieManagement::bossBlood)
        .field("NoBoss", &ZombieManagement::NoBoss)
        .method("activate", &ZombieManagement::activate)
        .method("enterTimeNode", &ZombieManagement::enterTimeNode)
        .method("addZombieNumAll", &ZombieManagement::addZombieNumAll)
        .method("minusZombieNumAll", &ZombieManagement::minusZombieNumAll);
}

void ZombieManagement::awake() {
    GameEvents& events = gameSession(engine()).events;
    zombieDied_ = events.subscribe<ZombieDied>([this](const ZombieDied&) { minusZombieNumAll(); });
    summons_ = events.subscribe<SummonZombies>([this](const SummonZombies& s) { BossGenerateZombies(s.number, s.name); });
    // If the meter is not found, flagMeter stays empty; each use tests get() first.
    if (engine::GameObject* meter = engine().scene().findIncludingInactive("FlagMeter-Slider"))
        flagMeter = engine::Ref<DecreasingSlider>(meter->getComponent<DecreasingSlider>());
}

void ZombieManagement::start() {
    const int level = gameSession(engine()).levelData.level;
    std::vector<std::string> problems;
    timeNodes = loadTimeNodes(engine().resources(), level, problems);
    for (const std::string& p : problems) engine::log::error("waves: {}", p);
    // start still runs on with nodeCount 0: activate then sets no timer and isOver stays false, so
    // this level can't be won by default.
    if (timeNodes.info.empty()) {
        engine::log::error("waves: level {} has no wave schedule it can play; the level ends", level);
        if (gameSession(engine()).events.raise(ScheduleUnplayable{kUnplayableText}) == 0)
            engine::log::warn("waves: nothing hears that the schedule cannot be played; no zombie will come");
    }

    // Maps each template's own name, not its path, to its index in zombies, so that vector must
    // not be reordered afterwards.
    for (size_t i = 0; i < zombies.size(); ++i) {
        auto t = engine().resources().loadTemplate(zombies[i].path);
        if (!t) continue;  // logged by the resources
        if (!zombiesName.emplace(t->name, static_cast<int>(i)).second)
            engine::log::error("waves: a second zombie template named \"{}\" ({}); the first stays", t->name, zombies[i].path);
    }
    initRowList();
    nowNode_index = 0;
    nodeCount = static_cast<int>(timeNodes.info.size());
    if (nodeCount > 0) nowNode = timeNodes.info[0];
    startRoutine(ZombieRoar());
}

void ZombieManagement::activate() {
    if (nodeCount > 0) invoke("enterTimeNode", nowNode.deltaTime);
}

void ZombieManagement::enterTimeNode() {
    if (wavesOff) return;
    if (!nowNode.isWave) {
        generateZombies();
        return;
    }
    // No timer is set while a wave waits; it resumes when minusZombieNumAll brings the count to
    // zero.
    if (zombieNum_now > 0) {
        waitWave = true;  // minusZombieNumAll starts it when the lawn is clear
        return;
    }
    // Cleared before spawning; left set, the next cleared lawn would enter the following node
    // ahead of its delay.
    waitWave = false;
    // The caption has to come before generateZombies, which replaces nowNode with the next node.
    if (Caption* c = caption.get()) {
        if (nowNode.isFinalWave) c->showFinalWave();
        else c->showWave();
    }
    generateZombies();
    FlagWave();
}

void ZombieManagement::generateZombies() {
    for (int i = 0; i < nowNode.number; ++i) {
        int row = drawRow();
        spawn(nowNode.zombie, row, engine().random().range(initPos_x - kSpawnJitter, initPos_x + kSpawnJitter));
    }
    // Runs even if spawn refused some or all of the zombies, so a bad name cannot stall the
    // schedule.
    changeTimeNode();
}

void ZombieManagement::changeTimeNode() {
    if (nowNode_index == 0)
        if (auto* sound = getComponent<engine::AudioSource>()) sound->play();
    ++nowNode_index;
    if (nowNode_index < nodeCount) {
        nowNode = timeNodes.info[static_cast<size_t>(nowNode_index)];
        invoke("enterTimeNode", nowNode.deltaTime);
    } else {
        isOver = true;
    }
    // Shows the share of nodes left: with 10 nodes it is 0.9 after the first and 0 after the last.
    // Once a boss has come, the meter belongs to its hit points.
    if (NoBoss)
        if (DecreasingSlider* meter = flagMeter.get())
            meter->targetValue = static_cast<float>(nodeCount - nowNode_index) / static_cast<float>(nodeCount);
    // Needed here because a last node that adds nothing to a clear lawn is followed by no death
    // that would trigger the check.
    declareWinIfCleared();
}

// From level 4 on, difficulty 3 adds one extra zombie, 4 adds one and half the time a second, and
// 5 adds two. Each kind is drawn separately, so both may be the same.
void ZombieManagement::FlagWave() {
    const GameSession& session = gameSession(engine());
    const int levelVolume = session.difficulty;
    if (levelVolume < kFlagWaveFromDifficulty || session.level < kFlagWaveFromLevel) return;
    auto draw = [this] { return engine().random().range(0, 2) == 0 ? "FlagZombie" : "HornZombie"; };
    BossGenerateZombies(1, draw());
    if (levelVolume == 5 || (levelVolume == 4 && engine().random().range(0, 2) == 1)) BossGenerateZombies(1, draw());
}

void ZombieManagement::initRowList() {
    // Appends without clearing, which is why drawRow refills only an empty list.
    for (int r = 0; r < gameSession(engine()).levelData.landRowCount; ++r) rowList.push_back(r);
}

// Draws from a shrinking list: with 5 rows, each comes once in 5 draws, though the last row of one
// cycle may open the next. Schedule and summons share the list.
int ZombieManagement::drawRow() {
    if (rowList.empty()) initRowList();
    if (rowList.empty()) return 0;  // a record without zombie rows; refused by its reader
    size_t at = static_cast<size_t>(engine().random().range(0, static_cast<int>(rowList.size())));
    int row = rowList[at];
    rowList.erase(rowList.begin() + static_cast<std::ptrdiff_t>(at));
    if (rowList.empty()) initRowList();
    return row;
}

void ZombieManagement::BossGenerateZombies(int number, const std::string& name) {
    for (int i = 0; i < number; ++i) spawn(name, drawRow(), initPos_x - kBossSpawnInset);
}

// Uses the given row and takes none out of the draw.
void ZombieManagement::BossGenerateZombies(int number, const std::string& name, int row) {
    for (int i = 0; i < number; ++i) {
        if (rowList.empty()) initRowList();
        spawn(name, row, initPos_x - kBossSpawnInset);
    }
}

void ZombieManagement::spawn(const std::string& name, int row, float x) {
    auto it = zombiesName.find(name);
    const auto& rows = gameSession(engine()).levelData.zombieInitPosY;
    if (it == zombiesName.end()) {
        engine::log::error("waves: no zombie template named \"{}\" in this level; nothing spawned", name);
        return;
    }
    if (row < 0 || static_cast<size_t>(row) >= rows.size()) {
        engine::log::error("waves: no row {} for \"{}\"", row, name);
        return;
    }
    // A refused zombie is dropped, not postponed: a node of 10 with room for 4 sends 4.
    if (!roomForZombie()) return;
    engine::GameObject* o = engine().instantiate(zombies[static_cast<size_t>(it->second)].path,
                                                 {x, rows[static_cast<size_t>(row)], 0}, {}, &gameObject());
    if (!o) return;
    if (auto* z = o->getComponent<Zombie>()) z->setPosRow(row);
    // Counted only once the object exists; the returns above leave the count alone, as no death
    // would ever lower it again.
    ++zombieNum_now;
}

// Searches the paths instead of zombiesName, so it also works before start has filled the map.
std::shared_ptr<const engine::Template> ZombieManagement::templateFor(const std::string& name) const {
    for (const engine::TemplatePath& p : zombies)
        if (auto t = engine().resources().loadTemplate(p.path); t && t->name == name) return t;
    return nullptr;
}

bool ZombieManagement::roomForZombie() {
    if (zombieNum_now < mostZombies) return true;
    if (!toldFull_) {
        toldFull_ = true;
        engine::log::warn("waves: {} zombies alive, the most a lawn holds; no more come until some fall", zombieNum_now);
    }
    return false;
}

// Balances the later minusZombieNumAll of a zombie that did not come through spawn.
void ZombieManagement::addZombieNumAll() { ++zombieNum_now; }

void ZombieManagement::minusZombieNumAll() {
    --zombieNum_now;
    if (zombieNum_now > 0) return;
    // A waiting wave goes first; its node is still unplayed, so the level cannot be over yet.
    if (waitWave) enterTimeNode();
    else declareWinIfCleared();
}

// The schedule is over and nothing counted is alive.
void ZombieManagement::declareWinIfCleared() {
    if (!isOver || zombieNum_now > 0) return;
    gameSession(engine()).events.raise(WavesCleared{});
}

void ZombieManagement::bossCome(int blood) {
    // Stops changeTimeNode from writing the meter, which changeBossBlood now drives.
    NoBoss = false;
    bossBlood = blood;
    if (DecreasingSlider* meter = flagMeter.get()) meter->targetValue = 1;
}

void ZombieManagement::changeBossBlood(int blood) {
    // Avoids dividing by zero before bossCome has set the full value. A boss at 300 of 1200 sets
    // the meter to 0.25.
    if (bossBlood == 0) return;
    if (DecreasingSlider* meter = flagMeter.get()) meter->targetValue = static_cast<float>(blood) / static_cast<float>(bossBlood);
}

engine::Routine ZombieManagement::ZombieRoar() {
    for (;;) {
        // The count is tested again after each pause of 7 to 10 seconds, so an empty lawn is
        // silent but the loop lives on.
        if (zombieNum_now > 0)
            if (auto* sound = getComponent<engine::AudioSource>())
                sound->playOneShot(engine::SoundPath{kGroanSound + std::to_string(engine().random().range(1, kGroans + 1))});
        co_await engine::wait(engine().random().range(kGroanPauseMin, kGroanPauseMax));
    }
}

}  // namespace game
