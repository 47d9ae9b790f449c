// A component with methods a button or slider can target by name; it logs each call.
#pragma once

#include <string>
#include <vector>

#include "core/registry.h"

namespace uitest {

class MenuReceiver : public engine::Component {
public:
    std::vector<std::string> calls;
    void onPlay() { calls.push_back("OnPlay"); }
    void setLevel(int n) { calls.push_back("SetLevel " + std::to_string(n)); }
    void setVolume(float v) { calls.push_back("SetVolume " + std::to_string(v)); }

    static void describe(engine::TypeBuilder<MenuReceiver>& t) {
        t.method("OnPlay", &MenuReceiver::onPlay).method("SetLevel", &MenuReceiver::setLevel).method("SetVolume", &MenuReceiver::setVolume);
    }
};

}  // namespace uitest
