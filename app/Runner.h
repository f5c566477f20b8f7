// The `lullwick` runner: command line, content, stored settings, the first scene, and the
// frame loop, windowed or headless, optionally driven by a script.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace lullwick {

class Engine;

struct RunOptions {
    bool headless = false;
    std::string scene;  // empty: build index 0
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
    std::optional<uint64_t> seed;
    std::filesystem::path script;
    double seconds = -1;  // < 0: until the script ends, or forever when windowed
    std::filesystem::path screenshot;
    std::filesystem::path logFile;
    std::optional<bool> online;  // --online / --offline
    std::vector<std::pair<std::string, std::string>> settings;
    std::string remoteConfig;
    // Every frame of a run, nothing to press under the banner's strip (--check-banner).
    bool checkBanner = false;
    bool checkContent = false;
    bool listUnused = false;  // --unused, with --check-content
    bool help = false;
};

// Exit statuses.
constexpr int kExitOk = 0;
constexpr int kExitExpectationFailed = 1;
constexpr int kExitUsage = 2;  // bad usage, bad script or content error

// Throws std::invalid_argument with the reason for a bad command line.
RunOptions ParseArgs(int argc, const char* const* argv);
std::string UsageText();
int Run(const RunOptions& options);

// --check-banner: each frame, what a child could press or must see under the bottom banner's
// strip and stays there longer than kBannerGrace, once per object ("scenes/X at 3.20 s: object 'A/B' at ... lies under the bottom banner at ...").
class BannerWatch {
  public:
    void Look(const Engine& engine);
    const std::vector<std::string>& Found() const { return found_; }

    // Seconds in a row something may stay under the strip: a slide or a rise through it.
    static constexpr double kBannerGrace = 1.05;

  private:
    struct Under {
        double since;
        std::string message;
    };
    std::map<std::string, Under> under_;
    std::set<std::string> seen_;
    std::vector<std::string> found_;
};

// The registered types (RegisterAllTypes first) that no scene or template of the content folder
// names and no code adds (GameObject::AddComponent<T>), sorted: behaviours waiting for a scene,
// or left over. Files that do not parse are skipped; --check-content names them.
std::vector<std::string> UnusedTypes(const std::filesystem::path& contentDir);

}  // namespace lullwick
