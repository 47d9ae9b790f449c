// Canvas: the root of a UI tree, placed in camera space.
// Guarantees (applied by Ui::layout at the end of every frame, after cameras have moved, so the next
// hit test sees them): the canvas object sits at its camera's x and y
// (z as authored) and is scaled so that referenceResolution canvas units fill the camera's view, the
// canvas rect being centred on the object. Its widgets are laid out in canvas units. Among canvases,
// a later sortingLayer is on top, then a higher sortingOrder; equal keys go by hierarchy order (later
// on top). A canvas draws at its sorting layer, over the world drawables of that layer and under
// those of later layers; one whose layer the project does not list draws after everything.
#pragma once

#include <string>

#include "core/component.h"
#include "core/math.h"
#include "ui/rect.h"

namespace engine {

template <class T> class TypeBuilder;
class Camera;

class Canvas : public Component {
public:
    Vec2 referenceResolution{1280, 720};
    std::string sortingLayer = "UI";
    int sortingOrder = 0;
    Ref<Camera> worldCamera;  // empty: the main camera

    static void describe(TypeBuilder<Canvas>& t);

    // Where sortingLayer stands in the project's sorting layers; one past the last when unknown.
    int sortingLayerRank() const;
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
