/*
 * Keeps a descriptor of promotable apps and their icons in the data folder and shows one app at
 * random as a tile whose buttons open its store page. Start works either from the cache
 * (loadConfig, then updateUI) or from the network (checkForUpdates, DownloadJsonDescriptor,
 * updateMoreAppsPage, then updateUI). updateUI fetches the icons it needs one after another and
 * then lets Pick choose. Icons belong to apps by list index alone, so a new list must clear the
 * old icons, and generation_ tells a waiting sequence that its list was replaced.
 */
#include "game/ads/SelfCrossPromotionHandler.h"

#include <algorithm>
#include <cmath>
#include <climits>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/base/JsonText.h"
#include "engine/base/Log.h"
#include "engine/net/Http.h"
#include "engine/object/GameObject.h"
#include "engine/object/Services.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "engine/store/FolderFiles.h"
#include "engine/store/StoredSettings.h"
#include "engine/ui/Ui.h"
#include "game/ads/AdsKeys.h"
#include "game/ads/AdsManager.h"
#include "game/base/GrownUpGate.h"
#include "game/base/StoredKeys.h"

namespace lullwick {

namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// What came from outside, fit for one log line: bounded, line breaks and tabs as spaces,
// other control characters as '?'.
std::string Printable(std::string_view text, size_t maxBytes = 120) {
    std::string out;
    // The cast below matters where char is signed: a UTF-8 byte above 0x7f would be negative and
    // pass for a control character.
    for (char c : text.substr(0, maxBytes)) {
        if (c == '\n' || c == '\r' || c == '\t')
            out += ' ';
        else
            out += (uint8_t(c) < 0x20 || c == 0x7f) ? '?' : c;
    }
    // The full size is given, so a text of 300 bytes ends in "... (300 bytes)" after its first
    // 120.
    if (text.size() > maxBytes) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

// Characters of valid UTF-8 text (the parser has checked it), or SIZE_MAX when it holds a
// control character.
size_t PlainLength(std::string_view text) {
    size_t n = 0;
    for (char c : text) {
        auto b = uint8_t(c);
        // SIZE_MAX is above any length limit, so the caller's one comparison refuses control
        // characters along with long texts.
        if (b < 0x20 || b == 0x7f) return SIZE_MAX;
        // UTF-8 continuation bytes are skipped: an accented letter of two bytes counts as one
        // character.
        if ((b & 0xc0) != 0x80) ++n;
    }
    return n;
}

// The icon's corners rounded off (a radius of a fifth of its side), edges smoothed.
void RoundCorners(PngImage& image) {
    const float w = float(image.width), h = float(image.height);
    const float r = std::min(w, h) * 0.2f;
    for (uint32_t y = 0; y < image.height; ++y) {
        for (uint32_t x = 0; x < image.width; ++x) {
            float px = float(x) + 0.5f, py = float(y) + 0.5f;
            // The nearest point of the inner rectangle. For 100 x 100 pixels r is 20: the corner
            // pixel at (0.5, 0.5) is measured from (20, 20), about 27.6 away, while the edge pixel
            // at (0.5, 50.5) is 19.5 away and stays as it is.
            float cx = std::clamp(px, r, w - r), cy = std::clamp(py, r, h - r);
            float d = std::hypot(px - cx, py - cy);
            if (d <= r - 0.5f) continue;
            // Alpha falls from full to nothing over one pixel around the radius. With r 20, a
            // distance of 20 keeps half, so 255 becomes 128, and from 20.5 on nothing is left.
            float keep = std::clamp(r + 0.5f - d, 0.0f, 1.0f);
            uint8_t& a = image.rgba[(size_t(y) * image.width + x) * 4 + 3];
            a = uint8_t(std::lround(a * keep));
        }
    }
}

// The header of a PNG within the icon limits; false with the reason.
bool IconHeaderOk(std::span<const uint8_t> bytes, std::string* why) {
    // The size comes first, because std::equal reads eight bytes from the span however short it
    // is.
    if (bytes.size() < sizeof kPngSignature ||
        !std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes.begin())) {
        *why = "not a PNG";
        return false;
    }
    uint32_t w = 0, h = 0;
    std::string error;
    if (!ReadPngSize(bytes, w, h, &error)) {
        *why = "a PNG header that cannot be read (" + error + ")";
        return false;
    }
    if (w == 0 || h == 0 || w > SelfCrossPromotionHandler::kMaxIconSide ||
        h > SelfCrossPromotionHandler::kMaxIconSide) {
        *why = "a picture of " + std::to_string(w) + " x " + std::to_string(h) + " (at most " +
               std::to_string(SelfCrossPromotionHandler::kMaxIconSide) + " a side)";
        return false;
    }
    return true;
}

}  // namespace

void SelfCrossPromotionHandler::Describe(TypeBuilder<SelfCrossPromotionHandler>& t) {
    t.Field("SplashLoadCrossPromotion", &SelfCrossPromotionHandler::SplashLoadCrossPromotion)
        .Field("logOn", &SelfCrossPromotionHandler::logOn)
        .Field("configFileUrl", &SelfCrossPromotionHandler::configFileUrl)
        .Field("PromoImage", &SelfCrossPromotionHandler::PromoImage)
        .Field("PlayBtn", &SelfCrossPromotionHandler::PlayBtn)
        .Field("OkBtn", &SelfCrossPromotionHandler::OkBtn)
        .Field("PromoWindow", &SelfCrossPromotionHandler::PromoWindow)
        .Op("OpenPromotedApp", &SelfCrossPromotionHandler::OpenPromotedApp)
        .Op("ClosePromotion", &SelfCrossPromotionHandler::ClosePromotion)
        .Op("ShowPromotion", &SelfCrossPromotionHandler::ShowPromotion);
}

// The index is that of the parsed Items, not of the descriptor's own list: if entry 0 is dropped
// there, entry 1 owns icon 0.
std::string SelfCrossPromotionHandler::IconFile(size_t index) {
    return "SelfCrossPromo_" + std::to_string(index) + ".png";
}

FolderFiles SelfCrossPromotionHandler::Files() const {
    return FolderFiles(GetEngine().GetServices().PersistentFolder());
}

std::string SelfCrossPromotionHandler::DataPath() const {
    return (Files().Folder() / std::string(kDescriptorFile)).string();
}

void SelfCrossPromotionHandler::HideWindow() {
    if (GameObject* window = PromoWindow.Get()) window->SetActive(false);
}

bool SelfCrossPromotionHandler::Showing() const {
    const GameObject* window = PromoWindow.Get();
    return window != nullptr && window->ActiveInHierarchy();
}

void SelfCrossPromotionHandler::Start() {
    // Hidden before the checks, as each early return below relies on the tile being out of sight.
    HideWindow();
    Engine& e = GetEngine();
    Services& services = e.GetServices();
    // Nothing leaves the device before a grown-up accepted the privacy policy.
    if (e.Settings().GetInt(keys::PrivacyPolicy) != 1) {
        if (logOn) Log::Info("SelfCrossPromo: the privacy policy is not accepted yet; nothing is fetched");
        return;
    }
    // Compared with the text that the remote settings fetch stores; a missing value counts as off.
    if (e.Settings().GetString(keys::ShowAds) != "true") {
        if (logOn) Log::Info("SelfCrossPromo: showAds is off; no promotion");
        return;
    }
    AdsManager* ads = AdsManager::Current(e);
    if (ads == nullptr) {
        Log::Info("SelfCrossPromo: no ad service in this run (it starts in the splash); the promotion stays hidden");
        return;
    }
    // Needed before any descriptor is parsed, because parseResponse leaves the entry with this Id
    // out.
    ownId_ = ads->ApplicationId;
    storeBase_ = services.GameSetting("StorePageBase", ads->StorePageBase);
    // The address is read where it is set, never blanked: a blank one failed every download.
    url_ = services.GameSetting("CrossPromoUrl", configFileUrl);
    // This also ends the promotion when a descriptor is already cached.
    if (url_.empty()) {
        Log::Info("SelfCrossPromo: no descriptor address (the setting CrossPromoUrl); cross-promotion is off");
        return;
    }
    if (!Http::UrlAllowed(url_)) {
        Log::Warning("SelfCrossPromo: the descriptor address '{}' is not http or https; cross-promotion is off",
                     Printable(url_));
        return;
    }
    if (services.PersistentFolder().empty()) {
        Log::Warning("SelfCrossPromo: no data folder in this run; cross-promotion is off");
        return;
    }
    // With a cached descriptor the tile can appear offline, from icons stored earlier. Without one
    // and without a connection nothing is started and the tile stays hidden.
    if (Files().Exists(kDescriptorFile)) {
        // A cached descriptor that cannot be read is as good as none: fetched again, so a
        // damaged cache is repaired instead of stopping every later visit.
        if (loadConfig())
            StartSequence(updateUI(false), "updateUI");
        else
            checkForUpdates();
    } else if (services.InternetReachable()) {
        checkForUpdates();
    }
    if (logOn) Log::Info("SelfCrossPromo: data path: {}", DataPath());
}

void SelfCrossPromotionHandler::OnDestroy() {
    // A scene left mid-download drops the answer (its owner is gone); the next scene may ask.
    if (checking_) GetEngine().State<CrossPromoRun>()._updatesChecked = false;
    checking_ = false;
}

void SelfCrossPromotionHandler::checkForUpdates() {
    // Set before the download starts, so the updateUI that follows the answer does not start
    // another check.
    GetEngine().State<CrossPromoRun>()._updatesChecked = true;
    checking_ = true;
    StartSequence(DownloadJsonDescriptor(), "DownloadJsonDescriptor");
}

// The cached text goes through the same parser and limits as a download. On failure the current
// descriptor is cleared, so the download that follows counts as a first one and is taken whatever
// its version.
bool SelfCrossPromotionHandler::loadConfig() {
    FolderFiles::ReadResult read = Files().Read(kDescriptorFile, kMaxDescriptorBytes);
    std::string why;
    std::optional<CrossPromoDescriptor> desc;
    if (read.ok()) {
        std::string text(read.bytes.begin(), read.bytes.end());
        desc = parseResponse(text, ownId_, &why);
    } else {
        why = read.reason;
    }
    if (!desc) {
        Log::Warning("SelfCrossPromo: the cached descriptor is refused ({}); it is fetched again", why);
        _currentDesc.reset();
        return false;
    }
    _currentDesc = std::move(desc);
    // Sequences still waiting under an earlier list see the change and stop.
    ++generation_;
    return true;
}

Sequence<> SelfCrossPromotionHandler::DownloadJsonDescriptor() {
    Engine& e = GetEngine();
    if (!e.GetServices().InternetReachable()) {
        checking_ = false;
        co_return;
    }
    // Shared between the callback and this sequence, so the callback has somewhere valid to write
    // even if the sequence is gone.
    auto answer = std::make_shared<std::optional<HttpResponse>>();
    e.GetHttp().Get(url_, {kTimeoutSeconds, kMaxDescriptorBytes},
                    [answer](HttpResponse r) { *answer = std::move(r); }, alive_);
    auto arrived = [answer] { return answer->has_value(); };
    co_await WaitUntil(arrived);
    // Cleared on success and failure alike; from here OnDestroy no longer takes back the run's
    // flag.
    checking_ = false;
    HttpResponse& r = **answer;
    if (!r.ok) {
        Log::Warning("SelfCrossPromo: the descriptor could not be downloaded: {}", r.error);
        co_return;
    }
    Log::Info("SelfCrossPromo: descriptor downloaded: {}", Printable(r.body));
    updateMoreAppsPage(r.body);
}

// Takes a downloaded descriptor in a fixed order: parse, compare versions, remove the old icons,
// write the cache, then switch the list in memory. A failure at any step leaves the current list
// in use.
void SelfCrossPromotionHandler::updateMoreAppsPage(const std::string& responseJson) {
    std::string why;
    std::vector<std::string> dropped;
    std::optional<CrossPromoDescriptor> desc = parseResponse(responseJson, ownId_, &why, &dropped);
    if (!desc) {
        Log::Error("SelfCrossPromo: Json parse error {}", why);
        Log::Error("SelfCrossPromo: Error parsing downloaded descriptor file");
        return;
    }
    for (const std::string& d : dropped) Log::Warning("SelfCrossPromo: {}", d);
    bool forceReplace = false;
    // With version 7 loaded, a download of 7 or 6 ends here and 8 goes on. With nothing loaded
    // there is no comparison.
    if (_currentDesc) {
        // The same version changes nothing; a lower one is never taken.
        if (_currentDesc->Version >= desc->Version) {
            if (logOn) Log::Info("SelfCrossPromo: Downloaded version is not new.");
            return;
        }
        // Makes updateUI fetch the icons anew, and keeps it from asking for updates again right
        // after this one.
        forceReplace = true;
    } else {
        if (logOn) Log::Info("SelfCrossPromo: First time file load");
    }
    // Every old icon goes before the new list is written: an icon left under an index would
    // show one app while the buttons lead to another, even after a kill half-way through.
    if (!RemoveIcons()) {
        Log::Error("SelfCrossPromo: the old icons cannot be removed; the new descriptor is not taken");
        return;
    }
    // Cached as received, dropped entries included. loadConfig parses it again with the same
    // rules, so the indices match the stored icons as long as our own Id is the same.
    std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(responseJson.data()), responseJson.size());
    // If this fails the old icons are already gone, but the old descriptor remains, and the next
    // updateUI(false) fetches its icons again.
    if (!Files().WriteAtomic(kDescriptorFile, bytes)) {
        Log::Error("SelfCrossPromo: the descriptor cannot be cached; the new version is not taken");
        return;
    }
    _currentDesc = std::move(desc);
    ++generation_;
    StartSequence(updateUI(forceReplace), "updateUI");
}

bool SelfCrossPromotionHandler::RemoveIcons() {
    FolderFiles files = Files();
    bool all = true;
    // Remove stands before the &&, so one failure does not spare the remaining files. The loop
    // runs to kMaxApps, because an earlier list may have been longer than the current one.
    for (size_t i = 0; i < kMaxApps; ++i) all = files.Remove(IconFile(i)) && all;
    return all;
}

// Looks at the file's size limit and header but does not decode the pixels; damage further in is
// found by LoadIcon when Pick tries the icon.
bool SelfCrossPromotionHandler::IconStored(size_t index) const {
    FolderFiles::ReadResult read = Files().Read(IconFile(index), kMaxIconBytes);
    std::string why;
    return read.ok() && IconHeaderOk(read.bytes, &why);
}

std::shared_ptr<Sprite> SelfCrossPromotionHandler::LoadIcon(size_t index, std::string* why) const {
    FolderFiles::ReadResult read = Files().Read(IconFile(index), kMaxIconBytes);
    if (!read.ok()) {
        *why = read.reason;
        return nullptr;
    }
    if (!IconHeaderOk(read.bytes, why)) return nullptr;
    PngImage image;
    if (!ReadPng(read.bytes, image, kMaxIconSide, why)) return nullptr;
    // Done on the decoded copy; the cached file keeps its square corners.
    RoundCorners(image);
    std::shared_ptr<Texture2D> texture = Texture2D::FromImage(image);
    if (!texture) {
        *why = "no texture";
        return nullptr;
    }
    return Sprite::Create(texture, {0, 0, texture->Width(), texture->Height()});
}

Sequence<> SelfCrossPromotionHandler::updateUI(bool forceReplace) {
    if (!_currentDesc) {
        Log::Error("SelfCrossPromo: desciptor is NULL");
        co_return;
    }
    // Remembered because the descriptor can be replaced while a download is awaited. The
    // comparison after the wait comes before any further use of count or the index.
    const uint64_t generation = generation_;
    const size_t count = _currentDesc->Items.size();
    for (size_t i = 0; i < count; ++i) {
        if (!forceReplace && IconStored(i)) continue;
        // The old picture goes first: a failed download must not leave another app's icon.
        Files().Remove(IconFile(i));
        bool ok = co_await downloadImage(int(i));
        if (generation != generation_) co_return;  // a newer descriptor took over
        // A missing icon does not stop the others, since Pick considers just the apps whose icon
        // is stored.
        if (!ok) Log::Error("SelfCrossPromo: Failded to load image");
    }
    // On the splash the cache is filled but no tile appears. Elsewhere the cached list is shown
    // first and checked afterwards; a newer version then runs updateUI again and picks anew.
    if (!SplashLoadCrossPromotion) Pick();
    // The splash keeps the cache up to date too; later scenes of the run do not ask again.
    if (!forceReplace && !GetEngine().State<CrossPromoRun>()._updatesChecked) checkForUpdates();
}

// Chooses an app at random among those with a stored icon and wires up the tile. The old choice is
// cleared first, so a return without an icon leaves the buttons with nothing to open.
void SelfCrossPromotionHandler::Pick() {
    picked_ = false;
    action_ = nullptr;
    randomNumberofApps = -1;
    id.clear();
    std::vector<size_t> stored;
    const std::vector<AppItem>& items = _currentDesc->Items;
    for (size_t i = 0; i < items.size(); ++i)
        if (IconStored(i)) stored.push_back(i);
    std::shared_ptr<Sprite> icon;
    while (!stored.empty() && !icon) {
        // k is a place in stored, not in the app list: with stored icons 0, 2 and 5, a k of 1
        // means app 2. If that icon is damaged, the next draw is between 0 and 5, so the loop ends
        // after at most one try per stored icon.
        size_t k = size_t(GetEngine().GetRandom().Range(0, int(stored.size())));
        size_t index = stored[k];
        std::string why;
        icon = LoadIcon(index, &why);
        if (icon) {
            randomNumberofApps = int(index);
            break;
        }
        // Damaged on disk: not shown, and fetched again on the next visit.
        Log::Warning("SelfCrossPromo: the stored icon {} cannot be shown ({}); it is fetched again next time",
                     IconFile(index), why);
        // With the file gone, IconStored is false for this index and the next updateUI downloads
        // it.
        Files().Remove(IconFile(index));
        stored.erase(stored.begin() + ptrdiff_t(k));
    }
    if (!icon) {
        Log::Info("SelfCrossPromo: no app to promote ({} in the list, none with a stored icon); the tile stays hidden",
                  items.size());
        HideWindow();
        return;
    }
    id = items[size_t(randomNumberofApps)].Id;
    if (id == ownId_) {  // never: the reader leaves our own app out
        HideWindow();
        return;
    }
    if (Image* image = PromoImage.Get()) image->runtimeSprite = icon;
    action_ = getBtnAction(id);
    for (ComponentRef<Button>* ref : {&PlayBtn, &OkBtn}) {
        if (Button* button = ref->Get()) {
            // Pick can run more than once in a scene; without this a tap would open the link once
            // per run.
            button->RemoveAllListeners();
            button->AddListener(Binding::To(*this, &SelfCrossPromotionHandler::OpenPromotedApp));
        }
    }
    // Set after the icon, action and listeners are in place, since ShowPromotion and
    // OpenPromotedApp go by it.
    picked_ = true;
    if (logOn) Log::Info("SelfCrossPromo: showing app {} ({})", randomNumberofApps, id);
    if (GameObject* window = PromoWindow.Get()) window->SetActive(true);
}

std::function<void()> SelfCrossPromotionHandler::getBtnAction(const std::string& appId) {
    // The Id can be appended without escaping, because IdAllowed lets through just letters,
    // digits, '_' and '.'.
    std::string link = storeBase_ + appId;
    Engine* engine = &GetEngine();
    // Holds its own copy of the link and no pointer to this component, so a later change of id
    // cannot alter it; the engine must outlive it.
    return [engine, link] { OpenLinkOutside(*engine, link); };
}

void SelfCrossPromotionHandler::OpenPromotedApp() {
    if (!picked_ || !action_) {
        Log::Info("SelfCrossPromo: no app picked; the button does nothing");
        return;
    }
    action_();
}

void SelfCrossPromotionHandler::ClosePromotion() {
    HideWindow();
}

// Brings back the tile with the app already picked, for example after ClosePromotion; it makes no
// new choice.
void SelfCrossPromotionHandler::ShowPromotion() {
    if (!picked_) {
        Log::Info("SelfCrossPromo: no app to promote yet; the tile stays hidden");
        return;
    }
    if (GameObject* window = PromoWindow.Get()) window->SetActive(true);
}

Sequence<bool> SelfCrossPromotionHandler::downloadImage(int index) {
    Engine& e = GetEngine();
    // The negative test must precede the cast, which would turn -1 into a huge index.
    if (!_currentDesc || index < 0 || size_t(index) >= _currentDesc->Items.size()) co_return false;
    const std::string url = _currentDesc->Items[size_t(index)].IconUrl;
    if (!e.GetServices().InternetReachable() || url.empty()) co_return false;
    if (!Http::UrlAllowed(url)) {
        Log::Warning("SelfCrossPromo: icon {} refused: '{}' is not an http or https address", index,
                     Printable(url));
        co_return false;
    }
    Log::Info("Path is {}", Printable(url, 300));
    const uint64_t generation = generation_;
    auto answer = std::make_shared<std::optional<HttpResponse>>();
    e.GetHttp().Get(url, {kTimeoutSeconds, kMaxIconBytes},
                    [answer](HttpResponse r) { *answer = std::move(r); }, alive_);
    auto arrived = [answer] { return answer->has_value(); };
    co_await WaitUntil(arrived);
    // The file name for this index now belongs to another list, so a late picture must not be
    // written. updateUI makes the same comparison before it would log a failure.
    if (generation != generation_) co_return false;
    HttpResponse& r = **answer;
    if (!r.ok) {
        Log::Warning("SelfCrossPromo: icon {} could not be downloaded: {}", index, r.error);
        co_return false;
    }
    std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(r.body.data()), r.body.size());
    std::string why;
    // Decoded merely to prove the picture is whole; its pixels are then discarded.
    PngImage image;
    // The header first: a picture that claims to be huge is refused before any pixel memory;
    // then the whole picture, so a damaged one is never cached.
    if (!IconHeaderOk(bytes, &why) || !ReadPng(bytes, image, kMaxIconSide, &why)) {
        Log::Warning("SelfCrossPromo: icon {} refused: {}", index, why);
        co_return false;
    }
    // The received bytes are stored rather than the decoded pixels, and a failed write counts as a
    // failed download.
    co_return Files().WriteAtomic(IconFile(size_t(index)), bytes);
}

// Accepts an Id such as "com.example.app1" and refuses "1app" or "my-app". The result goes into a
// store link, so loosening the character set would call for escaping there.
bool SelfCrossPromotionHandler::IdAllowed(std::string_view appId) {
    // Emptiness is tested first, since front() on an empty view is undefined.
    if (appId.empty() || appId.size() > kMaxIdLength) return false;
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!letter(appId.front())) return false;
    return std::all_of(appId.begin(), appId.end(), [&](char c) {
        return letter(c) || (c >= '0' && c <= '9') || c == '_' || c == '.';
    });
}

std::optional<AppItem> SelfCrossPromotionHandler::parseItem(const nlohmann::json& node, std::string* why) {
    if (!node.is_object()) {
        *why = "not an object";
        return std::nullopt;
    }
    AppItem item;
    // Pairs each key with the member it fills, so the three required texts share one check and the
    // message names the key at fault.
    for (auto [key, field] : {std::pair{"AppTitle", &item.AppTitle}, std::pair{"IconUrl", &item.IconUrl},
                              std::pair{"Id", &item.Id}}) {
        auto it = node.find(key);
        if (it == node.end() || !it->is_string()) {
            *why = std::string("\"") + key + "\" is missing or not a text";
            return std::nullopt;
        }
        *field = it->get<std::string>();
    }
    if (!IdAllowed(item.Id)) {
        *why = "the Id '" + Printable(item.Id, 60) +
               "' is not letters, digits, '_' and '.' from a letter on, at most 150";
        return std::nullopt;
    }
    // Counted in characters, whereas the address below is counted in bytes.
    if (PlainLength(item.AppTitle) > kMaxTitleLength) {
        *why = "the AppTitle is longer than 60 characters or holds control characters";
        return std::nullopt;
    }
    // Just the length is checked here. An empty address or one that is not http or https keeps its
    // entry, but downloadImage refuses it, so the app gets no new icon.
    if (item.IconUrl.size() > kMaxUrlLength) {
        *why = "the IconUrl is longer than " + std::to_string(kMaxUrlLength) + " bytes";
        return std::nullopt;
    }
    return item;
}

// Faults of the whole document refuse it with a reason, while a bad entry costs no more than
// itself. Both output pointers may be null.
std::optional<CrossPromoDescriptor> SelfCrossPromotionHandler::parseResponse(
    std::string_view json, std::string_view ownId, std::string* error, std::vector<std::string>* dropped) {
    auto fail = [&](std::string why) -> std::optional<CrossPromoDescriptor> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // Size and nesting are tested on the raw text, before the parser spends memory or stack on it.
    if (json.size() > kMaxDescriptorBytes)
        return fail("larger than " + std::to_string(kMaxDescriptorBytes) + " bytes");
    if (JsonDepth(json, kMaxDepth) > kMaxDepth)
        return fail("nested deeper than " + std::to_string(kMaxDepth) + " levels");
    std::string why;
    std::optional<nlohmann::json> j = ParseJson(json, &why);
    if (!j) return fail("not JSON (" + QuoteText(why, 200) + ")");
    if (!j->is_object()) return fail("not a JSON object");
    auto version = j->find("Version");
    if (version == j->end() || !version->is_number_integer())
        return fail("\"Version\" is missing or not an integer");
    // Compared in the type the parser holds: 18446744073709551615 read as a signed number would
    // become -1 and slip through. 3000000000 is refused as above INT_MAX.
    if (version->is_number_unsigned() ? version->get<uint64_t>() > uint64_t(INT_MAX)
                                      : (version->get<int64_t>() > INT_MAX || version->get<int64_t>() < INT_MIN))
        return fail("\"Version\" is out of range");
    // The list is looked up under a name ending in the platform, so one descriptor can carry a
    // separate list for another platform.
    const std::string listKey = std::string(kListKey) + std::string(kPlatform);
    auto list = j->find(listKey);
    if (list == j->end() || !list->is_array()) return fail("\"" + listKey + "\" is missing or not an array");
    if (list->size() > kMaxApps)
        return fail("\"" + listKey + "\" has " + std::to_string(list->size()) + " entries (at most " +
                    std::to_string(kMaxApps) + ")");
    CrossPromoDescriptor desc;
    desc.Version = int(version->get<int64_t>());
    // Counts the entries as listed. Of five entries with one malformed and one our own, AppsCount
    // is 5 but Items holds 3, so indices must be bounded by Items.size().
    desc.AppsCount = int(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
        std::string reason;
        std::optional<AppItem> item = parseItem((*list)[i], &reason);
        if (!item) {
            if (dropped) dropped->push_back("entry " + std::to_string(i) + " dropped: " + reason);
            continue;
        }
        // Skipped without a note in dropped, as our own entry is no mistake in the list.
        if (item->Id == ownId) continue;  // never promote ourselves
        desc.Items.push_back(std::move(*item));
    }
    // A descriptor whose Items end up empty is still valid: its version counts, and Pick then
    // hides the tile.
    return desc;
}

}  // namespace lullwick
