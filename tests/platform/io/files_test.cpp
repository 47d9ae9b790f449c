// Files: whole-file reads, atomic whole-file writes and the data folder.
#include "io/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "io/log.h"

namespace {

namespace fs = std::filesystem;
using engine::files::readAll;
using engine::files::writeAtomic;

// A fresh empty folder per test, removed afterwards.
class Files : public ::testing::Test {
protected:
    Files() {
        std::string pattern = (fs::temp_directory_path() / "rootstock-files-XXXXXX").string();
        dir = mkdtemp(pattern.data());
    }
    ~Files() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::vector<std::string> listing() const {
        std::vector<std::string> names;
        for (auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
        return names;
    }
    fs::path dir;
};

TEST_F(Files, AtomicWriteReplacesTheWholeContentAndLeavesNoTemporaryFile) {
    fs::path save = dir / "progress.json";
    ASSERT_TRUE(writeAtomic(save, std::string(4096, 'x')));
    ASSERT_TRUE(writeAtomic(save, std::string("short\0with a zero", 17)));
    EXPECT_EQ(readAll(save), std::string("short\0with a zero", 17));
    EXPECT_THAT(listing(), ::testing::ElementsAre("progress.json"));
    ASSERT_TRUE(writeAtomic(save, ""));
    EXPECT_EQ(readAll(save), "");
}

TEST_F(Files, AtomicWriteIntoAMissingFolderFailsWithAnError) {
    engine::log::Capture log;
    EXPECT_FALSE(writeAtomic(dir / "no" / "such" / "file.json", "data"));
    EXPECT_TRUE(log.contains("cannot write"));
    EXPECT_TRUE(listing().empty());
}

TEST_F(Files, ReadingAMissingFileOrAFolderGivesNothing) {
    EXPECT_EQ(readAll(dir / "absent.txt"), std::nullopt);
    EXPECT_FALSE(engine::files::exists(dir / "absent.txt"));
    EXPECT_EQ(readAll(dir), std::nullopt);
    EXPECT_FALSE(engine::files::exists(dir));
    ASSERT_TRUE(writeAtomic(dir / "empty.txt", ""));
    EXPECT_EQ(readAll(dir / "empty.txt"), "");  // an empty file is not a missing one
}

TEST_F(Files, DataFolderHonoursTheEnvironmentAndIsCreated) {
    const char* old = std::getenv("ROOTSTOCK_DATA_DIR");
    std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    fs::path wanted = dir / "user" / "data";
    setenv("ROOTSTOCK_DATA_DIR", wanted.c_str(), 1);
    fs::path got = engine::files::dataFolder();
    if (saved) setenv("ROOTSTOCK_DATA_DIR", saved->c_str(), 1);
    else unsetenv("ROOTSTOCK_DATA_DIR");
    EXPECT_EQ(got, wanted);
    EXPECT_TRUE(fs::is_directory(wanted));
}

}  // namespace
