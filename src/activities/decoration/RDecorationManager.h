// Decorating the baby's room: free play with no goal. A column of five category buttons opens
// the item grids (curtains, bed covers, rugs, stickers, toys); a curtain, a cover or a rug
// replaces the room's own at once, a sticker or a toy becomes what a tap on the wall board or
// the floor drops there (SpawnGiftManager). Every choice plays a cheerful sound and makes the
// baby cheer; every third or fourth one a voice praises it. The child leaves through the kit's
// home button.
//
// Which taps reach the floor: after a toy choice the floor takes them and the cover and the
// rug do not (their boxes would sit above it); after any category press it is the other way.
#pragma once

#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "game/base/SceneService.h"
#include "game/controls/Hints.h"

namespace lullwick::decoration {

class RDecorationManager : public Behaviour, public SceneService<RDecorationManager> {
  public:
    static constexpr std::string_view kTypeName = "RDecorationManager";
    static void Describe(TypeBuilder<RDecorationManager>& t);

    ObjectRef _WindowShall;  // the curtains (a sprite)
    ObjectRef _Clean;        // the bed's cover (a sprite and a box)
    ObjectRef _Rug;          // the rug (a sprite and a box)
    // The choices of each grid, by button number - 1.
    std::vector<std::string> _CurtainSprt, _CleanSprt, _RugSprt, _StickerSprt, _ToySprt;
    std::vector<ObjectRef> _ChildGrid;  // the grids, one per category button, in button order
    ObjectRef _FloorCollider;           // the floor that takes toys (a box)
    ObjectRef _NextBtn;                 // never brought in: the room has no goal
    std::vector<std::string> _GridSound;  // one clip per category, said when its grid opens
    int _SoundCounterHolder = 3;          // after how many choices the next praise comes
    int _SoundCounter = 0;                // choices since the last praise

    // The pointing hands: at the category column, one in each grid, at the board and the floor.
    ObjectRef _CategoryHint, _BoardHint, _FloorHint;
    std::vector<ObjectRef> _GridHint;
    ObjectRef _Baby;  // the baby on the rug, who cheers at every choice (a RoomBaby)
    float _RepeatHintAfter = 8;

    // Where the grids wait and where the open one shows (the screen canvas's reference pixels).
    static constexpr float kGridAwayX = -388, kGridShownX = -256.36f;

    void Awake() override;
    void Start() override;

    void StartVoice();
    void ParentClickHolder(int index);
    Sequence<> OnClickParentGrid(int index);
    void OnClickCurtianBtn(int index);
    void OnClickCleanBtn(int index);
    void OnClickRugBtn(int index);
    void OnClickSticker(int index);
    void OnClickToy(int index);
    void OnClickNextBtn();
    void MoveInNextBtn();
    void CleanEffect();
    void RugEffect();
    // The cheerful sound of a choice, and every `_SoundCounterHolder` choices a praise. True
    // when the praise came.
    bool RadomSound();

    // The spawner placed a sticker or a toy: the hand at the board or floor goes until the
    // child idles again.
    void ItemPlaced();
    // The grid open now (1-based), 0 before the first category press.
    int OpenGrid() const { return openGrid_; }
    float CurtainRestY() const { return curtainRestY_; }
    const Hints& HintHands() const { return hints_; }

  private:
    enum HintIndex : size_t { kCategories = 0, kBoard = 1, kFloor = 2, kFirstGrid = 3 };
    // The choice `index` of `list`, or a logged out_of_range naming the list.
    const std::string& Choice(const std::vector<std::string>& list, int index, const char* what) const;
    void SetSprite(const ObjectRef& object, const std::string& sprite);
    void SetBoxes(bool floorTakesTaps);
    // The current hint's hand goes; the hint stays current, so idling brings it back.
    void RestHand();
    // A hint with its line, after the praise when one was just said (one voice at a time).
    void ShowHint(size_t hint, bool afterPraise);
    Sequence<> ShowHintLater(size_t hint, unsigned generation);
    void Cheer();

    Hints hints_;
    std::vector<ObjectRef> hands_;  // by hint index
    int openGrid_ = 0;
    unsigned hintGeneration_ = 0;
    float curtainRestY_ = 0;
};

}  // namespace lullwick::decoration
