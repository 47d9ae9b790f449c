// TrailRenderer: remembers where its object has been for the last `time` seconds, so a renderer can
// draw a ribbon `width` wide through the points. A point is added whenever the object has moved;
// points older than `time` (game seconds) are dropped. Nothing is recorded while disabled.
#pragma once

#include <string>
#include <vector>

#include "core/math.h"
#include "render/drawable.h"

namespace engine {

template <class T> class TypeBuilder;

struct TrailPoint {
    Vec3 position;
    double stamp;  // game time it was recorded at
};

class TrailRenderer : public Drawable {
public:
    float time = 0.5f;  // seconds a point lives
    float width = 0.1f;
    Color color;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    static void describe(TypeBuilder<TrailRenderer>& t);

    const std::vector<TrailPoint>& points() const { return points_; }
    void clear() { points_.clear(); }

    void onEnable() override;
    void update() override;
    SortKey sortKey() const override { return {&sortingLayer, sortingOrder}; }
    bool hasSomethingToDraw() const override { return points_.size() > 1; }
    void draw(Painter& painter) override;

private:
    void record();
    std::vector<TrailPoint> points_;
    std::vector<Vec2> drawn_;  // reused by draw()
};

}  // namespace engine
