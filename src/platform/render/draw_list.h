// DrawList: the drawables and tint sources of the running scene that are enabled on active objects.
// They add and remove themselves; the renderer reads the lists, in no particular order (it sorts).
#pragma once

#include <vector>

namespace engine {

class Component;
class Drawable;
class TintSource;

class DrawList {
public:
    struct Tint {
        const Component* owner;
        const TintSource* source;
    };

    void add(Drawable& d);
    void remove(Drawable& d);
    void addTint(const Component& owner, const TintSource& source);
    void removeTint(const Component& owner);

    const std::vector<Drawable*>& drawables() const { return drawables_; }
    const std::vector<Tint>& tints() const { return tints_; }

private:
    std::vector<Drawable*> drawables_;
    std::vector<Tint> tints_;
};

}  // namespace engine
