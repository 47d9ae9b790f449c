// Ui: the service behind canvases and widgets.
// Guarantees: layout() places every canvas on its camera and every RectTransform within its parent's
// rect, parents before children. The engine runs it at the end of every frame, after everything that
// may move a camera (ticks, routines, tweens, clip events), so what is drawn, dumped or read after a
// frame sees the UI where the camera ended it, and the next frame's pointer events hit that layout;
// it runs again before them only when changes() moved in between (a scene loaded, a script or test
// changing the UI between frames). raycast() lays out first, then finds the topmost raycast-target
// graphic under a view-pixel point: a later canvas sortingLayer first, then a higher canvas
// sortingOrder, then later in hierarchy order. collectGui() runs the onGui hook of every active,
// enabled component in hierarchy order. Only enabled canvases on active objects are laid out and
// hit; they register themselves, so a scene without UI costs nothing here.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/math.h"
#include "ui/gui.h"

namespace engine {

class Cameras;
class GameObject;
class Input;
class Scene;
class Graphic;
class Canvas;

class Ui {
public:
    Ui(Scene& scene, const Input& input, const Cameras& cameras) : scene_(scene), input_(input), cameras_(cameras) {}

    void layout();
    // Counts the changes that can move, show, hide or reshape a laid-out widget (the scene's
    // watchedChanges: the UI watches every object it lays out, and counts the rects its layouts
    // changed and the canvases enabled or disabled). Equal counts mean a hit test at the same point
    // finds the same graphic. Fields written from code count once a layout applies them, so a
    // RectTransform's fields written between frames take effect at that frame's closing layout, and
    // a graphic's raycastTarget or a canvas's sortingLayer and sortingOrder at the next counted change.
    uint64_t changes() const;
    // True when something counted by changes() happened since the last layout.
    bool changedSinceLayout() const { return changes() != laidOutAt_; }
    // Lays the UI out first, so a camera moved earlier in the frame is taken into account.
    Graphic* raycast(Vec2 screen);
    // The same hit test on the UI as last laid out, for a caller that has just called layout().
    Graphic* raycastAsLaidOut(Vec2 screen);
    // True when a raycast target is under the pointer (the world then gets no pointer events).
    bool pointerOverUi();
    std::vector<GuiLabel> collectGui();

    // A view-pixel point in an object's local units, seen through its canvas's camera (or the main
    // camera); empty without a camera.
    std::optional<Vec2> screenToLocal(const GameObject& object, Vec2 screen) const;

    // Called by canvases as they are enabled and disabled.
    void addCanvas(Canvas& c);
    void removeCanvas(Canvas& c);

private:
    // The outermost enabled canvases, in hierarchy order.
    std::vector<Canvas*> rootCanvases() const;
    Scene& scene_;
    const Input& input_;
    const Cameras& cameras_;
    std::vector<Canvas*> canvases_;
    uint64_t laidOutAt_ = ~uint64_t{0};  // changes() when the last layout ended
};

}  // namespace engine
