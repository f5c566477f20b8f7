// A number that runs up from startVal at 5 a second and, i_wait seconds after the text was
// enabled, blanks and then (0.3 s later) snaps to endVal. A start value of 0 or less does not
// run: it stays until the snap.
#pragma once

#include "engine/object/Behaviour.h"

namespace lullwick {

class TextEnable : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "TextEnable";
    static void Describe(TypeBuilder<TextEnable>& t);

    int startVal = 0;
    int endVal = 0;
    float i_wait = 1;  // seconds
    float val = 0;
    int a = 0;
    float waitingVal = 0;
    bool b_start = false;

    void OnEnable() override;
    void Update() override;
    void showText();
};

}  // namespace lullwick
