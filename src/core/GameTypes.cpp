/*
 * Fills the global type registry in one pass, with one Register call per behaviour class. Each
 * class is a template argument and is named nowhere else here, so a new behaviour needs both its
 * header above and its own line below. Forgetting the line still compiles; the gap shows only when
 * a scene file names the type. Plain helpers such as GameManager and GeneralScript are not
 * behaviours and so are absent.
 */
#include "core/GameTypes.h"

#include "ads/AdNetworkBase.h"
#include "ads/AdOverlay.h"
#include "ads/AdPrompts.h"
#include "ads/AdsManager.h"
#include "ads/FetchAdsRemoteSettings.h"
#include "ads/TestAdCalls.h"
#include "ads/ThreadDispatcher.h"
#include "ads/ClickedDetactorAds.h"
#include "core/Drag.h"
#include "core/GameAppController.h"
#include "core/HomeButtonHandler.h"
#include "core/LoadScene.h"
#include "core/LoadingHandeler_CB.h"
#include "core/MainMenu.h"
#include "core/Paused_Menu.h"
#include "core/PopUpHandler.h"
#include "core/SceneSwitch.h"
#include "core/SelectionManager.h"
#include "core/SoundHalper.h"
#include "core/SoundManager.h"
#include "core/SplashAnimation.h"
#include "core/TaskBarHandler.h"
#include "core/Toggle_Sprite.h"
#include "core/scenefinish.h"
#include "effects/FillEffects.h"
#include "effects/FrameEffects.h"
#include "effects/LoopingMotions.h"
#include "effects/Relays.h"
#include "effects/SceneEndHints.h"
#include "effects/StartParticle.h"
#include "effects/TextEnable.h"
#include "effects/TweenHelpers.h"
#include "rewards/CoinHandler.h"
#include "activities/bath/BabyBathSceneManager.h"
#include "activities/bath/BathTriggers.h"
#include "activities/bath/Bubbles.h"
#include "activities/bath/GermsController.h"
#include "activities/bath/WaterEffects.h"
#include "activities/bath/WaterHose.h"
#include "activities/dressing/MomDressingHandler.h"
#include "rewards/CoinMethod.h"
#include "rewards/JellyEffect.h"
#include "rewards/LevelCompleteManager.h"
#include "rewards/Locks.h"

namespace lullwick {

void RegisterGameBehaviours() {
    // Bound by reference: every entry has to land in the registry the whole process shares, and a
    // copy would be lost when this function returns.
    auto& r = TypeRegistry::Global();
    r.Register<AdsManager>();
    r.Register<Drag>();
    // This class has only static members and no Describe of its own, so it brings no fields or
    // operations for a scene file to fill in.
    r.Register<GameAppController>();
    r.Register<LoadScene>();
    r.Register<LoadingHandeler_CB>();
    r.Register<MainMenu>();
    r.Register<SceneSwitch>();
    r.Register<SelectionManager>();
    r.Register<SoundHalper>();
    r.Register<SoundManager>();
    // No header above bears this name. A type can come in through another type's header, so look
    // for the class itself rather than for a file called after it.
    r.Register<BgSoundScript>();
    r.Register<SplashAnimation>();
    r.Register<Toggle_Sprite>();
    r.Register<ClickedDetactorAds>();
    r.Register<AdNetworkAdmob>();
    r.Register<AdNetworkAppLovin>();
    r.Register<AdOverlay>();
    r.Register<FetchAdsRemoteSettings>();
    r.Register<ThreadDispatcher>();
    r.Register<SplashPopup>();
    r.Register<RewardedAdAdapter>();
    r.Register<AdDialogHandler>();
    r.Register<NoInternetPopup>();
    r.Register<AppOpenAdapter>();
    r.Register<LoadScreenWithNativeAd_CB>();
    r.Register<TestAdCalls>();
    r.Register<HomeButtonHandler>();
    r.Register<Paused_Menu>();
    r.Register<PopUpHandler>();
    r.Register<TaskBarHandler>();
    r.Register<scenefinish>();
    // Rewards.
    r.Register<CoinHandler>();
    r.Register<CoinMethod>();
    // The class is spelled in lower case although its header is JellyEffect.h. C++ names are
    // case-sensitive, so odd spellings here, like scenefinish or rotateMyOBj, must match the class
    // exactly.
    r.Register<jellyeffect>();
    r.Register<ShopItemEffect>();
    r.Register<LevelCompleteManager>();
    // Effects.
    r.Register<LoopRotate>();
    r.Register<FlowerRotate>();
    r.Register<Rotation>();
    r.Register<rotateMyOBj>();
    r.Register<niddle>();
    r.Register<niddleNew>();
    r.Register<CranEffect>();
    r.Register<hearteffect>();
    r.Register<rightarrow>();
    r.Register<arrowneweffect>();
    r.Register<LeftArrowEffect>();
    r.Register<DownArrowEffect>();
    r.Register<AutoRotate>();
    r.Register<ButtonEffect>();
    r.Register<ArrowEffect>();
    r.Register<ScaleBtnEffect>();
    r.Register<BlinkEffect>();
    r.Register<TreeEffect>();
    r.Register<TreeEffectForThree>();
    r.Register<FillUp>();
    r.Register<FillUpFast>();
    r.Register<FillDown>();
    r.Register<filAmountBothOrigen>();
    r.Register<TextEnable>();
    r.Register<StartParticle>();
    r.Register<Indi1>();
    r.Register<NewClass>();
    r.Register<MoveTo>();
    // Each Splash variant is a class of its own. Registering the plain helper does not cover it,
    // so both lines of such a pair are needed.
    r.Register<TweenScaleHelper>();
    r.Register<TweenScaleHelperSplash>();
    r.Register<TweenRotateHelper>();
    r.Register<TweenRotateHelperSplash>();
    r.Register<TweenMoveHelper>();
    r.Register<TweenMoveHelperSplash>();
    r.Register<TobrelJee>();
    r.Register<TobrelEventTrigger>();
    r.Register<MoveContent>();
    r.Register<BabyBathSceneManager>();
    r.Register<BathCollider>();
    r.Register<FogRemover>();
    r.Register<BubbleEffect>();
    r.Register<BubbleBtn>();
    r.Register<GermsController>();
    r.Register<StreamTrigger>();
    r.Register<ScreenWaterDistortion>();
    r.Register<WaterHose>();
    r.Register<LimitRotation>();
    r.Register<SegmentDistanceScale>();
    r.Register<MomDressingHandler>();
    r.Register<LockedItem>();
    // MainMenuButton, RateUs and CheakPrivacyPolicy are implemented in MainMenu.cpp next to
    // MainMenu, which is registered further up. RateUs here is the class, not the MainMenuButton
    // field of the same name.
    r.Register<MainMenuButton>();
    r.Register<RateUs>();
    r.Register<CheakPrivacyPolicy>();
    r.Register<LevelLock>();
    r.Register<Unlocking>();
    r.Register<DressingManager>();
    // A different type from Drag near the top of the list; neither entry stands in for the other.
    r.Register<Draging>();
}

}  // namespace lullwick
