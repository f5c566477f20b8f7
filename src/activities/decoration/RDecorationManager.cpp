/*
 * Dresses the room from numbered choices. Curtains, cover and rug change their picture at once,
 * while a sticker or toy changes what SpawnGiftManager holds and then points the child at the
 * board or the floor. ParentClickHolder opens a grid; the choice handlers set a sprite, play a
 * sound, cheer the baby and either rest the hand or show the next hint. The hint methods share
 * hintGeneration_: raising it cancels a hint still waiting for praise to end.
 */
#include "activities/decoration/RDecorationManager.h"

#include <stdexcept>

#include "activities/decoration/RoomBaby.h"
#include "activities/decoration/SpawnGiftManager.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Tween.h"
#include "game/base/GeneralScript.h"
#include "game/base/SoundHalper.h"
#include "game/controls/ActivityKit.h"

namespace lullwick::decoration {

namespace {
// A grid's line is said on the manager's own source; the hints name it by this prefix.
constexpr std::string_view kGridVoice = "grid:";
}  // namespace

void RDecorationManager::Describe(TypeBuilder<RDecorationManager>& t) {
    using M = RDecorationManager;
    t.Field("_WindowShall", &M::_WindowShall)
        .Field("_Clean", &M::_Clean)
        .Field("_Rug", &M::_Rug)
        .Field("_CurtainSprt", &M::_CurtainSprt)
        .Names("art", &M::_CurtainSprt)
        .Field("_CleanSprt", &M::_CleanSprt)
        .Names("art", &M::_CleanSprt)
        .Field("_RugSprt", &M::_RugSprt)
        .Names("art", &M::_RugSprt)
        .Field("_StickerSprt", &M::_StickerSprt)
        .Names("art", &M::_StickerSprt)
        .Field("_ToySprt", &M::_ToySprt)
        .Names("art", &M::_ToySprt)
        .Field("_ChildGrid", &M::_ChildGrid)
        .Field("_FloorCollider", &M::_FloorCollider)
        .Field("_NextBtn", &M::_NextBtn)
        .Field("_GridSound", &M::_GridSound)
        .Names("audio", &M::_GridSound)
        .Field("_SoundCounterHolder", &M::_SoundCounterHolder)
        .Field("_SoundCounter", &M::_SoundCounter)
        .Field("_CategoryHint", &M::_CategoryHint)
        .Field("_BoardHint", &M::_BoardHint)
        .Field("_FloorHint", &M::_FloorHint)
        .Field("_GridHint", &M::_GridHint)
        .Field("_Baby", &M::_Baby)
        .Field("_RepeatHintAfter", &M::_RepeatHintAfter)
        .Op("StartVoice", &M::StartVoice)
        .Op("ParentClickHolder", &M::ParentClickHolder)
        .Op("OnClickParentGrid", &M::OnClickParentGrid)
        .Op("OnClickCurtianBtn", &M::OnClickCurtianBtn)
        .Op("OnClickCleanBtn", &M::OnClickCleanBtn)
        .Op("OnClickRugBtn", &M::OnClickRugBtn)
        .Op("OnClickSticker", &M::OnClickSticker)
        .Op("OnClickToy", &M::OnClickToy)
        .Op("OnClickNextBtn", &M::OnClickNextBtn)
        .Op("MoveInNextBtn", &M::MoveInNextBtn)
        .Op("CleanEffect", &M::CleanEffect)
        .Op("RugEffect", &M::RugEffect);
}

void RDecorationManager::Awake() {
    MakeCurrent(*this);
    hints_.Attach(*this);
    hints_.SpeakWith([this](const std::string& line) {
        // "grid:2" leaves "2" after the prefix and plays _GridSound[2], which the warning would
        // call grid 3. A line without the prefix is itself the name of a sound.
        if (line.starts_with(kGridVoice)) {
            // The open grid's own clip, on the manager's source: a new grid's line cuts the last.
            const size_t i = std::stoul(line.substr(kGridVoice.size()));
            if (i >= _GridSound.size()) {
                Log::Warning("grid {} has no line (of {})", i + 1, _GridSound.size());
                return;
            }
            AudioSource& source = Object().Require<AudioSource>();
            source.SetClip(_GridSound[i]);
            source.Play();
        } else {
            PlayNamedSound(GetEngine(), line);
        }
    });
    // Hints are shown by number, so the order of these calls must agree with kCategories, kBoard,
    // kFloor and kFirstGrid. hands_ is filled in the same order, because RestHand uses the current
    // hint's number as its index.
    hints_.Add({.object = _CategoryHint, .voice = "lets decorate the baby room"});
    hints_.Add({.object = _BoardHint, .voice = "tap the board"});
    hints_.Add({.object = _FloorHint, .voice = "tap the floor"});
    hands_ = {_CategoryHint, _BoardHint, _FloorHint};
    for (size_t i = 0; i < _ChildGrid.size(); ++i) {
        // A grid with no hand gets an empty reference in both lists, so the later grids keep their
        // numbers.
        ObjectRef hand = i < _GridHint.size() ? _GridHint[i] : ObjectRef{};
        hints_.Add({.object = hand, .voice = std::string(kGridVoice) + std::to_string(i)});
        hands_.push_back(hand);
    }
}

void RDecorationManager::Start() {
    // Range leaves out its upper end, so praise is due after 3 or 4 choices.
    _SoundCounterHolder = Rand().Range(3, 5);
    _SoundCounter = 0;
    // The curtains' bounce always comes back here, however quickly the choices come.
    if (_WindowShall) curtainRestY_ = _WindowShall->Position().y;
    hints_.RepeatAfter(_RepeatHintAfter);
    ShowBannerAfterTime(*this);
    Invoke("StartVoice", 1);
}

void RDecorationManager::StartVoice() {
    // The opening line is the category column's hint: the hand shows as it is said.
    ShowHint(kCategories, false);
}

// Categories --------------------------------------------------------------------------------

void RDecorationManager::ParentClickHolder(int index) {
    GeneralScript::CatchAll([&] {
        if (index < 1 || static_cast<size_t>(index) > _ChildGrid.size())
            throw std::out_of_range("no grid " + std::to_string(index) + " (of " +
                                    std::to_string(_ChildGrid.size()) + ")");
        // Voids a board or floor hint still waiting from an earlier choice, which would otherwise
        // come up over the newly opened grid.
        ++hintGeneration_;
        hints_.Progress();
        hints_.Hide();
        StartSequence(OnClickParentGrid(index), "OnClickParentGrid");
        // Ends the floor's turn that a toy choice began: the cover and the rug take taps again.
        SetBoxes(false);
    });
}

Sequence<> RDecorationManager::OnClickParentGrid(int index) {
    TweenEngine& tweens = GetEngine().Tweens();
    for (const ObjectRef& grid : _ChildGrid) {
        if (!grid) continue;
        if (grid->ActiveInHierarchy()) {
            tweens.MoveTo(*grid, TweenParams::X(kGridAwayX, 0.4f, Ease::Linear).InLocalSpace());
        } else {
            // A hidden grid's tween would wait for it to show and fight the slide in.
            Vec3 p = grid->LocalPosition();
            grid->SetLocalPosition({kGridAwayX, p.y, p.z});
        }
    }
    // Longer than the 0.4 second slide, so the grids have reached kGridAwayX before they are
    // switched off.
    co_await Wait(0.5f);
    // When two presses overlap, the later sequence hides the grid the earlier one showed and
    // brings in its own, so the last press wins.
    for (const ObjectRef& grid : _ChildGrid) {
        if (grid) grid->SetActive(false);
    }
    // The sequence is also an operation of its own, without ParentClickHolder's check; at() then
    // throws for a number outside the list, 0 included.
    const ObjectRef& chosen = _ChildGrid.at(static_cast<size_t>(index - 1));
    chosen->SetActive(true);
    tweens.MoveTo(*chosen, TweenParams::X(kGridShownX, 0.5f, Ease::Spring).InLocalSpace());
    openGrid_ = index;
    // Grid 2 asks for hint kFirstGrid + 1.
    ShowHint(kFirstGrid + static_cast<size_t>(index - 1), false);
}

// The floor takes taps only while the cover and the rug do not, so a tap meant to put down a toy
// cannot also reach those two. All three references must be set.
void RDecorationManager::SetBoxes(bool floorTakesTaps) {
    BoxOf(*_FloorCollider).SetEnabled(floorTakesTaps);
    BoxOf(*_Clean).SetEnabled(!floorTakesTaps);
    BoxOf(*_Rug).SetEnabled(!floorTakesTaps);
}

// Choices -----------------------------------------------------------------------------------

const std::string& RDecorationManager::Choice(const std::vector<std::string>& list, int index,
                                              const char* what) const {
    // With 5 entries, 1 to 5 pass and 5 reads list[4]. Zero needs the first test: it is not
    // greater than the size, yet 0 - 1 would index far outside the list. The result refers into
    // the list itself and holds only while that is unchanged.
    if (index < 1 || static_cast<size_t>(index) > list.size())
        throw std::out_of_range(std::string("no ") + what + " " + std::to_string(index) + " (of " +
                                std::to_string(list.size()) + ")");
    return list[static_cast<size_t>(index - 1)];
}

// The sticker and toy handlers pass the spawner's objects here, so such a choice changes what the
// spawner holds and places nothing by itself.
void RDecorationManager::SetSprite(const ObjectRef& object, const std::string& sprite) {
    object->Require<SpriteRenderer>().SetSprite(sprite);
}

void RDecorationManager::OnClickCurtianBtn(int index) {
    GeneralScript::CatchAll([&] {
        // Choice runs before the sprite is set, so a bad number throws with the picture, the sound
        // count and the hint untouched.
        SetSprite(_WindowShall, Choice(_CurtainSprt, index, "curtain"));
        // A little drop and an elastic return, always to the height they rest at: quick
        // presses must not start from mid-drop and creep down the wall.
        TweenEngine& tweens = GetEngine().Tweens();
        // Resting at 2.0, they drop to 1.9 in 0.2 seconds; the return is delayed by just that time
        // and ends at 2.0 after 0.6.
        tweens.MoveTo(*_WindowShall, TweenParams::Y(curtainRestY_ - 0.1f, 0.2f, Ease::Linear));
        tweens.MoveTo(*_WindowShall,
                      TweenParams::Y(curtainRestY_, 0.4f, Ease::OutElastic).WithDelay(0.2f));
        RadomSound();
        Cheer();
        // This choice is complete with one press, so the hand is put away. A sticker or toy still
        // needs a place, so those handlers show a new hint instead.
        RestHand();
    });
}

void RDecorationManager::OnClickCleanBtn(int index) {
    GeneralScript::CatchAll([&] {
        SetSprite(_Clean, Choice(_CleanSprt, index, "cover"));
        CleanEffect();
        RadomSound();
        Cheer();
        RestHand();
    });
}

void RDecorationManager::OnClickRugBtn(int index) {
    GeneralScript::CatchAll([&] {
        SetSprite(_Rug, Choice(_RugSprt, index, "rug"));
        RugEffect();
        RadomSound();
        Cheer();
        RestHand();
    });
}

void RDecorationManager::OnClickSticker(int index) {
    GeneralScript::CatchAll([&] {
        SpawnGiftManager& spawner = RequireCurrent<SpawnGiftManager>(GetEngine());
        SetSprite(spawner._StikerPrefebs, Choice(_StickerSprt, index, "sticker"));
        // True when this press also started praise; the hint then comes later, so that its line
        // does not talk over it.
        const bool praised = RadomSound();
        Cheer();
        ShowHint(kBoard, praised);
    });
}

void RDecorationManager::OnClickToy(int index) {
    GeneralScript::CatchAll([&] {
        SpawnGiftManager& spawner = RequireCurrent<SpawnGiftManager>(GetEngine());
        // Looked up before SetBoxes, so a bad number does not leave the floor taking taps for a
        // toy that was never chosen.
        const std::string& toy = Choice(_ToySprt, index, "toy");
        SetBoxes(true);
        SetSprite(spawner._ToyPrefebs, toy);
        const bool praised = RadomSound();
        Cheer();
        ShowHint(kFloor, praised);
    });
}

void RDecorationManager::CleanEffect() {
    TweenEngine& tweens = GetEngine().Tweens();
    // Swells for half a second, and the 0.5 delay starts the return as that ends, one second in
    // all. The last target is 1 itself, so repeated presses do not make the cover grow.
    tweens.ScaleTo(*_Clean, TweenParams::Scale(1.1f, 0.5f, Ease::InBounce));
    tweens.ScaleTo(*_Clean, TweenParams::Scale(1, 0.5f, Ease::OutBounce).WithDelay(0.5f));
}

void RDecorationManager::RugEffect() {
    TweenEngine& tweens = GetEngine().Tweens();
    // Delays of 0, 0.2 and 0.4 seconds chain the three turns: to 4, across to -4 and level after
    // 0.6. A delay shorter than the time already used would make two turns run together.
    tweens.RotateTo(*_Rug, TweenParams::RotZ(4, 0.2f, Ease::Linear));
    tweens.RotateTo(*_Rug, TweenParams::RotZ(-4, 0.2f, Ease::Linear).WithDelay(0.2f));
    tweens.RotateTo(*_Rug, TweenParams::RotZ(0, 0.2f, Ease::Linear).WithDelay(0.4f));
}

bool RDecorationManager::RadomSound() {
    Random& random = Rand();
    PlayNamedSound(GetEngine(), "random" + std::to_string(random.Range(1, 15)));
    // With a limit of 3, the first two calls count to 1 and 2 and return false. The third plays
    // one of RandomS1 to RandomS10 on top of the usual sound, draws a new limit and starts again
    // from 0.
    if (++_SoundCounter < _SoundCounterHolder) return false;
    PlayNamedSound(GetEngine(), "RandomS" + std::to_string(random.Range(1, 11)));
    _SoundCounterHolder = random.Range(3, 5);
    _SoundCounter = 0;
    return true;
}

// The next button is built but never brought in: the room is free play.
void RDecorationManager::OnClickNextBtn() { Log::Info("Next Btn"); }

void RDecorationManager::MoveInNextBtn() {
    TweenParams p;
    p.x = 5.69f, p.time = 0.5f, p.ease = Ease::Linear;
    GetEngine().Tweens().RotateTo(*_NextBtn, p);
}

// Hints and the baby ------------------------------------------------------------------------

void RDecorationManager::ItemPlaced() {
    // A hand still waiting for the praise to end would point at what the child just did.
    ++hintGeneration_;
    RestHand();
    Cheer();
}

// Switches off the hand's object without calling hints_.Hide, so the hint stays the current one
// and only its quiet time starts over. The hand may be missing, hence the test before it is used.
void RDecorationManager::RestHand() {
    hints_.Progress();
    if (auto current = hints_.Current()) {
        if (*current < hands_.size() && hands_[*current]) hands_[*current]->SetActive(false);
    }
}

void RDecorationManager::ShowHint(size_t hint, bool afterPraise) {
    // Taken even for a hint shown at once, so that a delayed one from an earlier press cannot
    // replace it.
    const unsigned generation = ++hintGeneration_;
    if (!afterPraise) {
        hints_.Show(hint);
        return;
    }
    // Takes the old hand away during the praise, rather than leave it pointing at a step already
    // done.
    hints_.Hide();
    StartSequence(ShowHintLater(hint, generation), "hint after praise");
}

Sequence<> RDecorationManager::ShowHintLater(size_t hint, unsigned generation) {
    // A fixed time, not tied to the real end of the praise.
    co_await Wait(1.5f);
    // If this hint took number 7 and the child has opened a grid since, the counter stands at 8 or
    // more and the hint is dropped. The sequence itself never has to be stopped.
    if (generation == hintGeneration_) hints_.Show(hint);
}

void RDecorationManager::Cheer() {
    // The baby is optional: with no object, or one without a RoomBaby, the choices work the same
    // and nobody cheers.
    if (!_Baby) return;
    if (auto* baby = _Baby->GetComponent<RoomBaby>()) baby->Cheer();
}

}  // namespace lullwick::decoration
