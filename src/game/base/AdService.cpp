#include "game/base/AdService.h"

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
    struct Found {
        SlotId id;
        bool warned = false;
        NoAdService none;
    };
    Found& found = engine.State<Found>();
    if (auto* service = dynamic_cast<AdService*>(engine.ResolveComponent(found.id))) return *service;
    if (auto* service = engine.FindObjectOfType<AdService>()) {
        found.id = dynamic_cast<Component&>(*service).Id();
        return *service;
    }
    if (!found.warned) {
        found.warned = true;
        Log::Info("No ad service in this run: ad requests are skipped");
    }
    return found.none;
}

}  // namespace lullwick
