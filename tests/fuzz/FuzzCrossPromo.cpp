// Arbitrary bytes as a downloaded (or cached) promotion descriptor: refused as a whole with a
// reason, or read into a list that holds only checked entries, never our own app, never more
// than the list allows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "game/ads/SelfCrossPromotionHandler.h"

using namespace lullwick;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Log::SetStderr(false), true);
    (void)quiet;
    constexpr std::string_view kOurs = "org.lullwick.babycare";
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::vector<std::string> dropped;
    auto desc = SelfCrossPromotionHandler::parseResponse(text, kOurs, &error, &dropped);
    if (!desc) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    if (size > SelfCrossPromotionHandler::kMaxDescriptorBytes) std::abort();
    if (desc->Items.size() > SelfCrossPromotionHandler::kMaxApps) std::abort();
    if (desc->Items.size() + dropped.size() > size_t(desc->AppsCount)) std::abort();
    for (const AppItem& item : desc->Items) {
        if (item.Id == kOurs || !SelfCrossPromotionHandler::IdAllowed(item.Id)) std::abort();
        if (item.IconUrl.size() > SelfCrossPromotionHandler::kMaxUrlLength) std::abort();
        // An Id only ever ends a store link: nothing in it could name a path or a file.
        if (item.Id.find('/') != std::string::npos) std::abort();
    }
    return 0;
}
