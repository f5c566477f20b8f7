#include "game/base/AdService.h"

#include <cstdint>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/object/Component.h"

namespace lullwick {

namespace {

// Stands in where no ad service was loaded. Links are empty, so nothing is opened.
class NoAdService final : public AdService {
  public:
    void ShowBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    void ShowMREC() override {}
    void HideMREC() override {}
    void ShowInterstitial(std::string) override {}
    // Offline or without a network a reward never comes, so neither does it here.
    void ShowRewarded(std::function<void()>, std::string) override {}
    void ShowAppOpen() override {}
    std::string RateUsLink() const override { return {}; }
    std::string PrivacyPolicyLink() const override { return {}; }
    std::string MoreGamesLink() const override { return {}; }
};

}  // namespace

AdService& Ads(const Engine& engine) {
    // The service is kept across loads, so it is found again only when it went away; a
    // found one is held by handle, never by a pointer that could outlive it.
    struct Cache {
        uint64_t serial = 0;
        SlotId id;
    };
    static Cache cache;
    static uint64_t warnedFor = 0;
    if (cache.serial == engine.Serial()) {
        if (auto* service = dynamic_cast<AdService*>(engine.ResolveComponent(cache.id)))
            return *service;
    }
    if (auto* service = engine.FindObjectOfType<AdService>()) {
        cache = {engine.Serial(), dynamic_cast<Component&>(*service).Id()};
        return *service;
    }
    static NoAdService none;
    if (warnedFor != engine.Serial()) {
        warnedFor = engine.Serial();
        Log::Info("No ad service in this run: ad requests are skipped");
    }
    return none;
}

}  // namespace lullwick
