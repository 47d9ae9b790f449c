// Files: the persistent data folder and whole-file reads and atomic whole-file writes.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

// The per-user folder for saved data (SDL's preference path), or $ROOTSTOCK_DATA_DIR when set.
// Created when missing.
std::filesystem::path dataFolder();

bool exists(const std::filesystem::path& p);
std::optional<std::string> readAll(const std::filesystem::path& p);

// What is at a path itself: a symlink there is reported as one, never followed.
enum class Entry { Missing, File, Folder, Symlink, Fifo, Other };
Entry entryAt(const std::filesystem::path& p);
// "a folder", "a symbolic link", "a FIFO (named pipe)" ... for log lines.
std::string_view describe(Entry e);

// Reads the regular file at `p` whole, for files the player can put anything at (the save). Refused,
// with `why` saying what was found: nothing there, a symlink (its target is never opened), a folder,
// a FIFO (never waited on), a device or socket (never opened), a file over `maxBytes` (never read
// past maxBytes + 1 bytes, so a huge or growing file costs no more than that).
std::optional<std::string> readRegular(const std::filesystem::path& p, size_t maxBytes, std::string& why);
// Writes a temporary file beside the target (a unique name per write), flushes it to disk, renames
// it over the target and flushes the folder (so the rename itself survives a power cut), so a crash
// leaves either the old or the new content, never a torn or empty file, and
// writers racing to one path each succeed with a whole file. Only a missing target or a regular file
// is written: a symlink, FIFO, device or folder is refused (logged) and left untouched.
bool writeAtomic(const std::filesystem::path& p, const std::string& content);
// The same, not logged: on failure `why` says what went wrong ("not a regular file", the system's error).
bool writeAtomic(const std::filesystem::path& p, const std::string& content, std::string& why);

// Removes what writes of `p` killed before their rename left beside it: regular files named
// p's name + ".tmp-" + six letters or digits, last changed more than `olderThan` ago (a write still going
// on in another process is seconds old at most). Nothing else in the folder is touched. Returns how
// many it removed.
int removeStaleTemporaries(const std::filesystem::path& p, std::chrono::seconds olderThan = std::chrono::seconds(60));

// The steps of writeAtomic a crash can fall between: the temporary file is complete on disk but not
// yet renamed; the rename is done and flushed. A hook (null: none, the default) is told of each, so a
// test can stop a writing process exactly there.
enum class WriteStep { TemporaryWritten, Renamed };
void setWriteStepHook(void (*hook)(WriteStep));

}  // namespace engine::files
