/*
 * Turns anchor fractions, a pivot and a size into a rectangle around the object's own origin plus
 * a local position. layoutIn stores the rectangle and worldRect reads it back through the object's
 * current transform, so bounds are only as fresh as the last layout.
 */
#include "ui/rect_transform.h"

#include <algorithm>

#include "core/registry.h"

namespace engine {

void RectTransform::describe(TypeBuilder<RectTransform>& t) {
    t.field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("sizeDelta", &RectTransform::sizeDelta);
}

bool RectTransform::layoutIn(const Rect& parent) {
    Vec2 ps = parent.size();
    Vec2 lo{parent.min.x + anchorMin.x * ps.x, parent.min.y + anchorMin.y * ps.y};
    Vec2 hi{parent.min.x + anchorMax.x * ps.x, parent.min.y + anchorMax.y * ps.y};
    // Equal anchors make hi - lo zero, leaving sizeDelta as the whole size; anchors 0 and 1 in a
    // parent 200 wide with sizeDelta -20 give 180.
    Vec2 size = hi - lo + sizeDelta;
    Vec2 anchorPoint{lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
    const Rect old = rect_;
    // Puts the pivot at 0, 0: size 100 with pivot 0.25 spans -25 to 75.
    rect_ = {{-pivot.x * size.x, -pivot.y * size.y}, {(1 - pivot.x) * size.x, (1 - pivot.y) * size.y}};
    Vec3 p = gameObject().localPosition();
    gameObject().setLocalPosition({anchorPoint.x + anchoredPosition.x, anchorPoint.y + anchoredPosition.y, p.z});
    return !(rect_ == old);
}

Rect RectTransform::worldRect() const {
    const GameObject& o = gameObject();
    // A rotated object can have its extremes at any corner, so min and max alone would not do.
    Vec3 corners[4] = {o.transformPoint({rect_.min.x, rect_.min.y, 0}), o.transformPoint({rect_.max.x, rect_.min.y, 0}),
                       o.transformPoint({rect_.min.x, rect_.max.y, 0}), o.transformPoint({rect_.max.x, rect_.max.y, 0})};
    Rect out{corners[0].xy(), corners[0].xy()};
    for (const Vec3& c : corners) {
        out.min = {std::min(out.min.x, c.x), std::min(out.min.y, c.y)};
        out.max = {std::max(out.max.x, c.x), std::max(out.max.y, c.y)};
    }
    return out;
}

}  // namespace engine
