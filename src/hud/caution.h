// Caution: the caution panel's close button.
#pragma once

#include "core/component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class Caution : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Caution>& t);
    // Hides the panel (this object) if it is showing.
    void close();
};

}  // namespace game
