// A tap toy beside the baby's meal: a basket whose fruits jump into each other's places when
// it is tapped (and once when the scene starts), and a row of objects (stacking cups) that
// nudge one after another at the start.
#pragma once

#include <vector>

#include "engine/object/Behaviour.h"

namespace lullwick::feeding {

class FruitMiniGame : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "FruitMiniGame";
    static void Describe(TypeBuilder<FruitMiniGame>& t);

    std::vector<ObjectRef> _Fruits;
    std::vector<Vec3> _Fruits_pos;  // their places when the shuffle began
    std::vector<int> _Array_index;  // which place each fruit jumps to
    std::vector<ObjectRef> _MiniGame2;
    bool _IsMiniGame2 = false;

    static constexpr float kNudge = 0.1f, kNudgeTime = 0.3f;

    void Start() override;

    // Records the places and shuffles the fruits. A tap while they are still jumping would
    // record their places in mid-air, so it is ignored until they have landed.
    void OnClickFruit();
    void CreateFruitPos();
    void ShuffleFruit();
    void StartEffect();
    bool Shuffling() const { return shuffling_; }

  private:
    bool shuffling_ = false;
};

}  // namespace lullwick::feeding
