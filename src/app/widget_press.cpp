/*
 * Converts the centre of a widget's world rectangle to screen coordinates through the main camera
 * and clicks there.
 */
#include "app/widget_press.h"

#include "core/game_object.h"
#include "engine.h"
#include "render/camera.h"
#include "ui/rect_transform.h"

namespace app {

bool pressWidget(ScriptRunner& r, engine::GameObject& o, const std::string& command, std::string& err) {
    auto* rect = o.getComponent<engine::RectTransform>();
    engine::Camera* cam = r.engine().mainCamera();
    if (!rect || !cam) return err = command + ": \"" + o.name() + "\" cannot be seen to be pressed", false;
    engine::Vec2 c = rect->worldRect().center();
    engine::Vec2 screen = cam->worldToScreen({c.x, c.y, o.position().z});
    // True means only that the click was sent; another widget covering that point may take it.
    r.click(screen.x, screen.y, 0);
    return true;
}

}  // namespace app
