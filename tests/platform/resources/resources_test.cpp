// Resources: the store keyed by extension-less paths, the JSON cache, parse errors with line and
// column, and the project settings.
#include "resources/resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "io/log.h"
#include "support/test_paths.h"

namespace {

using ::testing::Contains;
using ::testing::Not;
using engine::AssetKind;
using engine::Resources;

// Exercises the resource store on a small fixture folder, then the JSON parser and the project
// settings on text written in the tests. The store turns a kind and an extensionless path into a
// file, a parsed document or a template, and remembers what it has loaded. Parsing reports trouble
// through an error string, while the settings collect theirs in an AssetReader and still return a
// usable object. Each store test builds its own store, so cached entries and misses already
// reported do not carry over between tests.
Resources fixtureStore() { return Resources(ROOTSTOCK_TEST_FIXTURES "/resources"); }

TEST(ResourceStore, FindsFilesByExtensionlessPathsUnderTheRoot) {
    Resources store = fixtureStore();
    auto turret = store.locate(AssetKind::Template, "Prefabs/Turret");
    ASSERT_TRUE(turret);
    EXPECT_EQ(turret->filename(), "Turret.json");
    EXPECT_TRUE(store.exists(AssetKind::Text, "Text/Notes"));
    EXPECT_FALSE(store.exists(AssetKind::Sprite, "Prefabs/Turret"));  // wrong kind, wrong extensions
    // The fourth path climbs out of the root and back to an existing template, so it is refused
    // for its form and not because the file is absent. The last shows that a name with its
    // extension is not a second key.
    for (const char* bad : {"", "Prefabs/Nope", "/Prefabs/Turret", "../resources/Prefabs/Turret", "Prefabs/Turret.json"})
        EXPECT_FALSE(store.exists(AssetKind::Template, bad)) << bad;
    EXPECT_EQ(store.loadText("Text/Notes"), "hello from a text resource\n");
    EXPECT_THAT(store.list(AssetKind::Template), Contains("Prefabs/Battery"));
    EXPECT_THAT(store.list(AssetKind::Text), Contains("Text/Notes"));
    EXPECT_THAT(store.list(AssetKind::Template), Not(Contains("Text/Notes")));
}

TEST(ResourceStore, JsonIsCachedAndAMissingResourceIsReportedOnce) {
    Resources store = fixtureStore();
    auto first = store.loadJson(AssetKind::Scene, "Scenes/Field");
    ASSERT_TRUE(first);
    // Equality here means the same loaded document, not equal content: after clearCache() the same
    // unchanged file gives a result that differs from `first`.
    EXPECT_EQ(store.loadJson(AssetKind::Scene, "Scenes/Field"), first);

    engine::log::Capture log;
    EXPECT_EQ(store.loadTemplate("Prefabs/Gone"), nullptr);
    // The second miss returns null again but adds no line, so code that asks every frame does not
    // flood the log.
    EXPECT_EQ(store.loadTemplate("Prefabs/Gone"), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("Prefabs/Gone"));

    auto t = store.loadTemplate("Prefabs/Turret");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->name, "Turret");
    EXPECT_EQ(t->path, "Prefabs/Turret");
    store.clearCache();
    EXPECT_NE(store.loadJson(AssetKind::Scene, "Scenes/Field"), first);
}

TEST(ResourceStore, ParseErrorsNameTheFileLineAndColumn) {
    struct Case {
        const char* text;
        const char* where;
    };
    const Case cases[] = {
        {"{\"a\": 1,\n \"b\": [1, 2,, 3]}", "f.json:2:13: syntax error"},
        {"{\"a\": 1,\n\n", "f.json:3:1: syntax error"},
        {"[1 2]", "f.json:1:4: syntax error"},
        {"\n\n   x", "f.json:3:4: syntax error"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Resources::parseJson(c.text, "f.json", error));
        EXPECT_TRUE(error.starts_with(c.where)) << error;
    }
    std::string error;
    auto ok = Resources::parseJson("// comments are allowed\n{\"a\": [1]}", "f.json", error);
    ASSERT_TRUE(ok);
    EXPECT_EQ((*ok)["a"][0], 1);
}

TEST(ResourceStore, ParseRefusesWhatNoReaderCouldHoldWithoutThrowing) {
    // Gives `depth` copies of `open` followed by `depth` copies of `close`; an empty `close`
    // leaves the brackets unbalanced, which the string and comment case below relies on.
    auto nested = [](int depth, const char* open, const char* close) {
        std::string s;
        for (int i = 0; i < depth; ++i) s += open;
        for (int i = 0; i < depth; ++i) s += close;
        return s;
    };
    struct Case {
        std::string text;
        const char* error;  // the start of the message
    };
    // The nesting error points at the bracket that opens level 201. With "[" that is column 201;
    // with the five characters of {"a": it is 200 * 5 + 1 = 1001. The numbers 1e400 and -1e999 are
    // well formed but beyond the range of a double.
    const Case refused[] = {
        {"{\"x\": [1,\n 1e400]}", "f.json:2:2: number overflow parsing '1e400'"},
        {"[-1e999]", "f.json:1:2: number overflow"},
        {nested(5000, "[", "]"), "f.json:1:201: nested deeper than 200 levels"},
        {nested(200000, "{\"a\":", "}"), "f.json:1:1001: nested deeper than 200 levels"},
        {"\xff", "f.json:1:1: syntax error"},
    };
    for (const Case& c : refused) {
        std::string error;
        // Only the first 40 characters are shown, since one of the inputs is over a million
        // characters long.
        EXPECT_FALSE(Resources::parseJson(c.text, "f.json", error)) << c.text.substr(0, 40);
        EXPECT_TRUE(error.starts_with(c.error)) << error;
    }
    // Brackets inside strings and comments do not count as nesting.
    std::string error;
    // The outer object is level 1 and the 199 lists make exactly 200, the deepest nesting allowed.
    // The escaped quote after the 300 brackets checks that the scan does not take it for the end
    // of the string; it also makes the string 301 characters long.
    std::string deepText = "{\"s\": \"" + nested(300, "[", "") + "\\\"\", /* " + nested(300, "{", "") + " */ \"n\": " +
                           nested(199, "[", "]") + "}";
    auto ok = Resources::parseJson(deepText, "f.json", error);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ((*ok)["s"].get<std::string>().size(), 301u);
}

TEST(ProjectSettingsTest, NamesComeFromTheProjectFile) {
    Resources store = fixtureStore();
    const engine::ProjectSettings& p = store.project();
    EXPECT_EQ(p.layerIndex("Units"), 2);
    // An unknown name gives -1 and an index past the end gives an empty name, so callers can test
    // the result instead of catching an exception.
    EXPECT_EQ(p.layerIndex("Nope"), -1);
    EXPECT_EQ(p.layerName(2), "Units");
    EXPECT_EQ(p.layerName(99), "");
    EXPECT_TRUE(p.hasTag("Unit"));
    EXPECT_FALSE(p.hasTag("Plant"));
    EXPECT_EQ(p.sortingLayerIndex("Default"), 1);

    auto j = engine::Json::parse(R"({"layers": ["Default", "UI", "Ground"], "ignoredLayerPairs": [["UI", "Ground"]]})");
    engine::AssetReader r("project.json");
    engine::ProjectSettings s = engine::ProjectSettings::fromJson(j, r);
    EXPECT_FALSE(r.failed()) << r.error();
    // The indices follow the order of "layers": UI is 1, Ground is 2. A pair listed once holds in
    // both directions, and a pair not listed still meets.
    EXPECT_FALSE(s.layersMeet(1, 2));
    EXPECT_FALSE(s.layersMeet(2, 1));
    EXPECT_TRUE(s.layersMeet(0, 2));
    EXPECT_THAT(s.tags, Contains("Untagged"));  // defaults stay where the file says nothing
}

TEST(ProjectSettingsTest, AMalformedPartIsReportedAtItsPointerAndKeepsItsDefault) {
    auto j = engine::Json::parse(R"({"layers": ["Default", 4], "tags": "Plant", "sortingLayers": [],
                                    "ignoredLayerPairs": [["Default"], ["Default", "Default"]], "colours": 1})");
    // Other parts of `j` are malformed too, yet error() gives the unknown key alone. The key is
    // erased before the second read, whose fresh reader then lists the rest.
    engine::AssetReader unknownKey("project.json");
    engine::ProjectSettings::fromJson(j, unknownKey);
    EXPECT_EQ(unknownKey.error(), "project.json at /colours: unknown key \"colours\"");

    j.erase("colours");
    engine::AssetReader r("project.json");
    engine::ProjectSettings s = engine::ProjectSettings::fromJson(j, r);
    // ElementsAre fixes the number and the order of the problems, so one bad part neither hides
    // the next nor is reported twice. Pointer indices count from 0: /layers/1 is the number 4.
    EXPECT_THAT(r.problems(), ::testing::ElementsAre("project.json at /layers/1: expected a string",
                                                     "project.json at /tags: expected a list",
                                                     "project.json at /sortingLayers: the list of names is empty",
                                                     "project.json at /ignoredLayerPairs/0: expected a pair of layer names"));
    EXPECT_THAT(s.layers, ::testing::ElementsAre("Default"));
    EXPECT_THAT(s.tags, ::testing::ElementsAre("Untagged"));
    // The one-name pair is left out, and ["Default", "Default"] stays: a layer may be told to
    // ignore itself.
    EXPECT_EQ(s.ignoredLayerPairs.size(), 1u);
}

TEST(ProjectSettingsTest, TheMixIsReadWithItsGroupsInOrderAndEachBadPartReportedAndLeftOut) {
    auto j = engine::Json::parse(R"({"mix": {"masterGain": 0.5, "ceiling": 0.9, "maxVoices": 8, "groups": [
        {"name": "groans", "clips": ["Sounds/Zombies/groan"], "gain": 0.3, "voices": 2},
        {"name": "zombies", "clips": ["Sounds/Zombies/", "Sounds/Plants/beEated"]}]}})");
    engine::AssetReader good("project.json");
    engine::MixSettings mix = engine::ProjectSettings::fromJson(j, good).mix;
    EXPECT_FALSE(good.failed()) << good.error();
    EXPECT_FLOAT_EQ(mix.masterGain, 0.5f);
    EXPECT_FLOAT_EQ(mix.ceiling, 0.9f);
    EXPECT_EQ(mix.maxVoices, 8);
    // Clips match by prefix and the earlier group wins. "groan3" fits both "Sounds/Zombies/groan"
    // and "Sounds/Zombies/", so swapping the groups would give it to "zombies". A clip that no
    // group names gives -1.
    EXPECT_EQ(mix.groupOf("Sounds/Zombies/groan3"), 0) << "the first group that names the clip";
    EXPECT_EQ(mix.groupOf("Sounds/Zombies/chomp1"), 1);
    EXPECT_EQ(mix.groupOf("Sounds/Plants/beEated"), 1);
    EXPECT_EQ(mix.groupOf("Sounds/UI/tap"), -1);

    struct Case {
        const char* mix;
        const char* problem;
    } cases[] = {
        {R"({"masterGain": -1})", "project.json at /mix/masterGain: expected a gain from 0 to 4"},
        {R"({"ceiling": 0})", "project.json at /mix/ceiling: the ceiling must be above 0"},
        {R"({"ceiling": 1.5})", "project.json at /mix/ceiling: expected a gain from 0 to 1"},
        {R"({"releaseSeconds": 0})", "project.json at /mix/releaseSeconds: expected seconds above 0 and at most 10"},
        {R"({"maxVoices": 0})", "project.json at /mix/maxVoices: expected a whole number from 1 to 256, not 0"},
        {R"({"groups": [{"clips": ["Sounds/"]}]})", "project.json at /mix/groups/0: a group needs a name"},
        {R"({"groups": [{"name": "all", "clips": [""]}]})", "project.json at /mix/groups/0/clips/0: an empty prefix would take every clip"},
        {R"({"groups": [{"name": "g", "clips": ["S"], "voices": -1}]})", "project.json at /mix/groups/0/voices: expected a whole number from 0 to 256, not -1"},
        {R"({"limit": 1})", "project.json at /mix/limit: unknown key \"limit\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mix);
        engine::AssetReader r("project.json");
        engine::Json project = engine::Json::object();
        project["mix"] = engine::Json::parse(c.mix);
        engine::MixSettings bad = engine::ProjectSettings::fromJson(project, r).mix;
        // Exactly one problem for each case, so a bad value must not set off follow-up reports.
        EXPECT_THAT(r.problems(), ::testing::ElementsAre(c.problem));
        // This holds for the group cases as well: a group with one bad field is dropped whole,
        // even when its name and clips are good, as with "voices": -1.
        EXPECT_TRUE(bad.groups.empty());
        EXPECT_FLOAT_EQ(bad.masterGain, 1) << "what was wrong keeps its default";
        EXPECT_FLOAT_EQ(bad.ceiling, 1);
    }
}

}  // namespace
