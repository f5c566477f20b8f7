// Decorating the baby's crib. The crib has six parts, back to front: the back, an ornament on
// the back, the bottom, the mattress form, the pillow and an ornament on the front. A column of
// six category buttons slides in one item grid per part, and an item pressed in a grid becomes
// that part's picture. Every fifth counted action (an item press, or the first opening of a
// category) sends a coin to the wallet with a word of praise; once all six categories were
// opened, Next slides in and goes straight back to the selection screen. The scene pays coins
// only, never stars, and stores nothing of its own.
//
// A pointing hand shows the step the child is on (an unopened category, then an item of the
// open grid, then Next) and, after a few quiet seconds, comes back with that step's line (the
// kit's hints, their re-prompt on).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/time/Easing.h"
#include "game/controls/Hints.h"

namespace lullwick {
class AudioSource;
}

namespace lullwick::crib {

class CribDecorationManage : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "CribDecorationManage";
    static void Describe(TypeBuilder<CribDecorationManage>& t);

    static constexpr int kParts = 6;
    // Grid places in the menu canvas's local x; Next's place in its holder's.
    static constexpr float kGridOut = 580, kGridIn = 383, kNextIn = 0;
    static constexpr float kSlideSeconds = 0.5f;
    // Counted actions per coin.
    static constexpr int kActionsPerCoin = 5;
    // Quiet seconds before the hint comes back with its line.
    static constexpr float kIdleSeconds = 7;
    // How far beside what it points at a hand sits, in its canvas's reference pixels.
    static constexpr float kHandGap = 105;
    // The hints, one a step: 0 open a category, 1..6 pick from that grid, 7 tap Next.
    static constexpr size_t kCategoryStep = 0, kNextStep = kParts + 1;

    // The six parts (scene objects with a SpriteRenderer) and the choices for each, item
    // number - 1.
    ObjectRef _Ref_CribBack, _Ref_CribBack_Dimond, _Ref_CribBottom, _Ref_CribForm, _Ref_CribPillow,
        _Ref_FrontDimond;
    std::vector<std::string> _Ref_CribBackSprt, _Ref_CribBack_DimondSprt, _Ref_CribBottomSprt,
        _Ref_CribFormSprt, _Ref_CribPillowSprt, _Ref_FrontDimondSprt;
    std::vector<ObjectRef> _ChildGrid;  // the item grid of each category, in button order
    std::array<bool, kParts> _g1{};     // which categories have been opened
    ObjectRef _NextBtn;                 // off screen until every category was opened
    int _GivenCoin = 0;                 // counted actions since the last coin

    // The hands: one set beside the first category not yet opened (a child of its own canvas),
    // one in each grid beside its first item, one on Next; and the lines they say again when
    // the child has been quiet.
    ObjectRef _Hand;
    std::vector<ObjectRef> _CategoryBtns;
    std::vector<ObjectRef> _GridHands;
    ObjectRef _NextHand;
    std::string _HelloClip;               // the greeting, also the line for "open a category"
    std::vector<std::string> _PartClips;  // "Pick a pillow!" ..., in category order
    std::string _NextClip;
    // A burst of sparkles where a part just changed: the particle system and one spot per part.
    ObjectRef _Sparkle;
    std::vector<ObjectRef> _PartSpots;

    void Start() override;

    // The six item handlers, bound to the grids' buttons (1-based).
    void OnClick_CribBack_GridBtn(int index);
    void OnClick_CribDimondBack_GridBtn(int index);
    void OnClick_CribBottom_GridBtn(int index);
    void OnClick_CribForm_GridBtn(int index);
    void OnClick_CribPillow_GridBtn(int index);
    void OnClick_CribFrontDimond_GridBtn(int index);

    // A category button (1-based): its grid slides in, with a click.
    void ParentClickHolder(int index);
    Sequence<> OnClickParentGrid(int index);
    void GiveCoin(ObjectRef position);
    void ActiveNextBtn();
    void LoadNextBtn();
    // Says a clip on the manager's own source: one line at a time, a new one replaces the last.
    void PlaySound(std::string clip);

    // The category whose grid is shown (1-based), 0 before the first.
    int OpenCategory() const { return open_; }
    // The step whose hand shows (kCategoryStep, a category 1..6, kNextStep).
    std::optional<size_t> HintStep() const { return hints_.Current(); }

  private:
    struct Part {
        ObjectRef CribDecorationManage::*ref;
        std::vector<std::string> CribDecorationManage::*sprites;
    };
    static const std::array<Part, kParts> kPartTable;

    void PickItem(int part, int index);
    void PlayNamed(const std::string& name);
    AudioSource& Voice();
    Sequence<> PraiseWhenQuiet(std::string name);
    void SlideLocalX(GameObject& object, float x, Ease ease);
    void Sparkle(int part);

    // The step the child is on, and its hand shown when it changes.
    size_t Step() const;
    void Progress();
    void PointAtCategory(GameObject& hand);
    // A hint's line: on a re-prompt, unless someone is talking; when a step is first shown
    // only Next's (the category buttons say the part's name themselves).
    void SayHint(const std::string& line);
    // A line or praise is being said.
    bool Talking();
    Sequence<> SayWhenQuiet(std::string clip);

    int open_ = 0;        // the grid shown
    bool picked_ = true;  // an item was pressed since the grid opened
    Hints hints_;
    bool showing_ = false;   // a step's hand is being shown (not re-prompted)
    ObjectRef praise_;       // the praise playing, stopped by a new line
    bool saidNext_ = false;  // Next's line was said when Next became the step
};

}  // namespace lullwick::crib
