// Sprite: a picture drawn at its object's placement.
// Drawn in sorting-layer order (assets/project.json), then sorting order, then hierarchy order.
// The picture's pivot is its point (0, 0) unless its .meta.json says otherwise; 100 picture units
// make one world unit.
#pragma once

#include <string>

#include "core/asset_path.h"
#include "render/drawable.h"
#include "render/material.h"

namespace engine {

template <class T> class TypeBuilder;

class Sprite : public Drawable {
public:
    SpritePath picture;
    Color color;
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    Material material;  // this sprite's own instance

    static void describe(TypeBuilder<Sprite>& t);

    void setPicture(SpritePath p) { picture = std::move(p); }
    int sortingLayerIndex() const;  // index in the project's sorting layers (0 when unknown)

    SortKey sortKey() const override { return {&sortingLayer, sortingOrder}; }
    bool hasSomethingToDraw() const override { return !picture.empty(); }
    void draw(Painter& painter) override;
};

}  // namespace engine
