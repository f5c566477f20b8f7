// The hair salon: a child in a salon cape with tousled hair, and four tools in their slots on
// the right: the comb (straight hair), the hair dryer (blow-dried), the roller (curls) and the
// scissors (short). Passing a tool over the hair reveals its new style strip by strip (each tool
// tip's HairCollider counts the strips); the 331st strip makes it the child's hair, the tool
// flies back to its slot and a second later all four can be used again. Stylings follow each
// other without end, each on the hair the last one left. Only the comb brings in the Next
// button, which opens the coin rain.
//
// `DestroyDrag` is the wait between two stylings: the masks of every strip come back at once
// (the finished style shows whole), the tools lose their Drag and their boxes for a second,
// then the strips and the tools work again. A tool held while that happens gets no more drag or
// lift and still flies home.
//
// The child's side (the hints, the spoken lines, the face) is said here too: a hand points at
// the comb and a voice greets as the scene opens, each styling is announced as it starts, a
// tool let go before its styling ends gets a hand and "keep going" (so does a styling that styles
// nothing for a while: at the nearest strip left), each finished style a cheer,
// a happy face and sparkles, and then a hand at Next (once the comb has brought it) or back at
// the tools. A hint that is not followed comes again after `_HintRepeat` seconds.
//
// `MoveBack_Comb` runs under the catch-all; the other three move-backs do not. Nothing is
// stored here; coins and stars are, by the kit, as each lands.
#pragma once

#include <string>
#include <vector>

#include "activities/hair/HairDragRules.h"
#include "engine/object/Behaviour.h"
#include "game/base/SceneService.h"
#include "game/controls/Hints.h"

namespace lullwick::hair {

class HairStyleManager : public Behaviour,
                         public SceneService<HairStyleManager>,
                         public DragHairStyle {
  public:
    static constexpr std::string_view kTypeName = "HairStyleManager";
    static void Describe(TypeBuilder<HairStyleManager>& t);

    ObjectRef _Comb, _HairDryer, _Roller, _Scissor;
    // The new hair for the comb, the dryer, the roller and the scissors, in that order.
    std::vector<std::string> _HairSprt;
    ObjectRef _NextBTn;
    bool _IsWorkingDone = false;  // a styling has finished (never false again)
    bool _NowMouseUp = false;     // a finger lifted in this scene after that (nothing reads it)

    // The tools' slots, world units.
    Vec3 _CombSlot{3.32f, 0.53f, 0}, _HairDryerSlot{3.32f, -1.01f, 0};
    Vec3 _RollerSlot{3.32f, -2.18f, 0}, _ScissorSlot{3.32f, 2.02f, 0};
    static constexpr float kMoveBackTime = 1, kNextX = 0, kReadyAgain = 1, kNextShrink = 0.3f;

    // The child's side: the hands, the face, the sparkles over the hair.
    ObjectRef _PickHint;  // over the comb: pick a tool (with the greeting)
    ObjectRef _KeepHint;  // over a tool let go of mid-styling: keep going
    ObjectRef _NextHint;  // over Next once it is in
    ObjectRef _StripHint; // over the nearest strip left when a styling stalls
    ObjectRef _Face;      // the child's StylingFace
    ObjectRef _Sparkles;  // a burst over the hair when a style is done
    float _HintRepeat = 9;
    static constexpr float kHintAfterStyle = 2.5f;  // after the cheer, not over it
    // Where a hand points at a tool from, off the tool's position: over its left half, where the
    // tool above leaves room (the scene's generator places the first hand so).
    static constexpr float kHintDX = -0.4f, kHintDY = 0.55f;
    static constexpr float kStripHintAfter = 5, kStripHintDY = 0.5f;
    enum HintIndex : size_t { kPickHint, kKeepHint, kNextHint, kStripHint };

    void Awake() override;
    void Start() override;

    // The four ends of a styling: each sends its tool home and starts DestroyDrag.
    void MoveBack_Comb();
    void MoveBack_HairDryer();
    void MoveBack_Roller();
    void MoveBack_Scissor();
    Sequence<> DestroyDrag();

    bool IsWorkingDone() const override { return _IsWorkingDone; }
    void SetNowMouseUp() override { _NowMouseUp = true; }

    // The tool of index 1 comb, 2 dryer, 3 roller, 4 scissors; null for any other index.
    GameObject* Tool(int index) const;
    // The tool whose styling is running, 0 when none is.
    int Styling() const;
    // A tool in reach of the child shows in full colour, one switched off paler.
    void ShowUsable(GameObject& tool, bool usable);

    // Told by the tools and their tips.
    void ToolPressed(int index);
    void ToolReleased(int index);
    // A press on a tool that is switched off: "not now", and the hand at the tool in use.
    void ToolBusy(int index);
    void StylingBegan(int index);
    void StripStyled();
    // Next: the coin rain (the kit's level end), once.
    void NextPressed();
    void ShowNextHint();
    // The strip left of the running styling nearest to its tool's tip; null when none is.
    GameObject* NearestStripLeft() const;

    const Hints& HintsShown() const { return hints_; }

  private:
    void MoveHome(const ObjectRef& tool, Vec3 slot);
    // The cheer of a finished style: a line, the face, the sparkles, and later the next hint.
    void Cheer();
    Sequence<> WatchStrips();

    Hints hints_;
    double lastStrip_ = 0;  // game time of the styling's latest strip
    int cheers_ = 0;
    bool ending_ = false;  // Next was pressed: no more hints
};

}  // namespace lullwick::hair
