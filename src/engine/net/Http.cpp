#include "engine/net/Http.h"

#include <curl/curl.h>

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
    if (sink.body->size() + n > sink.max) {
        sink.overflow = true;
        return 0;  // curl stops with a write error
    }
    sink.body->append(data, n);
    return n;
}

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

}  // namespace

bool Http::UrlAllowed(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

HttpResponse Http::Fetch(const std::string& url, const HttpOptions& options) {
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
    Sink sink{&r.body, options.maxBytes};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(options.timeoutSeconds * 1000));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(options.timeoutSeconds * 1000));
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
    curl_easy_cleanup(curl);
    if (sink.overflow || code == CURLE_FILESIZE_EXCEEDED) {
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
    workers_.emplace_back([this, url = std::move(url), options, done = std::move(done),
                           owner = std::move(owner)]() mutable {
        HttpResponse r = Fetch(url, options);
        dispatcher_.Post([done = std::move(done), owner = std::move(owner), r = std::move(r)] {
            if (!owner.expired()) done(r);
        });
    });
}

Http::~Http() {
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        workers.swap(workers_);
    }
    for (auto& w : workers) w.join();
}

}  // namespace lullwick
