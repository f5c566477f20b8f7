/*
 * Builds and drives the ad pictures as children of one kept overlay object: boxes made on demand,
 * and a single full-screen card that is reused. Boxes are found again through boxes_, whose key
 * BoxName makes from network and kind, so the show, hide and destroy calls must name both alike. A
 * full-screen ad goes from ShowFullScreen through Refresh on each Update to CloseFullScreen, with
 * its state in fullScreen_. Showing saves the time scale and stops the game; closing puts the
 * scale back and then reports to the caller.
 */
#include "game/ads/AdOverlay.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/time/Clock.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/ui/Ui.h"

namespace lullwick {

void AdOverlay::Describe(TypeBuilder<AdOverlay>& t) {
    t.Op("CloseFullScreen", &AdOverlay::CloseFullScreen);
}

AdOverlay* AdOverlay::Find(const Engine& engine) {
    return engine.FindObjectOfType<AdOverlay>(true);
}

AdOverlay& AdOverlay::In(Engine& engine) {
    if (auto* o = Find(engine)) return *o;
    GameObject& root = engine.CreateObject("AdOverlay");
    // The boxes and the full-screen card are made as children of this object, so keeping it across
    // scenes keeps them too.
    engine.DontDestroyOnLoad(root);
    root.AddComponent<Canvas>().sortingOrder = kSortingOrder;
    root.AddComponent<RectTransform>();
    return root.AddComponent<AdOverlay>();
}

namespace {

// Serves both as the object's name and as its key in boxes_. A kind other than MREC gets the
// banner prefix.
std::string BoxName(const std::string& network, AdKind kind) {
    return std::string(kind == AdKind::MREC ? "AdMREC-" : "AdBanner-") + network;
}

GameObject& Part(Engine& e, GameObject& parent, const char* name, Vec2 size, Vec2 at,
                 Vec2 anchor = {0.5f, 0.5f}) {
    GameObject& o = e.CreateObject(name, &parent);
    auto& rt = o.AddComponent<RectTransform>();
    rt.sizeDelta = size;
    // Anchors and pivot share one point, so a part is placed by that same point of itself: its
    // middle by default. Callers that need another fit, as FullScreen and ShowBox do, set them
    // again afterwards.
    rt.anchorMin = rt.anchorMax = rt.pivot = anchor;
    o.SetLocalPosition({at.x, at.y, 0});
    return o;
}

Text& Label(Engine& e, GameObject& parent, const char* name, Vec2 size, Vec2 at, float fontSize,
            Color color, std::string text) {
    GameObject& o = Part(e, parent, name, size, at);
    auto& t = o.AddComponent<Text>();
    t.fontSize = fontSize, t.color = color, t.text = std::move(text);
    return t;
}

constexpr Color kAdBlue{0.16f, 0.33f, 0.62f, 1};
constexpr Color kBadge{1.0f, 0.8f, 0.1f, 1};

// Fractions of the parent, x from left to right and y from bottom to top: TopRight is {1, 1},
// Bottom is {0.5, 0}.
Vec2 Anchor(BannerPosition p) {
    switch (p) {
        case BannerPosition::Top: return {0.5f, 1};
        case BannerPosition::Bottom: return {0.5f, 0};
        case BannerPosition::TopLeft: return {0, 1};
        case BannerPosition::TopRight: return {1, 1};
        case BannerPosition::BottomLeft: return {0, 0};
        case BannerPosition::BottomRight: return {1, 0};
        case BannerPosition::Center: return {0.5f, 0.5f};
    }
    // Reached only by a value outside the enum, which is treated as Bottom.
    return {0.5f, 0};
}

}  // namespace

GameObject& AdOverlay::Box(const std::string& network, AdKind kind) {
    std::string name = BoxName(network, kind);
    // The lookup adds an empty entry for a new name; the entry is filled below. A reference whose
    // object is gone is handled like a new one, and the box is built again.
    if (GameObject* o = boxes_[name].Get()) return *o;
    Engine& e = GetEngine();
    bool mrec = kind == AdKind::MREC;
    Vec2 size = mrec ? Vec2{300, 250} : kBannerSize;
    GameObject& box = Part(e, Object(), "", size, {0, 0});
    box.SetName(name);
    box.AddComponent<Image>().color = mrec ? Color{0.95f, 0.97f, 1, 1} : kAdBlue;
    // Offsets run from the middle of the box, which puts the badge in the upper left corner: for
    // the 1280 x 90 strip at (-600, 23), for the 300 x 250 box at (-110, 103).
    Label(e, box, "Badge", {60, 34}, {-size.x / 2 + 40, size.y / 2 - 22}, 22, kBadge, "Ad");
    Label(e, box, "Text", {size.x - 40, size.y - 40}, {0, mrec ? 0.0f : -4.0f}, mrec ? 26.0f : 30.0f,
          mrec ? kAdBlue : Color::White(),
          (mrec ? "Lullwick local ads\n" : "Lullwick local ads - ") + network +
              (mrec ? " MREC" : " banner"));
    boxes_[name] = box.Ref();
    return box;
}

void AdOverlay::ShowBox(const std::string& network, AdKind kind, BannerPosition at,
                        BannerWidth width) {
    GameObject& box = Box(network, kind);
    auto& rt = box.Require<RectTransform>();
    Vec2 anchor = Anchor(at);
    // Set on every show, because a box that already exists may be asked for at another position.
    // With the pivot on the anchor, the box's own edge or corner meets that of the overlay.
    rt.anchorMin = rt.anchorMax = rt.pivot = anchor;
    // Written for both widths, so a strip last shown at 640 gets its 1280 back. An MREC box keeps
    // the size it was built with and ignores the width.
    if (kind == AdKind::Banner) rt.sizeDelta.x = width == BannerWidth::Full ? kBannerSize.x : kBannerSize.x / 2;
    box.SetLocalPosition({0, 0, 0});
    box.SetActive(true);
}

void AdOverlay::HideBox(const std::string& network, AdKind kind) {
    if (GameObject* o = boxes_[BoxName(network, kind)].Get()) o->SetActive(false);
}

void AdOverlay::DestroyBox(const std::string& network, AdKind kind) {
    std::string name = BoxName(network, kind);
    if (GameObject* o = boxes_[name].Get()) GetEngine().Destroy(*o);
    // Dropping the entry makes BoxShown answer false at once and the next ShowBox build a new box.
    boxes_.erase(name);
}

bool AdOverlay::BoxShown(const std::string& network, AdKind kind) const {
    // Uses find and not [], since a question must not add an entry. An unknown box, a reference
    // without an object and a hidden box all answer false.
    auto it = boxes_.find(BoxName(network, kind));
    return it != boxes_.end() && it->second && it->second->ActiveSelf();
}

// g++ 12 at -O2 takes the empty argument of the close button's binding for a text that may be
// unset, inside std::variant's own destructor (a false -Wmaybe-uninitialized that later
// versions no longer give); the pragma keeps that one warning out of this function alone.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ < 13
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
// Builds the card on first use and hands out the same one afterwards. The object names matter:
// ShowFullScreen and Refresh find the texts and the button by paths such as "AdCard/AdTitle", and
// do not test the result before using it.
GameObject& AdOverlay::FullScreen() {
    if (GameObject* o = full_.Get()) return *o;
    Engine& e = GetEngine();
    GameObject& full = Part(e, Object(), "AdFullScreen", {0, 0}, {0, 0});
    auto& rt = full.Require<RectTransform>();
    // Spans the parent from corner to corner; with a sizeDelta of zero nothing is added to that.
    // It has to follow Part, which sets both anchors to the middle.
    rt.anchorMin = {0, 0}, rt.anchorMax = {1, 1};
    full.AddComponent<Image>().color = {0.1f, 0.16f, 0.3f, 0.97f};  // catches every touch
    GameObject& card = Part(e, full, "AdCard", {760, 440}, {0, 10});
    card.AddComponent<Image>().color = {0.97f, 0.98f, 1, 1};
    Label(e, card, "AdBadge", {90, 40}, {-320, 185}, 28, {0.85f, 0.55f, 0, 1}, "Ad");
    Label(e, card, "AdTitle", {680, 80}, {0, 110}, 46, kAdBlue, "");
    Label(e, card, "AdBody", {680, 120}, {0, 10}, 30, {0.25f, 0.3f, 0.4f, 1}, "");
    Label(e, card, "AdCountdown", {680, 60}, {0, -90}, 32, {0.85f, 0.35f, 0.2f, 1}, "");
    GameObject& close = Part(e, card, "AdClose", {220, 80}, {0, -170});
    close.AddComponent<Image>().color = kAdBlue;
    close.AddComponent<Button>().AddListener(Binding::To(*this, &AdOverlay::CloseFullScreen));
    Label(e, close, "Label", {220, 70}, {0, 0}, 32, Color::White(), "Close");
    full_ = full.Ref();
    return full;
}
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ < 13
#pragma GCC diagnostic pop
#endif

void AdOverlay::ShowFullScreen(const std::string& network, AdKind kind, double closeAfter,
                               double videoSeconds, std::function<void(bool)> closed) {
    // An ad still up is closed first, so its callback runs and its time scale is put back. Without
    // this the scale saved below would be the 0 of the old ad, and the game would stay frozen
    // after the new one.
    if (fullScreen_.active) CloseFullScreen();
    Engine& e = GetEngine();
    GameObject& full = FullScreen();
    // The time scale is read here, before it is set to 0 further down. A closeAfter of 30 is
    // stored as 5, one of 3 stays 3; videoSeconds has no such cap.
    fullScreen_ = {true, kind, network, e.GetClock().RealTime(), std::min(closeAfter, 5.0),
                   videoSeconds, std::move(closed), e.GetClock().TimeScale()};
    const char* title = kind == AdKind::Rewarded   ? "Rewarded video"
                        : kind == AdKind::AppOpen ? "Welcome back!"
                                                  : "Advertisement";
    full.FindChild("AdCard/AdTitle")->Require<Text>().SetText(title);
    full.FindChild("AdCard/AdBody")->Require<Text>().SetText(
        "A test ad from the Lullwick local ad network (" + network + ")");
    full.SetActive(true);
    // The game waits under the ad, as it does under a phone's full-screen ad.
    e.GetClock().SetTimeScale(0);
    e.GetAudio().SetPaused(true);
    Log::Info("ad shown: {} {}", network, AdKindName(kind));
    // The card may still carry the countdown and button of the last ad, so they are set right now
    // and not at the next Update.
    Refresh(e.GetClock().RealTime());
}

// Takes real time, as the game's time scale is 0 while an ad is up. Seconds are rounded up: a 15 s
// video after 3.2 s has 11.8 left and reads "Reward in 12 s".
void AdOverlay::Refresh(double now) {
    GameObject* full = full_.Get();
    if (full == nullptr || !fullScreen_.active) return;
    double shown = now - fullScreen_.shownAt;
    auto& countdown = full->FindChild("AdCard/AdCountdown")->Require<Text>();
    GameObject& close = *full->FindChild("AdCard/AdClose");
    auto& closeLabel = close.FindChild("Label")->Require<Text>();
    if (fullScreen_.kind == AdKind::Rewarded) {
        double left = fullScreen_.videoSeconds - shown;
        countdown.SetText(left > 0 ? "Reward in " + std::to_string(int(std::ceil(left))) + " s"
                                   : "Reward earned!");
        closeLabel.SetText(left > 0 ? "Skip" : "Done");
        // A rewarded video can be left at any moment; CloseFullScreen decides whether it was
        // watched long enough.
        close.SetActive(true);
    } else {
        double left = fullScreen_.closeAfter - shown;
        countdown.SetText(left > 0 ? "Close in " + std::to_string(int(std::ceil(left))) + " s" : "");
        closeLabel.SetText(fullScreen_.kind == AdKind::AppOpen ? "Continue" : "Close");
        // The other kinds have no close button until the wait is over: with closeAfter 5, it is
        // still hidden at 4.1 s under "Close in 1 s".
        close.SetActive(left <= 0);
    }
}

void AdOverlay::Update() {
    Refresh(GetEngine().GetClock().RealTime());
}

void AdOverlay::CloseFullScreen() {
    if (!fullScreen_.active) return;
    Engine& e = GetEngine();
    double shown = e.GetClock().RealTime() - fullScreen_.shownAt;
    // Only a rewarded ad can end early: closing a 15 s video after 14.9 s reports false, after 15
    // s true. The other kinds report true.
    bool toTheEnd = fullScreen_.kind != AdKind::Rewarded || shown >= fullScreen_.videoSeconds;
    FullScreenAd ad = std::move(fullScreen_);
    // The move leaves `active` as it was, so this reset is what makes a second close return at the
    // top. It comes before the callback, which may thus show another ad without having it wiped
    // afterwards.
    fullScreen_ = {};
    if (GameObject* full = full_.Get()) full->SetActive(false);
    e.GetClock().SetTimeScale(ad.timeScale);
    e.GetAudio().SetPaused(false);
    Log::Info("ad closed: {} {}{}", ad.network, AdKindName(ad.kind),
              ad.kind == AdKind::Rewarded ? (toTheEnd ? " (watched to the end)" : " (skipped)") : "");
    // Comes last, so the callback finds the game running again, and whatever it sets for time or
    // sound stands.
    if (ad.closed) ad.closed(toTheEnd);
}

}  // namespace lullwick
