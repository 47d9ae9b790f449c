// Drawable: a component that draws itself. While it is enabled on an active object it is registered
// with the engine's DrawList (as cameras and canvases register themselves), and the renderer draws
// what is registered through a Painter, so a new kind of drawable needs no change in the renderer.
// Guarantees, kept by the renderer: world drawables are drawn by sorting layer (assets/project.json),
// then sorting order, then hierarchy order (objects depth first, then component order); canvas
// drawables (UI graphics) are drawn at their outermost canvas's sorting layer ("UI" unless the canvas
// names another; after the world when the project has no such layer), after that layer's world
// drawables, so world drawables on later layers cover them; canvas by canvas (outermost canvases by
// sortingOrder, then hierarchy order), each canvas's in hierarchy order. A drawable with nothing to
// draw this frame is left out before sorting.
// A subclass that overrides onEnable or onDisable calls the base, or it is not drawn.
#pragma once

#include <string>

#include "core/component.h"

namespace engine {

class Painter;

class Drawable : public Component {
public:
    enum class Stage { World, Canvas };
    struct SortKey {
        const std::string* sortingLayer;  // by name; unknown names sort as the first layer
        int sortingOrder;
    };

    ~Drawable() override = 0;

    virtual Stage drawStage() const { return Stage::World; }
    // Where a world drawable sorts.
    virtual SortKey sortKey() const {
        static const std::string defaultLayer = "Default";
        return {&defaultLayer, 0};
    }
    virtual bool hasSomethingToDraw() const { return true; }
    virtual void draw(Painter& painter) = 0;

    void onEnable() override;
    void onDisable() override;

private:
    friend class DrawList;
    int drawSlot_ = -1;  // index in the DrawList while registered
};

// Something that tints a drawable of the UI (a button tints its target graphic by its look). Tint
// sources register with the DrawList as drawables do; when two tint the same graphic, the later in
// hierarchy order wins.
class TintSource {
public:
    virtual ~TintSource() = default;
    virtual const Component* tinted() const = 0;
    virtual Color tint() const = 0;

protected:
    TintSource() = default;
    TintSource(const TintSource&) = default;
    TintSource& operator=(const TintSource&) = default;
};

}  // namespace engine
