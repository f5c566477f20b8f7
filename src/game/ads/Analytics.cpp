#include "game/ads/Analytics.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>

#include "engine/time/Clock.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace lullwick {

Analytics& Analytics::Of(const Engine& engine) {
    return engine.State<Analytics>();
}

void Analytics::Start(const Engine& engine, const std::filesystem::path& folder) {
    engine_ = &engine;
    file_ = folder.empty() ? std::filesystem::path() : folder / "analytics.jsonl";
    started_ = true;
    Event("analytics_start");
}

void Analytics::Reset() {
    engine_ = nullptr;
    file_.clear();
    started_ = false;
    lines_.clear();
}

void Analytics::Event(const std::string& name, nlohmann::json fields) {
    if (!started_) return;
    char stamp[32];
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    nlohmann::ordered_json line;  // in the order written: when, then what
    line["time"] = stamp;
    if (engine_ != nullptr) line["seconds"] = std::round(engine_->GetClock().RealTime() * 1000) / 1000;
    line["event"] = name;
    for (auto& [key, value] : fields.items()) line[key] = value;
    std::string text = line.dump();
    lines_.push_back(text);
    if (file_.empty()) return;
    std::ofstream out(file_, std::ios::app);
    out << text << '\n';
    if (!out) Log::Warning("analytics: cannot write {}", file_.string());
}

void Analytics::CustomDimension(int index, const std::string& value) {
    Event("custom_dimension", {{"index", index}, {"value", value}});
}

}  // namespace lullwick
