// HTTP GET on worker threads, answered on the main thread. Only http and https, with at most
// three redirects, never from https down to http; with a time limit and a size limit: a
// download that runs over either ends as a failure, never as a partial success. An answer whose
// owner is gone by the time it arrives is dropped. Quitting aborts the downloads in flight, so
// a stalled server never holds the process (and its data-folder lock) after its last frame.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lullwick {

class Dispatcher;

struct HttpResponse {
    bool ok = false;     // a 2xx answer received in full within the limits
    long status = 0;     // the HTTP status, 0 when none came
    std::string body;
    std::string error;   // why it failed, for the log
};

struct HttpOptions {
    double timeoutSeconds = 10;
    size_t maxBytes = 1 << 20;
};

class Http {
  public:
    explicit Http(Dispatcher& dispatcher) : dispatcher_(dispatcher) {}
    ~Http();  // aborts the downloads in flight and waits for their threads to see it
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // `done` runs on the main thread (through the dispatcher) unless `owner` has expired.
    void Get(std::string url, HttpOptions options, std::function<void(HttpResponse)> done,
             std::weak_ptr<void> owner);
    // The same download, on the calling thread; it fails at once, as "aborted", when `abort`
    // turns true.
    static HttpResponse Fetch(const std::string& url, const HttpOptions& options,
                              const std::atomic<bool>* abort = nullptr);
    static bool UrlAllowed(const std::string& url);
    // Downloads started and not yet answered (their answer not yet posted).
    int InFlight() const { return inFlight_.load(); }
    // Blocks until every download in flight has posted its answer (each ends within its own
    // time limit), or `maxSeconds` passed. Headless runs call it before each frame, so the
    // network answers between two frames and a run plays the same whatever the machine's load.
    void WaitForAnswers(double maxSeconds = 60) const;
    static constexpr int kMaxRedirects = 3;
    // Why a redirect from `from` to `to`, after `followed` others, is not followed ("" when it
    // is).
    static std::string RedirectRefused(const std::string& from, const std::string& to, int followed);

  private:
    Dispatcher& dispatcher_;
    std::atomic<bool> aborting_{false};
    std::atomic<int> inFlight_{0};
    std::mutex mutex_;
    std::vector<std::thread> workers_;
};

}  // namespace lullwick
