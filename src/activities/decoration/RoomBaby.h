// The baby sitting on the rug, who watches the room change: at every choice and every placed
// item she throws her arms up and opens her mouth in delight for a moment; tapped, she giggles
// too.
#pragma once

#include <string>

#include "engine/object/Behaviour.h"

namespace lullwick::decoration {

class RoomBaby : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "RoomBaby";
    static void Describe(TypeBuilder<RoomBaby>& t);

    ObjectRef _Arms, _Mouth;  // sprites on the baby
    std::string _ArmsDown, _ArmsUp, _MouthSmile, _MouthOpen;
    float _CheerTime = 1;

    void Awake() override;
    void Cheer();
    void Calm();
    void Tapped();
    bool Cheering() const { return cheering_; }

  private:
    void Show(bool joy);
    bool cheering_ = false;
    float restScale_ = 1;
};

}  // namespace lullwick::decoration
