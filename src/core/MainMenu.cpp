/*
 * Asks for an app-open ad at start if there is an ads manager, and loads the selection scene when
 * the button's operation runs.
 */
#include "core/MainMenu.h"

#include "ads/AdsManager.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"

namespace lullwick {

void MainMenu::Describe(TypeBuilder<MainMenu>& t) {
    t.Op("OnClickNextPlay", &MainMenu::OnClickNextPlay);
}

void MainMenu::Start() {
    if (auto* ads = Ads(GetEngine())) ads->ShowAppOpen();
}

void MainMenu::OnClickNextPlay() {
    GetEngine().GetSceneManager().LoadScene("SelectionScene");
}

}  // namespace lullwick
