// A tool tip's trigger: one on each tip, its role chosen by its own object name.
//   "CombTrigger"     the comb: straight hair, `_HairSprt[0]`, sound "hair straight"
//   "DryerTrigger"    the hair dryer: blow-dried, `_HairSprt[1]`, sound "hair dryer"
//   "RollerTrigger"   the roller: curls, `_HairSprt[2]`, sound "hair roller"
//   "ScissorTrigger"  the scissors: short, `_HairSprt[3]`, the looping "scissor-cut"
// A 3D contact beginning with a hair strip (tag "T2") styles that strip: the strip loses its box
// and its mask, so the new style ("NewHair", drawn outside the masks) shows there and the old
// hair ("OldHair", drawn inside them) goes. The first strip of a styling shows "NewHair" with
// the tool's picture and switches the other three tools off; the 331st makes the new style the
// hair and sends the tool home through the manager.
//
// Each tip keeps its own counters, across stylings: a star pair every 40th strip it counts, and
// the comb's, dryer's or roller's sound when its count since the last pair is 20. Every fourth
// cut of the scissors drops a tuft of hair, a copy of the tip's first child that falls for a
// second. "scissor-cut" starts with the first cut and stops with the 331st; the drag's rule stops
// it too when the scissors are let go, and it stays silent for the rest of that styling.
//
// Contacts run under the catch-all: a missing "NewHair" or "OldHair" ends that contact's
// handling with a log line naming it.
#pragma once

#include "engine/object/Behaviour.h"

namespace lullwick::hair {

class HairStyleManager;

class HairCollider : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "HairCollider";
    static void Describe(TypeBuilder<HairCollider>& t);

    int _CountHairTrigger = 0;  // strips done by the comb, dryer or roller in this styling
    int _CountLoop = 0;         // strips cut by the scissors in this styling
    int _CurrentHair = 0;       // cuts since the last falling tuft (0 to 3)
    bool _CallFirstTime = true; // until the first strip of a styling
    int _GivenCoin = 0;         // strips since the last star pair

    static constexpr int kStrips = 331, kStripsPerPair = 40, kSoundAt = 20, kCutsPerTuft = 4;
    static constexpr int kTools = 4;
    static constexpr float kTuftLife = 1;

    void OnTriggerEnter(Collider2D& other) override;

    // `index` is 1 comb, 2 dryer, 3 roller, 4 scissors; another index, or fewer than four new
    // hair pictures, is logged and changes nothing.
    void SetCurrentSprt(int index);
    void DisableBtn(int index);
    void ResetHair();
    void GiveCoin(ObjectRef _pos);

    // This tip's index by its own name, 0 for a name that is none of the four.
    int Index() const;

  private:
    void Style(GameObject& strip, int index);
    void Cut(GameObject& strip);
    static void StyleStrip(GameObject& strip);
    void DropTuft(const GameObject& strip);
    HairStyleManager& Manager() const;
};

}  // namespace lullwick::hair
