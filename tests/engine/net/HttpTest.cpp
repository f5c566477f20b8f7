/*
 * Checks the HTTP client against a loopback server: which answers count as a success, which
 * redirects are followed and when a callback may run. Fetch returns its response directly and is
 * driven by a table of addresses, as is the redirect rule on its own. Get needs an Engine, whose
 * frames deliver the answers and whose destruction ends downloads still under way.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/LoopbackServer.h"
#include "engine/Engine.h"
#include "engine/net/Http.h"
#include "engine/base/Log.h"

namespace lullwick {
namespace {

TEST(Http, OnlyAWholeAnswerWithinItsLimitsSucceeds) {
    Log::SetStderr(false);
    LoopbackServer s;
    struct Case {
        std::string url;
        bool ok;
        const char* error;  // part of the reason
    } cases[] = {{s.Url("/ok"), true, ""},
                 {s.Url("/slow"), false, "Timeout"},
                 {s.Url("/huge"), false, "larger than"},
                 {s.Url("/missing"), false, "404"},
                 {s.Url("/hops/3"), true, ""},
                 {s.Url("/hops/4"), false, "more than 3 redirects"},
                 {s.Url("/to-file"), false, "not http or https"},
                 {"file:///etc/hostname", false, "only http"},
                 {"ftp://127.0.0.1/x", false, "only http"}};
    for (const Case& c : cases) {
        HttpResponse r = Http::Fetch(c.url, {0.5, 256 * 1024});
        EXPECT_EQ(r.ok, c.ok) << c.url << ": " << r.error;
        // An empty string is found in any text, so rows that succeed are really judged by the ok
        // check above.
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.url << ": " << r.error;
        // Only a 404 may keep the body it came with; after any other failure the body must be
        // empty, so no partial download is handed on.
        if (!c.ok) {
            EXPECT_TRUE(r.body.empty() || r.status == 404) << c.url;
        }
    }
}

TEST(Http, ARedirectGoesOnlyToHttpOrHttpsAndNeverDownFromHttps) {
    struct Case {
        const char* from;
        const char* to;
        // Counts redirects already taken: 2 still allows a third, 3 refuses a fourth, matching
        // /hops/3 and /hops/4 above.
        int followed;
        const char* refusal;  // "" when followed
    } cases[] = {
        {"http://a/x", "https://b/y", 0, ""},
        {"https://a/x", "https://b/y", 2, ""},
        {"https://a/x", "http://b/y", 0, "from https down to http"},
        {"https://a/x", "HTTP://b/y", 0, "not http or https"},
        {"http://a/x", "ftp://b/y", 0, "not http or https"},
        {"http://a/x", "file:///etc/passwd", 0, "not http or https"},
        {"http://a/x", "http://b/y", 3, "more than 3 redirects"},
    };
    for (const Case& c : cases) {
        std::string refused = Http::RedirectRefused(c.from, c.to, c.followed);
        EXPECT_NE(refused.find(c.refusal), std::string::npos) << c.from << " -> " << c.to;
        EXPECT_EQ(refused.empty(), *c.refusal == '\0') << c.from << " -> " << c.to;
    }
}

// Quitting does not wait for a server that stalls: the download is aborted and its answer is
// never delivered, while the server is still holding the request.
TEST(Http, QuittingAbortsADownloadThatStalls) {
    Log::SetStderr(false);
    LoopbackServer s;
    int answered = 0;
    {
        Engine e;
        auto owner = std::make_shared<int>(0);
        e.GetHttp().Get(s.Url("/stall"), {60, 1024}, [&](HttpResponse) { ++answered; }, owner);
        // Without this wait the engine could be gone before the request reached the server, and no
        // stall would be tested.
        s.WaitForStall();
    }
    s.Release();
    EXPECT_EQ(answered, 0);
    EXPECT_TRUE(s.StallEndedByRelease()) << "the engine waited for the stalled download to end";
}

TEST(Http, AnswersArriveOnTheMainThreadAndAreDroppedWhenTheirOwnerIsGone) {
    Log::SetStderr(false);
    LoopbackServer s;
    Engine e;
    auto owner = std::make_shared<int>(0);
    auto gone = std::make_shared<int>(0);
    int answered = 0, dropped = 0;
    e.GetHttp().Get(s.Url("/ok"), {}, [&](HttpResponse r) { answered += r.ok; }, owner);
    e.GetHttp().Get(s.Url("/ok"), {}, [&](HttpResponse) { ++dropped; }, gone);
    // Released before the first frame, so however early the answer comes, its owner is gone by
    // delivery.
    gone.reset();
    // Polls for about a second at most (200 times 5 ms) and stops at the first good answer.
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
