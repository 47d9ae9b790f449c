/*
 * Registers the UI component types under their names; Image and Text also name Graphic, which is
 * added before them.
 */
#include "core/registry.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/image.h"
#include "ui/rect_transform.h"
#include "ui/slider.h"
#include "ui/text.h"

namespace engine {

void registerUi(Registry& r) {
    r.add<Canvas>("Canvas");
    r.add<RectTransform>("RectTransform");
    r.add<Graphic>("Graphic");
    r.add<Image, Graphic>("Image");
    r.add<Text, Graphic>("Text");
    r.add<Button>("Button");
    r.add<Slider>("Slider");
}

}  // namespace engine
