/*
 * Turns a scene widget into a left click at its screen point, refusing when the object has no
 * RectTransform or the engine has no main camera.
 */
#include "app/widget_press.h"

#include "app/autoplay/lawn_view.h"
#include "core/game_object.h"
#include "engine.h"
#include "ui/rect_transform.h"

namespace app {

bool pressWidget(ScriptRunner& r, engine::GameObject& o, const std::string& command, std::string& err) {
    if (!o.getComponent<engine::RectTransform>() || !r.engine().mainCamera())
        return err = command + ": \"" + o.name() + "\" cannot be seen to be pressed", false;
    engine::Vec2 screen = screenPointOf(r.engine(), o);
    r.click(screen.x, screen.y, 0);
    return true;
}

}  // namespace app
