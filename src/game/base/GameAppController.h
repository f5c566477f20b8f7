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

    // The painting view's switches, for the length of a run.
    struct Flags {
        bool isReadyToPaint = false;  // the painting view accepts the brush
        bool isRemover = false;       // eraser mode; nothing sets it
        bool isMusic = false;         // nothing sets it
        int32_t paintColorSelected = 0;
    };
    static Flags& FlagsOf(const Engine& engine);

    // Evaluated in single precision in the order written, as the reference arithmetic was:
    // getMWidth(1280) is the screen width exactly.
    static float getMWidth(const Engine& engine, float pWidth);
    static float getMHeight(const Engine& engine, float pHeight);
    static float getRWidth(const Engine& engine, float pWidth);
    static float getRHeight(const Engine& engine, float pHeight);
};

}  // namespace lullwick
