// Pictures chosen by category and label: a resolver takes its picture from the nearest library above
// it, from a template's label at creation and from the game's later switches; unknown labels and bad
// library records are logged and change nothing.
#include "render/sprite_library.h"

#include <gtest/gtest.h>

#include "io/log.h"
#include "render/sprite.h"
#include "support/engine_test.h"

namespace {

using engine::GameObject;
using engine::Sprite;
using engine::SpriteResolver;
using testsupport::EngineTest;

// Follows a label switch from a resolver to the picture path of the Sprite on the same object. The
// tests make an object from a template, take a resolver from one of its parts and compare the
// return value, the stored category and label, and the picture that results. Refusals and bad
// records are watched through a log capture, which has to exist before the call whose messages it
// should hold.
class SpriteLibraries : public EngineTest {
protected:
    // Throws rather than returning null, so callers can work with a reference and gtest reports a
    // missing template as that test's failure.
    GameObject& staged() {
        GameObject* o = e.instantiate("Prefabs/Staged");
        if (!o) throw std::runtime_error("no Staged template");
        return *o;
    }
    // `part` is a path below `root`, such as "Body/Arm". Both lookups are dereferenced unchecked,
    // so the part must exist and carry a Sprite.
    static std::string pictureOf(GameObject& root, const char* part) {
        return root.find(part)->getComponent<Sprite>()->picture.path;
    }
};

TEST_F(SpriteLibraries, ATemplatesLabelIsShownFromCreationAndSwitchesByLabel) {
    GameObject& o = staged();
    EXPECT_EQ(pictureOf(o, "Lid"), "Sprites/Lid/Whole") << "shown before the first frame";
    auto* lid = o.find("Lid")->getComponent<SpriteResolver>();
    EXPECT_TRUE(lid->setCategoryAndLabel("Lid", "Cracked"));
    EXPECT_EQ(pictureOf(o, "Lid"), "Sprites/Lid/Cracked");
    EXPECT_EQ(lid->label, "Cracked");

    // A resolver with no label leaves the template's picture alone.
    EXPECT_EQ(pictureOf(o, "Body/Arm"), "Sprites/Arm/Whole");
}

TEST_F(SpriteLibraries, TheNearestLibraryUpTheHierarchySpeaksForAPart) {
    GameObject& o = staged();
    auto* arm = o.find("Body/Arm")->getComponent<SpriteResolver>();
    EXPECT_TRUE(arm->setCategoryAndLabel("Arm", "Torn"));
    EXPECT_EQ(pictureOf(o, "Body/Arm"), "Sprites/Arm/TornClose") << "Body's own library, not the root's";
    EXPECT_TRUE(arm->setCategoryAndLabel("Lid", "Whole")) << "what the nearer one lacks comes from further up";
    EXPECT_EQ(pictureOf(o, "Body/Arm"), "Sprites/Lid/Whole");
}

TEST_F(SpriteLibraries, AnUnknownLabelOrAMissingSpriteIsLoggedAndChangesNothing) {
    GameObject& o = staged();
    auto* lid = o.find("Lid")->getComponent<SpriteResolver>();
    engine::log::Capture log;
    EXPECT_FALSE(lid->setCategoryAndLabel("Lid", "Molten"));
    EXPECT_FALSE(lid->setCategoryAndLabel("Hat", "Whole"));
    EXPECT_EQ(pictureOf(o, "Lid"), "Sprites/Lid/Whole");
    EXPECT_EQ(lid->category, "Lid");
    EXPECT_EQ(lid->label, "Whole");
    // One line for each of the two refused calls; a bad label and a bad category are reported
    // alike.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[0].find("\"Lid\"/\"Molten\""), std::string::npos) << log.lines()[0];

    // Bare hangs under the staged root, so a library that knows "Lid" is above it. The call fails
    // because Bare has no Sprite of its own.
    GameObject& bare = scene().createObject("Bare", &o);
    auto* loose = bare.addComponent<SpriteResolver>();
    EXPECT_FALSE(loose->setCategoryAndLabel("Lid", "Whole"));
    EXPECT_TRUE(log.contains("no sprite to show"));
}

TEST_F(SpriteLibraries, AMalformedRecordIsReportedAndTheLibraryIsNotHalfRead) {
    engine::log::Capture log;
    GameObject* o = e.instantiate("Prefabs/StagedBadly");
    ASSERT_NE(o, nullptr) << "the object is still made";
    EXPECT_TRUE(log.contains("label")) << "the problem names what is missing";
    EXPECT_TRUE(o->getComponent<engine::SpriteLibrary>()->entries.empty());
}

}  // namespace
