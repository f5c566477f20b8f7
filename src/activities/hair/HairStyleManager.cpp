#include "activities/hair/HairStyleManager.h"

#include "activities/hair/HairCollider.h"
#include "activities/hair/StylingFace.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Tween.h"
#include "game/base/Drag.h"
#include "game/base/GeneralScript.h"
#include "game/base/SoundHalper.h"
#include "game/controls/ActivityKit.h"

namespace lullwick::hair {

namespace {
// What a tool is told when its styling begins, by index - 1.
constexpr std::string_view kBeginLines[] = {"hair comb it", "hair dry it", "hair curl it", "hair cut it"};
constexpr std::string_view kCheers[] = {"hair so pretty", "hair love it"};
// A tool switched off draws this pale.
constexpr float kPale = 0.45f;
}  // namespace

void HairStyleManager::Describe(TypeBuilder<HairStyleManager>& t) {
    using M = HairStyleManager;
    t.Field("_Comb", &M::_Comb)
        .Field("_HairDryer", &M::_HairDryer)
        .Field("_Roller", &M::_Roller)
        .Field("_Scissor", &M::_Scissor)
        .Field("_HairSprt", &M::_HairSprt)
        .Names("art", &M::_HairSprt)
        .Field("_NextBTn", &M::_NextBTn)
        .Field("_IsWorkingDone", &M::_IsWorkingDone)
        .Field("_NowMouseUp", &M::_NowMouseUp)
        .Field("_CombSlot", &M::_CombSlot)
        .Field("_HairDryerSlot", &M::_HairDryerSlot)
        .Field("_RollerSlot", &M::_RollerSlot)
        .Field("_ScissorSlot", &M::_ScissorSlot)
        .Field("_PickHint", &M::_PickHint)
        .Field("_KeepHint", &M::_KeepHint)
        .Field("_NextHint", &M::_NextHint)
        .Field("_StripHint", &M::_StripHint)
        .Field("_Face", &M::_Face)
        .Field("_Sparkles", &M::_Sparkles)
        .Field("_HintRepeat", &M::_HintRepeat)
        .Op("MoveBack_Comb", &M::MoveBack_Comb)
        .Op("MoveBack_HairDryer", &M::MoveBack_HairDryer)
        .Op("MoveBack_Roller", &M::MoveBack_Roller)
        .Op("MoveBack_Scissor", &M::MoveBack_Scissor)
        .Op("DestroyDrag", &M::DestroyDrag)
        .Op("ToolPressed", &M::ToolPressed)
        .Op("ToolReleased", &M::ToolReleased)
        .Op("ToolBusy", &M::ToolBusy)
        .Op("NextPressed", &M::NextPressed)
        .Op("ShowNextHint", &M::ShowNextHint);
}

void HairStyleManager::Awake() {
    MakeCurrent(*this);
    hints_.Attach(*this);
    hints_.SpeakWith([this](const std::string& line) { PlayNamedSound(GetEngine(), line); });
    hints_.Add({.object = _PickHint, .voice = "hair pick a tool"});
    // Over the tool whose styling waits for it.
    hints_.Add({.object = _KeepHint, .voice = "hair keep going", .onShow = [this](GameObject& hand) {
                    if (GameObject* tool = Tool(Styling()))
                        hand.SetPosition(tool->Position() + Vec3{kHintDX, kHintDY, 0});
                }});
    hints_.Add({.object = _NextHint, .voice = "hair try another"});
    // Over the nearest strip left of a styling that has stalled.
    hints_.Add({.object = _StripHint, .voice = "hair keep going", .onShow = [this](GameObject& hand) {
                    if (GameObject* strip = NearestStripLeft())
                        hand.SetPosition(strip->Position() + Vec3{0, kStripHintDY, 0});
                }});
    hints_.RepeatAfter(_HintRepeat);
}

void HairStyleManager::Start() {
    ShowBannerAfterTime(*this);
    // The greeting is the first hint's line: the hand at the comb, "Pick a tool ...".
    hints_.Show(kPickHint);
}

// The tools ----------------------------------------------------------------------------------

GameObject* HairStyleManager::Tool(int index) const {
    switch (index) {
        case 1: return _Comb.Get();
        case 2: return _HairDryer.Get();
        case 3: return _Roller.Get();
        case 4: return _Scissor.Get();
        default: return nullptr;
    }
}

int HairStyleManager::Styling() const {
    for (int index = 1; index <= HairCollider::kTools; ++index) {
        GameObject* tool = Tool(index);
        if (tool == nullptr) continue;
        for (GameObject* child : tool->Children()) {
            auto* tip = child->GetComponent<HairCollider>();
            if (tip != nullptr && tip->Index() == index && !tip->_CallFirstTime) return index;
        }
    }
    return 0;
}

void HairStyleManager::ShowUsable(GameObject& tool, bool usable) {
    if (auto* picture = tool.GetComponent<SpriteRenderer>()) picture->color = Color::White(usable ? 1 : kPale);
}

void HairStyleManager::MoveHome(const ObjectRef& tool, Vec3 slot) {
    GetEngine().Tweens().MoveTo(*tool,
                                TweenParams::To2D({slot.x, slot.y}, kMoveBackTime).WithEase(Ease::InBounce));
}

void HairStyleManager::MoveBack_Comb() {
    GeneralScript::CatchAll([&] {
        _IsWorkingDone = true;
        MoveHome(_Comb, _CombSlot);
        StartSequence(&HairStyleManager::DestroyDrag);
        GetEngine().Tweens().MoveTo(*_NextBTn, TweenParams::X(kNextX, kMoveBackTime, Ease::InBounce));
        Cheer();
    });
}

void HairStyleManager::MoveBack_HairDryer() {
    _IsWorkingDone = true;
    MoveHome(_HairDryer, _HairDryerSlot);
    StartSequence(&HairStyleManager::DestroyDrag);
    Cheer();
}

void HairStyleManager::MoveBack_Roller() {
    _IsWorkingDone = true;
    MoveHome(_Roller, _RollerSlot);
    StartSequence(&HairStyleManager::DestroyDrag);
    Cheer();
}

void HairStyleManager::MoveBack_Scissor() {
    _IsWorkingDone = true;
    MoveHome(_Scissor, _ScissorSlot);
    StartSequence(&HairStyleManager::DestroyDrag);
    Cheer();
}

Sequence<> HairStyleManager::DestroyDrag() {
    Engine& engine = GetEngine();
    const ObjectRef tools[] = {_Comb, _HairDryer, _Roller, _Scissor};
    // The finished style shows whole: every strip's mask is back (the hair shows inside them).
    for (GameObject* strip : engine.FindAllWithTag("T2")) strip->Require<SpriteMask>().SetEnabled(true);
    // A tool still held is let go of: it gets no more drag or lift and flies on home.
    for (const ObjectRef& tool : tools) {
        tool->RemoveComponent<Drag>();
        BoxOf(*tool).SetEnabled(false);
    }
    co_await Wait(kReadyAgain);
    for (const ObjectRef& tool : tools) tool->AddComponent<Drag>();
    SetBoxesWithTag(engine, "T2", true);
    for (const ObjectRef& tool : tools) {
        BoxOf(*tool).SetEnabled(true);
        ShowUsable(*tool, true);
    }
}

// The child's side ---------------------------------------------------------------------------

void HairStyleManager::ToolPressed(int index) {
    if (ending_) return;
    hints_.Progress();
    if (Styling() != 0 && Styling() == index) {
        // Taken again to go on with its styling: the hand at it goes.
        hints_.Hide();
        return;
    }
    // The hand goes while the child holds a tool, and comes back (silent) when it is let go of
    // with nothing styled.
    hints_.Cover(true);
}

void HairStyleManager::ToolReleased(int index) {
    if (ending_) return;
    hints_.Cover(false);
    // Let go of before its styling is done: it is back in its slot and the others are off, so
    // the hand shows which one to take again.
    if (index != 0 && Styling() == index) hints_.Show(kKeepHint);
}

void HairStyleManager::ToolBusy(int) {
    if (ending_) return;
    PlayNamedSound(GetEngine(), "hair not now");
    if (Styling() != 0) hints_.Show(kKeepHint);
}

void HairStyleManager::StylingBegan(int index) {
    hints_.Hide();
    hints_.Cover(false);
    lastStrip_ = Time().Time();
    StartSequence(WatchStrips(), "WatchStrips");
    if (index >= 1 && index <= HairCollider::kTools) PlayNamedSound(GetEngine(), kBeginLines[index - 1]);
    if (auto* face = _Face ? _Face->GetComponent<StylingFace>() : nullptr) face->Wow();
}

void HairStyleManager::StripStyled() {
    hints_.Progress();
    lastStrip_ = Time().Time();
    if (hints_.Current() == kStripHint) hints_.Hide();
}

Sequence<> HairStyleManager::WatchStrips() {
    // Strips left where neither the old nor the new hair paints are easy to miss: a tool held
    // over the hair that styles nothing for a while gets a hand at the nearest strip left.
    while (!ending_ && Styling() != 0) {
        co_await Wait(0.5f);
        if (ending_ || Styling() == 0) break;
        if (Time().Time() - lastStrip_ >= kStripHintAfter && !hints_.Current().has_value())
            hints_.Show(kStripHint);
    }
}

GameObject* HairStyleManager::NearestStripLeft() const {
    GameObject* tool = Tool(Styling());
    if (tool == nullptr) return nullptr;
    Vec3 from = tool->Position();
    for (GameObject* child : tool->Children()) {
        if (child->GetComponent<HairCollider>() != nullptr) from = child->Position();
    }
    GameObject* best = nullptr;
    float bestDistance = 0;
    for (GameObject* strip : GetEngine().FindAllWithTag("T2")) {
        auto* box = strip->GetComponent<Collider2D>();
        if (box == nullptr || !box->Enabled()) continue;
        Vec3 d = strip->Position() - from;
        const float distance = d.x * d.x + d.y * d.y;
        if (best == nullptr || distance < bestDistance) best = strip, bestDistance = distance;
    }
    return best;
}

void HairStyleManager::Cheer() {
    if (ending_) return;
    hints_.Hide();
    PlayNamedSound(GetEngine(), kCheers[cheers_++ % 2]);
    PlayNamedSound(GetEngine(), "sparkle");
    if (auto* face = _Face ? _Face->GetComponent<StylingFace>() : nullptr) face->Delight();
    if (auto* sparkles = _Sparkles ? _Sparkles->GetComponent<ParticleSystem>() : nullptr) sparkles->Play();
    Invoke(&HairStyleManager::ShowNextHint, kHintAfterStyle);
}

void HairStyleManager::ShowNextHint() {
    if (ending_ || Styling() != 0) return;
    // Once the comb has brought Next in, the hand points there ("try another tool, or tap the
    // arrow"); until then back at the tools.
    const bool nextIn = _NextBTn && _NextBTn->Position().x < 8;
    hints_.Show(nextIn ? kNextHint : kPickHint);
}

void HairStyleManager::NextPressed() {
    if (ending_) return;
    EndLevel(GetEngine());
    ending_ = true;
    hints_.Hide();
    CancelInvoke(&HairStyleManager::ShowNextHint);
    // It shrinks away as the coin rain comes: the counter's own next button is the one to take.
    if (GameObject* next = _NextBTn.Get()) GetEngine().Tweens().ScaleTo(*next, TweenParams::Scale(0, kNextShrink));
}

}  // namespace lullwick::hair
