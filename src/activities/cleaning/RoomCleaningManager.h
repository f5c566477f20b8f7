// Tidying the baby's room. Nine toys lie about the floor; each goes onto its own spot of the toy
// shelf (the spots blink during the intro and take no toy until it ends). With all nine away the
// door opens the way for the tool grid: the vacuum sweeps two patches of floor dust, the cloth
// wipes two of table dust and the web remover takes down two spider threads, one tool after the
// other. A star pair is paid for every toy, the door, every tool taken and every patch finished;
// after the web remover the coin rain comes.
//
// The touch rules (placing a toy, fading a patch) are RoomCleanCollider's, on the toys and on the
// tools' trigger children. The steps run on the kit's chain: the toys, the door, then one row per
// tool; each row's hint is a bobbing hand with its line, said again after a while without
// progress. The lines go through one queue, so praise never covers an instruction.
//
// OnClickDoor, MoveOutVacumeCleaner and the contact handling run under the catch-all: a missing
// object ends that handler, logged, and the room goes on. Nothing is stored here; coins and
// stars are, by the kit, as each lands.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "activities/cleaning/CleaningDragRules.h"
#include "engine/object/Behaviour.h"
#include "game/base/SceneService.h"
#include "game/controls/Hints.h"
#include "game/controls/StepChain.h"

namespace lullwick::cleaning {

class RoomCleaningManager : public Behaviour,
                            public SceneService<RoomCleaningManager>,
                            public DragCleaningIndicators {
  public:
    static constexpr std::string_view kTypeName = "RoomCleaningManager";
    static void Describe(TypeBuilder<RoomCleaningManager>& t);

    ObjectRef _GiftBox;    // pulses when the toys become placeable
    ObjectRef _OpenDoor;   // its SpriteButton is off until the ninth toy is away
    ObjectRef _CloseDoor;  // shown once the door was pressed
    ObjectRef _Grid;       // children 0, 1, 2: the vacuum's, the cloth's and the web remover's slot
    ObjectRef _VacumeCleaner, _TableDustCleaner, _SpiderCleaner;
    // The hands: [0] the door, [1] the vacuum, [2] the cloth, [3] the web remover.
    std::vector<ObjectRef> _Indicatore;
    int _CountForNextBtn = 0;  // tools finished
    // The hand that points at the next loose toy, and the hands over the three slots.
    ObjectRef _ToyHint;
    std::vector<ObjectRef> _SlotHints;
    ObjectRef _Baby;  // sits in the room: giggles when tapped, bounces at every job well done
    // Where the grid comes in to, and where the tools work and go away to (world x).
    float _GridInX = -4.94f, _ToolInX = 4.64f, _ToolOutX = 8;
    float _RepeatHintAfter = 8;  // seconds without progress before a hint is shown and said again

    static constexpr int kToys = 9;
    static constexpr int kTools = 3;
    static constexpr float kIntroVoiceAt = 1, kArrangeVoiceAfter = 4.8f;
    static constexpr float kHop = 0.3f, kHopTime = 0.3f;
    static constexpr float kGiftBig = 0.7992f, kGiftSmall = 0.6402f, kGiftStep = 0.3f;

    // The rows of the chain and the hints, in order.
    enum Row : size_t { kToysRow, kDoorRow, kVacuumRow, kClothRow, kWebRow };
    // The slots' hands are kSlotHand + 0, 1, 2.
    enum Hint : size_t { kToyHand, kDoorHand, kVacuumHand, kClothHand, kWebHand, kSlotHand };

    void Awake() override;
    void Start() override;
    void Update() override;

    GameObject& Indicator(int index) override;

    // The intro.
    void StartVoice();
    Sequence<> StartToyEffect();
    void FirstArrangeVoice();

    // The ninth toy is away: the door's hand shows and its button works.
    void ActiveDoorBtn();
    void OnClickDoor();
    void MoveInGrid();
    void VacumeSound();
    // A slot of the grid, 1 to 3: the tool comes in, and its hand shows.
    Sequence<> OnClickTool(int index);
    void MoveInVacumeCleaner();
    void MoveInTableCleaner();
    void MoveInSpiderCleaner();
    // The tool has finished its second patch (its trigger says so).
    void MoveOutVacumeCleaner();
    void MoveOutTableCleaner();
    void MoveOutSpiderCleaner();
    Sequence<> MoveInNextBtn();
    void OpenLevelComplete();
    // A star pair from `where`.
    void GiveCoin(ObjectRef where);

    // A toy went home: the hand moves on to a toy still lying about, and the baby bounces.
    void ToyPlaced();
    // The baby bounces with joy.
    void Cheer();
    // A toy went home, or a patch faded: the child is at it, so the hint waits again.
    void Progress() { hints_.Progress(); }
    // Says a line when no other line is being said, or queues it: praise never covers an
    // instruction and two lines never start together. A line already waiting is not queued twice.
    void Say(const std::string& line);
    // "goodJob1" .. "goodJob10", through the queue.
    void Praise();
    // A sound effect, now, by its sound object's name.
    void Play(const std::string& sound);

    StepChain& Steps() { return steps_; }
    const Hints& HintsShown() const { return hints_; }

  private:
    void MoveToolIn(const ObjectRef& tool);
    void MoveToolOut(const ObjectRef& tool, float time);
    bool Speaking() const;
    Vec3 babyScale_{1, 1, 1};
    void PointAtLooseToy(GameObject& hand);

    Hints hints_;
    StepChain steps_;
    std::string speaking_;
    std::deque<std::string> waiting_;
};

}  // namespace lullwick::cleaning
