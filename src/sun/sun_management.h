// SunManagement, on "Sun Management": drops sky sun on day lawns at random intervals, from the
// fight's start and while a seed bank is up, gives the high difficulties their bonus sun, and turns
// a tap on the lawn into picking up one sun drop under the pointer.
#pragma once

#include <string>

#include "core/asset_path.h"
#include "core/component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class SunManagement : public engine::Component {
public:
    static constexpr float leftEdge = -4.4f;
    static constexpr float rightEdge = 2.8f;
    static constexpr float kBonusDelay = 0.5f;

    engine::TemplatePath skysunPrefab;
    std::string createFunc;
    float minInterval = 10;
    float maxInterval = 20;
    float posY = 3.4f;

    static void describe(engine::TypeBuilder<SunManagement>& t);

    void start() override;
    void update() override;

    void createSun();
    void ExSun();
    void clickSun();

private:
    bool seedBankUp() const;
    bool inCardPhase();
    float nextInterval();
};

}  // namespace game
