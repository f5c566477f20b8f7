// What the local ad networks show, clearly marked as ads, over everything else in the window:
// banner strips and MREC boxes at their anchors, and one full-screen ad at a time (an
// interstitial that can be closed after at most 5 s, a rewarded "video" with its countdown, an
// app-open card). While a full-screen ad is up the game stands still and is silent, as an app
// under a phone's ad activity does. One overlay for the whole run, kept across scenes.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "game/ads/LocalAdNetwork.h"
#include "engine/content/LayoutCheck.h"
#include "engine/object/Behaviour.h"

namespace lullwick {

class Text;

enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
enum class BannerWidth { Full, Half };

class AdOverlay : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "AdOverlay";
    static void Describe(TypeBuilder<AdOverlay>& t);
    static constexpr int kSortingOrder = 10000;
    // The banner strip in reference pixels (a half-width one is 640 wide); the game shows it at
    // the bottom, so every scene keeps that strip free of anything to press.
    static constexpr Vec2 kBannerSize{1280, 90};
    static KeepOutRect BottomBanner() { return {"the bottom banner", {0, 0}, kBannerSize}; }

    // The run's overlay, made on first use; Find does not make one.
    static AdOverlay& In(Engine& engine);
    static AdOverlay* Find(const Engine& engine);

    // Banner strips and MREC boxes, one per network and kind ("AdBanner-Admob", "AdMREC-Admob").
    void ShowBox(const std::string& network, AdKind kind, BannerPosition at, BannerWidth width);
    void HideBox(const std::string& network, AdKind kind);
    void DestroyBox(const std::string& network, AdKind kind);
    bool BoxShown(const std::string& network, AdKind kind) const;

    // A full-screen ad; `closed(watchedToEnd)` runs when the player closes it.
    void ShowFullScreen(const std::string& network, AdKind kind, double closeAfter,
                        double videoSeconds, std::function<void(bool)> closed);
    bool FullScreenShown() const { return fullScreen_.active; }
    // The close button.
    void CloseFullScreen();

    void Update() override;

  private:
    GameObject& Box(const std::string& network, AdKind kind);
    GameObject& FullScreen();
    void Refresh(double now);

    struct FullScreenAd {
        bool active = false;
        AdKind kind = AdKind::Interstitial;
        std::string network;
        double shownAt = 0, closeAfter = 0, videoSeconds = 0;
        std::function<void(bool)> closed;
        float timeScale = 1;
    } fullScreen_;
    std::map<std::string, ObjectRef> boxes_;
    ObjectRef full_;
};

}  // namespace lullwick
