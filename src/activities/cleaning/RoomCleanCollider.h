// The room's touch rules, one behaviour on each toy and on the trigger child of each tool.
//
//   a toy (tag "PicToy")  "ToyPic<i>" goes home only onto "toy_Arr<i>": the spot shows the toy,
//                         the toy goes, the spot bounces, the count goes up and a star pair flies
//   "CleanerTrigger"      the vacuum: "FloorDust" fades 0.1 a touch, silently
//   "DustTrigger"         the cloth: "TabelDust" fades 0.1 a touch, "DustREmovSound"
//   "SpiderTrigger"       the web remover: "SpiderThread" fades 0.2 a touch, "SpiderCleanerSnd"
//
// A touch is a contact that begins; its sound plays once per touch (again only after that
// trigger has left a patch of its kind). A patch whose alpha is already 0 or less is finished by
// the next touch: its box goes off, and the tool's second finished patch takes the tool's Drag
// and sends it away. Alphas are plain floats: a 0.1 step finishes a full patch on the 11th
// touch, a 0.2 step on the 7th (the 6th stores -0.2, drawn as 0).
#pragma once

#include <string_view>

#include "engine/object/Behaviour.h"

namespace lullwick::cleaning {

class RoomCleaningManager;

class RoomCleanCollider : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "RoomCleanCollider";
    static void Describe(TypeBuilder<RoomCleanCollider>& t);

    int _FloorDustCoounter = 0;
    int _TableDustCoounter = 0;
    int _SpiderCoounter = 0;
    bool _SoundState = true;  // the touch sound may play

    static constexpr int kPatchesPerTool = 2;

    // One tool's rule.
    struct Rule {
        std::string_view trigger, patch, sound;  // sound: empty for none
        float fade;
        std::string_view finished;  // the log line of a finished patch
        int RoomCleanCollider::*counter;
        void (RoomCleaningManager::*moveOut)();
    };
    // The rule of the trigger of that name, or null.
    static const Rule* RuleFor(std::string_view trigger);

    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerExit(Collider2D& other) override;

  private:
    void Place(GameObject& spot);
    void Clean(const Rule& rule, GameObject& patch);
    RoomCleaningManager& Controller() const;
};

}  // namespace lullwick::cleaning
