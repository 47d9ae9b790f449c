/*
 * Runs the asset linter over a folder of assets and compares the problems it lists with the
 * messages expected. The folder is the engine's default one, a fixture with faults laid in it, or
 * a scratch tree of copies or links that a test damages before linting. Some tests call the linter
 * in this process through lint(); others start the program with ROOTSTOCK_ASSETS set and judge its
 * exit code and output. The last test turns round and reads the source code, holding the sound
 * paths written there to the table of required resources.
 */
#include "app/asset_lint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <regex>
#include <sstream>

#include "app/game_registration.h"
#include "app/smoke_scene.h"
#include "engine.h"
#include "io/files.h"
#include "support/run_program.h"
#include "support/scratch.h"
#include "support/test_paths.h"

namespace {

namespace fs = std::filesystem;

// Builds a new engine for each call, so nothing loaded from one tree is left over for the next.
// The smoke and game registrations come before lintAssets, so their types are in the registry when
// the files are checked.
std::vector<std::string> lint(const fs::path& root) {
    engine::EngineOptions o;
    // An empty root leaves the default of EngineOptions in place; that is how lint({}) reaches the
    // engine's usual assets.
    if (!root.empty()) o.assetsRoot = root;
    engine::Engine e(std::move(o));
    app::registerSmoke(e.registry());
    game::registerGame(e);
    return app::lintAssets(e);
}

// Puts each message on a line of its own. The tests print this text when they fail and also search
// it with find, where neither the order of the problems nor additional ones matter. An empty list
// gives an empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (auto& l : lines) s += l + "\n";
    return s;
}


TEST(AssetLint, TheGamesAssetsAreClean) {
    std::vector<std::string> problems = lint({});
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

// Test fixtures lay linked files over the assets: a tree of links is read by its own names.
TEST(AssetLint, ATreeOfLinkedFilesIsCleanToo) {
    testsupport::ScratchDir tree("rootstock-lint");
    // The source is made absolute because a relative link target is resolved from the folder
    // holding the link, not from the working directory. The paths the iterator yields begin with
    // this one, so they are absolute too.
    const fs::path from = fs::absolute(ROOTSTOCK_ASSETS_DIR), to = tree.path() / "assets";
    fs::create_directories(to);
    // The iterator gives a folder before its contents, so the parent folder is there by the time a
    // link is made in it.
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        fs::path there = to / entry.path().lexically_relative(from);
        // Folders are made for real and other entries are linked, since a recursive directory walk
        // does not enter linked folders by default.
        if (entry.is_directory()) fs::create_directories(there);
        else fs::create_symlink(entry.path(), there);
    }
    std::vector<std::string> problems = lint(to);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

// The fixture tree holds all these faults at once, so one lint run must go on past each broken
// file to reach the rest.
TEST(AssetLint, ReportsEachKindOfFault) {
    std::vector<std::string> problems = lint(ROOTSTOCK_TEST_FIXTURES "/lint");
    std::string all = joined(problems);
    // Each entry is a piece of a message, with the place given as a JSON pointer counted from 0 or
    // as line and column. The plant count follows from such positions: heads are drawn from 8 to
    // 15, and position 15 exists only when there are at least 16 plants, while the fixture gives
    // 2.
    const char* expected[] = {
        "Prefabs/Bad at /components/0/colour: component Sprite has no field \"colour\"",
        "Prefabs/Bad at /components/1/type: unknown component type \"Wobbler\"",
        "Prefabs/Bad at /children/0/tag: unknown tag \"Hand\"",
        "Prefabs/Bad at /children/0/components/0/targetGraphic: field Button.targetGraphic: nothing at reference path \"Leg\"",
        "Prefabs/Bad: Bad: Sprite names a missing sprite \"Sprites/Nowhere\"",
        "Prefabs/Bad: Bad: clip \"Animations/Walk\" calls \"onTriggerStep\", which no component of the object has",
        "Prefabs/Broken.json:2:21: syntax error",
        "Prefabs/Deep.json:1:1417: nested deeper than 200 levels",
        "Prefabs/NumberName at /name: expected a string",
        "Prefabs/Overflow.json:1:35: number overflow parsing '1e400'",
        "Prefabs/SelfTwice at /: the build stopped after 5000 objects",
        "Scenes/Level at /objects/0/layer: unknown layer \"Water\"",
        "Scenes/Level at /objects/2/template: no template \"Prefabs/Missing\"",
        "Scenes/NamedByList at /objects/0/name: expected a string",
        "Scenes/NamedByList at /objects/1/active: expected true or false",
        "Animations/Walk: no sprite \"Sprites/Blink\"",
        "Sprites/Pinned.meta.json at /pivot: expected [x, y]",
        "Json/LevelData/PlantData at /info/0/needSun: expected a whole number",
        "Json/LevelData/PlantData at /info/2/name: a second plant named \"WallNut\"",
        "Json/LevelData/PlantData at /info/3/needSun: expected a whole number from 0 to 100000, not -5",
        "Json/LevelData/PlantData at /info/4/root: no root plant named \"Nothing\"",
        "Json/LevelData/PlantData at /info/5/needSun: expected a whole number",
        "Json/LevelData/PlantData: 2 plants; the presents draw heads from positions 8 to 15, so at least 16 are needed",
        "Json/LevelData/PlantData: plant \"WallNut\" has no picture \"Sprites/Plants/WallNut\"",
        "Scenes/Menu: missing scene, which the game loads by name",
        "Scenes/GameScene: missing scene, which the game loads by name",
        "Json/LevelData/Levels/Level2: missing text, which the game loads by name",
        "Prefabs/Frozen: Lid: no sprite library above it holds \"Lid\"/\"Shut\" (in Lid)",
        "Prefabs/Frozen: Head: no sprite library above it holds \"Head\"/\"NoIce\" (in Frozen)",
        "Prefabs/Frozen: Frozen: IceBlockZombie's outerarm_upper needs a SpriteResolver",
    };
    // EXPECT rather than ASSERT lets one run show every message that is absent, each followed by
    // the full list.
    for (const char* e : expected) EXPECT_NE(all.find(e), std::string::npos) << "missing: " << e << "\n" << all;
    // Every listed resource is checked (the fixture has none of them but the plant data), each
    // level's record among them.
    for (const app::RequiredResource& r : app::requiredResources())
        if (r.path != "Json/LevelData/PlantData") {
            // The wording after the path differs by kind, as in "missing scene" and "missing
            // text", so only the shared beginning is matched.
            EXPECT_NE(all.find(r.path + ": missing"), std::string::npos) << r.path;
        }
    // The good template is quiet except for the events of its clip that nothing receives.
    for (auto& p : problems) {
        // Problems of other files are passed over here. With no line for Prefabs/Good the loop has
        // nothing to object to, so it limits what may be said and does not demand that anything
        // is.
        if (!p.starts_with("Prefabs/Good")) continue;
        EXPECT_NE(p.find("clip \"Animations/Walk\" calls"), std::string::npos) << p;
    }
    // A self-including template is reported once, not once per copy.
    EXPECT_EQ(std::count_if(problems.begin(), problems.end(), [](auto& p) { return p.starts_with("Prefabs/SelfTwice"); }), 2);
}

// Each bad root must give exactly one problem, and that problem must quote the path as it was
// passed in, followed by the reason.
TEST(AssetLint, AMissingOrEmptyAssetsFolderIsAProblem) {
    testsupport::ScratchDir tree("rootstock-lint");
    tree.write("Picture.txt", "not a folder");
    struct Case {
        fs::path root;
        const char* problem;
    };
    // The comma expression in the last entry creates the folder Empty while the array is being
    // initialised and then yields its path. Nowhere is not created, and Picture.txt is the regular
    // file written above.
    const Case cases[] = {
        {tree.path() / "Nowhere", "does not exist"},
        {tree.path() / "Picture.txt", "is not a folder"},
        {(fs::create_directory(tree.path() / "Empty"), tree.path() / "Empty"), "is empty"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems = lint(c.root);
        // The size is asserted first because the next line reads problems[0], which an empty list
        // does not have.
        ASSERT_EQ(problems.size(), 1u) << joined(problems);
        EXPECT_EQ(problems[0], "the assets folder \"" + c.root.string() + "\" " + c.problem);
    }
}

// Lays several unrelated faults in one copy of the assets and lints once, so each must be reported
// in spite of the others, the unreadable plant data included.
TEST(AssetLint, ATruncatedPlantDataFileALayoutGoneMissingABadLevelRecordOrAnUnlistedZombieIsListed) {
    testsupport::ScratchDir tree("rootstock-lint");
    // These are full copies, not links, so the edits and the removal below touch only the scratch
    // tree.
    fs::copy(ROOTSTOCK_ASSETS_DIR, tree.path(), fs::copy_options::recursive);
    std::string plants = *engine::files::readAll(tree.path() / "Json/LevelData/PlantData.json");
    // Half of the file leaves its outermost JSON bracket unclosed, which makes it a syntax error
    // and not merely a shorter list.
    tree.write("Json/LevelData/PlantData.json", plants.substr(0, plants.size() / 2));
    // Level records name a layout by its suffix, so the fault shows up at the record that uses the
    // layout, checked below for Level1.
    fs::remove(tree.path() / "Prefabs/PlantingManagement/PlantingManagement_Three.json");
    std::string level3 = *engine::files::readAll(tree.path() / "Json/LevelData/Levels/Level3.json");
    // The 6 is the length of "_Day" with both its quotes. If the text were absent, find would give
    // npos and replace would throw, which fails the test.
    level3.replace(level3.find("\"_Day\""), 6, "\"_Dusk\"");  // the background it names
    tree.write("Json/LevelData/Levels/Level3.json", level3);
    std::string scene = *engine::files::readAll(tree.path() / "Scenes/GameScene.json");
    // The comma before the name belongs to the text cut out, so the list stays valid JSON. This
    // needs the imp to stand after some other entry.
    const std::string imp = ", \"Prefabs/Zombies/Imp\"";  // the wave controller no longer knows the imp
    ASSERT_NE(scene.find(imp), std::string::npos);
    // replace changes scene in place and returns it, so the edited text is what gets written.
    tree.write("Scenes/GameScene.json", scene.replace(scene.find(imp), imp.size(), ""));
    std::vector<std::string> problems = lint(tree.path());
    std::string all = joined(problems);
    // Both pieces must be in the same message, and only one message may have them: a file that
    // cannot be parsed is reported once.
    EXPECT_EQ(std::count_if(problems.begin(), problems.end(),
                            [](auto& p) { return p.find("PlantData.json:") != std::string::npos && p.find("syntax error") != std::string::npos; }),
              1)
        << all;
    EXPECT_NE(all.find("Level1.json at /plantingManagementSuffix: no template \"Prefabs/PlantingManagement/PlantingManagement_Three\""),
              std::string::npos)
        << all;
    // The suffix put in above ends the sprite path: "_Dusk" turns Background into Background_Dusk,
    // for which there is no picture.
    EXPECT_NE(all.find("Level3.json at /mapSuffix: no sprite \"Sprites/Background/Background_Dusk\""), std::string::npos) << all;
    // The index counts from 0, so /info/3 is the fourth entry of the Level8 record.
    EXPECT_NE(all.find("Level8 at /info/3/zombie: \"Imp\" is not in the zombie list of the game scene's wave controller"),
              std::string::npos)
        << all;
}


TEST(AssetLint, TheProgramListsEveryProblemOfAMalformedTreeAndExitsOne) {
    // The variable has to be set before the program starts and stay set while it runs, since a
    // child process takes its environment at the start.
    testsupport::ScopedEnv env("ROOTSTOCK_ASSETS", ROOTSTOCK_TEST_FIXTURES "/lint");
    testsupport::ProgramRun run = testsupport::runRootstock("--lint", false);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("Prefabs/NumberName at /name: expected a string"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Scenes/NamedByList at /objects/0/name"), std::string::npos) << run.output;
    // The output gives a count as well as the messages; with this many faults the word is in the
    // plural.
    EXPECT_NE(run.output.find(" problems\n"), std::string::npos) << run.output;
}

// A root that is a file and one that does not exist must both stop the game with exit code 2,
// before the requested second of play.
TEST(AssetLint, TheGameRefusesToStartOnAnAssetsFolderThatIsNotOne) {
    testsupport::ScratchDir tree("rootstock-lint");
    tree.write("file.json", "{}");
    for (const fs::path& root : {tree.path() / "file.json", tree.path() / "gone"}) {
        // c_str() points into root, which refers to an element of the list in the for statement;
        // that list lives until the loop ends.
        testsupport::ScopedEnv env("ROOTSTOCK_ASSETS", root.c_str());
        testsupport::ProgramRun run = testsupport::runRootstock("--headless --seconds 1", true);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        // A position of 0 means the output starts with this message, so nothing may be printed
        // ahead of it.
        EXPECT_EQ(run.output.find("rootstock: the assets folder \"" + root.string() + "\""), 0u) << run.output;
        // The message also says where the path came from, so a user knows which setting to change.
        EXPECT_NE(run.output.find("(set by ROOTSTOCK_ASSETS)\n"), std::string::npos) << run.output;
    }
}

}  // namespace

namespace {

// Replaces two data files with tiny ones, so that each entry, or the lack of one, brings out a
// particular message.
TEST(AssetLint, APlantWithoutIntroductionAnUntitledOneAndAProgressListThatMissesOrMisnamesAreListed) {
    testsupport::ScratchDir tree("rootstock-lint");
    fs::copy(ROOTSTOCK_ASSETS_DIR, tree.path(), fs::copy_options::recursive);
    // PeaRoot's text lacks the title and full-width colon, PeaHead's has them, and WallNut is left
    // out altogether.
    tree.write("Json/LevelData/PlantIntro.json",
               R"({"info": [{"name": "PeaRoot", "Intro": "a"}, {"name": "PeaHead", "Intro": "豌豆头：b"}]})");
    // Level 0 awards a misspelt plant. Level 300 has an empty title and no record of its own.
    // Level 1 is absent from the list though it has a record.
    tree.write("Json/LevelData/LevelData.json",
               R"({"info": [{"Name": "关卡1-1", "Plant": "PeaHed", "Level": 0, "Pass": false}, {"Name": "", "Plant": "PeaHead", "Level": 300}]})");
    std::string all = joined(lint(tree.path()));
    // PeaHead is the counterexample: a correct introduction must not be mentioned.
    EXPECT_EQ(all.find("introduction of \"PeaHead\""), std::string::npos) << all;
    for (const char* expected : {"PlantIntro: plant \"WallNut\" has no introduction",
                                 "PlantIntro: the introduction of \"PeaRoot\" does not open with the plant's title and \"：\"",
                                 "LevelData: level 0 awards \"PeaHed\", which is no plant of the game",
                                 "LevelData: level 300 has no level record", "LevelData: level 300 has no title",
                                 "LevelData: level 1 is not in the list, so the menu cannot offer it"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n" << all;
}

}  // namespace

namespace {

// A plant nothing offers may wait for its template; one a level awards may not. And the draws of
// the belts and presents rely on the positions of roots and heads.
TEST(AssetLint, AnOfferedPlantWithoutTemplateAndAHeadAmongTheDrawnRootsAreListed) {
    testsupport::ScratchDir tree("rootstock-lint");
    fs::copy(ROOTSTOCK_ASSETS_DIR, tree.path(), fs::copy_options::recursive);
    std::string progress = *engine::files::readAll(tree.path() / "Json/LevelData/LevelData.json");
    const std::string award = "\"Plant\": \"WallNut\"";
    ASSERT_NE(progress.find(award), std::string::npos);
    // After this a level awards ChomperRoot, which makes it an offered plant; removing its
    // template below then becomes a problem.
    tree.write("Json/LevelData/LevelData.json", progress.replace(progress.find(award), award.size(), "\"Plant\": \"ChomperRoot\""));
    fs::remove(tree.path() / "Prefabs/Plants/Root/ChomperRoot.json");  // offered, and now without its template
    std::string text = *engine::files::readAll(tree.path() / "Json/LevelData/PlantData.json");
    // The arguments ask for no callback, exceptions on bad input, and comments to be skipped,
    // since plain JSON has none. The dump further down writes the data without them.
    engine::Json plants = engine::Json::parse(text, nullptr, true, /*ignore_comments=*/true);
    // The swap relies on these two positions. If the plant list is reordered, the test stops here
    // instead of failing later with a puzzling message.
    ASSERT_EQ(plants["info"][2]["name"], "Mine");
    ASSERT_EQ(plants["info"][8]["name"], "PeaHead");
    // One swap makes two faults: a head lands at 2, inside the root range 0 to 4, and a root at 8,
    // inside the head range 8 to 15.
    std::swap(plants["info"][2], plants["info"][8]);
    tree.write("Json/LevelData/PlantData.json", plants.dump());
    std::string all = joined(lint(tree.path()));
    for (const char* expected : {
             "PlantData: plant \"ChomperRoot\" is offered to the player but has no template \"Prefabs/Plants/Root/ChomperRoot\"",
             "PlantData: \"PeaHead\" at position 2 is a head; the belts and presents draw roots from 0 to 4",
             "PlantData: \"Mine\" at position 8 is a root; the belts and presents draw heads from 8 to 15"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n" << all;
    EXPECT_EQ(all.find("\"CherryBombRoot\" is offered"), std::string::npos) << "nothing offers it";
}

}  // namespace

namespace {

// The lint decodes every picture and sound through the game's own loaders, which would take a
// half-cut file without a word: each file that does not decode whole is one problem naming it.
TEST(AssetLint, APictureOrSoundThatDoesNotDecodeWholeIsOneProblemNamingIt) {
    testsupport::ScratchDir tree("rootstock-lint");
    tree.linkAll(ROOTSTOCK_ASSETS_DIR);
    const fs::path assets = ROOTSTOCK_ASSETS_DIR;
    // Reads the whole file from the real assets and writes the first half of its bytes under the
    // same name in the scratch tree, so the length is wrong but the beginning is genuine.
    auto cutInHalf = [&](const std::string& file) {
        std::string bytes = *engine::files::readAll(assets / file);
        tree.write(file, bytes.substr(0, bytes.size() / 2));
    };
    cutInHalf("Sprites/Plants/PeaRoot.svg");
    // An empty file is a case of its own, with a different message from a file that is cut short.
    tree.write("Sounds/Zombies/chomp1.wav", "");
    cutInHalf("Sounds/Background/Music_Day.ogg");
    testsupport::ScopedEnv env("ROOTSTOCK_ASSETS", tree.path().c_str());
    testsupport::ProgramRun run = testsupport::runRootstock("--lint", false);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    // The whole output is compared, so the order, the final count and the absence of any other
    // line are all checked. The picture comes before the sounds, and the sounds are in order of
    // path, not in the order they were damaged.
    EXPECT_EQ(run.output,
              "Sprites/Plants/PeaRoot.svg: cut short: it does not end with the closing </svg>\n"
              "Sounds/Background/Music_Day.ogg: cut short: its last page is not whole\n"
              "Sounds/Zombies/chomp1.wav: does not decode: the file is empty\n"
              "3 problems\n");
}

// A sound the code names is checked by the lint, whether the code names it whole, builds it from a
// stem and a number, or takes its stem from a template.
TEST(AssetLint, ASoundTheCodeNamesIsAProblemWhenItIsGone) {
    testsupport::ScratchDir tree("rootstock-lint");
    tree.linkAll(ROOTSTOCK_ASSETS_DIR);
    // The names are without extension, as the code and the messages use them; .wav is added only
    // to find the file.
    const char* gone[] = {"Sounds/Zombies/chomp1", "Sounds/Zombies/groan6", "Sounds/Zombies/fallhead",
                          "Sounds/Plants/beEated", "Sounds/Zombies/conehit2", "Sounds/UI/buttonclick"};
    // The entries in the tree are links, and fs::remove takes away the link, not the file it
    // points to.
    for (const char* sound : gone) fs::remove(tree.path() / (std::string(sound) + ".wav"));
    std::vector<std::string> problems = lint(tree.path());
    for (const std::string sound : gone)
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
            // Both pieces are looked for within one problem. A search of the joined text could
            // find the name in one message and the reason in another.
            return p.find(sound) != std::string::npos && p.find("missing sound") != std::string::npos;
        })) << sound << " is gone unnoticed:\n" << joined(problems);
}

}  // namespace

namespace {

// The code names its sounds through constants the table is built from; this holds every sound path
// written anywhere in the code to the table: a whole name is in it, and a stem the code adds a word
// or a number to begins some name in it.
TEST(AssetLint, EverySoundPathWrittenInTheCodeIsInTheTableOfWhatTheGameLoadsByName) {
    std::vector<std::string> table;
    for (const app::RequiredResource& r : app::requiredResources())
        if (r.kind == engine::AssetKind::Sound) table.push_back(r.path);
    // The raw string has its own delimiter, re, because the pattern itself contains a bracket
    // followed by a quote. Group 1 is the path without its quotes.
    const std::regex literal(R"re("(Sounds/[^"]*)")re");
    std::vector<std::string> unlisted;
    int found = 0;
    for (const auto& entry : fs::recursive_directory_iterator(ROOTSTOCK_SOURCE_DIR)) {
        if (entry.path().extension() != ".h" && entry.path().extension() != ".cpp") continue;
        std::istringstream text(*engine::files::readAll(entry.path()));
        int number = 0;
        for (std::string line; std::getline(text, line);) {
            ++number;
            // Without a "//" find gives npos, and substr then keeps the whole line. The cut comes
            // before the search because the regex iterators point into line.
            line = line.substr(0, line.find("//"));  // comments may name sounds freely
            for (std::sregex_iterator m(line.begin(), line.end(), literal), end; m != end; ++m) {
                const std::string path = (*m)[1];
                ++found;
                // Matching by prefix covers both forms: a full name begins with itself, and the
                // stem "Sounds/Zombies/groan" begins "Sounds/Zombies/groan6".
                if (std::none_of(table.begin(), table.end(), [&](const std::string& t) { return t.starts_with(path); }))
                    unlisted.push_back(entry.path().lexically_relative(ROOTSTOCK_SOURCE_DIR).string() + ":" +
                                       std::to_string(number) + ": " + path);
            }
        }
    }
    // With a wrong folder or a pattern that matches nothing, unlisted would be empty as well and
    // the test would pass without having checked anything.
    EXPECT_GT(found, 0) << "no sound path found under " << ROOTSTOCK_SOURCE_DIR;
    EXPECT_TRUE(unlisted.empty()) << "sounds the code names but requiredResources() does not list:\n" << joined(unlisted);
}

}  // namespace
