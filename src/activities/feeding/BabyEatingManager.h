// Feeding the baby: the child drags the baby into the high chair, the tray onto the chair and
// the bowl onto the tray, picks a food from a grid that slides in (the bowl fills with it), and
// then scoops the food portion by portion with the spoon and carries each spoonful to the
// baby's mouth. When the bowl is empty the level-complete pop-up opens. The contacts of the
// drags are rows of the eating rules (EatingSceneCollider), keyed by the carrying object.
#pragma once

#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "game/controls/Hints.h"

namespace lullwick::feeding {

class EatingRuleTable;

class BabyEatingManager : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "BabyEatingManager";
    static void Describe(TypeBuilder<BabyEatingManager>& t);

    // The bowl's portions in eating order: each with a SpriteMask (off; on, it cuts the
    // portion out of the bowl's food), a box collider and the tag "T3". Only the first box is
    // on at the start.
    std::vector<ObjectRef> _BowlMask;
    std::vector<std::string> _BowlSprt;  // each food of the grid as it lies in the bowl
    ObjectRef _Bowl;                     // child 0 draws the food in the bowl
    ObjectRef _Spoone;                   // with Drag; child 0 draws the food on the spoon
    int _CountMask = 0;                  // portions scooped so far
    ObjectRef _Grid;                     // the food grid, off screen at first
    ObjectRef _Chair_Front;              // the chair's front tray, "chair front"
    ObjectRef _BowlObj;                  // the draggable bowl, "BowlHandler"
    // Pointing hints: [0] the baby, [1] the tray and then the bowl, [2] the spoon.
    std::vector<ObjectRef> _Indicators;
    // A hand that shows the way once the spoon is in use: to the mouth while a spoonful waits
    // on the spoon, back to the bowl's next portion after a feed. None when the scene has none.
    ObjectRef _MealHint;
    // The baby's mouth, an Animator with the bool "open": open while a spoonful is on its way.
    // None when the scene has none.
    ObjectRef _BabyMouth;
    // A hand on the food grid (its child, so it comes and goes with it), gone once a food is
    // chosen. None when the scene has none.
    ObjectRef _GridHint;
    std::vector<ObjectRef> _Fruits;  // shuffled when the scene starts
    std::vector<Vec3> _Fruits_pos;
    std::vector<int> _Array_index;

    // Where things slide to, in world x, and how long they take.
    float _ChairFrontInX = -4.17f;
    float _BowlInX = -4.27f;
    float _GridInX = 4.35f;
    float _GridOutX = 8.84f;
    float _SpoonInX = 5.04f;
    float _SpoonOutX = 8.84f;
    Vec3 _ChairFrontSeat{0, -1.05f, 0};  // the tray's place as the chair's child
    static constexpr float kSlideTime = 1, kChairFrontAfter = 1.3f, kBowlAfter = 1;
    static constexpr float kHintAfter = 1, kSpoonOutAfter = 0.3f;
    static constexpr float kMealHintAfter = 1.5f;
    static constexpr float kVoiceAfter = 1, kLaughFrom = 3, kLaughEvery = 6, kCheerTime = 0.5f;

    void Start() override;

    void StartVOverSnd();
    void SpoonVoice();
    void BabyLaugh();
    void MoveInChairFront();
    void MoveInBowl();
    void MoveInGrid();
    void OnClickFoodGrid(int index);
    void EnableMask();
    void EnableNextCollider();
    void GiveCoin(ObjectRef position);
    void ActiveSpoonIndicatore();
    void ActiveChiarIndicator();
    void ActiveBowlTrigger();
    void HideIndicator(int index);
    void StopBabyExcit();
    void ShowMealHint();
    void SetMouthOpen(bool open);
    void OnClickFruit();
    void CreateFruitPos();
    void ShuffleFruit();

    bool FoodChosen() const { return foodChosen_; }
    bool BowlOnTray() const { return bowlOnTray_; }
    bool Shuffling() const { return shuffle_.Running(); }
    // The bowl landed on the tray: true the first time only.
    bool LandBowl();
    // Something the child did got the feeding on: the hand waits a whole while again.
    void Progress() { indicators_.Progress(); }

  private:
    // The step's hand (_Indicators: the baby's, the chair's and bowl's, the spoon's) shows alone.
    void ShowIndicator(size_t index, bool shown);
    Hints indicators_;
    static constexpr float kHintIdle = 6;  // seconds without progress before the hand comes back

    void HideMealHint();
    int FoodButtons() const;

    bool foodChosen_ = false;
    bool bowlOnTray_ = false;
    SequenceHandle<> shuffle_;  // the fruits' jumps
};

// The baby's rows of the eating rules: the baby onto the chair, the tray onto the chair, the
// bowl onto the tray, and the spoon scooping a portion (tag "T3") or feeding the mouth.
inline constexpr std::string_view kBabyName = "CharacterHandler";
inline constexpr std::string_view kChairName = "Chair";
inline constexpr std::string_view kTrayName = "chair front";
inline constexpr std::string_view kBowlName = "BowlHandler";
inline constexpr std::string_view kSpoonTriggerName = "SpoonTrigger";
inline constexpr std::string_view kBabyMouthName = "BabyFaceTrigger";
inline constexpr std::string_view kPortionTag = "T3";
void AddBabyEatingRules(EatingRuleTable& table);

}  // namespace lullwick::feeding
