/*
 * Checks which part of its rect an image shows, how it fits a picture into that rect, how its
 * fields are read and written, and which labels components put on the screen. The image tests
 * build a widget in a UiScene, change the image's fields directly and look at the rects that
 * result. For drawing, a painter that only records stands in for a real one: the image asks it for
 * the picture's size, then hands it the full and the visible rect. The label test calls the
 * collector itself and compares the list it returns.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>


#include "core/registry.h"
#include "render/painter.h"
#include "ui/image.h"
#include "ui/gui.h"
#include "ui/text.h"
#include "ui/ui.h"
#include "platform/ui/ui_scene.h"

namespace {

using namespace engine;
using uitest::UiScene;

// The visible part is the amount times the side along the fill direction, measured from the
// origin's edge. A quarter of the 200 width is 50, so from the left it ends at -50 and from the
// right it starts at 50; a tenth of the 100 height from the top leaves 40 to 50. An empty fill has
// no width but still lies on its starting edge.
TEST(Image, FillShowsPartOfTheRectFromItsOrigin) {
    struct Case {
        const char* name;
        ImageType imageType;
        FillMethod method;
        int origin;
        float amount;
        Rect visible;
    };
    // The rect is 200 × 100 about its centre.
    const Case cases[] = {
        {"simple ignores the fill", ImageType::Simple, FillMethod::Horizontal, 0, 0.25f, {{-100, -50}, {100, 50}}},
        {"from the left", ImageType::Filled, FillMethod::Horizontal, 0, 0.25f, {{-100, -50}, {-50, 50}}},
        {"from the right", ImageType::Filled, FillMethod::Horizontal, 1, 0.25f, {{50, -50}, {100, 50}}},
        {"from the bottom", ImageType::Filled, FillMethod::Vertical, 0, 0.5f, {{-100, -50}, {100, 0}}},
        {"from the top", ImageType::Filled, FillMethod::Vertical, 1, 0.1f, {{-100, 40}, {100, 50}}},
        {"empty", ImageType::Filled, FillMethod::Horizontal, 0, 0, {{-100, -50}, {-100, 50}}},
        {"over full is full", ImageType::Filled, FillMethod::Horizontal, 0, 3, {{-100, -50}, {100, 50}}},
    };
    UiScene s;
    auto* image = s.widget("Bar", {0, 0}, {200, 100}).getComponent<Image>();
    s.e.step();
    for (const Case& c : cases) {
        // Every case sets all four fields, so nothing carries over from the one before.
        image->imageType = c.imageType;
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        // Writing the field directly skips the setter's limit, so the amount of 3 reaches
        // visibleRect as it is and has to be limited there.
        image->fillAmount = c.amount;
        EXPECT_EQ(image->visibleRect(), c.visible) << c.name;
    }
    // The setter limits the stored value itself to the range 0 to 1.
    image->setFillAmount(-1);
    EXPECT_EQ(image->fillAmount, 0);
    image->setFillAmount(2);
    EXPECT_EQ(image->fillAmount, 1);
}

TEST(Image, FieldsReadFromNamesOrNumbers) {
    UiScene s;
    auto* image = s.widget("Bar", {0, 0}, {200, 100}).getComponent<Image>();
    std::vector<std::string> problems;
    // An enum field takes a name or its number: 1 reads as Vertical, and writing gives the name
    // back whichever form was read.
    readFields(*image, Json::parse(R"({"imageType": "Filled", "fillMethod": 1, "fillAmount": 0.4, "raycastTarget": false})"), {}, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(image->imageType, ImageType::Filled);
    EXPECT_EQ(image->fillMethod, FillMethod::Vertical);
    EXPECT_FALSE(image->raycastTarget);
    EXPECT_EQ(writeFields(*image)["fillMethod"], "Vertical");
    // The list is still empty from the first read, so a size of 2 means that the unknown name and
    // the number out of range were each reported, and that one bad field does not stop the reading
    // of the other.
    readFields(*image, Json::parse(R"({"fillMethod": "Radial", "imageType": 7})"), {}, problems);
    EXPECT_EQ(problems.size(), 2u);
    EXPECT_EQ(image->fillMethod, FillMethod::Vertical) << "a bad value leaves the field as it was";
}

// Records what an image asks to be drawn; knows the sizes of the pictures it is given.
class RecordingPainter : public Painter {
public:
    std::map<std::string, Vec2> sizes;
    Rect full, shown;
    int pictures = 0;

    float pixelsPerUnit() const override { return 100; }
    void picture(const std::string&, const Affine2&, Color, bool, bool, float) override {}
    void square(Vec2, float, Color) override {}
    void ribbon(const std::vector<Vec2>&, float, Color) override {}
    // Only the latest rects are kept, so a draw that never got here would leave the previous
    // case's values; the count of pictures shows that this did not happen.
    void rectPicture(const GameObject&, const Rect& f, const Rect& s, const std::string&, Color) override {
        full = f;
        shown = s;
        ++pictures;
    }
    void rectText(const GameObject&, const Rect&, const std::string&, int, int, Color) override {}
    Color tintOf(const Component&) const override { return {1, 1, 1, 1}; }
    // A path that is not in the map gives a default Vec2, which the image takes as an unknown
    // size.
    Vec2 pictureSize(const std::string& path) override {
        auto it = sizes.find(path);
        return it == sizes.end() ? Vec2{} : it->second;
    }
};

// The picture is scaled by the side that limits it. At 4:1 the width of 200 gives a height of 50,
// so y runs from -25 to 25; at 1:2 the height of 100 gives a width of 50. The fill is applied
// after the fitting: half of that 50 is 25, so x runs from -25 to 0.
TEST(Image, PreserveAspectFitsThePictureCentredInTheRect) {
    struct Case {
        const char* name;
        const char* picture;
        bool preserve;
        bool filledHalf;  // filled horizontally from the left, at one half
        Rect full, shown;
    };
    // The rect is 200 × 100 about its centre; "Wide" is 4:1, "Tall" 1:2, "Unknown" has no size.
    const Case cases[] = {
        {"stretched without the flag", "Tall", false, false, {{-100, -50}, {100, 50}}, {{-100, -50}, {100, 50}}},
        {"a wide picture spans the width", "Wide", true, false, {{-100, -25}, {100, 25}}, {{-100, -25}, {100, 25}}},
        {"a tall picture spans the height", "Tall", true, false, {{-25, -50}, {25, 50}}, {{-25, -50}, {25, 50}}},
        {"a picture of unknown size is stretched", "Unknown", true, false, {{-100, -50}, {100, 50}}, {{-100, -50}, {100, 50}}},
        {"the fill takes part of the fitted picture", "Tall", true, true, {{-25, -50}, {25, 50}}, {{-25, -50}, {0, 50}}},
    };
    UiScene s;
    auto* image = s.widget("Picture", {0, 0}, {200, 100}).getComponent<Image>();
    s.e.step();
    RecordingPainter painter;
    painter.sizes = {{"Wide", {4, 1}}, {"Tall", {0.5f, 1}}};
    for (const Case& c : cases) {
        image->picture = SpritePath(c.picture);
        image->preserveAspect = c.preserve;
        image->imageType = c.filledHalf ? ImageType::Filled : ImageType::Simple;
        // Set for every case, yet it matters only in the Filled one; a Simple image ignores it.
        image->fillAmount = 0.5f;
        image->draw(painter);
        EXPECT_EQ(painter.full, c.full) << c.name;
        EXPECT_EQ(painter.shown, c.shown) << c.name;
    }
    EXPECT_EQ(painter.pictures, 5);
}

class Overlay : public Component {
public:
    std::string what;
    void onGui(Gui& gui) override {
        gui.label(ScreenRect{10, 20, 200, 30}, what, Color{1, 0, 0, 1});
        gui.label(Vec2{5, 5}, what + " corner");
    }
};

// The order is depth first: Inner was created last but comes before B because it is A's child.
// Each component's two labels stay together in the order it issued them.
TEST(ImmediateGui, CollectsLabelsOfActiveEnabledComponentsInHierarchyOrder) {
    UiScene s;
    s.e.registry().add<Overlay>("Overlay");
    GameObject& a = s.e.scene().createObject("A");
    GameObject& b = s.e.scene().createObject("B");
    GameObject& inner = s.e.scene().createObject("Inner", &a);
    auto* oa = a.addComponent<Overlay>();
    auto* ob = b.addComponent<Overlay>();
    auto* oi = inner.addComponent<Overlay>();
    oa->what = "a";
    ob->what = "b";
    oi->what = "inner";

    auto labels = s.e.ui().collectGui();
    std::vector<std::string> texts;
    for (auto& l : labels) texts.push_back(l.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "a corner", "inner", "inner corner", "b", "b corner"}));
    EXPECT_EQ(labels[0].rect, (ScreenRect{10, 20, 200, 30}));
    EXPECT_EQ(labels[0].color, (Color{1, 0, 0, 1}));
    // A label given only a point has a rect of zero width and height at that point.
    EXPECT_EQ(labels[1].rect, (ScreenRect{5, 5, 0, 0}));

    // The two ways to go silent: B's component is disabled, while switching off A also silences
    // Inner, whose own component is still enabled.
    ob->setEnabled(false);
    a.setActive(false);
    EXPECT_TRUE(s.e.ui().collectGui().empty());
}

}  // namespace
