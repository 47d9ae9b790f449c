// Painter: what a drawable may ask of whoever draws the frame (the SDL scene renderer, in a window
// or offscreen). Positions are world units unless said otherwise; pictures are resource paths.
// Every call draws at once, over what was drawn before it.
#pragma once

#include <string>
#include <vector>

#include "core/math.h"
#include "ui/rect.h"

namespace engine {

class Component;
class GameObject;

class Painter {
public:
    virtual ~Painter() = default;

    virtual float pixelsPerUnit() const = 0;
    // A picture with its pivot on the placement's origin and along its axes, rasterised for its scale.
    // `highlight` multiplies its colour: below 1 it darkens, above 1 it brightens even white.
    virtual void picture(const std::string& path, const Affine2& placement, Color tint, bool flipX, bool flipY,
                         float highlight) = 0;
    // An untextured square `halfSize` units about `center`, blended.
    virtual void square(Vec2 center, float halfSize, Color color) = 0;
    // A ribbon `width` units wide through the points, fading from transparent at the first point to
    // `color` at the last.
    virtual void ribbon(const std::vector<Vec2>& points, float width, Color color) = 0;

    // UI, in an object's local units: the `shown` part of its rect `full` covered by the same part of
    // the picture (filled with the colour when there is no picture), turned and mirrored with the object.
    virtual void rectPicture(const GameObject& object, const Rect& full, const Rect& shown, const std::string& picture,
                             Color color) = 0;
    // UI: a line of text in an object's rect; `fontSize` in the object's units; alignment 0 left,
    // 1 centre, 2 right.
    virtual void rectText(const GameObject& object, const Rect& rect, const std::string& text, int fontSize,
                          int alignment, Color color) = 0;
    // A picture's width and height in world units; zero when it is missing.
    virtual Vec2 pictureSize(const std::string& path) = 0;
    // The tint the UI gives a graphic this frame (a button's look); white when nothing tints it.
    virtual Color tintOf(const Component& graphic) const = 0;
};

}  // namespace engine
