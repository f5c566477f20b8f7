/*
 * Turns each event into one line of JSON, keeps it in memory and, when a folder was given, appends
 * it to a file that is set aside once full. Start opens the gate and Reset closes it; events in
 * between pass through Event to Append. A failed write costs only the line in the file, since the
 * copy in memory is made first.
 */
#include "game/ads/Analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>

#include "engine/time/Clock.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/store/FolderFiles.h"

namespace lullwick {

Analytics& Analytics::Of(const Engine& engine) {
    return engine.State<Analytics>();
}

void Analytics::Start(const Engine& engine, const std::filesystem::path& folder) {
    // The engine is held by pointer for its clock, so it must outlive this use or Reset must come
    // first.
    engine_ = &engine;
    file_ = folder.empty() ? std::filesystem::path() : folder / "analytics.jsonl";
    // Set before the first event, which Event would otherwise drop.
    started_ = true;
    Event("analytics_start");
}

void Analytics::Reset() {
    engine_ = nullptr;
    file_.clear();
    started_ = false;
    warned_ = false;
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
    // Rounded to milliseconds: 4.5236 becomes 4524 / 1000, written as 4.524.
    if (engine_ != nullptr) line["seconds"] = std::round(engine_->GetClock().RealTime() * 1000) / 1000;
    line["event"] = name;
    for (auto& [key, value] : fields.items()) line[key] = value;
    std::string text = line.dump();
    lines_.push_back(text);
    if (file_.empty()) return;
    std::string why;
    if (!Append(text + '\n', &why) && !warned_) {
        warned_ = true;
        Log::Warning("analytics: cannot write {}: {} (said once)", file_.string(), why);
    }
}

// The file grows by every event of every launch: past kMaxFileBytes it becomes
// "analytics.jsonl.1" (the one before that goes) and a new file starts.
bool Analytics::Append(const std::string& text, std::string* why) {
    int fd = FolderFiles::OpenRegular(file_, O_WRONLY | O_APPEND | O_CREAT, why);
    if (fd < 0) return false;
    struct stat st {};
    // The new line counts too: 1048500 bytes plus a line of 100 passes the limit of 1048576, so
    // the file is moved first. If fstat fails, the line goes to the present file.
    if (::fstat(fd, &st) == 0 && uint64_t(st.st_size) + text.size() > kMaxFileBytes) {
        ::close(fd);
        std::filesystem::path older = file_;
        older += ".1";
        std::error_code ec;
        std::filesystem::rename(file_, older, ec);  // a link named so is replaced, not followed
        if (ec) {
            *why = "cannot set the full file aside: " + ec.message();
            return false;
        }
        // The rename freed the name, so O_CREAT makes an empty file here.
        fd = FolderFiles::OpenRegular(file_, O_WRONLY | O_APPEND | O_CREAT, why);
        if (fd < 0) return false;
    }
    size_t done = 0;
    while (done < text.size()) {
        // write may take only part of the text, so the loop goes on from done; an interrupted call
        // is tried again.
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            *why = std::strerror(errno);
            ::close(fd);
            return false;
        }
        done += size_t(n);
    }
    return ::close(fd) == 0;
}

void Analytics::CustomDimension(int index, const std::string& value) {
    Event("custom_dimension", {{"index", index}, {"value", value}});
}

}  // namespace lullwick
