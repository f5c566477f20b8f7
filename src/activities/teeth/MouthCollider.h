// The tools' trigger: one behaviour on each tool tip, its role chosen by its own object name.
//   "paste on brush"       the paste on the brush: the tube's "PastTrigger" starts the paste;
//                          foam spots (tag "SoapBubble") grow and shrink, 90 contacts brush
//                          the teeth
//   "TongueCleanerTriger"  the scraper: germs (tag "T3") fade by 0.1 a contact, and one that
//                          is gone counts; three clean the tongue
//   "CandyRevomerTrigger"  the picker: each candy (tag "Candy") falls out; six are all
//   "BottleTrigger"        the bottle: "mouth-water" starts the rinse
// A contact with anything else does nothing. The tool is the tip's parent. Every contact counts,
// the same foam spot again too; the counters never reset, as each task runs once a scene.
#pragma once

#include "engine/object/Behaviour.h"

namespace lullwick::teeth {

class TeathCleaningManager;

class MouthCollider : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "MouthCollider";
    static void Describe(TypeBuilder<MouthCollider>& t);

    int _CountCandy = 0;
    int _CountBrush = 0;
    int _CountGerms = 0;
    int _GivenCoin = 0;
    // Foam growths since the last pop: every fourth growth pops.
    int _bubblesoud = 0;

    static constexpr int kCandies = 6, kBrushContacts = 90, kGerms = 3, kContactsPerPair = 10;
    static constexpr int kPopEvery = 3;  // the counter's value at which a growth pops
    static constexpr float kFoamX = 0.25549f, kFoamY = 0.2554896f, kFoamSmall = 0.12f,
                           kFoamTime = 0.3f;
    static constexpr float kGermFade = 0.1f;
    static constexpr float kCandyLife = 1;

    void OnTriggerEnter(Collider2D& other) override;
    // One star pair for every tenth foam contact, at `_pos`.
    void GiveCoin(ObjectRef _pos);

  private:
    void Candy(GameObject& candy);
    void Paste(GameObject& trigger);
    void Foam(GameObject& spot);
    void Germ(GameObject& germ);
    void Bottle(GameObject& target);
    TeathCleaningManager& Controller() const;
    GameObject& Tool() const;
};

}  // namespace lullwick::teeth
