/*
 * Sends bubbles up the bathroom in waves and lets the child pop them. BubbleEffect starts by
 * itself: a repeating timer starts one sequence a wave, and a second timer ends the repeating.
 * Each bubble is a copy of a template, carried by a tween until its life ends or a tap stops it.
 * BubbleBtn handles the tap and takes the kiss picture from the BubbleEffect that Awake made
 * current.
 */
#include "activities/bath/Bubbles.h"

#include "game/base/GeneralScript.h"
#include "game/controls/ActivityKit.h"
#include "engine/content/Content.h"
#include "engine/Engine.h"
#include "engine/base/Errors.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Tween.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "game/ads/AdOverlay.h"
#include "game/rewards/CoinHandler.h"

namespace lullwick::bath {

void BubbleEffect::Describe(TypeBuilder<BubbleEffect>& t) {
    t.Field("_SpawnPoint", &BubbleEffect::_SpawnPoint)
        .Field("_Bubble_Pref", &BubbleEffect::_Bubble_Pref)
        .Field("_KissSprt", &BubbleEffect::_KissSprt)
        .Names("art", &BubbleEffect::_KissSprt)
        .Op("StartBubbleForBathScene", &BubbleEffect::StartBubbleForBathScene)
        .Op("StartInvoking", &BubbleEffect::StartInvoking)
        .Op("StopInvoking", &BubbleEffect::StopInvoking)
        .Op("StarBubbling", &BubbleEffect::StarBubbling)
        .Op("InstantiateBubble", &BubbleEffect::InstantiateBubble);
}

void BubbleEffect::Awake() {
    MakeCurrent(*this);
}

void BubbleEffect::Start() {
    StartBubbleForBathScene();
}

void BubbleEffect::StartBubbleForBathScene() {
    StartInvoking();
    // Waves start at 0.2, 3.2, 6.2, 9.2 and 12.2 s; the stop at 15 s comes just before a sixth.
    Invoke(&BubbleEffect::StopInvoking, kBubbling);
}

void BubbleEffect::StartInvoking() {
    InvokeRepeating(&BubbleEffect::StarBubbling, kFirst, kEvery);
}

void BubbleEffect::StopInvoking() {
    // Only the timer ends: a wave already under way still places its remaining bubbles.
    CancelInvoke(&BubbleEffect::StarBubbling);
}

void BubbleEffect::StarBubbling() {
    StartSequence(InstantiateBubble(), "InstantiateBubble");
}

Sequence<> BubbleEffect::InstantiateBubble() {
    Engine& engine = GetEngine();
    Random& random = Rand();
    int points = static_cast<int>(_SpawnPoint.size());
    if (points < 2 || _Bubble_Pref.empty()) throw MissingReference("BubbleEffect needs two spawn points and a bubble template");
    // The upper bound is excluded: four points give 1 to 3, and a draw of 3 places bubbles at
    // points 3, 2 and 1. The check above keeps the range from being empty.
    for (int i = random.Range(1, points); i > 0; --i) {
        const TemplateRef& pick = _Bubble_Pref[static_cast<size_t>(random.Range(0, static_cast<int>(_Bubble_Pref.size())))];
        GameObject& bubble = engine.Instantiate(pick);
        bubble.SetActive(true);
        float s = random.Range(0.8f, 1.3f);
        bubble.SetLocalScale({s, s, 0});
        Vec3 from = _SpawnPoint[static_cast<size_t>(i)]->Position();
        // The point gives the x, the template its own starting height; the point's y is where the
        // rise ends.
        bubble.SetPosition({from.x, bubble.Position().y, 0});
        int r = random.Range(1, points);
        // The rise takes longer than the 8 s a bubble lives, so it covers only two thirds (8 of 12
        // s) to four fifths (8 of 10 s) of the way.
        TweenParams rise = TweenParams::To2D({_SpawnPoint[static_cast<size_t>(r)]->Position().x, from.y},
                                             random.Range(10.0f, 12.0f));
        engine.Tweens().MoveTo(bubble, rise.WithEase(Ease::Linear));
        co_await Wait(random.Range(0.01f, 1.0f));
    }
}

void BubbleBtn::Describe(TypeBuilder<BubbleBtn>& t) {
    t.Op("OnClickSimpleBubble", &BubbleBtn::OnClickSimpleBubble)
        .Op("OnClickCoinBubble", &BubbleBtn::OnClickCoinBubble)
        .Op("DestroyObj", &BubbleBtn::DestroyObj);
}

void BubbleBtn::Start() {
    GetEngine().Destroy(Object(), kLife);
    // Sets the box at once, so that a new bubble takes no tap in the strip before its first
    // regular update.
    Update();
}

void BubbleBtn::Update() {
    auto* c = Object().GetComponent<Collider2D>();
    if (c == nullptr) return;
    const Engine& engine = GetEngine();
    // Dividing by the canvas scale turns pixels into the banner's units: at a scale of 2, an edge
    // at 150 pixels counts as 75.
    float low = Camera::WorldToScreen(engine, {0, c->WorldShape().min.y, 0}).y / Canvas::ScaleFactor(engine);
    c->SetEnabled(low >= AdOverlay::kBannerSize.y);
}

void BubbleBtn::ShowKiss() {
    GameObject& self = Object();
    if (auto* effect = BubbleEffect::Current(GetEngine())) self.Require<SpriteRenderer>().SetSprite(effect->_KissSprt);
    for (GameObject* child : self.Children()) {
        for (auto* sr : child->GetComponents<SpriteRenderer>()) sr->SetEnabled(false);
    }
    // Ends the rise, so the kiss stays where the bubble was tapped.
    GetEngine().Tweens().Stop(self);
}

Sequence<> BubbleBtn::OnClickSimpleBubble() {
    return Pop(false);
}

Sequence<> BubbleBtn::OnClickCoinBubble() {
    return Pop(true);
}

// A popped bubble keeps its place for a second; a second tap on it pays nothing more.
Sequence<> BubbleBtn::Pop(bool paysStars) {
    if (tapped_) co_return;
    // Set before the first wait, so a tap during it is refused. Switching the box off instead
    // would not last, as Update sets it again.
    tapped_ = true;
    // If the kiss fails, nothing is paid and the bubble stays until its 8 s are over.
    if (!GeneralScript::CatchAll([&] { ShowKiss(); })) co_return;
    co_await Wait(0.01f);
    GeneralScript::CatchAll([&] {
        if (paysStars) {
            StarPair(GetEngine(), Object().Ref());
        }
        GetEngine().Destroy(Object(), kAfterTap);
    });
}

void BubbleBtn::DestroyObj() {
    GetEngine().Destroy(Object());
}

}  // namespace lullwick::bath
