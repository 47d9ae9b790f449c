// Malformed and missing clip and controller files: reported with file and position; the animator idles.
#include <gtest/gtest.h>

#include <algorithm>

#include "anim/animation.h"
#include "anim/animator.h"
#include "anim/controller.h"
#include "anim_fixture.h"
#include "io/log.h"
#include "render/sprite.h"

namespace anim_test {
namespace {

// Loads one broken or absent file per case and checks that the log names the file and the place,
// and that the animator then does nothing. A failed controller leaves an empty state name, no
// parameters, and the object's picture and position as they were, even after several frames. A
// clip error travels upward: the clip reports its own fault, then the controller that names the
// clip reports that it could not be loaded. The second test covers the cache behind this, which
// keeps failures as well as parsed files, so that many animators on one path cost one read and one
// report.
TEST(AnimLoadErrors, MalformedFilesAreReportedWithFileAndPositionAndLeaveTheAnimatorIdle) {
    struct Case {
        const char* controller;
        // Each text must occur somewhere in the captured log; order and further lines don't
        // matter. Syntax errors are placed by line and column, faults of content by their path
        // inside the JSON, so "/transitions/0/to" is the target of the first transition.
        std::vector<std::string> logged;
    };
    const Case cases[] = {
        {"Controllers/Broken/Syntax", {"Syntax.controller.json:4:5: syntax error"}},
        {"Controllers/Broken/UnknownKey", {"UnknownKey.controller.json at /transitions/0/exittime: unknown key"}},
        {"Controllers/Broken/FloatEquals",
         {"FloatEquals.controller.json at /transitions/0/conditions/0/mode: \"level\" is a float parameter"}},
        {"Controllers/Broken/NoSuchState", {"NoSuchState.controller.json at /transitions/0/to: no state \"Nowhere\""}},
        {"Controllers/Broken/BadClip",
         {"KeyWithoutValue.clip.json at /tracks/0/keys/1: a key needs \"t\" and \"v\"",
          "BadClip.controller.json at /states/0/clip: clip \"Clips/Broken/KeyWithoutValue\" could not be loaded"}},
        {"Controllers/Broken/SyntaxClip", {"Syntax.clip.json:3:14: syntax error", "SyntaxClip.controller.json at /states/0/clip"}},
        {"Controllers/Broken/MissingClip", {"no clip \"Clips/Nope\"", "MissingClip.controller.json at /states/0/clip"}},
        {"Controllers/Broken/UnknownType", {"UnknownType.clip.json at /tracks/0/property: no component type \"NoSuchType\""}},
        {"Controllers/Broken/EventOutside", {"EventOutside.clip.json at /events/0/time: the event lies outside"}},
        {"Controllers/Broken/HugeArg", {"HugeArg.clip.json at /events/0/arg: the number 99999999999 does not fit"}},
        {"Controllers/Nope", {"no controller \"Controllers/Nope\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.controller);
        AnimWorld w;
        GameObject& unit = w.object("Unit");
        auto* sprite = unit.addComponent<engine::Sprite>();
        sprite->picture = "Sprites/still";
        // Capturing starts before the controller is assigned, because using the animator may
        // already load the file and write the messages.
        engine::log::Capture log;
        Animator& a = w.animated(unit, c.controller);
        w.frames(5);
        for (const std::string& text : c.logged) EXPECT_TRUE(log.contains(text)) << "missing log line: " << text;
        EXPECT_EQ(a.currentState(), "");
        EXPECT_FALSE(a.hasParameter("level"));
        EXPECT_EQ(sprite->picture.path, "Sprites/still");
        EXPECT_EQ(unit.localPosition(), engine::Vec3{});
    }
}

// Three good and three bad animators share two paths. The bad path must give a single log line
// naming UnknownKey, although each bad animator also has a parameter set and is stepped for two
// frames.
TEST(AnimLoadErrors, FilesAreReadOncePerPathHoweverManyAnimatorsUseThem) {
    AnimWorld w;
    engine::log::Capture log;
    for (int i = 0; i < 3; ++i) {
        GameObject& good = w.object("Good");
        w.animated(good, "Controllers/Timing");
        GameObject& bad = w.object("Bad");
        Animator& a = w.animated(bad, "Controllers/Broken/UnknownKey");
        a.setBool("go", true);  // the failure was reported when the file was read
    }
    w.frames(2);
    auto& lines = log.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.find("UnknownKey") != std::string::npos; }), 1);
    auto timing = w.e.animation().controller("Controllers/Timing");
    ASSERT_TRUE(timing);
    // Asking again must return the very same controller, not an equal copy; the clip checks below
    // compare in the same way.
    EXPECT_EQ(timing, w.e.animation().controller("Controllers/Timing"));
    // "Short" and "Gated" both play Clips/OneSecond: one parsed clip serves both.
    EXPECT_EQ(timing->states[0].clip, w.e.animation().clip("Clips/OneSecond"));
    EXPECT_EQ(timing->states[2].clip, timing->states[0].clip);
}

}  // namespace
}  // namespace anim_test
