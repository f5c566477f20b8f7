/*
 * Runs the dress-up screen: a category press slides an item grid in, and an item press sends a
 * flying copy of the picture to the character, whose matching Image slot takes it over on landing.
 * The clothes' OnClick methods go through Apply, _Temp_Band, CreateObj and _JumpObject in that
 * order. They share _CurrentClickItem and clickKind_, which together name the last accepted
 * choice, so a repeat can be dropped. DressingManager shows the mother or the baby and fits the
 * outfit to her, and Draging lets an object follow the finger and puts it back on release.
 */
#include "activities/dressing/MomDressingHandler.h"

#include "game/controls/ActivityKit.h"
#include "game/base/GameManager.h"
#include "game/base/GeneralScript.h"
#include "game/base/SoundHalper.h"
#include "game/base/TouchHelpers.h"
#include "engine/audio/Audio.h"
#include "engine/Engine.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Tween.h"
#include "engine/ui/Ui.h"

namespace lullwick::dressing {

void MomDressingHandler::Describe(TypeBuilder<MomDressingHandler>& t) {
    using H = MomDressingHandler;
    t.Field("_Ch_Band", &H::_Ch_Band)
        .Field("_Ch_Shirt", &H::_Ch_Shirt)
        .Field("_Ch_Skirt", &H::_Ch_Skirt)
        .Field("_Ch_Trouzer", &H::_Ch_Trouzer)
        .Field("_Ch_Leg", &H::_Ch_Leg)
        .Field("_Ch_Shoes", &H::_Ch_Shoes)
        .Field("_ChildGrid", &H::_ChildGrid)
        .Field("_FinChildGrid", &H::_FinChildGrid)
        .Field("_RefrenceObj", &H::_RefrenceObj);
    // Every list here needs both a field and its "art" names under the same member; the loop keeps
    // the two together when a list is added.
    for (auto [name, field] : {std::pair{"_Band_Sprts", &H::_Band_Sprts}, {"_Shirts_Sprt", &H::_Shirts_Sprt},
                               {"_Skirts_Sprt", &H::_Skirts_Sprt}, {"_Trouzer_Sprt", &H::_Trouzer_Sprt},
                               {"_Leg_Sprt", &H::_Leg_Sprt}, {"_Shoes_Sprt", &H::_Shoes_Sprt},
                               {"_FinChild1_Sprts", &H::_FinChild1_Sprts}, {"_FinChild2_Sprts", &H::_FinChild2_Sprts},
                               {"_FinChild3_Sprts", &H::_FinChild3_Sprts}, {"_FinChild4_Sprts", &H::_FinChild4_Sprts},
                               {"_FinChild5_Sprts", &H::_FinChild5_Sprts}})
        t.Field(name, field).Names("art", field);
    t.Field("_BandPosi", &H::_BandPosi)
        .Op("ParentClickHolder", &H::ParentClickHolder)
        .Op("OnClickFins", &H::OnClickFins)
        .Op("BandPosition", &H::BandPosition)
        .Op("OnClickBand", &H::OnClickBand)
        .Op("OnClickShirt", &H::OnClickShirt)
        .Op("OnClickskirt", &H::OnClickskirt)
        .Op("OnClickTrouser", &H::OnClickTrouser)
        .Op("OnClickLeg", &H::OnClickLeg)
        .Op("OnClickShoes", &H::OnClickShoes)
        .Op("OpenLevelComplete", &H::OpenLevelComplete)
        .Op("PlayBtnSound", &H::PlayBtnSound)
        .Op("StartVoice", &H::StartVoice)
        .Op("BabyLaugh", &H::BabyLaugh);
}

void MomDressingHandler::Start() {
    // The line is spoken at 1 s and StartVoice books another laugh 3.5 s after it, so the laughs
    // come at 0 s and 4.5 s.
    Invoke(&MomDressingHandler::StartVoice, 1);
    BabyLaugh();
    ShowBannerAfterTime(*this);
}

void MomDressingHandler::StartVoice() {
    PlayNamedSound(GetEngine(), "lets change the dress");
    Invoke(&MomDressingHandler::BabyLaugh, 3.5f);
}

void MomDressingHandler::BabyLaugh() {
    SoundHalper::In(GetEngine()).PlayBabyLaugh();
}

void MomDressingHandler::SlideLocalX(GameObject& grid, float x, Ease ease) {
    GetEngine().Tweens().MoveTo(grid, TweenParams::X(x, 0.5f, ease).InLocalSpace());
}

void MomDressingHandler::ParentClickHolder(int index) {
    StartSequence(OnClickParentGrid(index), "OnClickParentGrid");
    // Tells GiveCoin that the category changed, so the next piece to land restarts its count.
    _DifferentItem = true;
}

Sequence<> MomDressingHandler::OnClickParentGrid(int index) {
    // The index is used on both lists, so it must fit both. Throwing here leaves the grids and the
    // last choice as they were.
    if (index < 1 || index > static_cast<int>(_count.size()) || index > static_cast<int>(_ChildGrid.size()))
        throw MissingReference("no category " + std::to_string(index));
    // Forgets the last item, so the same number is accepted again once a grid has been opened.
    _CurrentClickItem = kGridChanged;
    for (const ObjectRef& grid : _ChildGrid) SlideLocalX(*grid, kGridOut, Ease::InBack);
    // As long as the slide in SlideLocalX; switching the grids off sooner would cut it short.
    co_await Wait(0.5f);
    for (const ObjectRef& grid : _ChildGrid) grid->SetActive(false);
    GameObject& open = *_ChildGrid[static_cast<size_t>(index - 1)];
    open.SetActive(true);
    SlideLocalX(open, kGridIn, Ease::OutBounce);
    if (!_NextBTnOk) co_return;
    // A mark and not a tally: presses on 1, 2, 2 and 3 give a _MyGridCounter of 3, so the next
    // button waits for five different categories.
    _count[static_cast<size_t>(index - 1)] = 1;
    _MyGridCounter = 0;
    for (int c : _count) _MyGridCounter += c != 0 ? 1 : 0;
    if (_MyGridCounter == 5) {
        if (GameObject* next = GetEngine().Find("NextBtn")) SlideLocalX(*next, 0, Ease::OutBounce);
        // Later category presses now stop at the check above, so the button is not slid in again.
        _NextBTnOk = false;
    }
    for (const ObjectRef& fin : _FinChildGrid) SlideLocalX(*fin, kFinOut, Ease::InBack);
    co_await Wait(0.5f);
    for (const ObjectRef& fin : _FinChildGrid) fin->SetActive(false);
}

void MomDressingHandler::OnClickFins(int index) {
    if (index == _CurrentClickItem && clickKind_ == &_FinChildGrid) return;
    _CurrentClickItem = index;
    // The address of a list stands for the kind of choice, so style 2 and shirt 2 are told apart
    // although their numbers are equal.
    clickKind_ = &_FinChildGrid;
    StartSequence(OnClickFinParentGrid(index), "OnClickFinParentGrid");
}

Sequence<> MomDressingHandler::OnClickFinParentGrid(int index) {
    if (index < 1 || index > static_cast<int>(_FinChildGrid.size()))
        throw MissingReference("no skirt style " + std::to_string(index));
    _CurrentClickItem = kGridChanged;
    for (const ObjectRef& fin : _FinChildGrid) SlideLocalX(*fin, kFinOut, Ease::InBack);
    co_await Wait(0.5f);
    for (const ObjectRef& fin : _FinChildGrid) fin->SetActive(false);
    GameObject& open = *_FinChildGrid[static_cast<size_t>(index - 1)];
    open.SetActive(true);
    SlideLocalX(open, kFinIn, Ease::OutBounce);
    const std::vector<std::string>* styles[] = {&_FinChild1_Sprts, &_FinChild2_Sprts, &_FinChild3_Sprts,
                                                &_FinChild4_Sprts, &_FinChild5_Sprts};
    // The style is copied into _Skirts_Sprt, whose address stays the same, so clickKind_ cannot
    // tell two styles apart. It is the kGridChanged set above that lets skirt 2 of the new style
    // follow skirt 2 of the old one.
    _Skirts_Sprt = *styles[index - 1];
}

void MomDressingHandler::BandPosition(ObjectRef marker) {
    // Where CreateObj starts the flying copies from now on; while no marker is set they start at
    // _RefrenceObj.
    _BandPosi = marker;
}

void MomDressingHandler::Apply(int index, const std::vector<std::string>& sprites,
                               const ComponentRef<Image>& slot) {
    // The same number of another kind is another piece: sock 2 and shoe 2 share the fifth
    // grid, and the shoe must not be taken for the sock again.
    if (index == _CurrentClickItem && clickKind_ == &sprites) return;
    // Checked before the choice is recorded, so a wrong number throws and the last choice stands.
    // With six sprites 1 to 6 pass, and 6 reads sprites[5].
    if (index < 1 || index > static_cast<int>(sprites.size()))
        throw MissingReference("no item " + std::to_string(index) + " of " + std::to_string(sprites.size()));
    _CurrentClickItem = index;
    // Callers must pass the member list itself: a temporary copy would have another address, and a
    // repeated press would no longer be recognised.
    clickKind_ = &sprites;
    StartSequence(_Temp_Band(sprites[static_cast<size_t>(index - 1)], slot), "_Temp_Band");
}

void MomDressingHandler::OnClickBand(int index) {
    Log::Info("Baby Laugh");
    // The other item presses let a MissingReference from Apply go on to their caller; this one
    // runs it inside CatchAll.
    GeneralScript::CatchAll([&] { Apply(index, _Band_Sprts, _Ch_Band); });
}

void MomDressingHandler::OnClickShirt(int index) {
    Apply(index, _Shirts_Sprt, _Ch_Shirt);
}

void MomDressingHandler::OnClickskirt(int index) {
    // The list holds the style last opened by OnClickFinParentGrid, or the scene's own list before
    // that.
    Apply(index, _Skirts_Sprt, _Ch_Skirt);
}

void MomDressingHandler::OnClickTrouser(int index) {
    _Ch_Skirt->SetEnabled(false);  // trousers hide the skirt, even when the press is ignored
    Apply(index, _Trouzer_Sprt, _Ch_Trouzer);
}

void MomDressingHandler::OnClickLeg(int index) {
    Apply(index, _Leg_Sprt, _Ch_Leg);
}

void MomDressingHandler::OnClickShoes(int index) {
    Apply(index, _Shoes_Sprt, _Ch_Shoes);
}

// Both parameters are values because the sequence goes on after Apply has returned. A reference
// into _Skirts_Sprt could be stale after the wait, since opening another style overwrites that
// list.
Sequence<> MomDressingHandler::_Temp_Band(std::string sprite, ComponentRef<Image> slot) {
    co_await Wait(0.1f);
    // All flights share this one template, so its picture is set and copied with no wait in
    // between; otherwise another press could change it first.
    _RefrenceObj->Require<Image>().sprite = sprite;
    GameObject& copy = CreateObj();
    StartSequence(_JumpObject(slot, copy.Ref()), "_JumpObject");
}

// The copy lives in the character's canvas (the parent of the slots' parent), so it is drawn
// in the same space as the clothes.
GameObject& MomDressingHandler::CreateObj() {
    GameObject* outfit = _Ch_Band->Object().Parent();
    GameObject* canvas = outfit ? outfit->Parent() : nullptr;
    GameObject& copy = GetEngine().Instantiate(*_RefrenceObj, canvas);
    copy.SetActive(true);
    // A world position, so the marker need not share the copy's parent.
    copy.SetPosition(_BandPosi ? _BandPosi->Position() : _RefrenceObj->Position());
    return copy;
}

// Flies the copy to the slot and then dresses the character. The flight takes 0.7 s, the laugh
// comes at 0.5 s, the slot takes the picture at 0.8 s, and the praise is decided at 1.8 s.
Sequence<> MomDressingHandler::_JumpObject(ComponentRef<Image> slot, ObjectRef copy) {
    ItemSound();
    TweenEngine& tweens = GetEngine().Tweens();
    Vec3 to = slot->Object().Position();
    tweens.MoveTo(*copy, TweenParams::To2D(to.XY(), 0.7f));
    tweens.RotateTo(
        *copy,
        TweenParams::RotZ(30, 0.1f, Ease::Linear).InLocalSpace().WithLoop(LoopType::PingPong));
    co_await Wait(0.5f);
    if (!GameManager::Of(GetEngine())._isMomDressUp) BabyLaugh();
    co_await Wait(0.3f);
    Image& image = *slot;
    // The slot may be off: OnClickTrouser disables the skirt's Image, and a skirt that lands later
    // brings it back here.
    image.SetEnabled(true);
    image.sprite = copy->Require<Image>().sprite;
    // Sized to the picture it now shows (sized before, it would take the last one's size).
    image.SetNativeSize();
    // Given the slot's object and not the copy, which is destroyed next.
    GiveCoin(image.Object().Ref());
    GetEngine().Destroy(*copy);
    co_await Wait(1.0f);
    // Counting from 0, the fourth piece makes 4 and is praised, and the extra step below makes it
    // 5. The next praise therefore comes three pieces later, at 8.
    if (++_CountForSound % 4 == 0) {
        PlayNamedSound(GetEngine(), "goodJob" + std::to_string(Rand().Range(1, 6)));
        ++_CountForSound;
    }
}

void MomDressingHandler::GiveCoin(ObjectRef position) {
    // The first piece after a category press sets the count to 1 and earns nothing, the second
    // makes 2, the third makes 3 and brings the stars, and so does the sixth. Changing category
    // before the third starts over.
    if (_DifferentItem) {
        _DifferentItem = false;
        _Counter = 1;
        return;
    }
    if (++_Counter % 3 != 0) return;
    StarPair(GetEngine(), position);
}

void MomDressingHandler::ItemSound() {
    PlayNamedSound(GetEngine(), "ClickSound" + std::to_string(Rand().Range(1, 7)));
}

void MomDressingHandler::OpenLevelComplete() {
    EndLevel(GetEngine());
}

void MomDressingHandler::PlayBtnSound(std::string clip) {
    // The source must sit on this same object.
    auto& source = Object().Require<AudioSource>();
    source.PlayOneShot(clip);
}

// --- DressingManager -------------------------------------------------------------------------

void DressingManager::Describe(TypeBuilder<DressingManager>& t) {
    t.Field("MomCharacter", &DressingManager::MomCharacter)
        .Field("BabyCharacter", &DressingManager::BabyCharacter)
        .Field("Outfit", &DressingManager::Outfit);
}

void DressingManager::Awake() {
    bool mom = GameManager::Of(GetEngine())._isMomDressUp;
    GeneralScript::CatchAll([&] {
        GameObject& shown = mom ? *MomCharacter : *BabyCharacter;
        (mom ? *BabyCharacter : *MomCharacter).SetActive(false);
        shown.SetActive(true);
        // One outfit serves both characters, so it takes the place and size of the one shown. The
        // values are local, so they line up when the outfit and the characters have equivalent
        // parents.
        Outfit->SetLocalPosition(shown.LocalPosition());
        Outfit->SetLocalScale(shown.LocalScale());
    });
}

void DressingManager::Start() {
    Log::Info("Mom Value Is: {}", GameManager::Of(GetEngine())._isMomDressUp);
}

// --- Draging ---------------------------------------------------------------------------------

void Draging::Describe(TypeBuilder<Draging>& t) {
    t.Field("moveAway", &Draging::moveAway)
        .Field("clickOff", &Draging::clickOff)
        .Field("clickOn", &Draging::clickOn)
        .Field("spriteToChange", &Draging::spriteToChange)
        .Names("art", &Draging::spriteToChange)
        .Field("changeSorting", &Draging::changeSorting)
        .Field("sortingLayer", &Draging::sortingLayer);
}

void Draging::ShowSprite(size_t index) {
    // A short list leaves the picture alone: with one entry, picking up (1) changes nothing and
    // letting go (0) sets that entry.
    if (spriteToChange.size() <= index) return;
    if (auto* sr = Object().GetComponent<SpriteRenderer>()) sr->SetSprite(spriteToChange[index]);
}

// A touch that begins inside the box takes hold, each frame while held moves the object, and the
// end of the touch undoes the changes. The move comes before the release, so the last frame still
// ends at the starting place.
void Draging::Update() {
    Engine& engine = GetEngine();
    Input& input = engine.GetInput();
    GameObject& self = Object();
    if (input.TouchCount() > 0 && input.GetTouch(0).phase == TouchPhase::Began) {
        auto* box = self.GetComponent<BoxCollider2D>();
        if (box && Utility::isClicked_2D(*box)) {
            Vec2 touch = Utility::getPositionVector2(engine);
            Vec3 p = self.Position();
            // Keeps the grip where the finger took it, raised by moveAway. With the object at y 2,
            // the touch at 1.5 and moveAway 1, the offset is 1.5 and the object jumps to y 3.
            offset = {p.x - touch.x, p.y + moveAway - touch.y};
            check = true;
            Initial_posoition = p;
            if (clickOff) clickOff->SetActive(false);
            auto* sr = self.GetComponent<SpriteRenderer>();
            if (changeSorting && sr) {
                // Saved under the same condition as the release restores it, so initlsort is not
                // used unset.
                initlsort = sr->sortingOrder;
                sr->sortingOrder = sortingLayer;
            }
            if (clickOn) clickOn->SetActive(true);
            ShowSprite(1);
        }
    }
    if (check) {
        Vec2 touch = Utility::getPositionVector2(engine) + offset;
        // The object keeps its own z, as the touch gives only x and y.
        self.SetPosition({touch.x, touch.y, self.Position().z});
    }
    if (input.TouchCount() > 0 && input.GetTouch(0).phase == TouchPhase::Ended && check) {
        check = false;
        self.SetPosition(Initial_posoition);
        ShowSprite(0);
        if (clickOff) clickOff->SetActive(true);
        auto* sr = self.GetComponent<SpriteRenderer>();
        if (changeSorting && sr) sr->sortingOrder = initlsort;
        if (clickOn) clickOn->SetActive(false);
    }
}

}  // namespace lullwick::dressing
