#include "level_play/level_scripts.h"

#include <vector>

#include "core/registry.h"

namespace game {

namespace {

enum class Rows { Three, Five };

struct Layout {
    const char* map;       // background picture suffix
    const char* planting;  // planting layout suffix
};
constexpr Layout kStandard{"_Day", "_OriginalLawn"};

struct Flags {
    bool sunManage = true, mower = true, card = true;
};

LevelData record(int level, const char* name, Rows rows, Layout layout, const char* music, Flags flags = {},
                 std::vector<std::string> cards = {}) {
    LevelData d;
    d.level = level;
    d.levelName = name;
    d.mapSuffix = layout.map;
    d.rowCount = d.landRowCount = rows == Rows::Three ? 3 : 5;
    d.isDay = true;
    d.plantingManagementSuffix = layout.planting;
    d.backgroundSuffix = music;
    if (rows == Rows::Three) d.zombieInitPosY = {-1.3f, -0.3f, 0.7f};
    else d.zombieInitPosY = {-2.3f, -1.3f, -0.3f, 0.7f, 1.7f};
    d.plantCards = std::move(cards);
    d.sunManage = flags.sunManage;
    d.mower = flags.mower;
    d.card = flags.card;
    return d;
}

// Five rows on the standard lawn with every flag set: most levels.
LevelData standard(int level, const char* name, const char* music = "_Day") {
    return record(level, name, Rows::Five, kStandard, music);
}

}  // namespace

void Level0Controller::init() {
    presetSun("300");
    publish(record(0, "关卡1-1", Rows::Three, {"_One", "_One"}, "_Day"));
}
void Level1Controller::init() { publish(record(1, "关卡1-2", Rows::Five, {"_Three", "_Three"}, "_Day")); }
void Level2Controller::init() { publish(standard(2, "关卡1-3")); }
void Level3Controller::init() { publish(standard(3, "关卡1-4")); }
void Level4Controller::init() {
    publish(record(4, "关卡1-5", Rows::Five, {"_Day", "_1"}, "_mini", {.sunManage = true, .mower = false, .card = false}));
}
void Level5Controller::init() { publish(standard(5, "关卡1-6")); }
void Level6Controller::init() { publish(standard(6, "关卡1-7")); }
void Level7Controller::init() { publish(standard(7, "关卡1-8")); }
void Level8Controller::init() { publish(standard(8, "关卡1-9")); }
void Level9Controller::init() {
    publish(record(9, "关卡1-10", Rows::Five, kStandard, "_Belt", {.sunManage = false, .mower = true, .card = false}));
}
void Level10Controller::init() { publish(standard(10, "关卡1-11")); }
void Level11Controller::init() { publish(standard(11, "关卡1-12")); }
void Level12Controller::init() { publish(standard(12, "关卡1-13")); }
void Level13Controller::init() { publish(standard(13, "关卡1-14")); }
void Level14Controller::init() { publish(standard(14, "关卡1-15", "_Belt")); }

void Level100Controller::init() {
    presetSun("500");
    std::vector<std::string> cards(5, "Present");
    cards.insert(cards.end(), 5, "PresentHead");
    cards.push_back("PeaRoot");
    publish(record(100, "随机礼盒", Rows::Five, kStandard, "_Day", {.sunManage = true, .mower = true, .card = false},
                   std::move(cards)));
}
void Level101Controller::init() { publish(standard(101, "自定义模式")); }
void Level102Controller::init() {
    presetSun("2000");
    publish(standard(102, "巨人挑战", "_Belt"));
}

void Level200Controller::init() { publish(standard(200, "豌豆荚射手")); }
void Level201Controller::init() { publish(standard(201, "机枪射手")); }
void Level202Controller::init() { publish(standard(202, "寒冰王射手")); }
void Level203Controller::init() { publish(standard(203, "全息底座")); }
void Level204Controller::init() { publish(standard(204, "头随机礼盒")); }
// Plays the wave schedule of level 204; progress is still kept under 205 (GameManagement::level).
void Level205Controller::init() { publish(standard(204, "全随机礼盒")); }

// The one-off actions, each scheduled from activate().
void Level0Controller::activate() { scheduleAction("caution"); }
void Level1Controller::activate() { scheduleAction("caution"); }
void Level2Controller::activate() { scheduleAction("caution"); }
void Level4Controller::activate() { scheduleAction("tower"); }
void Level9Controller::activate() { scheduleAction("belt"); }
void Level14Controller::activate() { scheduleAction("belt"); }
void Level101Controller::activate() { scheduleAction("belt"); }

void Level0Controller::caution() { actionNotBuilt("caution"); }
void Level1Controller::caution() { actionNotBuilt("caution"); }
void Level2Controller::caution() { actionNotBuilt("caution"); }
void Level4Controller::tower() { actionNotBuilt("tower"); }
void Level9Controller::belt() { actionNotBuilt("belt"); }
void Level14Controller::belt() { actionNotBuilt("belt"); }
void Level101Controller::belt() { actionNotBuilt("belt"); }

void Level0Controller::describe(engine::TypeBuilder<Level0Controller>& t) { t.method("caution", &Level0Controller::caution); }
void Level1Controller::describe(engine::TypeBuilder<Level1Controller>& t) { t.method("caution", &Level1Controller::caution); }
void Level2Controller::describe(engine::TypeBuilder<Level2Controller>& t) { t.method("caution", &Level2Controller::caution); }
void Level4Controller::describe(engine::TypeBuilder<Level4Controller>& t) { t.method("tower", &Level4Controller::tower); }
void Level9Controller::describe(engine::TypeBuilder<Level9Controller>& t) { t.method("belt", &Level9Controller::belt); }
void Level14Controller::describe(engine::TypeBuilder<Level14Controller>& t) { t.method("belt", &Level14Controller::belt); }
void Level101Controller::describe(engine::TypeBuilder<Level101Controller>& t) { t.method("belt", &Level101Controller::belt); }

void registerLevelScripts(engine::Registry& r) {
    r.add<LevelController>("LevelController");
    r.add<Level0Controller, LevelController>("Level0Controller");
    r.add<Level1Controller, LevelController>("Level1Controller");
    r.add<Level2Controller, LevelController>("Level2Controller");
    r.add<Level3Controller, LevelController>("Level3Controller");
    r.add<Level4Controller, LevelController>("Level4Controller");
    r.add<Level5Controller, LevelController>("Level5Controller");
    r.add<Level6Controller, LevelController>("Level6Controller");
    r.add<Level7Controller, LevelController>("Level7Controller");
    r.add<Level8Controller, LevelController>("Level8Controller");
    r.add<Level9Controller, LevelController>("Level9Controller");
    r.add<Level10Controller, LevelController>("Level10Controller");
    r.add<Level11Controller, LevelController>("Level11Controller");
    r.add<Level12Controller, LevelController>("Level12Controller");
    r.add<Level13Controller, LevelController>("Level13Controller");
    r.add<Level14Controller, LevelController>("Level14Controller");
    r.add<Level100Controller, LevelController>("Level100Controller");
    r.add<Level101Controller, LevelController>("Level101Controller");
    r.add<Level102Controller, LevelController>("Level102Controller");
    r.add<Level200Controller, LevelController>("Level200Controller");
    r.add<Level201Controller, LevelController>("Level201Controller");
    r.add<Level202Controller, LevelController>("Level202Controller");
    r.add<Level203Controller, LevelController>("Level203Controller");
    r.add<Level204Controller, LevelController>("Level204Controller");
    r.add<Level205Controller, LevelController>("Level205Controller");
}

}  // namespace game
