// Faces that react, for any character of any scene; scenes bind their operations to controls
// and animation events.
//
//   CharacterHandler  swaps the eyes, nose and mouth pictures between a sad and a happy set,
//                     shows closed happy eyes on level completion, wags `_Tail` when happy and
//                     drives a food-smell animator (flag "islikefood"). `Current` is the last
//                     one that started.
//   EyesEffect        blinks three eye frames ([0] open, [1] half, [2] closed) in a loop of
//                     delayed calls: half, closed, half `speed` s apart, then open for 1 s.
//                     The first Close1Part starts it; it never stops, and a Close1Part from
//                     outside while the loop runs is ignored (one chain, one frame shown).
#pragma once

#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "game/base/SceneService.h"

namespace lullwick {

class Animator;

class CharacterHandler : public Behaviour, public SceneService<CharacterHandler> {
  public:
    static constexpr std::string_view kTypeName = "CharacterHandler";
    static void Describe(TypeBuilder<CharacterHandler>& t);

    ObjectRef _EyesObj, _NoseObj, _MouthObj;
    ObjectRef _HappyCloseEyeObj;  // hidden until level completion
    std::string _HappyEyes_Sprt, _HappyNose_Sprt, _HappyMouth_Sprt;
    std::string _SadEyes_Sprt, _SadNose_Sprt, _SadMouth_Sprt;
    ObjectRef _Tail;                  // its Animator is switched on by the happy face
    ComponentRef<Animator> _FoodSmell;  // with the bool "islikefood"

    void Start() override;

    void ChangeExpressionToSad();
    void ChangeExpressionToHappy();
    void LevelCompleteExpression();
    void IsFavouriteFood();
    void FoodSmellAction();
    void EatingEffect();
};

class EyesEffect : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "EyesEffect";
    static void Describe(TypeBuilder<EyesEffect>& t);

    std::vector<ObjectRef> _CloseEyes;  // [0] open, [1] half closed, [2] closed
    float speed = 0.2f;                 // seconds per blink frame
    static constexpr float kOpenPause = 1;

    void Close1Part();
    void Close2Part();
    void Close3Part();
    void Close4Part();

  private:
    bool Looping() const;
    // Hides frame `hide` and shows frame `show`; false (logged once) without three frames.
    bool Swap(size_t hide, size_t show);
    bool warned_ = false;
};

}  // namespace lullwick
