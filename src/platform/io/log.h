// Logging at info, warning and error level, through spdlog. Lines go to standard error (main sets
// that up) and, while a FileLog lives, to a log file as well.
//
// The log file lives here, in the engine's io layer, and main opens one in the data folder for
// every run of the game, in a window or headless (not for the lint or the automatic player), before
// anything else is logged: a player who starts the game from an icon has no console, and the file
// is where they (or whoever helps them) read why, say, a win was not saved.
#pragma once

#include <spdlog/spdlog.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine::log {

template <class... A>
void info(spdlog::format_string_t<A...> fmt, A&&... a) { spdlog::info(fmt, std::forward<A>(a)...); }
template <class... A>
void warn(spdlog::format_string_t<A...> fmt, A&&... a) { spdlog::warn(fmt, std::forward<A>(a)...); }
template <class... A>
void error(spdlog::format_string_t<A...> fmt, A&&... a) { spdlog::error(fmt, std::forward<A>(a)...); }

// FileLog: while it lives, every line logged also goes to `file`, flushed line by line (so a crash
// loses none), each with its time and level. The file is capped: a line that would take it over
// `maxBytes` first moves it to previousOf(file) ("rootstock.log" -> "rootstock.1.log", replacing
// the one there) and starts a new one, so the two hold the latest lines in at most twice the cap.
// Anything but a regular file at `file` (a link, a folder, a FIFO) is left alone and no lines go to
// a file; nor when it cannot be opened. error() says why.
class FileLog {
public:
    static constexpr size_t kMaxBytes = 512 * 1024;

    explicit FileLog(const std::filesystem::path& file, size_t maxBytes = kMaxBytes);
    ~FileLog();
    FileLog(const FileLog&) = delete;
    FileLog& operator=(const FileLog&) = delete;

    bool open() const { return sink_ != nullptr; }
    const std::string& error() const { return error_; }
    // A line for the file alone, for what has reached standard error some other way.
    void write(const std::string& line);

    static std::filesystem::path previousOf(const std::filesystem::path& file);

private:
    std::shared_ptr<spdlog::sinks::sink> sink_;
    std::string error_;
};

// Collects the log lines written while it lives (tests read them; the lines still reach the console).
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    const std::vector<std::string>& lines() const;
    bool contains(const std::string& text) const;

private:
    struct Impl;
    Impl* impl_;
};

}  // namespace engine::log
