/*
 * Sends each log line to stderr and to the registered sinks from one shared state. A mutex guards
 * that state, so lines from several threads go out one at a time. LogCapture is a sink that stores
 * the text under its own mutex.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <utility>

namespace lullwick {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    bool toStderr = true;
};

LogState& State() {
    // Built on first use, so logging works even during static initialisation.
    static LogState state;
    return state;
}

// Atomic, because it is read without the mutex.
std::atomic<bool> g_enabled{true};

}  // namespace

void Log::SetEnabled(bool enabled) {
    g_enabled = enabled;
}
bool Log::Enabled() {
    return g_enabled;
}

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    if (level != LogLevel::Error && !Enabled()) return;
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.toStderr) {
        // A string_view need not end in a null, so the length is passed. LevelName returns
        // literals, which do.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level).data(), static_cast<int>(text.size()),
                     text.data());
    }
    // Sinks run with the mutex held, so a sink must not log, add or remove sinks itself.
    for (auto& [id, sink] : s.sinks) sink(level, text);
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetStderr(bool on) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.toStderr = on;
}

LogCapture::LogCapture() {
    id_ = Log::AddSink([this](LogLevel, std::string_view text) {
        std::lock_guard lock(mutex_);
        lines_.emplace_back(text);
    });
}

LogCapture::~LogCapture() {
    // Waits for a line being delivered, so no sink call can reach the members once they are
    // destroyed.
    Log::RemoveSink(id_);
}

std::vector<std::string> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

size_t LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    // Counts matching lines, so a text found twice in one line adds 1.
    for (const auto& line : lines_) n += line.find(text) != std::string::npos;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace lullwick
