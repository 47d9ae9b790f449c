/*
 * Hangs an in-memory sink on spdlog's default logger while a Capture exists, so lines reach it
 * beside the logger's other sinks.
 */
#include "io/log.h"

#include <spdlog/sinks/base_sink.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace engine::log {

namespace {
class LineSink : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<std::string> lines;

protected:
    // base_sink calls this with its mutex held. The line is built from the level and the bare
    // payload, with no timestamp, as in "info: ready".
    void sink_it_(const spdlog::details::log_msg& msg) override {
        std::string level(spdlog::level::to_string_view(msg.level).data(), spdlog::level::to_string_view(msg.level).size());
        lines.push_back(level + ": " + std::string(msg.payload.data(), msg.payload.size()));
    }
    void flush_() override {}
};
}  // namespace

struct Capture::Impl {
    std::shared_ptr<LineSink> sink = std::make_shared<LineSink>();
};

Capture::Capture() : impl_(new Impl) { spdlog::default_logger()->sinks().push_back(impl_->sink); }

Capture::~Capture() {
    auto& sinks = spdlog::default_logger()->sinks();
    // Matches by pointer, so of several Captures alive at once each takes out just its own sink.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), impl_->sink), sinks.end());
    delete impl_;
}

const std::vector<std::string>& Capture::lines() const { return impl_->sink->lines; }

bool Capture::contains(const std::string& text) const {
    return std::any_of(lines().begin(), lines().end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace engine::log
