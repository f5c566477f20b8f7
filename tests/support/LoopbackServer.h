// A web server on the loopback interface with a few answers, on a port of its own, for the
// download tests: "/ok" (a small remote configuration), "/slow" (1.5 s late), "/huge" (5 MB),
// "/missing" (404), "/hops/N" (N redirects, then "/ok"), "/to-file" (a redirect to a file) and
// "/stall" (answers nothing until Release(), or 30 s). More answers can be added before the
// first request.
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace lullwick {

struct LoopbackServer {
    LoopbackServer() {
        server.Get("/ok", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(R"({"AdsSettings": {"NextInterstitialDelay": 42}})", "application/json");
        });
        server.Get("/slow", [](const httplib::Request&, httplib::Response& r) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            r.set_content(R"({"AdsSettings": {"NextInterstitialDelay": 43}})", "application/json");
        });
        server.Get("/huge", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(std::string(5 * 1024 * 1024, 'x'), "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& r) { r.status = 404; });
        server.Get(R"(/hops/(\d+))", [](const httplib::Request& q, httplib::Response& r) {
            int n = std::stoi(q.matches[1]);
            r.set_redirect(n <= 1 ? "/ok" : "/hops/" + std::to_string(n - 1));
        });
        server.Get("/to-file", [](const httplib::Request&, httplib::Response& r) {
            r.set_redirect("file:///etc/hostname");
        });
        server.Get("/stall", [this](const httplib::Request&, httplib::Response& r) {
            std::unique_lock lock(mutex);
            ++stalled;
            changed.notify_all();
            changed.wait_for(lock, std::chrono::seconds(30), [this] { return released; });
            releasedInTime = released;
            ++ended;
            changed.notify_all();
            r.set_content("{}", "application/json");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        Release();
        server.stop();
        thread.join();
    }
    std::string Url(const char* path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    // Ends the stalls; whether a stall ended this way, not after its 30 s.
    void Release() {
        std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }
    void WaitForStall() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return stalled > 0; });
    }
    // Waits for the first stall to end: true when Release() ended it.
    bool StallEndedByRelease() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return ended > 0; });
        return releasedInTime;
    }
    std::mutex mutex;
    std::condition_variable changed;
    int stalled = 0, ended = 0;
    bool released = false;
    bool releasedInTime = false;
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

}  // namespace lullwick
