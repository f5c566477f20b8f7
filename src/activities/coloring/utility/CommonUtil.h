// Helpers of the colouring book.
#pragma once

#include <string_view>

#include "engine/base/Math.h"

namespace lullwick {
class Engine;
}

namespace lullwick::coloring::utility {

struct CommonUtil {
    // Plays the clip once from a short-lived object "one shot audio" at `position`, destroyed
    // after the clip's length. Nothing for a missing clip or a volume of 0.
    static void PlayOneShotClipAt(Engine& engine, std::string_view audioClip, Vec3 position,
                                  float volume);
};

}  // namespace lullwick::coloring::utility
