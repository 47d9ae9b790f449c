// The progress save file, through the real game: first start from the menu, wins, the pass buttons,
// a corrupt or missing file, and writes interrupted by a killed process.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/scene.h"
#include "io/files.h"
#include "io/log.h"
#include "level_play/end_menu.h"
#include "menu/level_button.h"
#include "resources/resources.h"
#include "session/level_manager.h"
#include "support/game_harness.h"
#include "support/scratch.h"
#include "ui/text.h"

namespace {

namespace fs = std::filesystem;
using game::LevelInfos;
using game::LevelManager;

// The real game on its menu, its data folder a fresh one of the fixture's own.
class SaveFile : public ::testing::Test {
protected:
    // The order of these members matters: the folder must exist before the variable can name it,
    // and the variable must be set before the game is built. They are destroyed in reverse, so the
    // game goes first and its folder last.
    testsupport::ScratchDir data{"rootstock-save"};
    testsupport::ScopedEnv env{"ROOTSTOCK_DATA_DIR", data.path().c_str()};
    testsupport::GameHarness g;
    // The path the game derives itself from the name "LevelData" and the variable above. Tests
    // plant, read and delete the file here directly, without going through LevelManager.
    fs::path save = data / "LevelData.json";

    engine::Resources& resources() { return g.engine().resources(); }
    // A default that cannot be loaded gives an empty string, so a comparison with it proves
    // something only where the text is also known not to be empty.
    std::string defaultText() { return resources().loadText("Json/LevelData/LevelData").value_or(""); }
    // Opens the menu and runs its first frame, which creates the save file.
    void openMenu() {
        g.engine().loadScene("Menu");
        g.frames(1);
    }
    LevelManager& manager() { return g.component<LevelManager>("LevelManager"); }
    // The marker keeps a missing file apart from an empty one, which reads as "".
    std::string saved() { return engine::files::readAll(save).value_or("<no file>"); }
    // The file's identity: an atomic rewrite puts a new file in its place.
    ino_t inode() {
        // The word struct is needed because stat is also the name of the function. A path that
        // cannot be examined gives 0.
        struct stat st {};
        return ::stat(save.c_str(), &st) == 0 ? st.st_ino : 0;
    }
    // This reads through the game, not from the file's text: levels the save lacks, or a save that
    // cannot be read, are filled in from the default. The numbers come in list order, not sorted.
    std::vector<int> passedLevels() {
        std::vector<int> out;
        for (const game::LevelInfo& l : LevelManager::GetLevelInfos(resources()).info)
            if (l.Pass) out.push_back(l.Level);
        return out;
    }
    // The default text with level `level`'s record passed, as the game writes it.
    std::string defaultTextPassing(int level) {
        std::string text = defaultText();
        // The match depends on the exact layout, a line break and six spaces between the two keys.
        // The comma ends the number, so level 1 finds "Level": 1, and not "Level": 100. The level
        // must be unpassed in the default; otherwise the check below fails and the text comes back
        // unchanged.
        std::string from = "\"Level\": " + std::to_string(level) + ",\n      \"Pass\": false";
        size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << "level " << level << " in the default copy";
        if (at != std::string::npos) text.replace(at, from.size(), "\"Level\": " + std::to_string(level) + ",\n      \"Pass\": true");
        return text;
    }
    // A directory is listed in no set order, so compare the result directly only with a list of
    // one name, or sort it first.
    std::vector<std::string> folderEntries() {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(data.path())) out.push_back(e.path().filename().string());
        return out;
    }
};

TEST_F(SaveFile, TheMenuCreatesAnExactCopyOfTheDefaultOnceAndNamesItsPath) {
    engine::log::Capture first;
    openMenu();
    EXPECT_EQ(saved(), defaultText()) << "the default text, byte for byte";
    EXPECT_FALSE(defaultText().empty());
    EXPECT_TRUE(first.contains("已创建初始存档: " + save.string())) << "the full path";

    // This win makes the save differ from the default. Without it, a second start that wrongly
    // copied the default again would leave the same bytes and go unnoticed.
    LevelManager::UpdateLevelInfo(0, resources());
    engine::log::Capture second;
    openMenu();
    EXPECT_TRUE(second.contains("存档已存在: " + save.string()));
    EXPECT_EQ(saved(), defaultTextPassing(0)) << "an existing save is kept";
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"LevelData.json"}) << "no temporary file is left";
}

TEST_F(SaveFile, WithoutTheDefaultCopyNoSaveIsMadeAndTheListsAreEmpty) {
    testsupport::ScratchDir assets("rootstock-assets");
    assets.linkAll(resources().root());
    fs::remove(assets / "Json/LevelData/LevelData.json");
    // A second game that takes its resources from the altered folder. The environment variable
    // holds for the whole process, so this game's save path is still the fixture's `save`.
    testsupport::GameHarness bare(testsupport::HarnessOptions{1, assets.path()});
    engine::log::Capture logs;
    LevelManager::InitializeSaveFile("LevelData", bare.engine().resources());
    EXPECT_TRUE(logs.contains("Resources中找不到默认JSON: Json/LevelData/LevelData"));
    EXPECT_FALSE(fs::exists(save));
    EXPECT_TRUE(LevelManager::GetLevelInfos(bare.engine().resources()).info.empty());
}

TEST_F(SaveFile, AWinIsWrittenInTheGamesLayoutAndASecondWinRewritesNothing) {
    openMenu();
    ino_t before = inode();
    {
        // The inner block ends this capture before the second win, so the "updated" line of the
        // first win cannot be found by the later check that there is none.
        engine::log::Capture logs;
        LevelManager::UpdateLevelInfo(3, resources());
        EXPECT_TRUE(logs.contains("存档已更新"));
    }
    EXPECT_EQ(saved(), defaultTextPassing(3)) << "indented, one key per line, Name Plant Level Pass";
    EXPECT_NE(inode(), before) << "rewritten";
    EXPECT_TRUE(LevelManager::passed(3));
    EXPECT_EQ(passedLevels(), std::vector<int>{3});

    // The second win is judged by the file's identity as well as its text, because rewriting the
    // same bytes would pass a comparison of contents.
    ino_t after = inode();
    engine::log::Capture logs;
    LevelManager::UpdateLevelInfo(3, resources());
    LevelManager::UpdateLevelInfo(77, resources());  // not in the list
    EXPECT_FALSE(logs.contains("存档已更新"));
    EXPECT_EQ(inode(), after) << "not rewritten";
    EXPECT_EQ(saved(), defaultTextPassing(3));
}

TEST_F(SaveFile, AWinMarksOnlyTheFirstUnpassedRecordOfItsLevel) {
    data.write("LevelData.json", R"({"info": [{"Name": "A", "Level": 5}, {"Name": "B", "Level": 5}, {"Name": "C", "Level": 5, "Pass": false}]})");
    // The result is one letter and one sign for each record of level 5, + for passed and - for
    // not. Other levels are filtered out because the read also adds the default's levels that this
    // save lacks.
    auto passes = [&] {
        std::string out;
        for (const game::LevelInfo& l : LevelManager::GetLevelInfos(resources()).info)
            if (l.Level == 5) out += l.Name + (l.Pass ? "+" : "-");
        return out;
    };
    // A and B have no "Pass" key and read as not passed. The first win therefore marks A, and the
    // second skips A and marks B, which leaves C alone both times.
    LevelManager::UpdateLevelInfo(5, resources());
    EXPECT_EQ(passes(), "A+B-C-");
    LevelManager::UpdateLevelInfo(5, resources());
    EXPECT_EQ(passes(), "A+B+C-");
    // The comma after C's closing brace is part of the match: more records follow in the written
    // file, although the planted one held only these three.
    EXPECT_NE(saved().find("    {\n      \"Name\": \"A\",\n      \"Plant\": \"\",\n      \"Level\": 5,\n      \"Pass\": true\n    },\n"
                           "    {\n      \"Name\": \"B\",\n      \"Plant\": \"\",\n      \"Level\": 5,\n      \"Pass\": true\n    },\n"
                           "    {\n      \"Name\": \"C\",\n      \"Plant\": \"\",\n      \"Level\": 5,\n      \"Pass\": false\n    },\n"),
              std::string::npos)
        << "absent keys are written with their empty values, the three records together:\n" << saved();
}

// A save file the game cannot read whole is shown as the default progress and never written to:
// writing back only the records understood would lose the others.
TEST_F(SaveFile, ACorruptSaveShowsTheDefaultProgressAndStaysUntouched) {
    // The menu must be open first, because manager() finds its object in that scene. The good save
    // this creates is overwritten by each text below.
    openMenu();
    // Each text fails for one reason. The oversized one is valid JSON, an empty list padded with
    // spaces, so only its length can refuse it. In the one with a bad record, the first record is
    // whole and passed, so it would show up if single records were rescued.
    const std::string corrupt[] = {
        "{\"info\": [{\"Name\": \"A\", \"Level\": 0, \"Pass\": tr",                   // cut short
        "",                                                                            // emptied
        R"({"info": [{"Name": "A", "Level": 0, "Pass": true}, {"Level": "one"}]})",  // one bad record
        R"({"info": {"Level": 0}})",                                                 // the wrong shape
        R"({"levels": []})",                                                         // an unknown key
        R"({"info": [])" + std::string(LevelManager::kMaxSaveBytes, ' ') + "]}",      // over the size
        R"({"info": [{"Name": ")" + std::string(game::kMaxLevelInfoText + 1, 'n') + R"(", "Level": 0}]})",  // a long title
        R"({"info": [{"Plant": ")" + std::string(1000, 'p') + R"(", "Level": 0}]})",                        // a long plant
    };
    LevelInfos shipped = LevelManager::GetDefaultLevelInfos(resources());
    // With an empty default, the comparison of sizes in the loop would prove nothing.
    ASSERT_FALSE(shipped.info.empty());
    for (const std::string& text : corrupt) {
        SCOPED_TRACE(text.substr(0, 80));
        data.write("LevelData.json", text);
        engine::log::Capture logs;
        LevelInfos shown = LevelManager::GetLevelInfos(resources());
        EXPECT_TRUE(logs.contains("读取存档失败: ")) << "the error, with its message";
        ASSERT_EQ(shown.info.size(), shipped.info.size());
        // Empty even for the text whose first record says level 0 is passed: one bad record
        // discards the whole file for reading.
        EXPECT_EQ(passedLevels(), std::vector<int>{});

        // All three ways to change the progress are tried on each text: a win, the button for one
        // level and the button for all. None of them may replace the file with the default shown
        // in its place.
        LevelManager::UpdateLevelInfo(0, resources());
        manager().passOne();
        manager().passAll();
        EXPECT_FALSE(logs.contains("存档已更新"));
        // Comparing inside EXPECT_TRUE keeps a failure short, since EXPECT_EQ would print both
        // texts and one of them is longer than kMaxSaveBytes.
        EXPECT_TRUE(saved() == text) << "byte for byte";
        EXPECT_FALSE(LevelManager::passed(0));
        EXPECT_EQ(folderEntries(), std::vector<std::string>{"LevelData.json"});
    }
    // The other side of the limit: a title of kMaxLevelInfoText + 1 characters was refused above,
    // and one of exactly kMaxLevelInfoText is read in full.
    const std::string longest(game::kMaxLevelInfoText, 'n');
    data.write("LevelData.json", R"({"info": [{"Name": ")" + longest + R"(", "Level": 0}]})");
    EXPECT_EQ(LevelManager::GetLevelInfos(resources()).info.front().Name, longest) << "a title of the cap itself is kept";
}

// A player in a window learns from the menu, not only from the log, that wins are not being kept.
TEST_F(SaveFile, TheMenuSaysSoWhenTheSaveCannotBeRead) {
    struct Case {
        const char* what;
        std::optional<std::string> text;  // the save file before the menu opens; none for a first start
        bool told;
    };
    const Case cases[] = {
        {"a first start", std::nullopt, false},
        {"a save with a win", defaultTextPassing(0), false},
        {"a cut save", std::string("{\"info\": [tr"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one folder, so the file of the previous case has to go, or the first
        // start would not be one.
        fs::remove(save);
        if (c.text) data.write("LevelData.json", *c.text);
        openMenu();
        // The search has to include inactive objects, because in two of the three cases the notice
        // exists but is hidden.
        engine::GameObject* notice = g.scene().findIncludingInactive("SaveNotice");
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->activeInHierarchy(), c.told);
        // On a first start the menu creates the file, so there is no earlier text to compare with.
        if (c.text) {
            EXPECT_EQ(saved(), *c.text) << "the menu leaves the file as it is";
        }
    }
}

TEST_F(SaveFile, WithoutASaveFileReadsShowTheDefaultAndWinsAreLostWithAnError) {
    // The menu is not opened in this test, since its first frame would create the very file that
    // must be missing.
    engine::log::Capture logs;
    EXPECT_EQ(LevelManager::GetLevelInfos(resources()).info.size(), LevelManager::GetDefaultLevelInfos(resources()).info.size());
    EXPECT_TRUE(logs.contains("存档文件不存在，返回默认数据"));
    LevelManager::UpdateLevelInfo(0, resources());
    EXPECT_TRUE(logs.contains("存档文件不存在: " + save.string()));
    EXPECT_FALSE(fs::exists(save)) << "an update creates no file";
    EXPECT_FALSE(LevelManager::passed(0));
}

// A default copy that does not read as a save file is never copied: the menu plays from what of it
// could be read, and the first start after it is mended makes the save.
TEST_F(SaveFile, ABrokenDefaultMakesNoSaveAndTheFirstStartAfterItIsMendedDoes) {
    const std::string good = defaultText();
    const std::string firstTitle = "\"Name\": \"关卡1-1\"";
    ASSERT_NE(good.find(firstTitle), std::string::npos);
    std::string badRecord = good, longTitle = good;
    // The 13 characters replaced are exactly "Pass": false with its quotes. The result is still
    // valid JSON, but a string stands where a boolean belongs, so only that record is wrong and
    // not the whole text.
    badRecord.replace(badRecord.find("\"Pass\": false"), 13, "\"Pass\": \"no\"");
    longTitle.replace(longTitle.find(firstTitle), firstTitle.size(), "\"Name\": \"" + std::string(300, 'x') + "\"");
    struct Case {
        const char* what;
        std::string text;
        // Half of the text does not parse as JSON and yields no button at all, while the two texts
        // with a single wrong value still parse and yield 14.
        size_t adventureButtons;  // what of it the menu can show
    } cases[] = {{"cut short", good.substr(0, good.size() / 2), 0}, {"a bad record", badRecord, 14}, {"a long title", longTitle, 14}};
    testsupport::ScratchDir assets("rootstock-assets");
    assets.linkAll(resources().root());
    // The click on Adventure opens the list whose buttons are counted below, and the extra frame
    // lets the game handle it.
    auto startMenu = [&](testsupport::GameHarness& game) {
        game.engine().loadScene("Menu");
        game.frames(1);
        game.click(game.screenPointOf("Canvas/MainScene/Adventure"));
        game.frames(1);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        assets.write("Json/LevelData/LevelData.json", c.text);
        {
            // Each game lives in its own block, so the broken one is gone before the default is
            // mended and the next one starts, like two runs of the program.
            testsupport::GameHarness broken(testsupport::HarnessOptions{1, assets.path()});
            engine::log::Capture logs;
            startMenu(broken);
            EXPECT_TRUE(logs.contains("the default progress does not read as a save file")) << "one line says why";
            EXPECT_FALSE(fs::exists(save)) << "nothing is written";
            EXPECT_EQ(broken.engine().sceneName(), "Menu");
            size_t shown = 0;
            // Adding a bool counts 1 for each button that stays. A button already asked to be
            // destroyed can still be found among the children and must not count as shown.
            for (auto* b : broken.at("Canvas/AdvPanel/Level").getComponentsInChildren<game::level>())
                shown += !b->gameObject().destroyRequested();
            EXPECT_EQ(shown, c.adventureButtons);
        }
        assets.write("Json/LevelData/LevelData.json", good);
        {
            testsupport::GameHarness mended(testsupport::HarnessOptions{1, assets.path()});
            startMenu(mended);
            EXPECT_EQ(saved(), good) << "created at the start after the repair";
        }
        // The mended start made a save. The next case expects that a broken default makes none, so
        // it has to begin without one.
        fs::remove(save);
    }
}

// Levels the save lacks are read from the default in the default's order, with one line however
// often the progress is read; the file gains them with the next write, not before.
TEST_F(SaveFile, LevelsTheSaveLacksAreReadFromTheDefaultAndWrittenWithTheNextWin) {
    std::string without11 = defaultTextPassing(1);  // 1-2 won
    const size_t from = without11.find("    {\n      \"Name\": \"关卡1-1\"");
    ASSERT_NE(from, std::string::npos);
    // This cuts from the start of the record of 1-1 to the start of the next one. Searching from
    // `from + 1` steps past the record's own opening brace, which would otherwise be found first
    // and nothing would be erased.
    without11.erase(from, without11.find("    {", from + 1) - from);
    std::string bothWon = defaultTextPassing(1);
    // The 31 characters are the whole match: 11 for "Level": 3, then the line break, six spaces
    // and 13 for "Pass": false. Levels 1 and 3 are now both passed, which is what the file must
    // hold after the win.
    bothWon.replace(bothWon.find("\"Level\": 3,\n      \"Pass\": false"), 31, "\"Level\": 3,\n      \"Pass\": true");
    struct Case {
        const char* what;
        std::string text;
        std::vector<int> passed;  // as read, before the win of level 3
        std::string afterWin;
    } cases[] = {{"no records", R"({"info": []})", {}, defaultTextPassing(3)}, {"no 1-1", without11, {1}, bothWon}};
    std::vector<int> shippedLevels;
    for (const game::LevelInfo& l : LevelManager::GetDefaultLevelInfos(resources()).info) shippedLevels.push_back(l.Level);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data.write("LevelData.json", c.text);
        const ino_t before = inode();
        engine::log::Capture logs;
        openMenu();
        // The menu has already read the progress once by now. These three reads and the one in
        // passedLevels() must not add a second line to the log.
        for (int read = 0; read < 3; ++read) {
            std::vector<int> levels;
            for (const game::LevelInfo& l : LevelManager::GetLevelInfos(resources()).info) levels.push_back(l.Level);
            EXPECT_EQ(levels, shippedLevels);
        }
        EXPECT_EQ(passedLevels(), c.passed);
        EXPECT_EQ(std::count_if(logs.lines().begin(), logs.lines().end(),
                                [](const std::string& l) { return l.find("has no record of level(s)") != std::string::npos; }),
                  1);
        EXPECT_EQ(saved(), c.text) << "reading changes nothing";
        EXPECT_EQ(inode(), before);

        // The first write fills the gap: the save without 1-1 gets that record back in its place,
        // unpassed, and keeps the earlier win of level 1 beside the new one of level 3.
        EXPECT_TRUE(LevelManager::UpdateLevelInfo(3, resources()));
        EXPECT_EQ(saved(), c.afterWin) << "whole, in the default's order";
    }
}

// Only a regular file at the save path is read or written: a folder, a FIFO or a link there is named
// as what it is, once, and left alone; nothing is read through the link.
TEST_F(SaveFile, AFolderAFifoOrALinkAtTheSavePathIsNamedOnceAndLeftAlone) {
    testsupport::ScratchDir elsewhere("rootstock-elsewhere");
    // The link's target says level 0 is passed. A read that followed the link would return {0}, so
    // the empty list expected below shows that it was not followed.
    const std::string targetText = defaultTextPassing(0);
    const fs::path target = elsewhere.write("progress.json", targetText);
    struct Case {
        const char* what;
        std::function<void()> make;
        fs::file_type type;
    } cases[] = {
        {"is a folder, not a file", [&] { fs::create_directory(save); }, fs::file_type::directory},
        {"is a FIFO (named pipe), not a file", [&] { ASSERT_EQ(::mkfifo(save.c_str(), 0644), 0); }, fs::file_type::fifo},
        {"is a symbolic link, not a file", [&] { fs::create_symlink(target, save); }, fs::file_type::symlink},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        engine::log::Capture logs;
        openMenu();
        LevelManager::GetLevelInfos(resources());
        EXPECT_EQ(passedLevels(), std::vector<int>{}) << "the default, not the link's target";
        EXPECT_FALSE(LevelManager::UpdateLevelInfo(0, resources()));
        manager().passAll();
        EXPECT_EQ(std::count_if(logs.lines().begin(), logs.lines().end(),
                                [&](const std::string& l) { return l.find(save.string() + " " + c.what) != std::string::npos; }),
                  1)
            << "named as what it is, once";
        // Something does stand at the path, so it must not be reported as a missing file.
        EXPECT_FALSE(logs.contains("存档文件不存在"));
        // symlink_status describes the link itself, where status would follow it and report the
        // regular file it points to.
        EXPECT_EQ(fs::symlink_status(save).type(), c.type);
        EXPECT_EQ(engine::files::readAll(target), targetText);
        // For a link this removes only the link and not its target. The path must be free again,
        // because the next case creates its own kind of entry there.
        fs::remove_all(save);
    }
}

// One cause, one log line, however many parts of a game read the progress (the menu, the win, the
// award, the menu again); and the player is told on screen that the win was not kept.
TEST_F(SaveFile, AWinThatCannotBeSavedIsLoggedOnceAndToldOnScreen) {
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* logged;  // null: the win is kept
    } cases[] = {
        {"a kept win", [] {}, nullptr},
        {"a corrupt save", [&] { data.write("LevelData.json", "{\"info\": [tr"); }, "读取存档失败"},
        {"a folder at the save path", [&] { fs::create_directory(save); }, "is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The obstacle is in place before the menu opens. In the first case nothing is there, so
        // the menu makes an ordinary save and the win can be kept.
        c.make();
        engine::log::Capture logs;
        openMenu();
        LevelManager::GetLevelInfos(resources());  // the lists
        ASSERT_TRUE(g.startLevel(1));
        g.gm().awakeAll();
        g.gm().win();
        engine::GameObject* caution = g.gm().Caution.get();
        ASSERT_NE(caution, nullptr);
        // An active Caution alone is not enough, as it could be showing another message. Its first
        // child must carry exactly the text for a win that was not saved.
        const bool told = caution->activeSelf() && caution->child(0)->getComponent<engine::Text>()->text == game::EndMenu::kNotSaved;
        EXPECT_EQ(told, c.logged != nullptr);
        g.seconds(5.1);  // the win panel reads the award
        g.press("Escape");
        g.frames(1);
        EXPECT_EQ(g.engine().sceneName(), "Menu");
        LevelManager::GetLevelInfos(resources());
        if (c.logged) {
            // The capture has been open since before the menu, so the count covers the lists, the
            // failed win, the award and the second visit to the menu together.
            EXPECT_EQ(std::count_if(logs.lines().begin(), logs.lines().end(),
                                    [&](const std::string& l) { return l.find(c.logged) != std::string::npos; }),
                      1);
        } else {
            EXPECT_TRUE(LevelManager::passed(1));
        }
        fs::remove_all(save);
    }
}

// Only an ending counts: "Level.jsonData" has .json in the middle and still gets one appended,
// while "a.json.json" keeps both of its own.
TEST(SaveFilePath, AGivenJsonEndingIsNotDoubled) {
    testsupport::ScratchDir data("rootstock-save");
    testsupport::ScopedEnv env("ROOTSTOCK_DATA_DIR", data.path().c_str());
    struct Case {
        const char* name;
        const char* file;
    } cases[] = {{"LevelData", "LevelData.json"}, {"LevelData.json", "LevelData.json"}, {"a.json.json", "a.json.json"},
                 {"Level.jsonData", "Level.jsonData.json"}};
    for (const Case& c : cases) EXPECT_EQ(LevelManager::GetPersistentPath(c.name), data / c.file) << c.name;
}

TEST_F(SaveFile, PassAllPassesEveryRecordAndPassOneTheNextAdventureLevel) {
    // The list is deliberately out of numeric order. Level 100 stands first but is no adventure
    // level, and 0 is already passed, so the first press takes 2, the second 1, and the third has
    // to go to the default for 3.
    data.write("LevelData.json", R"({"info": [{"Level": 100}, {"Level": 0, "Pass": true}, {"Level": 2}, {"Level": 1}, {"Level": 200}]})");
    openMenu();
    manager().passOne();
    EXPECT_EQ(passedLevels(), (std::vector<int>{0, 2})) << "the first unpassed in list order, below 100";
    manager().passOne();
    EXPECT_EQ(passedLevels(), (std::vector<int>{0, 2, 1}));
    manager().passOne();
    EXPECT_EQ(passedLevels(), (std::vector<int>{0, 2, 1, 3})) << "then the levels the file lacks, from the default, after those it has";

    manager().passAll();
    const LevelInfos all = LevelManager::GetLevelInfos(resources());
    EXPECT_EQ(passedLevels().size(), all.info.size());
    EXPECT_EQ(all.info.size(), LevelManager::GetDefaultLevelInfos(resources()).info.size());
    // Taken after passAll, so any rewrite by the next press would show as a new file.
    ino_t before = inode();
    manager().passOne();
    EXPECT_EQ(inode(), before) << "no adventure level left: nothing is rewritten";
}

TEST_F(SaveFile, PassAllOnAFreshSaveIsTheDefaultWithEveryPassSet) {
    openMenu();
    manager().passAll();
    std::string expected = defaultText();
    // Each turn removes one match, so the loop ends when no unpassed record is left. The 13
    // characters are "Pass": false.
    for (size_t at; (at = expected.find("\"Pass\": false")) != std::string::npos;) expected.replace(at, 13, "\"Pass\": true");
    EXPECT_EQ(saved(), expected);
}

// The step a writing child is killed at.
engine::files::WriteStep killAt;
// SIGKILL cannot be caught, so the process stops on the spot: no handler or destructor runs, and
// nothing gets a chance to finish or tidy up the write.
void killHere(engine::files::WriteStep step) {
    if (step == killAt) ::raise(SIGKILL);
}

// A child process that runs `work` and ends, and how it ended.
template <class F>
int inChild(F work) {
    // The child works on a copy of the parent's memory but on the same files. What it writes to
    // disk is seen by the parent; what it changes in variables is not.
    pid_t pid = ::fork();
    if (pid == 0) {
        work();
        ::_exit(0);  // no exit(): the parent's folders must not be cleaned up by the child
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // This is the raw status from waitpid, to be taken apart with WIFSIGNALED and WTERMSIG. A
    // child that finishes its work without being killed gives 0.
    return status;
}

TEST_F(SaveFile, AWriteKilledBeforeItsRenameLeavesTheOldFileAndAfterItTheNew) {
    openMenu();
    const std::string old = saved();
    // The order matters: the kill before the rename leaves the old file, so the second round
    // starts from the same state. The other way round, level 0 would already be passed when that
    // kill is tried.
    for (auto step : {engine::files::WriteStep::TemporaryWritten, engine::files::WriteStep::Renamed}) {
        bool renamed = step == engine::files::WriteStep::Renamed;
        SCOPED_TRACE(renamed ? "killed after the rename" : "killed before the rename");
        killAt = step;
        int status = inChild([this] {
            // The hook is set inside the child only, so the parent's own writes can never kill the
            // test. The child inherits killAt, which is set before the fork.
            engine::files::setWriteStepHook(killHere);
            LevelManager::UpdateLevelInfo(0, resources());
        });
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child reached the step";
        EXPECT_EQ(saved(), renamed ? defaultTextPassing(0) : old);
    }
}

TEST_F(SaveFile, AWriterKilledAtRandomAlwaysLeavesAWholeFile) {
    openMenu();
    const std::string a = saved();
    manager().passAll();
    const std::string b = saved();
    ASSERT_NE(a, b);
    // The fixed seed repeats the same series of delays on each run with a given standard library.
    // Where a kill lands in the write still depends on the machine's timing.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> micros(0, 3000);
    for (int i = 0; i < 60; ++i) {
        pid_t pid = ::fork();
        if (pid == 0) {
            // The loop has no end, so the child writes the two texts in turn until it is killed,
            // up to 3 ms after the fork. Every round must then find one of them whole.
            for (bool first = true;; first = !first) engine::files::writeAtomic(save, first ? a : b);
        }
        ::usleep(static_cast<useconds_t>(micros(random)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        std::string now = saved();
        ASSERT_TRUE(now == a || now == b) << "killed after " << i << " runs: a torn file of " << now.size() << " bytes";
    }
    LevelManager::UpdateLevelInfo(0, resources());  // a leftover temporary file does not stop the next write
    EXPECT_TRUE(LevelManager::passed(0));
}

// This test does not use the SaveFile fixture and starts no game, so it sees the folder that any
// plain test gets.
TEST(SaveFileGuard, TestsNeverUseTheRealDataFolder) {
    const char* dir = std::getenv("ROOTSTOCK_DATA_DIR");
    ASSERT_NE(dir, nullptr);
    fs::path folder = engine::files::dataFolder();
    EXPECT_EQ(folder, fs::path(dir));
    std::string tmp = fs::temp_directory_path().string();
    // rfind with position 0 can match only at the very start, so this tests for a prefix.
    EXPECT_EQ(folder.string().rfind(tmp, 0), 0u) << folder << " is not under " << tmp;
    EXPECT_TRUE(fs::is_empty(folder)) << "a fresh folder for each test";
}

}  // namespace
