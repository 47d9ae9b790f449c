/*
 * Hooks extra outputs into spdlog's default logger for the lifetime of an object: one a
 * size-capped file, the other a list in memory. Constructors append a sink to the logger's list
 * and destructors take that same sink out, so the default logger must not be replaced in between.
 * That list has no lock of its own, so create and destroy these objects while no other thread is
 * logging.
 */
#include "io/log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <mutex>

namespace engine::log {

namespace {

// The capped file, flushed after every line.
class FlushedFileSink : public spdlog::sinks::base_sink<std::mutex> {
public:
    FlushedFileSink(const std::filesystem::path& file, size_t maxBytes) : file_(file.string(), maxBytes, 1) {}

protected:
    // The inner sink formats with its own pattern, so a pattern set on the logger does not change
    // the file's lines.
    void sink_it_(const spdlog::details::log_msg& msg) override {
        file_.log(msg);
        file_.flush();
    }
    void flush_() override { file_.flush(); }

private:
    // The unlocked variant is enough: base_sink holds its mutex around both overrides.
    spdlog::sinks::rotating_file_sink_st file_;
};

class LineSink : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<std::string> lines;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        std::string level(spdlog::level::to_string_view(msg.level).data(), spdlog::level::to_string_view(msg.level).size());
        // A warning "disk full" is stored as "warning: disk full".
        lines.push_back(level + ": " + std::string(msg.payload.data(), msg.payload.size()));
    }
    void flush_() override {}
};
}  // namespace

FileLog::FileLog(const std::filesystem::path& file, size_t maxBytes) {
    // lstat examines a link itself, not its target. A missing file fails here and is created by
    // the sink below.
    struct stat st;
    if (::lstat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        error_ = file.string() + " is not a regular file; it is left as it is";
        return;
    }
    try {
        sink_ = std::make_shared<FlushedFileSink>(file, maxBytes);
    } catch (const spdlog::spdlog_ex& e) {
        error_ = e.what();
        return;
    }
    spdlog::default_logger()->sinks().push_back(sink_);
}

FileLog::~FileLog() {
    if (!sink_) return;
    auto& sinks = spdlog::default_logger()->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

void FileLog::write(const std::string& line) {
    if (!sink_) return;
    try {
        // Bypasses the logger, so no other sink gets the line and exceptions must be caught here.
        sink_->log(spdlog::details::log_msg(spdlog::string_view_t(), spdlog::level::info, line));
    } catch (const spdlog::spdlog_ex&) {
        // A full disk: the line has reached standard error already.
    }
}

std::filesystem::path FileLog::previousOf(const std::filesystem::path& file) {
    return spdlog::sinks::rotating_file_sink_st::calc_filename(file.string(), 1);
}

struct Capture::Impl {
    std::shared_ptr<LineSink> sink = std::make_shared<LineSink>();
};

Capture::Capture() : impl_(new Impl) { spdlog::default_logger()->sinks().push_back(impl_->sink); }

Capture::~Capture() {
    auto& sinks = spdlog::default_logger()->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), impl_->sink), sinks.end());
    delete impl_;
}

// Refers to the live list: later log lines can reallocate it, and it dies with the Capture.
const std::vector<std::string>& Capture::lines() const { return impl_->sink->lines; }

bool Capture::contains(const std::string& text) const {
    return std::any_of(lines().begin(), lines().end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace engine::log
