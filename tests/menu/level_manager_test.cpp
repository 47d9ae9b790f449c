// The progress save file, through the real game: first start from the menu, wins, the pass buttons,
// a corrupt or missing file, and writes interrupted by a killed process.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/scene.h"
#include "io/files.h"
#include "io/log.h"
#include "resources/resources.h"
#include "session/level_manager.h"
#include "support/game_harness.h"
#include "support/scratch.h"

namespace {

namespace fs = std::filesystem;
using game::LevelInfos;
using game::LevelManager;

// The real game on its menu, its data folder a fresh one of the fixture's own.
class SaveFile : public ::testing::Test {
protected:
    testsupport::ScratchDir data{"rootstock-save"};
    testsupport::ScopedEnv env{"ROOTSTOCK_DATA_DIR", data.path().c_str()};
    testsupport::GameHarness g;
    fs::path save = data / "LevelData.json";

    engine::Resources& resources() { return g.engine().resources(); }
    std::string defaultText() { return resources().loadText("Json/LevelData/LevelData").value_or(""); }
    // Opens the menu and runs its first frame, which creates the save file.
    void openMenu() {
        g.engine().loadScene("Menu");
        g.frames(1);
    }
    LevelManager& manager() { return g.component<LevelManager>("LevelManager"); }
    std::string saved() { return engine::files::readAll(save).value_or("<no file>"); }
    // The file's identity: an atomic rewrite puts a new file in its place.
    ino_t inode() {
        struct stat st {};
        return ::stat(save.c_str(), &st) == 0 ? st.st_ino : 0;
    }
    std::vector<int> passedLevels() {
        std::vector<int> out;
        for (const game::LevelInfo& l : LevelManager::GetLevelInfos(resources()).info)
            if (l.Pass) out.push_back(l.Level);
        return out;
    }
    // The default text with level `level`'s record passed, as the game writes it.
    std::string defaultTextPassing(int level) {
        std::string text = defaultText();
        std::string from = "\"Level\": " + std::to_string(level) + ",\n      \"Pass\": false";
        size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << "level " << level << " in the default copy";
        if (at != std::string::npos) text.replace(at, from.size(), "\"Level\": " + std::to_string(level) + ",\n      \"Pass\": true");
        return text;
    }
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

    LevelManager::UpdateLevelInfo(0);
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
        engine::log::Capture logs;
        LevelManager::UpdateLevelInfo(3);
        EXPECT_TRUE(logs.contains("存档已更新"));
    }
    EXPECT_EQ(saved(), defaultTextPassing(3)) << "indented, one key per line, Name Plant Level Pass";
    EXPECT_NE(inode(), before) << "rewritten";
    EXPECT_TRUE(LevelManager::passed(3));
    EXPECT_EQ(passedLevels(), std::vector<int>{3});

    ino_t after = inode();
    engine::log::Capture logs;
    LevelManager::UpdateLevelInfo(3);
    LevelManager::UpdateLevelInfo(77);  // not in the list
    EXPECT_FALSE(logs.contains("存档已更新"));
    EXPECT_EQ(inode(), after) << "not rewritten";
    EXPECT_EQ(saved(), defaultTextPassing(3));
}

TEST_F(SaveFile, AWinMarksOnlyTheFirstUnpassedRecordOfItsLevel) {
    data.write("LevelData.json", R"({"info": [{"Name": "A", "Level": 5}, {"Name": "B", "Level": 5}, {"Name": "C", "Level": 5, "Pass": false}]})");
    auto passes = [&] {
        std::string out;
        for (const game::LevelInfo& l : LevelManager::GetLevelInfos(resources()).info) out += l.Name + (l.Pass ? "+" : "-");
        return out;
    };
    LevelManager::UpdateLevelInfo(5);
    EXPECT_EQ(passes(), "A+B-C-");
    LevelManager::UpdateLevelInfo(5);
    EXPECT_EQ(passes(), "A+B+C-");
    EXPECT_EQ(saved(),
              "{\n  \"info\": [\n"
              "    {\n      \"Name\": \"A\",\n      \"Plant\": \"\",\n      \"Level\": 5,\n      \"Pass\": true\n    },\n"
              "    {\n      \"Name\": \"B\",\n      \"Plant\": \"\",\n      \"Level\": 5,\n      \"Pass\": true\n    },\n"
              "    {\n      \"Name\": \"C\",\n      \"Plant\": \"\",\n      \"Level\": 5,\n      \"Pass\": false\n    }\n"
              "  ]\n}\n")
        << "absent keys are written with their empty values";
}

// A save file the game cannot read whole is shown as the default progress and never written to:
// writing back only the records understood would lose the others.
TEST_F(SaveFile, ACorruptSaveShowsTheDefaultProgressAndStaysUntouched) {
    openMenu();
    const std::string corrupt[] = {
        "{\"info\": [{\"Name\": \"A\", \"Level\": 0, \"Pass\": tr",                   // cut short
        "",                                                                            // emptied
        R"({"info": [{"Name": "A", "Level": 0, "Pass": true}, {"Level": "one"}]})",  // one bad record
        R"({"info": {"Level": 0}})",                                                 // the wrong shape
        R"({"levels": []})",                                                         // an unknown key
    };
    LevelInfos shipped = LevelManager::GetDefaultLevelInfos(resources());
    ASSERT_FALSE(shipped.info.empty());
    for (const std::string& text : corrupt) {
        SCOPED_TRACE(text);
        data.write("LevelData.json", text);
        engine::log::Capture logs;
        LevelInfos shown = LevelManager::GetLevelInfos(resources());
        EXPECT_TRUE(logs.contains("读取存档失败: ")) << "the error, with its message";
        ASSERT_EQ(shown.info.size(), shipped.info.size());
        EXPECT_EQ(passedLevels(), std::vector<int>{});

        LevelManager::UpdateLevelInfo(0);
        manager().passOne();
        manager().passAll();
        EXPECT_FALSE(logs.contains("存档已更新"));
        EXPECT_EQ(saved(), text) << "byte for byte";
        EXPECT_FALSE(LevelManager::passed(0));
        EXPECT_EQ(folderEntries(), std::vector<std::string>{"LevelData.json"});
    }
}

TEST_F(SaveFile, WithoutASaveFileReadsShowTheDefaultAndWinsAreLostWithAnError) {
    engine::log::Capture logs;
    EXPECT_EQ(LevelManager::GetLevelInfos(resources()).info.size(), LevelManager::GetDefaultLevelInfos(resources()).info.size());
    EXPECT_TRUE(logs.contains("存档文件不存在，返回默认数据"));
    LevelManager::UpdateLevelInfo(0);
    EXPECT_TRUE(logs.contains("存档文件不存在: " + save.string()));
    EXPECT_FALSE(fs::exists(save)) << "an update creates no file";
    EXPECT_FALSE(LevelManager::passed(0));
}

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
    data.write("LevelData.json", R"({"info": [{"Level": 100}, {"Level": 0, "Pass": true}, {"Level": 2}, {"Level": 1}, {"Level": 200}]})");
    openMenu();
    manager().passOne();
    EXPECT_EQ(passedLevels(), (std::vector<int>{0, 2})) << "the first unpassed in list order, below 100";
    manager().passOne();
    EXPECT_EQ(passedLevels(), (std::vector<int>{0, 2, 1}));
    ino_t before = inode();
    manager().passOne();
    EXPECT_EQ(inode(), before) << "no adventure level left: nothing is rewritten";
    EXPECT_EQ(passedLevels(), (std::vector<int>{0, 2, 1}));

    manager().passAll();
    EXPECT_EQ(passedLevels(), (std::vector<int>{100, 0, 2, 1, 200}));
}

TEST_F(SaveFile, PassAllOnAFreshSaveIsTheDefaultWithEveryPassSet) {
    openMenu();
    manager().passAll();
    std::string expected = defaultText();
    for (size_t at; (at = expected.find("\"Pass\": false")) != std::string::npos;) expected.replace(at, 13, "\"Pass\": true");
    EXPECT_EQ(saved(), expected);
}

// The step a writing child is killed at.
engine::files::WriteStep killAt;
void killHere(engine::files::WriteStep step) {
    if (step == killAt) ::raise(SIGKILL);
}

// A child process that runs `work` and ends, and how it ended.
template <class F>
int inChild(F work) {
    pid_t pid = ::fork();
    if (pid == 0) {
        work();
        ::_exit(0);  // no exit(): the parent's folders must not be cleaned up by the child
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

TEST_F(SaveFile, AWriteKilledBeforeItsRenameLeavesTheOldFileAndAfterItTheNew) {
    openMenu();
    const std::string old = saved();
    for (auto step : {engine::files::WriteStep::TemporaryWritten, engine::files::WriteStep::Renamed}) {
        bool renamed = step == engine::files::WriteStep::Renamed;
        SCOPED_TRACE(renamed ? "killed after the rename" : "killed before the rename");
        killAt = step;
        int status = inChild([] {
            engine::files::setWriteStepHook(killHere);
            LevelManager::UpdateLevelInfo(0);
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
    std::mt19937 random(7);
    std::uniform_int_distribution<int> micros(0, 3000);
    for (int i = 0; i < 60; ++i) {
        pid_t pid = ::fork();
        if (pid == 0) {
            for (bool first = true;; first = !first) engine::files::writeAtomic(save, first ? a : b);
        }
        ::usleep(static_cast<useconds_t>(micros(random)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        std::string now = saved();
        ASSERT_TRUE(now == a || now == b) << "killed after " << i << " runs: a torn file of " << now.size() << " bytes";
    }
    LevelManager::UpdateLevelInfo(0);  // a leftover temporary file does not stop the next write
    EXPECT_TRUE(LevelManager::passed(0));
}

TEST(SaveFileGuard, TestsNeverUseTheRealDataFolder) {
    const char* dir = std::getenv("ROOTSTOCK_DATA_DIR");
    ASSERT_NE(dir, nullptr);
    fs::path folder = engine::files::dataFolder();
    EXPECT_EQ(folder, fs::path(dir));
    std::string tmp = fs::temp_directory_path().string();
    EXPECT_EQ(folder.string().rfind(tmp, 0), 0u) << folder << " is not under " << tmp;
    EXPECT_TRUE(fs::is_empty(folder)) << "a fresh folder for each test";
}

}  // namespace
