// The level scripts: one class per level, "Level" + N + "Controller", found by that name.
// init() publishes the level's record; the scripts with a one-off action schedule it from activate().
#pragma once

#include "level_play/level_controller.h"

namespace engine {
class Registry;
}

namespace game {

class Level0Controller : public LevelController {
public:
    static void describe(engine::TypeBuilder<Level0Controller>& t);
    void init() override;
    void activate() override;
    void caution();
};

class Level1Controller : public LevelController {
public:
    static void describe(engine::TypeBuilder<Level1Controller>& t);
    void init() override;
    void activate() override;
    void caution();
};

class Level2Controller : public LevelController {
public:
    static void describe(engine::TypeBuilder<Level2Controller>& t);
    void init() override;
    void activate() override;
    void caution();
};

class Level3Controller : public LevelController {
public:
    void init() override;
};

class Level4Controller : public LevelController {
public:
    static void describe(engine::TypeBuilder<Level4Controller>& t);
    void init() override;
    void activate() override;
    void tower();
};

class Level5Controller : public LevelController {
public:
    void init() override;
};

class Level6Controller : public LevelController {
public:
    void init() override;
};

class Level7Controller : public LevelController {
public:
    void init() override;
};

class Level8Controller : public LevelController {
public:
    void init() override;
};

class Level9Controller : public LevelController {
public:
    static void describe(engine::TypeBuilder<Level9Controller>& t);
    void init() override;
    void activate() override;
    void belt();
};

class Level10Controller : public LevelController {
public:
    void init() override;
};

class Level11Controller : public LevelController {
public:
    void init() override;
};

class Level12Controller : public LevelController {
public:
    void init() override;
};

class Level13Controller : public LevelController {
public:
    void init() override;
};

class Level14Controller : public LevelController {
public:
    static void describe(engine::TypeBuilder<Level14Controller>& t);
    void init() override;
    void activate() override;
    void belt();
};

class Level100Controller : public LevelController {
public:
    void init() override;
};

class Level101Controller : public LevelController {
public:
    static void describe(engine::TypeBuilder<Level101Controller>& t);
    void init() override;
    void activate() override;
    void belt();
};

class Level102Controller : public LevelController {
public:
    void init() override;
};

class Level200Controller : public LevelController {
public:
    void init() override;
};

class Level201Controller : public LevelController {
public:
    void init() override;
};

class Level202Controller : public LevelController {
public:
    void init() override;
};

class Level203Controller : public LevelController {
public:
    void init() override;
};

class Level204Controller : public LevelController {
public:
    void init() override;
};

class Level205Controller : public LevelController {
public:
    void init() override;
};

// Registers LevelController and every level script under its class name.
void registerLevelScripts(engine::Registry& registry);

}  // namespace game
