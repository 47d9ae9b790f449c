// TrailRenderer: remembers where its object has been for the last `time` seconds, so a renderer can
// draw a ribbon `width` wide through the points. A point is added whenever the object has moved;
// points older than `time` (game seconds) are dropped. Nothing is recorded while disabled.
#pragma once

#include <string>
#include <vector>

#include "core/component.h"
#include "core/math.h"

namespace engine {

template <class T> class TypeBuilder;

struct TrailPoint {
    Vec3 position;
    double stamp;  // game time it was recorded at
};

class TrailRenderer : public Component {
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

private:
    void record();
    std::vector<TrailPoint> points_;
};

}  // namespace engine
