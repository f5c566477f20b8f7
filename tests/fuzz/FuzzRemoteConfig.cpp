// Arbitrary bytes as the remote configuration's answer: it is taken or refused as a whole, and
// its "AdsSettings" value goes on to the ad settings record as the fetch does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/ads/AdsRemoteSettings.h"
#include "game/ads/RemoteConfig.h"
#include "engine/base/Log.h"
#include "engine/store/StoredSettings.h"

using namespace lullwick;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Log::SetStderr(false), true);
    (void)quiet;
    std::string body(reinterpret_cast<const char*>(data), size);
    RemoteConfig config;
    std::string error;
    bool taken = config.Accept(body, &error);
    if (!taken && error.empty()) std::abort();  // a refusal always says why
    config.Complete(taken ? ConfigOrigin::Remote : ConfigOrigin::Default);
    auto store = StoredSettings::InMemory();
    AdsRemoteSettings record;
    record.Save(*store, config.GetValue("AdsSettings", "{}"));
    (void)config.GetValue("", "");
    return 0;
}
