// The engine log. Game code writes developer lines through it; sinks (stderr, a log file, the
// script driver's memory of lines) receive them. Safe to call from any thread: ad-network
// callbacks log from worker threads.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace lullwick {

enum class LogLevel { Info, Warning, Error };

class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    // The switch that release builds turn off. It silences info and warning lines only:
    // errors still reach the sinks, so a failing handler is never invisible.
    static void SetEnabled(bool enabled);
    static bool Enabled();

    static void Write(LogLevel level, std::string_view text);
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    template <class... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        if (Enabled()) Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        if (Enabled()) Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }

    // Sinks get every line that passes the switch, in order. The returned id removes it.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Lines also go to stderr unless turned off (tests and headless runs keep stderr quiet).
    static void SetStderr(bool on);

    static std::string_view LevelName(LogLevel level);
};

// Collects log lines while it lives; tests and the script driver read them back.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;
    bool Contains(std::string_view text) const;
    size_t Count(std::string_view text) const;
    void Clear();

  private:
    int id_;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace lullwick
