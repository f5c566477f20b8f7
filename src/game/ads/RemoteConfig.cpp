/*
 * Fetches key-value pairs from the URL or file named by a game setting, keeps them as text and
 * tells the listeners how it ended. The outcomes of Fetch meet in one local function, finish,
 * which lets Accept replace the values and then calls Complete. A refused answer leaves the
 * earlier values in place.
 */
#include "game/ads/RemoteConfig.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/object/Dispatcher.h"
#include "engine/Engine.h"
#include "engine/net/Http.h"
#include "engine/base/JsonText.h"
#include "engine/base/Log.h"
#include "engine/object/Services.h"

namespace lullwick {

RemoteConfig& RemoteConfig::Of(const Engine& engine) {
    return engine.State<RemoteConfig>();
}

uint64_t RemoteConfig::Subscribe(Listener listener) {
    listeners_[next_] = std::move(listener);
    // Returns the token just used and moves on. Counting from 1 leaves 0 free for callers to mean
    // no subscription.
    return next_++;
}

void RemoteConfig::Unsubscribe(uint64_t token) {
    listeners_.erase(token);
}

void RemoteConfig::Reset() {
    values_.clear();
    listeners_.clear();
    alive_ = std::make_shared<int>(0);  // answers of an earlier fetch are dropped
}

std::string RemoteConfig::GetValue(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

bool RemoteConfig::Accept(const std::string& body, std::string* error) {
    std::string why;
    std::optional<nlohmann::json> j = ParseJson(body, &why);
    if (!j || !j->is_object()) {
        if (error) {
            *error = "the answer is not a JSON object";
            if (!j) *error += " (" + QuoteText(why, 200) + ")";
        }
        return false;
    }
    std::map<std::string, std::string> values;
    // A string is kept without its quotes and other values as JSON text, so true and "true" both
    // read back as true, and 20 as "20".
    for (auto& [key, value] : j->items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    // Replaced as a whole once the answer is converted, so keys of an earlier answer do not
    // linger.
    values_ = std::move(values);
    return true;
}

void RemoteConfig::Complete(ConfigOrigin origin) {
    auto listeners = listeners_;  // a listener may unsubscribe
    // A listener removed during this round is still called from the copy, so it must cope with one
    // late call.
    for (auto& [token, listener] : listeners) listener(origin);
}

void RemoteConfig::Fetch(Engine& engine) {
    std::string source = engine.GetServices().GameSetting("RemoteConfig", "");
    std::weak_ptr<void> owner = alive_;
    auto finish = [this, owner](bool ok, const std::string& body, const std::string& why) {
        // Reset replaces alive_ and destruction releases it. Either way the weak pointer has
        // expired, and this must not be touched.
        if (owner.expired()) return;
        std::string error = why;
        if (ok && Accept(body, &error)) {
            Log::Info("remote configuration fetched");
            Complete(ConfigOrigin::Remote);
            return;
        }
        // The error is empty when no source is set, which is a normal run and gets no warning.
        if (!error.empty()) Log::Warning("remote configuration not used: {}", error);
        Complete(ConfigOrigin::Default);
    };
    if (source.empty()) {
        // Handed to the dispatcher instead of called directly, as with a file below, so listeners
        // are not run from inside Fetch.
        engine.GetDispatcher().Post([finish] { finish(false, "", ""); });
        return;
    }
    if (Http::UrlAllowed(source)) {
        double timeout = kTimeoutSeconds;
        if (auto v = engine.GetServices().GameSetting("RemoteConfig.Timeout")) {
            double t = std::atof(v->c_str());
            // Text without a number gives 0 and keeps the default of 10 seconds, as does 90; 2.5
            // is taken.
            if (t > 0 && t <= 60) timeout = t;
        }
        engine.GetHttp().Get(
            source, {timeout, kMaxBytes},
            [finish](HttpResponse r) { finish(r.ok, r.body, r.error); }, owner);
        return;
    }
    // A file: read at once, within the same size limit.
    std::string body, error;
    std::error_code ec;
    std::ifstream in;
    // Only a regular file: opening a FIFO blocks until someone writes to it.
    if (std::filesystem::is_regular_file(source, ec)) in.open(source, std::ios::binary);
    if (!std::filesystem::exists(source, ec)) {
        error = "cannot read " + source;
    } else if (!in.is_open()) {
        error = source + " is not a regular file";
    } else if (!in) {
        error = "cannot read " + source;
    } else {
        // One byte more than the limit: a file of exactly 262144 bytes passes, and a longer one
        // shows itself by filling the extra byte, without being read to its end.
        body.resize(kMaxBytes + 1);
        in.read(body.data(), std::streamsize(body.size()));
        body.resize(size_t(in.gcount()));
        if (body.size() > kMaxBytes) error = source + " is larger than " + std::to_string(kMaxBytes) + " bytes";
    }
    bool ok = error.empty();
    engine.GetDispatcher().Post([finish, ok, body = std::move(body), error] { finish(ok, body, error); });
}

}  // namespace lullwick
