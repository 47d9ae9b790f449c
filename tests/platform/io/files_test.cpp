// Files: whole-file reads, atomic whole-file writes and the data folder.
#include "io/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "io/log.h"
#include "support/scratch.h"

namespace {

namespace fs = std::filesystem;
using engine::files::readAll;
using engine::files::writeAtomic;

// A fresh empty folder per test, removed afterwards.
class Files : public ::testing::Test {
protected:
    // Directory iteration has no defined order, so a test expecting several names must compare
    // them unordered or by count. Links are listed under their own names.
    std::vector<std::string> listing() const {
        std::vector<std::string> names;
        for (auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
        return names;
    }
    testsupport::ScratchDir scratch{"rootstock-files"};
    // Refers into `scratch`, which therefore has to be declared first and live as long as this
    // reference.
    const fs::path& dir = scratch.path();
};

TEST_F(Files, AtomicWriteReplacesTheWholeContentAndLeavesNoTemporaryFile) {
    fs::path save = dir / "progress.json";
    ASSERT_TRUE(writeAtomic(save, std::string(4096, 'x')));
    // The length is passed because a plain literal would end at the embedded zero, after 5
    // characters; 5 + 1 + 11 gives 17. Following 4096 bytes with 17 also shows that no tail of the
    // longer content survives.
    ASSERT_TRUE(writeAtomic(save, std::string("short\0with a zero", 17)));
    EXPECT_EQ(readAll(save), std::string("short\0with a zero", 17));
    EXPECT_THAT(listing(), ::testing::ElementsAre("progress.json"));
    ASSERT_TRUE(writeAtomic(save, ""));
    // The result is an optional, so this tells an empty file apart from a missing one, which would
    // give nullopt.
    EXPECT_EQ(readAll(save), "");
}

// What killed writes left beside the save goes; the player's own files, a link, and a write still
// going on in another process stay.
TEST_F(Files, StaleTemporariesOfAKilledWriteAreRemovedAndNothingElse) {
    const fs::path save = dir / "LevelData.json";
    ASSERT_TRUE(writeAtomic(save, "{}"));
    const auto anHourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // Writes a file and backdates it by an hour, so that for these files only the name can decide
    // whether they stay. A failed ASSERT inside the lambda leaves the lambda, not the test.
    auto leave = [&](const std::string& name) {
        ASSERT_TRUE(writeAtomic(dir / name, "left"));
        fs::last_write_time(dir / name, anHourAgo);
    };
    leave("LevelData.json.tmp-a1B2c3");
    leave("LevelData.json.tmp-ZZZZZZ");
    leave("LevelData.json.backup");     // a player's copy
    leave("LevelData.json.tmp-a1B2c");  // five
    leave("Other.json.tmp-a1B2c3");     // another file's
    leave("notes.txt");
    // The name fits the pattern just as the two removed ones do; only its fresh modification time
    // keeps it.
    ASSERT_TRUE(writeAtomic(dir / "LevelData.json.tmp-q9w8e7", "a write under way"));  // just now
    // The link's name also fits, with six characters after the dash, and its target is an hour
    // old. A check that followed the link would see an old regular file and count it as a third
    // removal.
    fs::create_symlink(dir / "notes.txt", dir / "LevelData.json.tmp-link01");

    EXPECT_EQ(engine::files::removeStaleTemporaries(save), 2);
    EXPECT_THAT(listing(), ::testing::UnorderedElementsAre("LevelData.json", "LevelData.json.backup", "LevelData.json.tmp-a1B2c",
                                                            "Other.json.tmp-a1B2c3", "notes.txt", "LevelData.json.tmp-q9w8e7",
                                                            "LevelData.json.tmp-link01"));
}

TEST_F(Files, AtomicWriteIntoAMissingFolderFailsWithAnError) {
    engine::log::Capture log;
    EXPECT_FALSE(writeAtomic(dir / "no" / "such" / "file.json", "data"));
    EXPECT_TRUE(log.contains("cannot write"));
    // The empty listing shows that the missing parent folders were not created on the way to the
    // failure.
    EXPECT_TRUE(listing().empty());
}

TEST_F(Files, AtomicWriteRefusesTargetsThatAreNotRegularFiles) {
    // Each special target is refused at once (a FIFO must not block the writer) and left as it was.
    fs::path kept = dir / "kept.json";
    ASSERT_TRUE(writeAtomic(kept, "old"));
    fs::path fifo = dir / "pipe", link = dir / "link.json", device = dir / "null";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    fs::create_symlink(kept, link);
    // Creating a device node can fail for lack of rights, so the result is kept: the device case
    // is then skipped and the final count expects one entry fewer.
    bool haveDevice = ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;  // needs root
    for (const fs::path& target : {fifo, link, device}) {
        if (target == device && !haveDevice) continue;
        // symlink_status looks at the link itself. With status() the link would report its
        // target's type, and replacing the link by a regular file would go unnoticed.
        fs::file_status before = fs::symlink_status(target);
        engine::log::Capture log;
        EXPECT_FALSE(writeAtomic(target, "new")) << target;
        EXPECT_TRUE(log.contains("not a regular file")) << target;
        EXPECT_EQ(fs::symlink_status(target).type(), before.type()) << target;
    }
    EXPECT_EQ(readAll(kept), "old") << "the symlink's target is untouched";
    // The entries are kept.json, the pipe and the link, which makes 3, or 4 with the device.
    EXPECT_EQ(listing().size(), haveDevice ? 4u : 3u) << "no temporary file is left";
}

TEST_F(Files, ConcurrentAtomicWritesToOnePathAllSucceedWithOneWholeResult) {
    fs::path save = dir / "shared.json";
    constexpr int kWriters = 6;
    std::vector<std::string> contents;
    // Each writer's content is one letter repeated, so a file mixing two writers, or cut short,
    // equals none of the contents.
    for (int i = 0; i < kWriters; ++i) contents.push_back(std::string(200000, static_cast<char>('a' + i)));
    // A vector of char, not of bool: each thread updates its own element without a lock, which
    // needs separate memory locations, while vector<bool> may pack several flags into one.
    std::vector<char> ok(kWriters, 0);
    std::vector<std::thread> writers;
    for (int i = 0; i < kWriters; ++i)
        writers.emplace_back([&, i] {
            // Adds 1 for each successful write, so a writer that never failed ends at 5. The
            // counts are read only after the joins.
            for (int round = 0; round < 5; ++round) ok[static_cast<size_t>(i)] += writeAtomic(save, contents[static_cast<size_t>(i)]);
        });
    for (auto& t : writers) t.join();
    for (int i = 0; i < kWriters; ++i) EXPECT_EQ(ok[static_cast<size_t>(i)], 5) << "writer " << i;
    std::optional<std::string> result = readAll(save);
    ASSERT_TRUE(result);
    EXPECT_NE(std::find(contents.begin(), contents.end(), *result), contents.end()) << "a torn or mixed file";
    EXPECT_THAT(listing(), ::testing::ElementsAre("shared.json"));
}

TEST_F(Files, ReadingAMissingFileOrAFolderGivesNothing) {
    EXPECT_EQ(readAll(dir / "absent.txt"), std::nullopt);
    EXPECT_FALSE(engine::files::exists(dir / "absent.txt"));
    EXPECT_EQ(readAll(dir), std::nullopt);
    EXPECT_FALSE(engine::files::exists(dir));
    ASSERT_TRUE(writeAtomic(dir / "empty.txt", ""));
    EXPECT_EQ(readAll(dir / "empty.txt"), "");  // an empty file is not a missing one
}

// What the player can put at a path the game reads: only a regular file within the size is read;
// everything else is named, and nothing is read through a link or waited for at a FIFO.
TEST_F(Files, ReadRegularNamesWhatItRefusesAndNeverReadsThroughALink) {
    using engine::files::Entry;
    const fs::path file = dir / "file", link = dir / "link", fifo = dir / "fifo", folder = dir / "folder";
    ASSERT_TRUE(writeAtomic(file, "0123456789"));
    fs::create_symlink(file, link);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    fs::create_directory(folder);
    struct Case {
        fs::path path;
        size_t maxBytes;
        Entry entry;
        const char* why;  // empty: read
    } cases[] = {
        {file, 10, Entry::File, ""},
        {file, 9, Entry::File, " is larger than 9 bytes"},
        {link, 100, Entry::Symlink, " is a symbolic link, not a file"},
        {fifo, 100, Entry::Fifo, " is a FIFO (named pipe), not a file"},
        {folder, 100, Entry::Folder, " is a folder, not a file"},
        {dir / "absent", 100, Entry::Missing, " is nothing (no such file), not a file"},
    };
    // An empty `why` marks the row that must be read. The file holds 10 bytes, so a limit of 10
    // reads it and a limit of 9 refuses it: the limit is inclusive. Refused rows must return
    // nullopt and a reason made of the path followed by the row's text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        // For the link this expects Symlink rather than File, so the entry is classified without
        // following it.
        EXPECT_EQ(engine::files::entryAt(c.path), c.entry);
        std::string why;
        std::optional<std::string> text = engine::files::readRegular(c.path, c.maxBytes, why);
        if (*c.why == '\0') {
            EXPECT_EQ(text, "0123456789");
            continue;
        }
        EXPECT_EQ(text, std::nullopt);
        EXPECT_EQ(why, c.path.string() + c.why);
        EXPECT_EQ(why.find("0123"), std::string::npos) << "nothing of the file is in the reason";
    }
}

TEST_F(Files, DataFolderHonoursTheEnvironmentAndIsCreated) {
    // Neither "user" nor "data" exists yet, so dataFolder() has to create both levels.
    fs::path wanted = dir / "user" / "data";
    fs::path got;
    {
        testsupport::ScopedEnv env("ROOTSTOCK_DATA_DIR", wanted.c_str());
        got = engine::files::dataFolder();
    }
    EXPECT_EQ(got, wanted);
    EXPECT_TRUE(fs::is_directory(wanted));
}

}  // namespace
