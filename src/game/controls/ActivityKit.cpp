#include "game/controls/ActivityKit.h"

#include "engine/Engine.h"
#include "engine/object/Behaviour.h"
#include "engine/time/Sequence.h"
#include "game/base/AdService.h"

namespace lullwick {

namespace {
Sequence<> BannerAfter(const Engine& engine, float seconds) {
    co_await Wait(seconds);
    Ads(engine).ShowBanner();
}
}  // namespace

void ShowBannerAfterTime(Behaviour& manager, float seconds) {
    manager.StartSequence(BannerAfter(manager.GetEngine(), seconds), "ShowBannerAfterTime");
}

}  // namespace lullwick
