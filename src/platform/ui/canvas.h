// Canvas: the root of a UI tree, placed in camera space.
// Guarantees (applied by Ui::layout at the end of every frame, after cameras have moved, so the next
// hit test sees them): the canvas object sits at its camera's x and y
// (z as authored) and is scaled so that referenceResolution canvas units fill the camera's view, the
// canvas rect being centred on the object. Its widgets are laid out in canvas units. Among canvases,
// a higher sortingOrder is on top; equal orders go by hierarchy order (later on top).
#pragma once

#include "core/component.h"
#include "core/math.h"
#include "ui/rect.h"

namespace engine {

template <class T> class TypeBuilder;
class Camera;

class Canvas : public Component {
public:
    Vec2 referenceResolution{1280, 720};
    int sortingOrder = 0;
    Ref<Camera> worldCamera;  // empty: the main camera

    static void describe(TypeBuilder<Canvas>& t);

    // The camera this canvas follows (worldCamera when set, else the main camera); null if none.
    Camera* camera() const;
    // The canvas rect in its own local units.
    Rect rect() const {
        return {{-referenceResolution.x / 2, -referenceResolution.y / 2}, {referenceResolution.x / 2, referenceResolution.y / 2}};
    }
    // Moves and scales the canvas object to its camera (nothing happens without a camera).
    void placeOnCamera();

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
