// Germs hidden on the baby, found with the magnifier. About half the baths (24 in 49) have
// germs: then the magnifier's sixth spot opens the germ pop-up and the germs pulse until each
// is tapped away in its own colour; the last one ends the bath through the shine. Without germs
// the sixth spot ends the bath at once.
#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "game/base/SceneService.h"
#include "engine/base/Math.h"

namespace lullwick::bath {

class GermsController : public Behaviour, public SceneService<GermsController> {
  public:
    static constexpr std::string_view kTypeName = "GermsController";
    static void Describe(TypeBuilder<GermsController>& t);

    std::vector<ObjectRef> _Germs;  // inactive at first; each has an emitter as first child
    std::vector<Color> _germsColor;
    int _TotalActiveGerm = 0;
    bool _ShowGerm = false;
    int _coountgerms = 0;

    void Awake() override;
    void Start() override;
    void StartEffect();
    void GermsEffect();
    void DidFindGerms();
    void StartDumpingEffect();
    void OnClickGerm(int index);  // 1-based

  private:
    std::vector<uint64_t> pulses_;  // the pulsing tween of each germ, by position
};

}  // namespace lullwick::bath
