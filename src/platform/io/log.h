// Logging at info, warning and error level, through spdlog.
#pragma once

#include <spdlog/spdlog.h>

#include <string>
#include <vector>

namespace engine::log {

template <class... A>
void info(spdlog::format_string_t<A...> fmt, A&&... a) { spdlog::info(fmt, std::forward<A>(a)...); }
template <class... A>
void warn(spdlog::format_string_t<A...> fmt, A&&... a) { spdlog::warn(fmt, std::forward<A>(a)...); }
template <class... A>
void error(spdlog::format_string_t<A...> fmt, A&&... a) { spdlog::error(fmt, std::forward<A>(a)...); }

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
