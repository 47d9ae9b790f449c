// Gui: the immediate-mode label list. Components override Component::onGui(Gui&) and call label()
// every time it runs; Ui::collectGui() runs those hooks and hands the labels to whoever draws them.
// Positions are in view pixels, (0, 0) at the top left.
#pragma once

#include <string>
#include <vector>

#include "core/math.h"

namespace engine {

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;  // a zero size means "at this point, as large as the text"
    constexpr bool operator==(const ScreenRect&) const = default;
};

struct GuiLabel {
    ScreenRect rect;
    std::string text;
    Color color;
};

class Gui {
public:
    void label(ScreenRect rect, std::string text, Color color = {}) { labels_.push_back({rect, std::move(text), color}); }
    void label(Vec2 position, std::string text, Color color = {}) {
        label(ScreenRect{position.x, position.y, 0, 0}, std::move(text), color);
    }
    const std::vector<GuiLabel>& labels() const { return labels_; }
    std::vector<GuiLabel> take() { return std::move(labels_); }

private:
    std::vector<GuiLabel> labels_;
};

}  // namespace engine
