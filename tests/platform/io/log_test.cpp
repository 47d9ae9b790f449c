// Log capture: tests read what the engine reported while a Capture lived.
#include "io/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "io/files.h"
#include "support/scratch.h"

namespace {

using ::testing::ElementsAre;

TEST(LogCapture, SeesEachLineWithItsLevelWhileItLives) {
    // No Capture is alive yet, so this line must not turn up in outer, as checked further down.
    engine::log::info("before {}", 0);
    std::vector<std::string> inner;
    {
        engine::log::Capture outer;
        engine::log::error("file {}:{} broke", "a.json", 3);
        {
            engine::log::Capture nested;
            engine::log::warn("odd value {}", 1.5);
            // Captures nest without hiding lines from each other: the warning reaches both. The
            // lines are copied out because nested ends at the next brace, while inner is checked
            // after both are gone.
            inner = nested.lines();
        }
        engine::log::info("after the nested capture");
        EXPECT_THAT(outer.lines(), ElementsAre("error: file a.json:3 broke", "warning: odd value 1.5",
                                               "info: after the nested capture"));
        EXPECT_TRUE(outer.contains("a.json:3"));
        EXPECT_FALSE(outer.contains("before"));
    }
    EXPECT_THAT(inner, ElementsAre("warning: odd value 1.5"));
    engine::log::error("after every capture");  // no capture left to receive it, and nothing breaks
}

std::string fileText(const std::filesystem::path& p) { return engine::files::readAll(p).value_or("<none>"); }

TEST(FileLog, KeepsTheLatestLinesInACappedFileAndThePartBefore) {
    testsupport::ScratchDir dir("rootstock-log");
    const std::filesystem::path file = dir / "rootstock.log", previous = dir / "rootstock.1.log";
    EXPECT_EQ(engine::log::FileLog::previousOf(file), previous);
    {
        engine::log::FileLog log(file, 1000);
        ASSERT_TRUE(log.open()) << log.error();
        engine::log::error("cannot write {}", "LevelData.json");
        // The file is read back while the log is still open, so a write may not wait in a buffer
        // until the close.
        EXPECT_THAT(fileText(file), ::testing::HasSubstr("[error] cannot write LevelData.json")) << "at once, with its level";
        log.write("rootstock: a line said on standard error");
        EXPECT_THAT(fileText(file), ::testing::HasSubstr("a line said on standard error"));
        // The text alone is 19 characters a line, so 100 lines make at least 1900 bytes against a
        // cap of 1000: the file has to roll over during the loop.
        for (int i = 0; i < 100; ++i) engine::log::info("line {:03} of the run", i);
    }
    // The FileLog was destroyed at the brace above, so this line must be in neither file.
    engine::log::info("after the file log");
    const std::string now = fileText(file), before = fileText(previous);
    EXPECT_LE(now.size(), 1000u);
    EXPECT_LE(before.size(), 1000u);
    EXPECT_THAT(now, ::testing::HasSubstr("line 099 of the run"));
    EXPECT_THAT(before, ::testing::HasSubstr("of the run"));
    EXPECT_EQ(now.find("cannot write"), std::string::npos) << "the oldest lines have gone";
    EXPECT_EQ((now + before).find("after the file log"), std::string::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 2)
        << "one older file, no more";
}

TEST(FileLog, ALinkOrAFolderAtItsPathIsLeftAlone) {
    testsupport::ScratchDir dir("rootstock-log");
    const std::filesystem::path target = dir.write("notes.txt", "mine");
    // The link's target is a regular file, so a check that followed links would accept it and the
    // error below could end up in notes.txt.
    std::filesystem::create_symlink(target, dir / "link.log");
    std::filesystem::create_directory(dir / "folder.log");
    for (const char* name : {"link.log", "folder.log"}) {
        engine::log::FileLog log(dir / name);
        EXPECT_FALSE(log.open()) << name;
        EXPECT_THAT(log.error(), ::testing::HasSubstr("is not a regular file")) << name;
        engine::log::error("a line for no file");
    }
    EXPECT_EQ(fileText(target), "mine");
}

}  // namespace
