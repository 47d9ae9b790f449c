// RectTransform: a widget's rectangle, placed within its parent's rectangle by anchors.
// Guarantees (applied by Ui::layout every frame): the anchors pick a region of the parent rect
// (fractions 0..1), sizeDelta is added to that region's size, and the pivot point of the rect sits at
// the anchors' pivot-weighted point plus anchoredPosition. The result is written to the object's local
// x and y (z and the object's local scale are left as authored), so every widget has a world position.
// A RectTransform whose parent has no rect is placed in a zero-size rect at the parent's origin.
#pragma once

#include "core/component.h"
#include "core/math.h"
#include "ui/rect.h"

namespace engine {

template <class T> class TypeBuilder;

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    static void describe(TypeBuilder<RectTransform>& t);

    // The rect in the object's own local units (the pivot at 0, 0), as of the last layout.
    const Rect& rect() const { return rect_; }
    // Bounds of the rect in world units, as of the last layout.
    Rect worldRect() const;

    // Places the rect within `parent` (in the parent's local units) and writes the local position;
    // true when the rect changed (a moved position shows in the object's transform instead).
    bool layoutIn(const Rect& parent);
    // Sets the rect directly (canvases, which are placed by their camera instead).
    void setRect(const Rect& r) { rect_ = r; }

private:
    Rect rect_;
};

}  // namespace engine
