/*
 * Samples the object's position on enabling and on each update, and hands the surviving samples to
 * the painter as one ribbon. record() both prunes and appends, so points_ stays ordered from
 * oldest to newest, the order the ribbon's fade relies on.
 */
#include "render/trail_renderer.h"

#include <algorithm>

#include "core/registry.h"
#include "engine.h"
#include "render/painter.h"

namespace engine {

void TrailRenderer::describe(TypeBuilder<TrailRenderer>& t) {
    t.field("time", &TrailRenderer::time)
        .field("width", &TrailRenderer::width)
        .field("color", &TrailRenderer::color)
        .field("sortingLayer", &TrailRenderer::sortingLayer)
        .field("sortingOrder", &TrailRenderer::sortingOrder)
        .method("clear", &TrailRenderer::clear);
}

void TrailRenderer::onEnable() {
    Drawable::onEnable();
    record();
}

void TrailRenderer::draw(Painter& painter) {
    drawn_.clear();
    for (const TrailPoint& p : points_) drawn_.push_back(p.position.xy());
    painter.ribbon(drawn_, width, color);
}

void TrailRenderer::update() { record(); }

void TrailRenderer::record() {
    double now = engine().time().time();
    // With `time` 0.5, a point stamped 10.0 survives at 10.5 and goes just after. Pruning comes
    // first, so a resting object whose last point expires gets a fresh one below.
    std::erase_if(points_, [&](const TrailPoint& p) { return now - p.stamp > time; });
    Vec3 here = gameObject().position();
    if (points_.empty() || !(points_.back().position == here)) points_.push_back({here, now});
}

}  // namespace engine
