// The analytics sink: one JSON line per event, appended to "analytics.jsonl" in the data
// folder, so anyone can see what was started and when. Nothing is written before Start(),
// which the ad service calls once the privacy policy has been accepted. The file is kept under
// kMaxFileBytes (the older lines move to "analytics.jsonl.1"), and only a regular file is
// written: a FIFO or a link of that name is refused with a warning, said once.
//     {"time":"2026-12-23T01:02:03Z","seconds":4.52,"event":"network_init","network":"Admob"}
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace lullwick {

class Engine;

class Analytics {
  public:
    // The analytics sink of this run.
    static Analytics& Of(const Engine& engine);

    // Starts writing to `folder`/analytics.jsonl (an empty folder keeps the lines in memory).
    void Start(const Engine& engine, const std::filesystem::path& folder);
    bool Started() const { return started_; }
    void Event(const std::string& name, nlohmann::json fields = nlohmann::json::object());
    void CustomDimension(int index, const std::string& value);
    const std::vector<std::string>& Lines() const { return lines_; }
    // Stopped, with nothing kept (a test's fresh start).
    void Reset();

    static constexpr size_t kMaxFileBytes = 1 << 20;

  private:
    bool Append(const std::string& text, std::string* why);
    const Engine* engine_ = nullptr;
    bool warned_ = false;
    std::filesystem::path file_;
    bool started_ = false;
    std::vector<std::string> lines_;
};

}  // namespace lullwick
