// Bars that fill by themselves, on the UI image of their own object.
//
//   FillUp      from empty, 0.005 a frame up to full, restarting whenever it is enabled
//   FillUpFast  the same at 0.05 a frame (the splash logo's bars)
//   FillDown    from full, 0.005 a frame down to empty
//   filAmountBothOrigen  a main bar that fills from one side and drains towards the other,
//               endlessly, while the image of its child 0 fills once beside it
#pragma once

#include "engine/object/Behaviour.h"

namespace lullwick {

class Image;

// A bar that runs from empty to full (or full to empty) by a fixed step a frame.
class SelfFill : public Behaviour {
  public:
    void OnEnable() override;
    void Update() override;

  protected:
    SelfFill(float step, bool up) : step_(step), up_(up) {}

  private:
    float step_;
    bool up_;
};

class FillUp : public SelfFill {
  public:
    static constexpr std::string_view kTypeName = "FillUp";
    static constexpr float kStep = 0.005f;
    FillUp() : SelfFill(kStep, true) {}
};

class FillUpFast : public SelfFill {
  public:
    static constexpr std::string_view kTypeName = "FillUpFast";
    static constexpr float kStep = 0.05f;
    FillUpFast() : SelfFill(kStep, true) {}
};

class FillDown : public SelfFill {
  public:
    static constexpr std::string_view kTypeName = "FillDown";
    static constexpr float kStep = 0.005f;
    FillDown() : SelfFill(kStep, false) {}
};

class filAmountBothOrigen : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "filAmountBothOrigen";
    static void Describe(TypeBuilder<filAmountBothOrigen>& t);
    static constexpr float kStep = 0.005f;

    bool b_start = false;  // the emptying phase

    void OnEnable() override;
    void Update() override;

  private:
    Image& Main() const;
    Image& Child() const;
};

}  // namespace lullwick
