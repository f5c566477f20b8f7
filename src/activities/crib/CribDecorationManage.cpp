/*
 * Turns presses on category and item buttons into changed crib pictures, coins, sounds and a
 * moving hint hand. A category press runs a sequence that swaps the grids and marks the category
 * in _g1; an item press goes through PickItem, which finds the part in kPartTable. Both then call
 * Progress, which asks Step for the current step and shows its hand if another one is up.
 * Instructions use the manager's own audio source and praise plays from separate objects, so
 * praise_ is kept to let a new line stop it.
 */
#include "activities/crib/CribDecorationManage.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/content/SceneManager.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Tween.h"
#include "game/base/GeneralScript.h"
#include "game/base/SoundHalper.h"
#include "game/controls/ActivityKit.h"
#include "game/rewards/CoinHandler.h"

namespace lullwick::crib {

using C = CribDecorationManage;

// The item handlers in category order: the part each one changes and the list it picks from.
const std::array<C::Part, C::kParts> C::kPartTable{{
    {&C::_Ref_CribBack, &C::_Ref_CribBackSprt},
    {&C::_Ref_CribBack_Dimond, &C::_Ref_CribBack_DimondSprt},
    {&C::_Ref_CribBottom, &C::_Ref_CribBottomSprt},
    {&C::_Ref_CribForm, &C::_Ref_CribFormSprt},
    {&C::_Ref_CribPillow, &C::_Ref_CribPillowSprt},
    {&C::_Ref_FrontDimond, &C::_Ref_FrontDimondSprt},
}};

void C::Describe(TypeBuilder<C>& t) {
    // Only the first entry spells out std::pair: it fixes the list's element type, and the other
    // braces convert to it.
    for (auto [name, field] : {std::pair{"_Ref_CribBack", &C::_Ref_CribBack},
                               {"_Ref_CribBack_Dimond", &C::_Ref_CribBack_Dimond},
                               {"_Ref_CribBottom", &C::_Ref_CribBottom},
                               {"_Ref_CribForm", &C::_Ref_CribForm},
                               {"_Ref_CribPillow", &C::_Ref_CribPillow},
                               {"_Ref_FrontDimond", &C::_Ref_FrontDimond}})
        t.Field(name, field);
    for (auto [name, field] : {std::pair{"_Ref_CribBackSprt", &C::_Ref_CribBackSprt},
                               {"_Ref_CribBack_DimondSprt", &C::_Ref_CribBack_DimondSprt},
                               {"_Ref_CribBottomSprt", &C::_Ref_CribBottomSprt},
                               {"_Ref_CribFormSprt", &C::_Ref_CribFormSprt},
                               {"_Ref_CribPillowSprt", &C::_Ref_CribPillowSprt},
                               {"_Ref_FrontDimondSprt", &C::_Ref_FrontDimondSprt}})
        t.Field(name, field).Names("art", field);
    t.Field("_ChildGrid", &C::_ChildGrid)
        .Field("_NextBtn", &C::_NextBtn)
        .Field("_GivenCoin", &C::_GivenCoin)
        .Field("_Hand", &C::_Hand)
        .Field("_CategoryBtns", &C::_CategoryBtns)
        .Field("_GridHands", &C::_GridHands)
        .Field("_NextHand", &C::_NextHand)
        .Field("_HelloClip", &C::_HelloClip)
        .Names("audio", &C::_HelloClip)
        .Field("_PartClips", &C::_PartClips)
        .Names("audio", &C::_PartClips)
        .Field("_NextClip", &C::_NextClip)
        .Names("audio", &C::_NextClip)
        .Field("_Sparkle", &C::_Sparkle)
        .Field("_PartSpots", &C::_PartSpots)
        .Op("OnClick_CribBack_GridBtn", &C::OnClick_CribBack_GridBtn)
        .Op("OnClick_CribDimondBack_GridBtn", &C::OnClick_CribDimondBack_GridBtn)
        .Op("OnClick_CribBottom_GridBtn", &C::OnClick_CribBottom_GridBtn)
        .Op("OnClick_CribForm_GridBtn", &C::OnClick_CribForm_GridBtn)
        .Op("OnClick_CribPillow_GridBtn", &C::OnClick_CribPillow_GridBtn)
        .Op("OnClick_CribFrontDimond_GridBtn", &C::OnClick_CribFrontDimond_GridBtn)
        .Op("ParentClickHolder", &C::ParentClickHolder)
        .Op("OnClickParentGrid", &C::OnClickParentGrid)
        .Op("GiveCoin", &C::GiveCoin)
        .Op("ActiveNextBtn", &C::ActiveNextBtn)
        .Op("LoadNextBtn", &C::LoadNextBtn)
        .Op("PlaySound", &C::PlaySound)
        .ArgNames("audio");
}

void C::Start() {
    ShowBannerAfterTime(*this);
    hints_.Attach(*this);
    hints_.SpeakWith([this](const std::string& line) { SayHint(line); });
    // The order of the Add calls gives the step numbers: this one is kCategoryStep, the loop adds
    // 1 to 6 and the last is kNextStep, 7. onShow places the hand anew, since its target changes
    // as categories are opened.
    hints_.Add({.object = _Hand, .voice = _HelloClip, .onShow = [this](GameObject& hand) {
                    PointAtCategory(hand);
                }});
    // A part without a hand or a clip still gets an entry, with that field empty. Skipping it
    // would shift the later hints, and Next would land on 6 instead of 7.
    for (size_t k = 0; k < kParts; ++k)
        hints_.Add({.object = k < _GridHands.size() ? _GridHands[k] : ObjectRef{},
                    .voice = k < _PartClips.size() ? _PartClips[k] : std::string()});
    hints_.Add({.object = _NextHand, .voice = _NextClip});
    hints_.RepeatAfter(kIdleSeconds);
    // Said here because SayHint stays quiet when the category step is first shown, which Progress
    // does next.
    if (!_HelloClip.empty()) PlaySound(_HelloClip);
    Progress();
}

// --- the items -------------------------------------------------------------------------------

void C::OnClick_CribBack_GridBtn(int index) {
    // The handlers' part numbers are rows of kPartTable, so both must keep the same order. The
    // item number stays 1-based until PickItem.
    PickItem(0, index);
}
void C::OnClick_CribDimondBack_GridBtn(int index) {
    PickItem(1, index);
}
void C::OnClick_CribBottom_GridBtn(int index) {
    PickItem(2, index);
}
void C::OnClick_CribForm_GridBtn(int index) {
    PickItem(3, index);
}
void C::OnClick_CribPillow_GridBtn(int index) {
    PickItem(4, index);
}
void C::OnClick_CribFrontDimond_GridBtn(int index) {
    PickItem(5, index);
}

// Pressing the item the part already shows counts again: every press is a counted action.
void C::PickItem(int part, int index) {
    GeneralScript::CatchAll([&] {
        const Part& p = kPartTable[static_cast<size_t>(part)];
        const std::vector<std::string>& sprites = this->*p.sprites;
        // With 8 pictures, 1 to 8 pass and 8 reads sprites[7]; 0 or 9 throws before the part is
        // touched.
        if (index < 1 || index > static_cast<int>(sprites.size()))
            throw MissingReference("no item " + std::to_string(index) + " of " +
                                   std::to_string(sprites.size()));
        GameObject& target = *(this->*p.ref);
        target.Require<SpriteRenderer>().SetSprite(sprites[static_cast<size_t>(index - 1)]);
        // GiveCoin catches its own failures, so a missing coin handler does not keep the sparkle,
        // the hint and the click from following.
        GiveCoin(target.Ref());
        // Set before Progress: Step would otherwise still answer with the open grid, and the hand
        // would stay beside its items.
        picked_ = true;
        Sparkle(part);
        Progress();
        PlayNamed("ClickSound" + std::to_string(Rand().Range(1, 7)));
    });
}

// One particle system serves all the parts, so it is moved to the part's spot before it emits.
// Without the system or a spot for this part, the press goes on with no sparkle.
void C::Sparkle(int part) {
    if (!_Sparkle || part >= static_cast<int>(_PartSpots.size()) ||
        !_PartSpots[static_cast<size_t>(part)])
        return;
    auto* burst = _Sparkle->GetComponent<ParticleSystem>();
    if (burst == nullptr) return;
    _Sparkle->SetPosition(_PartSpots[static_cast<size_t>(part)]->Position());
    burst->Emit(14);
}

// --- the categories --------------------------------------------------------------------------

void C::ParentClickHolder(int index) {
    // Only restarts the quiet time: the step itself changes after the grids have slid out, when
    // OnClickParentGrid calls Progress.
    hints_.Progress();
    GeneralScript::CatchAll([&] {
        StartSequence(OnClickParentGrid(index), "OnClickParentGrid");
        PlayNamed("ClickSound" + std::to_string(Rand().Range(1, 7)));
    });
}

// Two quick presses run two of these at once: the later one hides what the earlier one showed,
// so the grid of the last press is the one left in.
Sequence<> C::OnClickParentGrid(int index) {
    for (const ObjectRef& grid : _ChildGrid)
        if (grid) SlideLocalX(*grid, kGridOut, Ease::InBack);
    // Lets the outgoing grids finish their slide; switched off at once, they would vanish where
    // they stand.
    co_await Wait(kSlideSeconds);
    GeneralScript::CatchAll([&] {
        // Tested against kParts as well as the list, because index - 1 also addresses _g1, which
        // has six entries however many grids the scene supplies.
        if (index < 1 || index > kParts || index > static_cast<int>(_ChildGrid.size()))
            throw MissingReference("no category " + std::to_string(index));
        for (const ObjectRef& grid : _ChildGrid)
            if (grid) grid->SetActive(false);
        GameObject& shown = *_ChildGrid[static_cast<size_t>(index - 1)];
        shown.SetActive(true);
        SlideLocalX(shown, kGridIn, Ease::OutBounce);
        // With a grid open and nothing picked from it, Step answers with this category's number,
        // so the Progress below shows that grid's hand.
        open_ = index;
        picked_ = false;
        bool& opened = _g1[static_cast<size_t>(index - 1)];
        // Each category's first opening counts once; its coin always sets off from the back.
        if (!opened) GiveCoin(_Ref_CribBack);
        opened = true;
        // Opening counts, not picking: Next comes in with the sixth category even if no item was
        // pressed. A later opening starts the same slide again, to the same end place.
        if (std::all_of(_g1.begin(), _g1.end(), [](bool b) { return b; })) ActiveNextBtn();
        Progress();
    });
}

void C::SlideLocalX(GameObject& object, float x, Ease ease) {
    TweenParams p;
    p.x = x;
    p.time = kSlideSeconds;
    GetEngine().Tweens().MoveTo(object, p.InLocalSpace().WithEase(ease));
}

// --- coins, Next and sounds ------------------------------------------------------------------

void C::GiveCoin(ObjectRef position) {
    GeneralScript::CatchAll([&] {
        // The count is compared before it is raised: calls that find 0 to 3 leave it at 1 to 4,
        // and the fifth finds 4 and pays.
        if (_GivenCoin++ != kActionsPerCoin - 1) return;
        // Reset before anything can fail, so a failed coin does not stop the count for good.
        _GivenCoin = 0;
        CoinHandler* coins = CoinHandler::Current(GetEngine());
        if (coins == nullptr) throw MissingReference("this scene has no CoinHandler");
        coins->StartSequence(coins->InstantiateCoin(std::move(position)), "InstantiateCoin");
        std::string praise = "goodJob" + std::to_string(Rand().Range(1, 6));
        // Praise never talks over an instruction: it waits for the line being said.
        if (Voice().IsPlaying())
            StartSequence(PraiseWhenQuiet(std::move(praise)), "PraiseWhenQuiet");
        else
            PlayNamed(praise);
    });
}

// Takes the name by value: the sequence keeps its own copy across the wait, when the caller's
// string is already gone.
Sequence<> C::PraiseWhenQuiet(std::string name) {
    auto quiet = [this] { return !Voice().IsPlaying(); };
    co_await WaitUntil(quiet);
    GeneralScript::CatchAll([&] { PlayNamed(name); });
}

void C::ActiveNextBtn() {
    TweenParams p;
    p.x = kNextIn;
    p.time = kSlideSeconds;
    GetEngine().Tweens().MoveTo(*_NextBtn, p.InLocalSpace().WithEase(Ease::Linear));
}

void C::LoadNextBtn() {
    GetEngine().GetSceneManager().LoadScene("SelectionScene");
}

void C::PlaySound(std::string clip) {
    // A new line silences the praise rather than talk over it.
    if (praise_)
        if (auto* source = praise_->GetComponent<AudioSource>()) source->Stop();
    AudioSource& voice = Voice();
    voice.SetClip(std::move(clip));
    voice.Play();
}

AudioSource& C::Voice() {
    return Object().Require<AudioSource>();
}

// The sounds of "ClickSound1".."6" and "goodJob1".."5" play from their own objects; a missing
// one is logged and the rest of the press goes on.
void C::PlayNamed(const std::string& name) {
    // For praise, the object of that name is then looked up and kept, so that PlaySound can stop
    // it and Talking can tell whether it still sounds. Clicks are not kept and may overlap a line.
    PlayNamedSound(GetEngine(), name);
    if (name.starts_with("goodJob"))
        if (GameObject* praise = GetEngine().Find(name)) praise_ = praise->Ref();
}

// --- the hint --------------------------------------------------------------------------------

size_t C::Step() const {
    // An unpicked grid comes first, even once all six were opened. Grid 3 just opened gives 3;
    // after a pick the answer is 7 if all were opened, otherwise 0.
    if (open_ > 0 && !picked_) return static_cast<size_t>(open_);
    bool all = std::all_of(_g1.begin(), _g1.end(), [](bool b) { return b; });
    return all ? kNextStep : kCategoryStep;
}

// The child did something: the wait before a re-prompt starts again, and the hand moves on
// when the step changed.
void C::Progress() {
    hints_.Progress();
    size_t step = Step();
    if (hints_.Current() == step) return;
    // Raised only around Show, so that SayHint can tell a step's first showing from a later
    // re-prompt.
    showing_ = true;
    hints_.Show(step);
    showing_ = false;
}

void C::PointAtCategory(GameObject& hand) {
    GameObject* holder = hand.Parent();
    auto first = std::find(_g1.begin(), _g1.end(), false);
    // With categories 1 and 2 opened, the first false is at k = 2, the third button. When none is
    // left k is 6, which with six buttons ends the method.
    size_t k = static_cast<size_t>(first - _g1.begin());
    if (holder == nullptr || k >= _CategoryBtns.size() || !_CategoryBtns[k]) return;
    // Right of the button, pointing left at it.
    Vec3 at = holder->InverseTransformPoint(_CategoryBtns[k]->Position());
    // The button's place was converted to the space of the hand's parent first, so the two need
    // not share a parent. A button at x -200 there puts the hand at -95.
    hand.SetLocalPosition({at.x + kHandGap, at.y, 0});
}

void C::SayHint(const std::string& line) {
    if (line.empty()) return;
    if (!showing_) {
        // A re-prompt is dropped, not queued, while a line or praise sounds.
        if (!Talking()) PlaySound(line);
        return;
    }
    // Next can become the step again after another grid was opened and picked from; saidNext_
    // keeps its line from being said at each return. It waits its turn because the pick that led
    // here may have earned praise.
    if (line == _NextClip && !saidNext_) {
        saidNext_ = true;
        StartSequence(SayWhenQuiet(line), "SayWhenQuiet");
    }
}

bool C::Talking() {
    bool praising = false;
    if (praise_)
        if (auto* source = praise_->GetComponent<AudioSource>()) praising = source->IsPlaying();
    return praising || Voice().IsPlaying();
}

Sequence<> C::SayWhenQuiet(std::string clip) {
    auto quiet = [this] { return !Talking(); };
    // Speaks at once when nothing sounds; otherwise PlaySound would cut off the praise or line
    // still going.
    if (Talking()) co_await WaitUntil(quiet);
    PlaySound(std::move(clip));
}

}  // namespace lullwick::crib
