// The baby bath: one controller runs the chain of steps (shower, soap, sponge, shower,
// shampoo, sponge, shower, then the germ hunt, the shine and the level-complete pop-up). Each
// step slides a tool in and makes it draggable; the tools' triggers (BathTriggers.h) count their
// contacts and end the step here. Beside the chain, at any time: hot and cold water (hot water
// fogs the screen until it is wiped), the rubber duck's hop, and the magnifier that looks for
// germs.
//
// The chain is a table (StepChain, set up in Awake): where it is says what the tools do (after
// the shampoo the sponge spreads shampoo foam and the shower rinses). Nothing is stored:
// entering the scene again starts the bath from the beginning.
//
// Most operations run under the catch-all (GeneralScript): a missing object or component ends
// that operation and the bath goes on. The chain relies on each count completing once.
#pragma once

#include <string>

#include "activities/bath/BathDragRules.h"
#include "engine/object/Behaviour.h"
#include "game/base/SceneService.h"
#include "game/controls/Hints.h"
#include "game/controls/StepChain.h"

namespace lullwick::bath {

class BabyBathSceneManager : public Behaviour, public SceneService<BabyBathSceneManager>, public DragShampooIndicator {
  public:
    static constexpr std::string_view kTypeName = "BabyBathSceneManager";
    static void Describe(TypeBuilder<BabyBathSceneManager>& t);

    // Where the soap, the sponge and the shampoo wait for the child: right of the tub and
    // below the duck, clear of both and of the banner's strip.
    static constexpr float kToolParkX = 6.3f, kToolParkY = -1.5f;

    ObjectRef _Fog;
    ObjectRef _DuckObject;  // its first child carries the tap box
    ObjectRef _Shower;      // the nozzle: WaterHose and its touch circle
    ObjectRef _Soap;
    ObjectRef _Spung;
    ObjectRef _Shampoo;     // named "shampoo"; its first child is the stream
    ObjectRef _Zoomer;
    ObjectRef _Nozel;       // the tap's nozzle, turned by the water temperature
    // The pointing hands, one a step; the bath shows one at a time.
    ObjectRef _Showerindicatore;
    ObjectRef _ShampoIndicatore;
    ObjectRef _SoapIndicatore;
    ObjectRef _SpongIndicatore;
    ObjectRef _Baby;        // its animator has the flags "babycool" and "babyhot"
    ObjectRef _BabyShine;   // the sparkle over the clean baby; its animator starts disabled
    ObjectRef GermsHolder;
    ObjectRef _GermsPopUp;
    ObjectRef _HotWaterBtn, _ColdWaterBtn;
    // Layout the scene sets from the same numbers that place the objects (make-bath.py): where
    // the shower goes back to in the world, and the magnifier's local x over the baby and off
    // the screen's right edge.
    Vec2 _ShowerHome;
    float _ZoomerInX = 0;
    float _ZoomerOutX = 0;

    // The rows of the chain, in order.
    enum Row : size_t { kShower, kSoap, kSponge, kSecondShower, kShampoo, kShampooSponge, kRinse, kGermHunt };
    StepChain& Steps() { return steps_; }
    Hints& StepHints() { return hints_; }
    // The shampoo is done: the sponge spreads its foam and the shower rinses.
    bool Rinsing() const { return steps_.Passed("shampoo"); }

    void Awake() override;
    void Start() override;

    // The scene's sounds: objects with an audio source, found by name.
    void PlaySound(std::string _SoundObjName);  // from the start
    void PlaySoundOnce(std::string _SoundObjName);  // layered over what it plays
    void StopSound(std::string _SoundObjName);
    // "laugh1" to "laugh20". No catch-all: a missing laugh ends the caller's handler.
    void PlayBabyLaugh();

    // The chain: what brings each tool in, and the ends of the steps (one line each into the
    // chain, for the triggers and the scene).
    void ActiveShower();
    void MoveBackShower();
    Sequence<> MoveInSoap();
    void MoveOutSoap();
    void MoveInSpung();
    void PlaySpungMove();
    void MoveOutSpung();
    void ActiveShampoBottle();
    void ActiveWaterDrop();
    void MoveOutShampoo();
    void StartBabyShine();
    void StopBabyShine();
    void ShowLevelCompletePopUp();

    // The magnifier and the germ pop-up.
    void MoveInZoomer();
    void MoveOutZoomer();
    void ActivePopUp();
    void OnClickPopUpYesBtn();
    void OnClickPopUpNoBtn();

    // Water temperature, fog and duck.
    void OnClickColdWater();
    Sequence<> OnClickHotWater();
    void SetBabyDefault();
    Sequence<> ClearFogFromScreen();
    Sequence<> OnClickDuck();

    GameObject& ShampooIndicator() override { return *_ShampoIndicatore; }

    // The child took the tool (the nozzle, soap, sponge or shampoo): its hint goes, if it is
    // the step's.
    void ToolTaken(const GameObject& tool) override;

  private:
    void SetBabyFlags(bool cool, bool hot);
    void EnableWaterButtons(bool on);
    void TurnNozzle(float z);
    void SlideLocal(const ObjectRef& object, Vec3 to);
    // The steps' ends, run by the chain.
    void ShowerBack();
    void SoapOut();
    void SpongeOut();
    void ShampooOut();
    void Shine();

    // The hands, one a tool: while the fog is up its own wiping hand is the only one, and the
    // step's comes back when the fog is wiped.
    enum Hand : size_t { kShowerHand, kSoapHand, kSpongeHand, kShampooHand };
    static constexpr float kHintIdle = 6;  // seconds without a tool at work before the hand comes back
    Hints hints_;
    StepChain steps_;
};

}  // namespace lullwick::bath
