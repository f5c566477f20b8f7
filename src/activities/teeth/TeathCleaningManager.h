// Teeth cleaning: a big face with a smelly open mouth. The child pastes the brush and brushes
// the teeth (90 foam contacts), scrapes the three germs off the tongue, picks out the six
// candies and rinses with the water bottle. Between the tasks the mouth closes for three
// seconds, the hand over it, and opens again; the third opening ends in the coin rain.
//
// The chain is a table (StepChain, set up in Awake): the mouth, the brush, the scraper, the
// mouth, the picker, the bottle, the mouth; the end of the last closes the mouth for good and
// opens the level-complete pop-up. The tools' triggers (MouthCollider) count their contacts and
// end the steps here.
//
// The sequences and the tool moves that bring tools in run without the catch-all: a missing
// sound object ends them (the content test keeps the scene from meeting one). Nothing is
// stored here; coins and stars are, by the kit, as each lands.
#pragma once

#include <string>

#include "engine/object/Behaviour.h"
#include "game/base/SceneService.h"
#include "engine/time/Easing.h"
#include "game/controls/Hints.h"
#include "game/controls/StepChain.h"

namespace lullwick {
class SpriteRenderer;
}  // namespace lullwick

namespace lullwick::teeth {

class TeathCleaningManager : public Behaviour, public SceneService<TeathCleaningManager> {
  public:
    static constexpr std::string_view kTypeName = "TeathCleaningManager";
    static void Describe(TypeBuilder<TeathCleaningManager>& t);

    ObjectRef _MouthClose;
    ObjectRef _Tongue;
    ObjectRef _SmellyMouth;
    ObjectRef _Arm;
    std::string _openArm, _CloseArm;  // the arm's pictures: resting, and the hand over the mouth
    ComponentRef<SpriteRenderer> _MouthWaterSprite;
    ObjectRef _TeathBrush;
    ObjectRef _TeathPast;
    ObjectRef _TeathPastOBrush;
    ObjectRef _WaterBottle;  // its first child is the water emitter
    ObjectRef _MouthBubble;  // the gargle; its animator starts switched off
    ObjectRef _MouthSmoke;
    ObjectRef _TongueCleaner;
    ObjectRef _CandyRemover;
    bool _StartPasting = false;

    // The rows of the chain, in order.
    enum Row : size_t { kFirstMouth, kBrush, kScraper, kSecondMouth, kPicker, kBottle, kLastMouth };
    StepChain& Steps() { return steps_; }
    // The step hands, one on each tool: the paste's is on the tube, the brush's after it.
    enum Hand : size_t { kBrushHand, kPasteHand, kScraperHand, kPickerHand, kBottleHand };
    Hints& StepHints() { return hints_; }

    // Sorting orders of the arm: the hand over the closed mouth, and resting beside the face.
    static constexpr int kArmOverMouth = 20, kArmResting = 8;
    static constexpr float kClosedSeconds = 3;
    // Where the tools work, in world units.
    static constexpr float kBrushInX = 3.06f, kBrushInY = 0.69f;
    static constexpr float kBrushX = 4.16f, kBrushY = 1.28f;
    static constexpr float kPasteInX = 4.16f, kPasteSqueezeX = 4.584f, kPasteTurnZ = -111.13f;
    static constexpr float kToolInX = 3.45f, kToolInY = 0.9f;
    static constexpr float kBottleInX = 3.98f, kBottlePourX = 0.482f, kBottlePourY = 0.987f;
    // Where a used tool goes: past the view's right edge (8.89) by more than the widest tool's
    // half width, so no part of it stays on screen.
    static constexpr float kToolOutX = 12;
    static constexpr int kWaterSteps = 20;
    static constexpr float kWaterStep = 0.05f;

    void Awake() override;
    void Start() override;

    // The chain: what brings each tool in, and the ends of the steps (one line each into the
    // chain, for the triggers).
    Sequence<> StartCloseMouthEffect();
    Sequence<> StartPasting();
    Sequence<> RotateWaterBottle();
    void MoveOutTeathBrush();
    void MoveInTongueCleaner();
    void MoveOutTongueCleaner();
    void MoveInCandyRemover();
    void MoveOutCandyRemover();
    void MoveInWaterBottle();

    // "laugh1" to "laugh20". A missing laugh ends the caller.
    void PlayRandomLaugh();
    // Plays (or stops) the named sound object; a missing one throws MissingReference.
    void Play(const std::string& sound);
    void Stop(const std::string& sound);

  private:
    void ShowMouth(bool open);
    void MoveX(const ObjectRef& object, float x, float time, Ease ease);
    void Finale();

    Hints hints_;  // a hand on each step's tool
    static constexpr float kHintIdle = 6;  // seconds without a tool at work before the hand comes back
    StepChain steps_;
};

}  // namespace lullwick::teeth
