// The coin packs of the coin-pack pop-up.
#include "game/rewards/CoinHandler.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "game/base/GameManager.h"
#include "game/base/GeneralScript.h"
#include "game/rewards/LevelCompleteHost.h"
#include "game/base/StoredKeys.h"
#include "engine/render/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/Engine.h"
#include "game/base/SoundHalper.h"
#include "engine/base/Log.h"
#include "engine/render/Particles.h"
#include "engine/content/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/StoredSettings.h"
#include "engine/time/Tween.h"
#include "engine/ui/Ui.h"
#include "game/rewards/CoinMethod.h"

namespace lullwick {

const std::vector<ObjectRef>& CoinHandler::PackCoins(int k) const {
    // Packs are numbered from 1; a k other than 1 or 2 gives the third.
    return k == 1 ? _CoinPack1 : k == 2 ? _CoinPack2 : _CoinPack3;
}

const std::vector<ObjectRef>& CoinHandler::PackShines(int k) const {
    return k == 1 ? _CoinShine1 : k == 2 ? _CoinShine2 : _CoinShine3;
}

namespace {
// Coins 2, 4 and 5 of a pack carry its three shines.
int ShineOf(size_t coinIndex) {
    // Both sides count from zero: the third coin gives shine 0, the fifth shine 1 and the sixth
    // shine 2. The -1 means no shine, and callers must test for it before using it as an index.
    return coinIndex == 2 ? 0 : coinIndex == 4 ? 1 : coinIndex == 5 ? 2 : -1;
}

void SetButtonInteractable(const ObjectRef& object, bool on) {
    if (GameObject* o = object.Get()) {
        if (auto* button = o->GetComponent<Button>()) button->interactable = on;
    }
}
}  // namespace

// An index past the end of the list is ignored, so a pack may have fewer than three shines.
void CoinHandler::RestartShine(const std::vector<ObjectRef>& shines, size_t index) {
    if (index >= shines.size()) return;
    if (GameObject* shine = shines[index].Get()) {
        if (auto* animator = shine->GetComponent<Animator>()) {
            animator->Rebind();
            animator->SetEnabled(true);
        }
    }
}

// The packs open at 0.5, 0.9 and 1.2 s, the third one first, each in a sequence of its own so that
// they can overlap. Both buttons are off meanwhile: the end of pack 1 turns the close button on
// again, and ResetCoin the open button.
Sequence<> CoinHandler::StartCoinEffect() {
    SetButtonInteractable(_WatchVideoOpenPop_Btn, false);
    SetButtonInteractable(_WatchVideoClosePop_Btn, false);
    co_await Wait(0.5f);
    StartSequence(Pack(3), "Pack3");
    co_await Wait(0.4f);
    StartSequence(Pack(2), "Pack2");
    co_await Wait(0.3f);
    StartSequence(Pack(1), "Pack1");
}

Sequence<> CoinHandler::Pack(int k) {
    static constexpr float kBackingScale[] = {1.0f, 0.7434971f, 0.89f};
    // k must be 1 to 3, as kBackingScale has three entries; a shorter _CoinShado list only leaves
    // that pack without its backing.
    if (size_t(k - 1) < _CoinShado.size()) {
        if (GameObject* backing = _CoinShado[size_t(k - 1)].Get()) {
            float s = kBackingScale[k - 1];
            GetEngine().Tweens().Scale(*backing, {s, s, s}, 0.3f).SetEase(Ease::Linear);
        }
    }
    const auto& coins = PackCoins(k);
    for (size_t i = 0; i < coins.size(); ++i) {
        if (GameObject* c = coins[i].Get()) c->SetActive(true);
        co_await Wait(0.1f);
        if (int shine = ShineOf(i); shine >= 0) RestartShine(PackShines(k), size_t(shine));
    }
    // Pack 1 starts last, so its end gives the signal: with six coins that is about 1.2 + 0.6 =
    // 1.8 s after StartCoinEffect began.
    if (k == 1) SetButtonInteractable(_WatchVideoClosePop_Btn, true);
}

// Hides what the packs showed, ready for the next StartCoinEffect. Pack sequences still running
// are not stopped and would go on showing coins, so they must be over first.
Sequence<> CoinHandler::ResetCoin() {
    co_await Wait(0.01f);
    for (int k = 1; k <= 3; ++k) {
        const auto& coins = PackCoins(k);
        for (size_t i = 0; i < coins.size(); ++i) {
            if (GameObject* c = coins[i].Get()) c->SetActive(false);
            if (int shine = ShineOf(i); shine >= 0) RestartShine(PackShines(k), size_t(shine));
        }
    }
    for (const ObjectRef& b : _CoinShado) {
        if (GameObject* backing = b.Get())
            GetEngine().Tweens().Scale(*backing, {0, 0, 1}, 0.01f).SetEase(Ease::Linear);
    }
    SetButtonInteractable(_WatchVideoOpenPop_Btn, true);
}

void CoinHandler::OnClickNextBtn() {
    GetEngine().GetSceneManager().LoadScene("SplashScene");
}


}  // namespace lullwick
