// Flags of the texture-painting view, and sizes converted between the real screen and the
// 1280 x 720 reference screen. Used only for its statics.
#pragma once

#include <cstdint>

#include "engine/object/Behaviour.h"

namespace lullwick {

class Engine;

class GameAppController : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "GameAppController";

    static inline bool isReadyToPaint = false;  // the painting view accepts the brush
    static inline bool isRemover = false;       // eraser mode; nothing sets it
    static inline bool isMusic = false;         // nothing sets it
    static inline int32_t paintColorSelected = 0;

    // Evaluated in single precision in the order written, as the reference arithmetic was:
    // getMWidth(1280) is the screen width exactly.
    static float getMWidth(const Engine& engine, float pWidth);
    static float getMHeight(const Engine& engine, float pHeight);
    static float getRWidth(const Engine& engine, float pWidth);
    static float getRHeight(const Engine& engine, float pHeight);
};

}  // namespace lullwick
