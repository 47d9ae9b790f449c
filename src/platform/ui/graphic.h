// Graphic: the base of everything a canvas draws (Image, Text). It has a colour and decides whether
// it catches the pointer: the topmost raycast target under the pointer takes it from everything below,
// the world included. The graphic's area is its object's RectTransform rect; without one it is never hit.
#pragma once

#include "core/math.h"
#include "render/drawable.h"
#include "ui/rect.h"

namespace engine {

template <class T> class TypeBuilder;
class RectTransform;

class Graphic : public Drawable {
public:
    Color color;
    bool raycastTarget = true;

    ~Graphic() override = 0;
    static void describe(TypeBuilder<Graphic>& t);

    RectTransform* rectTransform() const;
    // The rect in local units as of the last layout (empty without a RectTransform).
    Rect rect() const;

    // Drawn with the outermost canvas above it (not at all without one).
    Stage drawStage() const override { return Stage::Canvas; }
};

}  // namespace engine
