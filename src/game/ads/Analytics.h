// The analytics sink: one JSON line per event, appended to "analytics.jsonl" in the data
// folder, so anyone can see what was started and when. Nothing is written before Start(),
// which the ad service calls once the privacy policy has been accepted.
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

  private:
    const Engine* engine_ = nullptr;
    std::filesystem::path file_;
    bool started_ = false;
    std::vector<std::string> lines_;
};

}  // namespace lullwick
