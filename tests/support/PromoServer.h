// The studio's web server for the promotion tile's tests, on the loopback interface: the
// descriptors and icons it holds (tests/game/ads/promo/), what it was asked for, and the answers
// of LoopbackServer ("/stall", "/missing" ...) beside them. A descriptor's "{server}" stands for
// the server's own address.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "support/LoopbackServer.h"

namespace lullwick::test {

inline const std::filesystem::path kPromoFixtures =
    std::filesystem::path(LULLWICK_TESTS_DIR) / "game/ads/promo";

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The descriptors and icons the studio's server would hold, and what it was asked for.
struct PromoServer {
    PromoServer() {
        http.server.Get(R"(/(promo|icons)/([\w.-]+))", [this](const httplib::Request& q, httplib::Response& r) {
            std::lock_guard lock(mutex);
            asked.push_back(q.path);
            auto it = files.find(q.path);
            if (it == files.end()) {
                r.status = 404;
                return;
            }
            r.set_content(it->second, "application/octet-stream");
        });
        for (const char* icon : {"moon", "star", "heart"})
            Put(std::string("/icons/") + icon + ".png", ReadFile(kPromoFixtures / ("icon-" + std::string(icon) + ".png")));
        Put("/icons/ours.png", ReadFile(kPromoFixtures / "icon-star.png"));
    }
    std::string Url(const std::string& path) const { return http.Url(path.c_str()); }
    // A descriptor text with the server's address in place of {server}.
    std::string Descriptor(std::string text) const {
        const std::string base = http.Url("");
        for (size_t at; (at = text.find("{server}")) != std::string::npos;) text.replace(at, 8, base);
        return text;
    }
    std::string Fixture(const char* name) const { return Descriptor(ReadFile(kPromoFixtures / name)); }
    void Put(const std::string& path, std::string bytes) {
        std::lock_guard lock(mutex);
        files[path] = std::move(bytes);
    }
    void Remove(const std::string& path) {
        std::lock_guard lock(mutex);
        files.erase(path);
    }
    std::string Get(const std::string& path) {
        std::lock_guard lock(mutex);
        return files[path];
    }
    std::vector<std::string> Asked() {
        std::lock_guard lock(mutex);
        return asked;
    }
    void Forget() {
        std::lock_guard lock(mutex);
        asked.clear();
    }
    LoopbackServer http;
    std::mutex mutex;
    std::map<std::string, std::string> files;
    std::vector<std::string> asked;
};

}  // namespace lullwick::test
