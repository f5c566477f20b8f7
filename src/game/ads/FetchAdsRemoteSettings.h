// Brings the remote configuration's "AdsSettings" into the stored ad settings: when a fetch
// completes with the remote origin, a text of at least 3 characters that holds a usable record
// is stored under "AdsSettings_Key" and loaded; "{}", an empty text or a broken one is ignored.
// The remote boolean "showAds" of the same fetch (absent: false) is stored as "true" or "false"
// under "showAds"; any other value is logged and leaves the stored one.
#pragma once

#include <cstdint>

#include "engine/object/Behaviour.h"

namespace lullwick {

enum class ConfigOrigin;

class FetchAdsRemoteSettings : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "FetchAdsRemoteSettings";

    void Initialize();
    void OnFetchCompleted(ConfigOrigin origin);
    void OnDestroy() override;

  private:
    void KeepShowAds();
    uint64_t subscription_ = 0;
};

}  // namespace lullwick
