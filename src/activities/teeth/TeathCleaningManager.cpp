#include "activities/teeth/TeathCleaningManager.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Tween.h"
#include "game/base/AdService.h"
#include "game/base/Drag.h"
#include "game/base/GeneralScript.h"
#include "game/base/SoundHalper.h"
#include "game/controls/ActivityKit.h"

namespace lullwick::teeth {

void TeathCleaningManager::Describe(TypeBuilder<TeathCleaningManager>& t) {
    using M = TeathCleaningManager;
    t.Field("_MouthClose", &M::_MouthClose)
        .Field("_Tongue", &M::_Tongue)
        .Field("_SmellyMouth", &M::_SmellyMouth)
        .Field("_Arm", &M::_Arm)
        .Field("_openArm", &M::_openArm)
        .Names("art", &M::_openArm)
        .Field("_CloseArm", &M::_CloseArm)
        .Names("art", &M::_CloseArm)
        .Field("_MouthWaterSprite", &M::_MouthWaterSprite)
        .Field("_TeathBrush", &M::_TeathBrush)
        .Field("_TeathPast", &M::_TeathPast)
        .Field("_TeathPastOBrush", &M::_TeathPastOBrush)
        .Field("_WaterBottle", &M::_WaterBottle)
        .Field("_MouthBubble", &M::_MouthBubble)
        .Field("_MouthSmoke", &M::_MouthSmoke)
        .Field("_TongueCleaner", &M::_TongueCleaner)
        .Field("_CandyRemover", &M::_CandyRemover)
        .Field("_StartPasting", &M::_StartPasting)
        .Op("StartCloseMouthEffect", &M::StartCloseMouthEffect)
        .Op("StartPasting", &M::StartPasting)
        .Op("RotateWaterBottle", &M::RotateWaterBottle)
        .Op("MoveOutTeathBrush", &M::MoveOutTeathBrush)
        .Op("MoveInTongueCleaner", &M::MoveInTongueCleaner)
        .Op("MoveOutTongueCleaner", &M::MoveOutTongueCleaner)
        .Op("MoveInCandyRemover", &M::MoveInCandyRemover)
        .Op("MoveOutCandyRemover", &M::MoveOutCandyRemover)
        .Op("MoveInWaterBottle", &M::MoveInWaterBottle)
        .Op("PlayRandomLaugh", &M::PlayRandomLaugh);
}


void TeathCleaningManager::Awake() {
    MakeCurrent(*this);
    hints_.Attach(*this);
    hints_.SpeakWith([this](const std::string& line) { Play(line); });
    // One hand a step, on the tool the child is to take, with the step's line; in the order of
    // the Hand names.
    const std::pair<const ObjectRef*, const char*> hands[] = {
        {&_TeathBrush, "brush the teeth"},        {&_TeathPast, "paste on the brush"},
        {&_TongueCleaner, "remove germs from tongue"}, {&_CandyRemover, "remove the candy"},
        {&_WaterBottle, "rinse with water"}};
    for (const auto& [tool, line] : hands) {
        GameObject* hand = *tool ? (*tool)->FindChild("Hint") : nullptr;
        hints_.Add({.object = hand != nullptr ? hand->Ref() : ObjectRef{}, .voice = line});
    }
    hints_.RepeatAfter(kHintIdle);
    // Between the tasks the mouth closes and opens again; each tool comes in by its operation,
    // `after` seconds after the row before it ended.
    using S = StepChain::Step;
    auto mouth = S{.tool = "mouth", .begin = "StartCloseMouthEffect"};
    steps_.Attach(*this, &hints_);
    steps_.Add(mouth)
        .Add({.tool = "brush", .begin = "StartPasting", .hint = kBrushHand})
        .Add({.tool = "scraper", .begin = "MoveInTongueCleaner", .hint = kScraperHand, .end = [this] {
                  PlayRandomLaugh();
                  GetEngine().Tweens().MoveTo(*_TongueCleaner, TweenParams::To2D({kToolOutX, kToolInY}, 1)
                                                                  .WithEase(Ease::InBounce));
              }})
        .Add(mouth)
        .Add({.tool = "picker", .begin = "MoveInCandyRemover", .after = 1, .hint = kPickerHand, .end = [this] {
                  PlayRandomLaugh();
                  GetEngine().Tweens().MoveTo(*_CandyRemover, TweenParams::To2D({kToolOutX, kToolInY}, 1)
                                                                 .WithEase(Ease::InBounce));
              }})
        .Add({.tool = "bottle", .begin = "MoveInWaterBottle", .after = 1, .hint = kBottleHand})
        .Add(mouth)
        .Then([this] { Finale(); });
}

void TeathCleaningManager::Start() {
    hints_.Hide();  // the tools wait off the screen; each one's hand comes with its step
    steps_.Start();
    ShowBannerAfterTime(*this);
}

// Sounds ------------------------------------------------------------------------------------

void TeathCleaningManager::Play(const std::string& sound) {
    AudioSource* source = SoundHalper::SourceOf(GetEngine(), sound);
    if (source == nullptr) throw MissingReference("'" + sound + "' has no AudioSource");
    Log::Info("SoundObj name: {}", sound);
    source->Play();
}

void TeathCleaningManager::Stop(const std::string& sound) {
    AudioSource* source = SoundHalper::SourceOf(GetEngine(), sound);
    if (source == nullptr) throw MissingReference("'" + sound + "' has no AudioSource");
    source->Stop();
}

void TeathCleaningManager::PlayRandomLaugh() {
    Play("laugh" + std::to_string(Rand().Range(1, 21)));
}

// Helpers -----------------------------------------------------------------------------------

void TeathCleaningManager::MoveX(const ObjectRef& object, float x, float time, Ease ease) {
    GetEngine().Tweens().MoveTo(*object, TweenParams::X(x, time, ease));
}

void TeathCleaningManager::ShowMouth(bool open) {
    _SmellyMouth->SetActive(open);
    _Tongue->SetActive(open);
    _MouthClose->SetActive(!open);
    SpriteRenderer& arm = _Arm->Require<SpriteRenderer>();
    arm.SetSprite(open ? _openArm : _CloseArm);
    arm.sortingOrder = open ? kArmResting : kArmOverMouth;
}

// The chain ---------------------------------------------------------------------------------

Sequence<> TeathCleaningManager::StartCloseMouthEffect() {
    PlayRandomLaugh();
    ShowMouth(false);
    co_await Wait(kClosedSeconds);
    ShowMouth(true);
    steps_.Finish("mouth");
    PlayRandomLaugh();
}

// The third opening: the mouth closes for good and the coin rain comes. The tongue goes with
// the open mouth, or it would lie over the closed one.
void TeathCleaningManager::Finale() {
    _SmellyMouth->SetActive(false);
    _Tongue->SetActive(false);
    _MouthClose->SetActive(true);
    EndLevel(GetEngine());
}

Sequence<> TeathCleaningManager::StartPasting() {
    TweenEngine& tweens = GetEngine().Tweens();
    tweens.MoveTo(*_TeathBrush,
                  TweenParams::To2D({kBrushInX, kBrushInY}, 1).WithEase(Ease::InBounce));
    co_await Wait(1);
    // The move in ends in this same frame; stopped first, its last step cannot put the brush
    // back where it arrived.
    tweens.Stop(*_TeathBrush);
    _TeathBrush->SetPosition({kBrushX, kBrushY, 0});
    MoveX(_TeathPast, kPasteInX, 0.5f, Ease::InBounce);
    hints_.Show(kPasteHand);  // the tube first: the brush cannot be taken till it has paste
    // For ever: the paste waits for the child.
    auto pasted = [this] { return _StartPasting; };
    co_await WaitUntil(pasted);
    tweens.RotateTo(*_TeathPast, TweenParams::RotZ(0.0f, 0.3f, Ease::Linear));
    co_await Wait(0.3f);
    _MouthSmoke->Require<SpriteRenderer>().SetEnabled(false);
    _TeathPastOBrush->Require<SpriteRenderer>().maskInteraction =
        MaskInteraction::VisibleOutsideMask;
    MoveX(_TeathPast, kPasteSqueezeX, 1, Ease::Linear);
    co_await Wait(1);
    tweens.RotateTo(*_TeathPast, TweenParams::RotZ(kPasteTurnZ, 1, Ease::Linear));
    co_await Wait(1);
    MoveX(_TeathPast, kToolOutX, 1, Ease::InBounce);
    co_await Wait(0.8f);
    _TeathBrush->AddComponent<Drag>();
    Log::Info("Brush ready");
    // The brush's hand points only now that the brush can be taken, and its line is spoken
    // last: a missing clip cannot keep the brush from the child.
    hints_.Show(kBrushHand);
}

Sequence<> TeathCleaningManager::RotateWaterBottle() {
    TweenEngine& tweens = GetEngine().Tweens();
    Play("pick");
    _WaterBottle->SetPosition({kBottlePourX, kBottlePourY, 0});
    tweens.RotateTo(*_WaterBottle, TweenParams::RotZ(90.0f, 0.6f, Ease::Linear));
    co_await Wait(1);
    ParticleSystem& water = _WaterBottle->RequireChild(0).Require<ParticleSystem>();
    water.Play();
    Play("water1");
    SpriteRenderer& mouthWater = *_MouthWaterSprite;
    for (int i = 0; i < kWaterSteps; ++i) {
        // Added in single precision: twenty steps end at 1.0000001, drawn as 1.
        mouthWater.color = Color::White(mouthWater.color.a + kWaterStep);
        co_await Wait(0.1f);
    }
    co_await Wait(3);
    tweens.RotateTo(*_WaterBottle, TweenParams::RotZ(0.0f, 0.6f, Ease::InBounce));
    co_await Wait(0.6f);
    water.Stop();
    Stop("water1");
    MoveX(_WaterBottle, kToolOutX, 1, Ease::InBounce);
    co_await Wait(1);
    _MouthBubble->Require<Animator>().SetEnabled(true);
    Play("gurgle2");
    co_await Wait(4);
    _MouthBubble->SetActive(false);
    mouthWater.Object().SetActive(false);
    Log::Info("Level Complete");
    steps_.Finish("bottle");
}

// Tool moves --------------------------------------------------------------------------------

void TeathCleaningManager::MoveOutTeathBrush() { steps_.Finish("brush"); }

void TeathCleaningManager::MoveInTongueCleaner() {
    hints_.Show(kScraperHand);
    GetEngine().Tweens().MoveTo(
        *_TongueCleaner, TweenParams::To2D({kToolInX, kToolInY}, 1).WithEase(Ease::InBounce));
}

void TeathCleaningManager::MoveOutTongueCleaner() {
    GeneralScript::CatchAll([&] { steps_.Finish("scraper"); });
}

void TeathCleaningManager::MoveInCandyRemover() {
    hints_.Show(kPickerHand);
    GetEngine().Tweens().MoveTo(
        *_CandyRemover, TweenParams::To2D({kToolInX, kToolInY}, 1).WithEase(Ease::InBounce));
}

void TeathCleaningManager::MoveOutCandyRemover() { steps_.Finish("picker"); }

void TeathCleaningManager::MoveInWaterBottle() {
    MoveX(_WaterBottle, kBottleInX, 0.6f, Ease::Linear);
    // The rinse's hint, after the move: a missing clip leaves the bottle coming in.
    hints_.Show(kBottleHand);
}

}  // namespace lullwick::teeth
