// A web server on the loopback interface with a few answers, on a port of its own, for the
// download tests: "/ok" (a small remote configuration), "/slow" (1.5 s late), "/huge" (5 MB)
// and "/missing" (404). More answers can be added before the first request.
#pragma once

#include <httplib.h>

#include <chrono>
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
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        server.stop();
        thread.join();
    }
    std::string Url(const char* path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

}  // namespace lullwick
