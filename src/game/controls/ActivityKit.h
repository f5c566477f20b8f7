// What every activity's manager does with the kit, written once.
#pragma once

namespace lullwick {

class Behaviour;

// Every activity asks for the banner a second after its scene starts, not at once, so the
// scene's first frame and its opening voice line come first. The wait belongs to `manager`:
// it ends with the manager's scene.
void ShowBannerAfterTime(Behaviour& manager, float seconds = 1);

}  // namespace lullwick
