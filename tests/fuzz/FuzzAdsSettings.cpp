// Arbitrary text as the ad settings record, both as a new record from the remote configuration
// and as the stored one: a refused text leaves the last good record in force, an accepted one
// round-trips through its own JSON.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/ads/AdsRemoteSettings.h"
#include "game/ads/AdsKeys.h"
#include "game/base/StoredKeys.h"
#include "engine/base/Log.h"
#include "engine/store/StoredSettings.h"

using namespace lullwick;

namespace {

bool Same(const AdsRemoteSettings& a, const AdsRemoteSettings& b) {
    return a.ToJson() == b.ToJson();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Log::SetStderr(false), true);
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);

    AdsRemoteSettings record;
    const AdsRemoteSettings before = record;
    if (record.Overwrite(text, nullptr)) {
        AdsRemoteSettings copy;
        if (!copy.Overwrite(record.ToJson(), nullptr) || !Same(copy, record)) std::abort();
    } else if (!Same(record, before)) {
        std::abort();
    }

    // A remote record is stored only when usable; a damaged stored one gives way to the defaults.
    auto store = StoredSettings::InMemory();
    AdsRemoteSettings remote;
    remote.Save(*store, text);
    store->SetString(keys::AdsSettings, std::string(text));
    AdsRemoteSettings loaded;
    loaded.Load(*store);
    AdsRemoteSettings check;
    if (!check.Overwrite(store->GetString(keys::AdsSettings), nullptr)) std::abort();
    return 0;
}
