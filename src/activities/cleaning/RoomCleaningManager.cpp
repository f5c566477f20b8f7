/*
 * Leads the child through the room: put the toys away, open the door, then clean with three tools
 * in turn. Awake builds a list of pointing hands and a chain of steps whose rows name the
 * operation that begins them; RoomCleanCollider and the buttons call in to finish a step. Spoken
 * lines go through one queue, filled by Say and emptied by Update, so that an instruction waits
 * for the line before it. The door's handlers go on only if their step really finished, so a
 * repeated click changes nothing.
 */
#include "activities/cleaning/RoomCleaningManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Tween.h"
#include "engine/ui/SpriteButton.h"
#include "game/base/GameManager.h"
#include "game/base/GeneralScript.h"
#include "game/base/SoundHalper.h"
#include "game/controls/ActivityKit.h"

namespace lullwick::cleaning {

void RoomCleaningManager::Describe(TypeBuilder<RoomCleaningManager>& t) {
    using M = RoomCleaningManager;
    // The rows in Awake, Invoke and StartSequence give some of these operations as text, so a
    // renamed one has to be renamed there as well.
    t.Field("_GiftBox", &M::_GiftBox)
        .Field("_OpenDoor", &M::_OpenDoor)
        .Field("_CloseDoor", &M::_CloseDoor)
        .Field("_Grid", &M::_Grid)
        .Field("_VacumeCleaner", &M::_VacumeCleaner)
        .Field("_TableDustCleaner", &M::_TableDustCleaner)
        .Field("_SpiderCleaner", &M::_SpiderCleaner)
        .Field("_Indicatore", &M::_Indicatore)
        .Field("_CountForNextBtn", &M::_CountForNextBtn, Within{0, kTools})
        .Field("_ToyHint", &M::_ToyHint)
        .Field("_SlotHints", &M::_SlotHints)
        .Field("_Baby", &M::_Baby)
        .Field("_GridInX", &M::_GridInX)
        .Field("_ToolInX", &M::_ToolInX)
        .Field("_ToolOutX", &M::_ToolOutX)
        .Field("_RepeatHintAfter", &M::_RepeatHintAfter)
        .Op("StartVoice", &M::StartVoice)
        .Op("StartToyEffect", &M::StartToyEffect)
        .Op("FirstArrangeVoice", &M::FirstArrangeVoice)
        .Op("ActiveDoorBtn", &M::ActiveDoorBtn)
        .Op("OnClickDoor", &M::OnClickDoor)
        .Op("MoveInGrid", &M::MoveInGrid)
        .Op("VacumeSound", &M::VacumeSound)
        .Op("OnClickTool", &M::OnClickTool)
        .Op("MoveInVacumeCleaner", &M::MoveInVacumeCleaner)
        .Op("MoveInTableCleaner", &M::MoveInTableCleaner)
        .Op("MoveInSpiderCleaner", &M::MoveInSpiderCleaner)
        .Op("MoveOutVacumeCleaner", &M::MoveOutVacumeCleaner)
        .Op("MoveOutTableCleaner", &M::MoveOutTableCleaner)
        .Op("MoveOutSpiderCleaner", &M::MoveOutSpiderCleaner)
        .Op("MoveInNextBtn", &M::MoveInNextBtn)
        .Op("OpenLevelComplete", &M::OpenLevelComplete)
        .Op("GiveCoin", &M::GiveCoin)
        .Op("Praise", &M::Praise)
        .Op("Cheer", &M::Cheer);
}

namespace {

// Builds a name, "ToyPic" and 3 giving "ToyPic3"; drag::Numbered goes the other way and reads the
// number out of a name.
std::string Numbered(std::string_view prefix, int i) { return std::string(prefix) + std::to_string(i); }

// The slot's button, or null when the grid lacks that slot.
SpriteButton* SlotButton(const ObjectRef& grid, int slot) {
    GameObject* g = grid.Get();
    GameObject* s = g != nullptr ? g->Child(static_cast<size_t>(slot)) : nullptr;
    return s != nullptr ? s->GetComponent<SpriteButton>() : nullptr;
}

}  // namespace

void RoomCleaningManager::Awake() {
    MakeCurrent(*this);
    // Counted per visit: a second visit in the same run puts away nine toys again.
    GameManager::Of(GetEngine())._ArrangeToyCounter = 0;
    // Taken here, before a cheer can scale the baby, as the size each cheer returns to.
    if (GameObject* baby = _Baby.Get()) babyScale_ = baby->LocalScale();

    hints_.Attach(*this);
    hints_.SpeakWith([this](const std::string& line) { Say(line); });
    // A short list yields an empty reference instead of a skipped hint, because later code picks
    // hints by position and a gap would shift those after it.
    auto indicator = [this](size_t i) { return i < _Indicatore.size() ? _Indicatore[i] : ObjectRef{}; };
    // The order of these calls matters: toys, door, the three tools, then the three slots.
    // OnClickTool and MoveInNextBtn reach theirs by adding to kVacuumHand and kSlotHand.
    hints_.Add({.object = _ToyHint, .voice = "first arrange the toys",
                .onShow = [this](GameObject& hand) { PointAtLooseToy(hand); }});
    hints_.Add({.object = indicator(0), .voice = "open the door"});
    hints_.Add({.object = indicator(1), .voice = "vacuum the floor"});
    hints_.Add({.object = indicator(2), .voice = "dust the table"});
    hints_.Add({.object = indicator(3), .voice = "sweep the webs"});
    // The vacuum's and the cloth's slots open to the same line; the web remover's has its own.
    const char* slotLines[kTools] = {"now clean he dust", "now clean he dust", "remove the spider web"};
    for (size_t i = 0; i < kTools; ++i)
        hints_.Add({.object = i < _SlotHints.size() ? _SlotHints[i] : ObjectRef{}, .voice = slotLines[i]});

    // The toys and the door, then one row a tool. A tool's row ends when its trigger has
    // finished the second patch; the next slot opens a second after the tool has gone.
    steps_.Attach(*this, &hints_);
    // MoveInNextBtn runs three times along this chain: as the cloth's begin, as the web remover's
    // begin, and from Then. Its counter tells the runs apart: 1 and 2 open the next slot, and 3
    // ends the level.
    steps_.Add({.tool = "toys", .begin = "StartVoice", .after = kIntroVoiceAt, .hint = kToyHand})
        .Add({.tool = "door", .hint = kDoorHand})
        .Add({.tool = "vacuum", .begin = "MoveInGrid", .after = 1, .hint = kVacuumHand, .end = [this] {
                  Play("JUmpItemSnd");
                  MoveToolOut(_VacumeCleaner, 1);
                  // The drag rule starts this loop and stops it on a drop, but a vacuum that loses
                  // its Drag in the child's hand may get no drop.
                  SoundHalper::In(GetEngine()).StopSound("vacuum_loop");
              }})
        .Add({.tool = "cloth", .begin = "MoveInNextBtn", .hint = kClothHand, .end = [this] {
                  Play("JUmpItemSnd");
                  MoveToolOut(_TableDustCleaner, 0.5f);
              }})
        // The web remover leaves without a sound.
        .Add({.tool = "web", .begin = "MoveInNextBtn", .hint = kWebHand,
              .end = [this] { MoveToolOut(_SpiderCleaner, 0.5f); }})
        .Then([this] { StartSequence(MoveInNextBtn(), "MoveInNextBtn"); });
}

void RoomCleaningManager::Start() {
    hints_.RepeatAfter(_RepeatHintAfter);
    steps_.Start();
    ShowBannerAfterTime(*this);
}

GameObject& RoomCleaningManager::Indicator(int index) {
    GameObject* hand = index >= 0 && static_cast<size_t>(index) < _Indicatore.size()
                           ? _Indicatore[static_cast<size_t>(index)].Get()
                           : nullptr;
    // The drag rules ask for 1 to 3; 0 is the door's hand. A missing one throws, as the caller is
    // promised a reference and cannot be given null.
    if (hand == nullptr) throw MissingReference("the room has no indicator " + std::to_string(index));
    return *hand;
}

// Voices --------------------------------------------------------------------------------------

bool RoomCleaningManager::Speaking() const {
    // `speaking_` keeps the last line after it ends, so the sound source decides whether it is
    // still heard.
    if (speaking_.empty()) return false;
    try {
        AudioSource* source = SoundHalper::SourceOf(GetEngine(), speaking_);
        return source != nullptr && source->IsPlaying();
    } catch (const MissingReference&) {
        // A line whose source is missing counts as finished, so it cannot hold up the queue behind
        // it.
        return false;
    }
}

void RoomCleaningManager::Say(const std::string& line) {
    if (Speaking()) {
        // While A is heard, asking for B, A and B again leaves just one B waiting.
        if (line != speaking_ && std::find(waiting_.begin(), waiting_.end(), line) == waiting_.end())
            waiting_.push_back(line);
        return;
    }
    speaking_ = line;
    PlayNamedSound(GetEngine(), line);
}

void RoomCleaningManager::Update() {
    // A waiting line starts on the first frame that finds the current one over, at most one a
    // frame.
    if (waiting_.empty() || Speaking()) return;
    speaking_ = waiting_.front();
    waiting_.pop_front();
    PlayNamedSound(GetEngine(), speaking_);
}

void RoomCleaningManager::Praise() {
    // Praise that would wait behind an instruction comes too late to mean anything: left out.
    if (!waiting_.empty()) return;
    Say(Numbered("goodJob", Rand().Range(1, 11)));
}

void RoomCleaningManager::Play(const std::string& sound) { PlayNamedSound(GetEngine(), sound); }

// Helpers -------------------------------------------------------------------------------------

void RoomCleaningManager::MoveToolIn(const ObjectRef& tool) {
    Play("MoveItemSnd");
    if (GameObject* t = tool.Get())
        GetEngine().Tweens().MoveTo(*t, TweenParams::X(_ToolInX, 0.5f, Ease::OutBounce));
}

void RoomCleaningManager::MoveToolOut(const ObjectRef& tool, float time) {
    if (GameObject* t = tool.Get())
        GetEngine().Tweens().MoveTo(*t, TweenParams::X(_ToolOutX, time, Ease::OutBounce));
}

void RoomCleaningManager::PointAtLooseToy(GameObject& hand) {
    for (int i = 1; i <= kToys; ++i) {
        GameObject* toy = GetEngine().Find(Numbered("ToyPic", i));
        // The toy just put away is only marked by then and may still be found by name, so it is
        // passed over.
        if (toy == nullptr || toy->MarkedForDestroy()) continue;
        Vec3 p = toy->Position();
        hand.SetPosition({p.x, p.y + 0.9f, p.z});
        return;
    }
}

void RoomCleaningManager::ToyPlaced() {
    // The hand may have pointed at the toy that has just gone, so it moves to the lowest-numbered
    // one left.
    if (hints_.Current() == kToyHand)
        if (GameObject* hand = _ToyHint.Get()) PointAtLooseToy(*hand);
    Cheer();
}

void RoomCleaningManager::Cheer() {
    GameObject* baby = _Baby.Get();
    if (baby == nullptr) return;
    TweenEngine& tweens = GetEngine().Tweens();
    // Both sizes come from the saved scale, not the current one, so cheers that overlap cannot
    // make the baby grow. It swells for 0.15 s, then settles over 0.35 s.
    tweens.ScaleTo(*baby, TweenParams::To(babyScale_ * 1.15f, 0.15f).WithEase(Ease::OutQuad));
    tweens.ScaleTo(*baby, TweenParams::To(babyScale_, 0.35f).WithEase(Ease::OutBounce).WithDelay(0.15f));
}

void RoomCleaningManager::GiveCoin(ObjectRef where) {
    if (where.Get() != nullptr) StarPair(GetEngine(), where);
}

// The intro -----------------------------------------------------------------------------------

void RoomCleaningManager::StartVoice() {
    Say("lets decorate the baby room");
    StartSequence(StartToyEffect(), "StartToyEffect");
    Invoke("FirstArrangeVoice", kArrangeVoiceAfter);
}

Sequence<> RoomCleaningManager::StartToyEffect() {
    Engine& engine = GetEngine();
    TweenEngine& tweens = engine.Tweens();
    auto randomSound = [this] { return Numbered("RandomS", Rand().Range(1, 12)); };
    // The waits add up to 0.8 s, nine toys at 0.1 s and nine spots at 0.25 s: about 4 s before the
    // spots accept toys.
    co_await Wait(0.8f);
    // Each toy hops in turn.
    for (int i = 1; i <= kToys; ++i) {
        Play(randomSound());
        if (GameObject* toy = engine.Find(Numbered("ToyPic", i))) {
            // The resting height is read before the hop, and the second tween, delayed by the
            // first one's length, returns to it.
            float y = toy->Position().y;
            tweens.MoveTo(*toy, TweenParams::Y(y + kHop, kHopTime, Ease::Linear));
            tweens.MoveTo(*toy, TweenParams::Y(y, kHopTime, Ease::Linear).WithDelay(kHopTime));
        } else {
            Log::Warning("the room has no ToyPic{}: it does not hop", i);
        }
        co_await Wait(0.1f);
    }
    // Then each spot blinks, with the same sound before and after.
    for (int i = 1; i <= kToys; ++i) {
        std::string sound = randomSound();
        Play(sound);
        GameObject* spot = engine.Find(Numbered("toy_Arr", i));
        SpriteRenderer* sprite = spot != nullptr ? spot->GetComponent<SpriteRenderer>() : nullptr;
        if (sprite == nullptr) Log::Warning("the room has no toy_Arr{} with a picture: it does not blink", i);
        if (sprite != nullptr) sprite->color = Color::White(0.5f);
        // Held by reference across the wait, since the spot may be gone when the sequence resumes;
        // that is also why the sprite is looked up again.
        ObjectRef blinking = spot != nullptr ? spot->Ref() : ObjectRef{};
        co_await Wait(0.15f);
        if (GameObject* s = blinking.Get())
            if (auto* again = s->GetComponent<SpriteRenderer>()) again->color = Color::White(0);
        Play(sound);
        co_await Wait(0.1f);
    }
    // From now on a toy can go home.
    for (int i = 1; i <= kToys; ++i) {
        GameObject* spot = engine.Find(Numbered("toy_Arr", i));
        Collider2D* box = spot != nullptr ? spot->GetComponent<Collider2D>() : nullptr;
        if (box != nullptr) box->SetEnabled(true);
    }
    if (GameObject* gift = _GiftBox.Get()) {
        // Four scale steps are laid end to end by their delays, 0, 1, 2 and 3 times kGiftStep,
        // ending on kGiftSmall.
        const float sizes[] = {kGiftBig, kGiftSmall, kGiftBig, kGiftSmall};
        for (int k = 0; k < 4; ++k)
            tweens.ScaleTo(*gift, TweenParams::Scale(sizes[k], kGiftStep, Ease::Linear).WithDelay(k * kGiftStep));
    }
    Play("particleSnd");
}

void RoomCleaningManager::FirstArrangeVoice() {
    // Unless the child was quicker than the line.
    if (steps_.Row() == kToysRow) hints_.Show(kToyHand);
}

// The door and the grid -----------------------------------------------------------------------

void RoomCleaningManager::ActiveDoorBtn() {
    // A call that does not finish the toys' step returns before the button or the hand is touched.
    if (!steps_.Finish("toys")) return;
    if (SpriteButton* button = _OpenDoor ? _OpenDoor->GetComponent<SpriteButton>() : nullptr)
        button->SetEnabled(true);
    else
        Log::Warning("the room's door has no button");
    hints_.Show(kDoorHand);
}

void RoomCleaningManager::OnClickDoor() {
    GeneralScript::CatchAll([&] {
        if (!steps_.Finish("door")) return;  // its hand hides with the step
        _OpenDoor->SetActive(false);
        _CloseDoor->SetActive(true);
        GiveCoin(_CloseDoor);
        Play("MoveInItem");
    });
}

void RoomCleaningManager::MoveInGrid() {
    Play("MoveItemSnd");
    if (GameObject* grid = _Grid.Get())
        GetEngine().Tweens().MoveTo(*grid, TweenParams::X(_GridInX, 0.5f, Ease::OutBounce));
    // This is 0.3 s after the 0.5 s slide ends, so the hand appears over a grid at rest.
    Invoke("VacumeSound", 0.8f);
}

// Shows the first slot's hand. This class does not switch that slot's button on, so the scene has
// to have it on already.
void RoomCleaningManager::VacumeSound() { hints_.Show(kSlotHand + 0); }

Sequence<> RoomCleaningManager::OnClickTool(int index) {
    // Tool numbers run from 1 and slots from 0; a number of 0 or 4 gives no button and ends in the
    // log line below.
    SpriteButton* button = index >= 1 && index <= kTools ? SlotButton(_Grid, index - 1) : nullptr;
    // A slot whose tool is not the next one stays shut (its button is off).
    if (button == nullptr || !button->IsActiveAndEnabled()) {
        Log::Info("tool slot {} is not open", index);
        co_return;
    }
    Play("MoveItemSnd");
    // Off before the wait, so a second tap in that half second is turned away above.
    button->SetEnabled(false);
    hints_.Hide(kSlotHand + static_cast<size_t>(index - 1));
    if (index == 1) MoveInVacumeCleaner();
    if (index == 2) MoveInTableCleaner();
    if (index == 3) MoveInSpiderCleaner();
    // The tool's slide takes the same 0.5 s, so its hand shows when it has arrived.
    co_await Wait(0.5f);
    hints_.Show(kVacuumHand + static_cast<size_t>(index - 1));
    if (GameObject* slot = _Grid ? _Grid->Child(static_cast<size_t>(index - 1)) : nullptr) GiveCoin(slot->Ref());
}

void RoomCleaningManager::MoveInVacumeCleaner() { MoveToolIn(_VacumeCleaner); }
void RoomCleaningManager::MoveInTableCleaner() { MoveToolIn(_TableDustCleaner); }
void RoomCleaningManager::MoveInSpiderCleaner() { MoveToolIn(_SpiderCleaner); }

// The tools leave (the chain's rows say how) -------------------------------------------------

void RoomCleaningManager::MoveOutVacumeCleaner() {
    GeneralScript::CatchAll([&] { steps_.Finish("vacuum"); });
}
void RoomCleaningManager::MoveOutTableCleaner() { steps_.Finish("cloth"); }
void RoomCleaningManager::MoveOutSpiderCleaner() { steps_.Finish("web"); }

Sequence<> RoomCleaningManager::MoveInNextBtn() {
    // Counted and copied before the wait, so this run keeps its own number whatever happens
    // meanwhile.
    const int count = ++_CountForNextBtn;
    co_await Wait(1);
    if (count == 1 || count == 2) {
        // The count is also the child index: after the first tool, 1 opens the second slot.
        if (SpriteButton* button = SlotButton(_Grid, count))
            button->SetEnabled(true);
        else
            Log::Warning("the grid has no slot {}", count);
        hints_.Show(kSlotHand + static_cast<size_t>(count));
    } else if (count == kTools) {
        Log::Info("Scene Complete");
        hints_.Hide();
        Invoke("OpenLevelComplete", 1);
    }
}

void RoomCleaningManager::OpenLevelComplete() { EndLevel(GetEngine()); }

}  // namespace lullwick::cleaning
