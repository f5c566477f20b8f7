/*
 * Runs HTTP GETs through libcurl under one deadline, a size limit and an abort flag. Get starts a
 * thread that calls Fetch, then posts the answer to the dispatcher, where the owner is checked
 * before the callback runs. Fetch makes one Perform call per hop and judges each redirect itself.
 * The workers share aborting_ and inFlight_ with the main thread: the first cuts transfers short,
 * the second drops only after the answer is posted. The destructor raises the flag, then joins the
 * threads.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include <chrono>

#include "engine/object/Dispatcher.h"

namespace lullwick {

namespace {

struct Sink {
    std::string* body;
    size_t max;
    bool overflow = false;
};

size_t Write(char* data, size_t size, size_t count, void* user) {
    auto& sink = *static_cast<Sink*>(user);
    size_t n = size * count;
    // Checked before appending, so the body never grows past max: with max 100 and 90 held, a
    // chunk of 10 fits and one of 11 is refused whole.
    if (sink.body->size() + n > sink.max) {
        sink.overflow = true;
        return 0;  // curl stops with a write error
    }
    sink.body->append(data, n);
    return n;
}

// Curl's own check of the abort: it also covers the moments inside curl_multi_perform.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* abort = static_cast<const std::atomic<bool>*>(user);
    // A non-zero return makes curl end the transfer with CURLE_ABORTED_BY_CALLBACK, which Perform
    // turns into *aborted.
    return abort != nullptr && abort->load() ? 1 : 0;
}

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

// How often a transfer with nothing to do looks at the abort flag: quitting waits at most this.
constexpr int kAbortCheckMs = 20;

// Runs one request to its end, the deadline or an abort. Through the multi interface, so the
// wait for a silent server is a poll of a few milliseconds, not curl's own second-long waits.
CURLcode Perform(CURL* curl, const std::atomic<bool>* abort, bool* aborted) {
    CURLM* multi = curl_multi_init();
    if (multi == nullptr) return CURLE_FAILED_INIT;
    curl_multi_add_handle(multi, curl);
    CURLcode result = CURLE_OK;
    int running = 1;
    while (running) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        if (!running) break;
        // Leaving here keeps result at CURLE_OK, because no finished transfer is reported; callers
        // must look at *aborted before the code.
        if (abort != nullptr && abort->load()) {
            *aborted = true;
            break;
        }
        // Returns early when a socket has something to do, so the interval slows only an idle
        // transfer.
        curl_multi_poll(multi, nullptr, 0, kAbortCheckMs, nullptr);
    }
    int left = 0;
    // The outcome of the transfer itself arrives only as a message; curl_multi_perform's return
    // value speaks for the multi handle alone.
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg == CURLMSG_DONE && msg->easy_handle == curl) result = msg->data.result;
    }
    if (result == CURLE_ABORTED_BY_CALLBACK) *aborted = true;
    // The easy handle has to leave the multi handle before either is cleaned up; it stays the
    // caller's, and Fetch uses it again for the next hop.
    curl_multi_remove_handle(multi, curl);
    curl_multi_cleanup(multi);
    return result;
}

}  // namespace

bool Http::UrlAllowed(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

std::string Http::RedirectRefused(const std::string& from, const std::string& to, int followed) {
    // Fetch passes its hop number, so 0, 1 and 2 go through and the fourth redirect, with 3
    // already followed, is refused.
    if (followed >= kMaxRedirects) return "more than " + std::to_string(kMaxRedirects) + " redirects";
    if (!UrlAllowed(to)) return "a redirect to an address that is not http or https";
    if (from.rfind("https://", 0) == 0 && to.rfind("https://", 0) != 0)
        return "a redirect from https down to http";
    return "";
}

HttpResponse Http::Fetch(const std::string& url, const HttpOptions& options,
                         const std::atomic<bool>* abort) {
    // Set up once by the first call to get here; the language makes other threads wait for it, so
    // workers may race to this line.
    static CurlGlobal global;
    HttpResponse r;
    if (!UrlAllowed(url)) {
        r.error = "only http and https addresses are fetched";
        return r;
    }
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        r.error = "curl could not start";
        return r;
    }
    using Clock = std::chrono::steady_clock;
    // One deadline covers all hops: with a limit of 10 seconds, a first hop that takes 4 leaves
    // 6000 ms for the second.
    const Clock::time_point deadline =
        Clock::now() + std::chrono::milliseconds(long(options.timeoutSeconds * 1000));
    Sink sink{&r.body, options.maxBytes};
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed here, not by curl: curl would follow https down to http.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Refuses an answer whose announced length is too large; Write does the counting for answers
    // that announce none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, abort);
    std::string current = url;
    CURLcode code = CURLE_OK;
    bool aborted = false;
    for (int hop = 0;; ++hop) {
        long left = long(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
        // Must not reach curl: a CURLOPT_TIMEOUT_MS of 0 means no limit at all.
        if (left <= 0) {
            code = CURLE_OPERATION_TIMEDOUT;
            break;
        }
        // Drops the body of the redirect just followed, so the size limit applies to each answer
        // by itself.
        r.body.clear();
        curl_easy_setopt(curl, CURLOPT_URL, current.c_str());
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, left);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, left);
        code = Perform(curl, abort, &aborted);
        r.status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
        if (code != CURLE_OK || aborted || r.status < 300 || r.status >= 400) break;
        char* location = nullptr;
        curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location);
        if (location == nullptr) break;  // a 3xx without a place to go: not a success below
        // Copied because the string belongs to the curl handle and does not outlive its cleanup.
        std::string next = location;
        r.error = RedirectRefused(current, next, hop);
        if (r.error.empty()) {
            current = std::move(next);
            continue;
        }
        curl_easy_cleanup(curl);
        r.body.clear();
        return r;
    }
    curl_easy_cleanup(curl);
    // The order matters: an abort can come with CURLE_OK, and an overflow would otherwise be
    // reported as curl's plain write error.
    if (aborted) {
        r.error = "aborted";
        r.body.clear();
    } else if (sink.overflow || code == CURLE_FILESIZE_EXCEEDED) {
        r.error = "the answer is larger than " + std::to_string(options.maxBytes) + " bytes";
        r.body.clear();
    } else if (code != CURLE_OK) {
        r.error = curl_easy_strerror(code);
        r.body.clear();
    } else if (r.status < 200 || r.status >= 300) {
        r.error = "HTTP status " + std::to_string(r.status);
    } else {
        r.ok = true;
    }
    return r;
}

void Http::Get(std::string url, HttpOptions options, std::function<void(HttpResponse)> done,
               std::weak_ptr<void> owner) {
    std::lock_guard lock(mutex_);
    // Counted before the thread exists, so a WaitForAnswers right after Get cannot see zero.
    ++inFlight_;
    workers_.emplace_back([this, url = std::move(url), options, done = std::move(done),
                           owner = std::move(owner)]() mutable {
        HttpResponse r = Fetch(url, options, &aborting_);
        if (!aborting_) {  // else nobody is left to hear it
            dispatcher_.Post([done = std::move(done), owner = std::move(owner), r = std::move(r)] {
                // Tested when the work runs, not when it is posted. An empty weak_ptr counts as
                // expired, so a request without an owner is never answered.
                if (!owner.expired()) done(r);
            });
        }
        --inFlight_;
    });
}

void Http::WaitForAnswers(double maxSeconds) const {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    while (inFlight_.load() > 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
}

Http::~Http() {
    // Has to come before the joins, or they would wait for each download to finish by itself. The
    // threads use members of this object, so they must all end here.
    aborting_ = true;
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        workers.swap(workers_);
    }
    for (auto& w : workers) w.join();
}

}  // namespace lullwick
