/*
 * Checks HTTP fetches against a server in the same process, so no outside network is needed. The
 * first test calls the blocking Fetch with tight limits; the second sends requests through the
 * engine, whose frames hand the answers to their callbacks.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "platform/Engine.h"
#include "platform/Http.h"
#include "platform/Log.h"

namespace lullwick {
namespace {

// A loopback server with a few answers, on a port of its own.
struct Server {
    // The port is bound before the thread starts, so Url has it at once, and the wait ensures that
    // the server is running before the first request.
    Server() {
        server.Get("/ok", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(R"({"AdsSettings": "{}"})", "application/json");
        });
        server.Get("/slow", [](const httplib::Request&, httplib::Response& r) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            r.set_content("late", "text/plain");
        });
        server.Get("/huge", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(std::string(5 * 1024 * 1024, 'x'), "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& r) { r.status = 404; });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // stop makes the listening call return; only then can join finish.
    ~Server() {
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

TEST(Http, OnlyAWholeAnswerWithinItsLimitsSucceeds) {
    Log::SetStderr(false);
    Server s;
    struct Case {
        std::string url;
        bool ok;
        const char* error;  // part of the reason
    } cases[] = {{s.Url("/ok"), true, ""},
                 {s.Url("/slow"), false, "Timeout"},
                 {s.Url("/huge"), false, "larger than"},
                 {s.Url("/missing"), false, "404"},
                 {"file:///etc/hostname", false, "only http"},
                 {"ftp://127.0.0.1/x", false, "only http"}};
    for (const Case& c : cases) {
        // Half a second and 256 KB: /slow waits 1.5 seconds and /huge sends 5 MB, so each breaks
        // just one limit.
        HttpResponse r = Http::Fetch(c.url, {0.5, 256 * 1024});
        EXPECT_EQ(r.ok, c.ok) << c.url << ": " << r.error;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.url << ": " << r.error;
        if (!c.ok) {
            // A failed fetch must not hand over a partial body; only the 404 page may keep its
            // own.
            EXPECT_TRUE(r.body.empty() || r.status == 404) << c.url;
        }
    }
}

TEST(Http, AnswersArriveOnTheMainThreadAndAreDroppedWhenTheirOwnerIsGone) {
    Log::SetStderr(false);
    Server s;
    Engine e;
    auto owner = std::make_shared<int>(0);
    auto gone = std::make_shared<int>(0);
    int answered = 0, dropped = 0;
    e.GetHttp().Get(s.Url("/ok"), {}, [&](HttpResponse r) { answered += r.ok; }, owner);
    e.GetHttp().Get(s.Url("/ok"), {}, [&](HttpResponse) { ++dropped; }, gone);
    // Released before any frame has run, so its answer cannot have been delivered yet.
    gone.reset();
    // Stops at the first answer, or after 200 rounds of at least 5 ms, about a second.
    for (int i = 0; i < 200 && answered == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        e.Frame();
    }
    e.Frame();
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(dropped, 0);
}

}  // namespace
}  // namespace lullwick
