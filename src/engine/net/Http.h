// HTTP GET on worker threads, answered on the main thread. Only http and https (redirects
// too), with a time limit and a size limit: a download that runs over either ends as a failure,
// never as a partial success. An answer whose owner is gone by the time it arrives is dropped.
#pragma once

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
    ~Http();  // waits for the downloads in flight (each is bounded by its time limit)
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // `done` runs on the main thread (through the dispatcher) unless `owner` has expired.
    void Get(std::string url, HttpOptions options, std::function<void(HttpResponse)> done,
             std::weak_ptr<void> owner);
    // The same download, on the calling thread.
    static HttpResponse Fetch(const std::string& url, const HttpOptions& options);
    static bool UrlAllowed(const std::string& url);

  private:
    Dispatcher& dispatcher_;
    std::mutex mutex_;
    std::vector<std::thread> workers_;
};

}  // namespace lullwick
