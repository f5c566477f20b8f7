// The ad service: the one process-wide facade through which scenes ask for ads. It is made in
// the first scene and kept for the whole run (a copy that comes with a later visit of that
// scene removes itself). Behind it sit the primary network (AdNetworkAdmob, every format) and
// the secondary one (AdNetworkAppLovin: banners, interstitials, rewarded videos), started
// only on devices with enough memory. It spaces full-screen ads by the remote settings
// (AdsRemoteSettings) and starts nothing before the privacy policy has been accepted
// (SplashPopup calls Initialize_AdNetworks).
//
// What callers rely on: a request never fails, never blocks and never reports back except
// through a rewarded video's callback, which is called once, later, only if the network says
// the reward was earned.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/ads/AdOverlay.h"
#include "game/base/AdService.h"
#include "game/base/SingletonX.h"

namespace lullwick {

class AdNetworkAdmob;
class AdNetworkAppLovin;
class FetchAdsRemoteSettings;

enum class AdFormat { Banner, MREC, Interstitial, Rewarded, AppOpen, NativeAd, RewardedInt };
enum class AdNetwork { Admob, Applovin, ironSource };
enum class AppState { Background, Foreground };
std::string_view AdFormatName(AdFormat format);

struct AdImpressionData {
    int Index = 0;
    std::string AdUnit;
    AdFormat Format = AdFormat::Banner;
};

class AdsManager : public pelm::utils::SingletonX<AdsManager>, public AdService {
  public:
    static constexpr std::string_view kTypeName = "AdsManager";
    static void Describe(TypeBuilder<AdsManager>& t);

    // Ad-request options. This is a game for young children: no app-open ads, and ads that
    // are not personalised.
    bool PersonalizedAds = false;
    bool IsForFamily = true;
    bool TestAds = true;
    ComponentRef<AdNetworkAdmob> Admob;
    ComponentRef<AdNetworkAppLovin> Applovin;
    ComponentRef<FetchAdsRemoteSettings> RemoteSettings;
    std::string AppID;
    std::vector<std::string> BannerIDs, MrecIDs, InterstitialIDs, RewardedIDs, AppOpenIDs;
    std::string MaxBanner, MaxInterstitial, MaxRewarded;
    BannerWidth BannerSize = BannerWidth::Full;
    BannerPosition BannerPos = BannerPosition::Bottom;
    BannerPosition MrecPos = BannerPosition::BottomLeft;
    // Links. The store page is the store-page base address (a game setting,
    // "StorePageBase") followed by the application identifier.
    std::string StorePageBase = "https://play.google.com/store/apps/details?id=";
    std::string ApplicationId = "org.lullwick.babycare";
    std::string PrivacyPolicy = "https://lullwick.org/privacy";
    std::string MoreGames = "https://play.google.com/store/apps/dev?id=lullwick";
    std::string gifAdsDropboxLink;
    std::string textToShare = "Look what we made in Lullwick!";

    bool BannerStatus = false;
    bool MrecStatus = false;
    bool BannerWasActive = false;
    bool MrecWasActive = false;
    std::function<void()> OnMaxBannerLoaded;
    std::function<void()> OnMaxBannerFailed;
    std::function<void()> OnRewardComplete;
    int InterstitialCount = 0;
    int RewardedCount = 0;
    float InterstitialTimer = 0;
    bool ReadyForAppOpen = false;
    float AppOpenTimer = 0;
    int NextAppOpenDelay = 5;
    float RamSize = -1;

    void Awake() override;
    void OnApplicationPause(bool paused) override;

    // Banners and MREC.
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void ShowMREC() override;
    void HideMREC() override;
    void DestroyMREC();
    void HideAllBanners();
    void ResumeAllBanners();
    void RepositionBanner(BannerPosition pos, BannerWidth width);
    void RepositionMREC(BannerPosition newPos);

    // Full-screen ads.
    void ShowInterstitial(std::string placementName) override;
    void ShowInterstitial(std::function<void()> onReward, std::string placementName);
    void ShowInterstitial();
    void ShowInterstitial_Static(std::string placementName);
    void ShowInterstitial_Static(std::function<void()> onReward, std::string placementName);
    void ShowRewarded(std::function<void()> UserReward, std::string placementName) override;
    void InvokeReward();
    void ShowAppOpen() override;
    void OnAppStateChanged(AppState state);
    void SetAppOpenAutoShow(bool value);

    // Spacing.
    void ExtendAppOpenTime();
    void ExtendInterstitialTime();
    void ResetInterstitialTime();
    bool HasInterstitial() const;
    bool ReadyForNextInterstitial() const;
    bool HasRewarded() const;
    bool HasAnyRewarded() const;
    AdFormat InterstitialType() const;

    void VisitWebsite();
    std::string RateUsLink() const override;
    std::string PrivacyPolicyLink() const override { return PrivacyPolicy; }
    std::string MoreGamesLink() const override { return MoreGames; }

    // Start-up, once the privacy policy has been accepted.
    void Initialize_AdNetworks();
    bool NetworksStarting() const { return started_; }
    // Installed memory in GB with one decimal, rounded up; measured once.
    float Ram();
    void ReportRam();

    // The analytics record of a shown ad.
    void ReportImpression(const std::string& network, AdFormat format);

  private:
    Sequence<> StartUp();
    void CheckInterstitialCount();
    void CheckRewardedCount();
    double Now() const;
    void RecordPlacement(const std::string& placementName, AdFormat format);
    void ApplyLogSwitch();

    bool started_ = false;
    std::string placement_;
};


}  // namespace lullwick
