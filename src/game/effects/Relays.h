// Small relays that scene controls call.
//
//   TobrelJee           remembers which lock button the shop item stands for and, on
//                       BuyScene(), opens that lock's unlock flow ("OnClick_Lock")
//   TobrelEventTrigger  logs its name when pressed (a probe for scene builders)
//   MoveContent         moves a scroll pane up by a number of world units
//   ShowWhenAllGone     shows `_Show` once every child of its object is inactive (the bath
//                       toys' star comes when the last bubble is popped); call Check()
//                       after hiding a child
#pragma once

#include <vector>

#include "engine/object/Behaviour.h"

namespace lullwick {

class TobrelJee : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "TobrelJee";
    static void Describe(TypeBuilder<TobrelJee>& t);

    std::vector<ObjectRef> Btns;
    int value = 0;

    void SetBuyObj(int val) { value = val; }
    void BuyScene();
};

class TobrelEventTrigger : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "TobrelEventTrigger";
    static void Describe(TypeBuilder<TobrelEventTrigger>& t);

    void OnPRint();
    void OnPointerDown(const PointerEvent& e) override;
};

class MoveContent : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "MoveContent";
    static void Describe(TypeBuilder<MoveContent>& t);

    void MoveContentPane(float value);
};

class ShowWhenAllGone : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "ShowWhenAllGone";
    static void Describe(TypeBuilder<ShowWhenAllGone>& t);

    ObjectRef _Show;

    void Check();
};

}  // namespace lullwick
