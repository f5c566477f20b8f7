// Feeding the mother: she thinks of a food (a thought bubble shows it and her voice asks for
// it), the child presses that food in the grid, a copy flies onto her plate and is dragged to
// her mouth, where she eats it (EatingSceneCollider); then the next turn begins. A wrong food
// makes her shake her head. After five to seven turns the level-complete pop-up opens.
#pragma once

#include <string>
#include <vector>

#include "engine/object/Behaviour.h"

namespace lullwick {

class AudioSource;

}  // namespace lullwick

namespace lullwick::feeding {

class MomEatingManager : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "MomEatingManager";
    static void Describe(TypeBuilder<MomEatingManager>& t);

    std::vector<std::string> _IdeaItemsSprt;   // the wish pictures; their count is the foods'
    std::vector<std::string> _PlateItemsSprt;  // the same foods as they lie on the plate
    ObjectRef _Idea;                           // the thought bubble; child 0 shows the wish
    ObjectRef
        _PlateObject;       // the landed food's template (tag "T2", box off, Drag); marks the plate
    ObjectRef _MomLipAnim;  // the mouth's Animator, bool "StartEating"
    ObjectRef _MomDisAgreeAnim;        // the head's Animator, bool "Disagree"
    int _TotalItemToEat = 0;           // turns still to play
    int _RanItem = 0;                  // the wanted food, 0-based
    std::vector<std::string> _Clip;    // her request for each food, same order
    std::vector<ObjectRef> _GridItem;  // the food buttons, same order; a copy starts at one
    bool _LockItem = true;             // a right press is still taken
    ObjectRef _ObjectStoper;           // the blocker over the whole grid
    ComponentRef<AudioSource> _i;      // the source that plays the requests
    // The pointing hand that shows the drag from the plate to the mouth, while a food waits
    // there; none when the scene has no hint.
    ObjectRef _DragHint;
    // The pointing hand that comes over the wished food when no right press came for a while;
    // none when the scene has no hint.
    ObjectRef _WishHint;

    static constexpr int kMinTurns = 5, kMaxTurns = 7;
    static constexpr float kFlyTime = 0.7f, kRockTime = 0.1f, kRockAngle = 30, kLandAfter = 1.2f;
    static constexpr float kBubbleTime = 0.8f, kShakeTime = 0.8f, kEatTime = 2.5f;
    static constexpr float kWishHintAfter = 6;  // seconds after the bubble opened

    void Start() override;

    void StartVoice();
    Sequence<> StartScene();
    void OpenIdea();
    void OnClickItem(int index);
    Sequence<> StartDisAgree();
    Sequence<> _JumpObject(ObjectRef copy);
    void StartEatingAnim();
    void StopEatingAnim();
    void YummySound();
    void DisableIdea();
    void OpenLevelComplete();
    void ShowWishHint();

    // How many foods the lists agree on: the shortest of the four.
    size_t FoodCount() const { return foods_; }

  private:
    void ShowDragHint(bool shown);
    void HideWishHint();

    size_t foods_ = 0;
    SequenceHandle<> shake_;  // the head shake under way: a new wrong press starts it anew
};

}  // namespace lullwick::feeding
