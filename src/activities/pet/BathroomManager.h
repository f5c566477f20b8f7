// The pet bathroom: the child washes a puppy in the order of four task buttons, only the next
// one live (its hand points, it wiggles and sparkles, a tick shows on each finished task):
//
//   1 mites   the spray and the killer bottle slide in and the mite panel opens; six mites
//             sprayed away close it (MiteColliderHandler on the spray's nozzle)
//   2 tub     the tub shows
//   3 shower  the shower slides in and pours while held; 28 drops filled end it
//             (WaterDropCollider on its water)
//   4 soap    68 soap spots rubbed end it, the drops fading and the dirt going as it soaks
//             (SoapCollider); the shower button comes back
//   3 rinse   the shower again, the water washing the soap spots away; its end opens the
//             level-complete pop-up
//
// The order is a table of steps (StepChain, set up in Awake); `_CurrentItem` is the button
// tapped last. The controller does not check which button was tapped: only the live button's
// tap part is enabled. Nothing is stored but the coins and stars the kit pays.
//
// Most operations run under the catch-all (GeneralScript): a missing object or component ends
// that operation with a log line naming it, and the bath goes on.
#pragma once

#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "game/base/SceneService.h"
#include "game/controls/Hints.h"
#include "game/controls/StepChain.h"

namespace lullwick::pet {

class BathroomManager : public Behaviour, public SceneService<BathroomManager> {
  public:
    static constexpr std::string_view kTypeName = "BathroomManager";
    static void Describe(TypeBuilder<BathroomManager>& t);

    // The task buttons in order (mites, tub, shower, soap). Children of each: [0] a picture
    // that wiggles, [1] the tap part (a SpriteButton), [2] the tick, [3] a hand whose
    // animator has the bool "StartHand".
    std::vector<ObjectRef> _GridItem;
    std::vector<ObjectRef> _MovingItem;  // [0] the mite spray, [1] the filled tub
    ObjectRef _MitePanel;                // scaled from 0 to 1 and back
    ObjectRef _MiteKillerBottle;
    ObjectRef _Shower;  // "shower_Hand"; its child 0 is the water
    ObjectRef _Soup;    // "soap_Hand"
    int _CurrentItem = 0;
    int _CountMite = 0;
    // Per puppy variant: its soap spots, its water drops and the puppy itself.
    std::vector<ObjectRef> _SoapBubble, _WaterDrop, _Puppy;
    int _SelectedPuppy = 1;  // 1-based; always the first
    ObjectRef _TaskBar;

    static constexpr int kTasks = 4, kMites = 6;
    // Where things go, in world units of the size-5 camera.
    static constexpr float kFirstButtonX = -5.19f, kOtherButtonsX = 5.21f, kSwayTime = 0.7f;
    static constexpr float kSprayInX = 3.73f, kSprayOutX = 10.5f;
    static constexpr float kBottleInX = 3.37f, kBottleOutX = 8.78f;
    static constexpr float kShowerInX = 3.37f, kShowerInY = 0.09f, kShowerOutX = 10.33f;
    static constexpr float kSoapX = 3.37f, kSoapY = 0.5f, kSoapOutX = 113.37f;

    // The rows of the chain, in order.
    enum Row : size_t { kMiteRow, kTubRow, kShowerRow, kSoapRow, kRinseRow };
    StepChain& Steps() { return steps_; }
    Hints& StepHints() { return hints_; }
    static constexpr float kHintIdle = 6;  // seconds without a tool at work before the hand comes back

    void Awake() override;
    void Start() override;

    void OnClick_Items(int index);
    void MoveInItem();
    void ActiveNextItem();
    // Moves the scene object `ObjName` to `_Pos` (when given) and plays its emitter.
    void PlayParticle(const std::string& ObjName, GameObject* _Pos);

    void MoveInMiteKillerBottle();
    void ShowMitePanel();
    void HideMitePanel();
    void DestroyMite(std::string MiteName);

    void AvtiveTub();

    void MoveInShower();
    void ActiveShowerHand();
    void MoveOutShower();

    void MoveInSoap();
    void Soap_Indicatore();
    void MoveOutSoap();

    // A star pair at the bar, and the bar shows. The bar was reset when the tool came in.
    void ActiveTaskBar();
    // Loads "SplashScene". No button is bound to it: the kit's home button leads to the
    // selection screen.
    void OnClickHomeBtn();
    void DonateCoin(ObjectRef _Pos);

  private:
    GameObject& Button(int number) const;  // 1-based
    void ResetTaskBar();
    void ShowTick(GameObject& button);
    // The steps' ends, run by the chain.
    void MitesGone();
    void ShowerOut();
    void SoapOut();
    void Finale();

    // The hands: one over each task button (its animator's "StartHand"), the spray's (with its
    // sparkle), and the shower's and the soap's arrows.
    static constexpr size_t kSprayHand = kTasks, kShowerHand = kTasks + 1, kSoapHand = kTasks + 2;
    Hints hints_;
    StepChain steps_;
};

}  // namespace lullwick::pet
