/*
 * Converts lengths linearly between the 1280 x 720 reference and the engine's current screen size,
 * and looks up the painting flags kept in that engine's state.
 */
#include "game/base/GameAppController.h"

#include "engine/Engine.h"

namespace lullwick {

GameAppController::Flags& GameAppController::FlagsOf(const Engine& engine) {
    return engine.State<Flags>();
}

// On a screen 1920 wide, 640 gives 0.5 * 1920 = 960.
float GameAppController::getMWidth(const Engine& engine, float pWidth) {
    return ((pWidth * 100.0f) / 1280.0f / 100.0f) * engine.ScreenSize().x;
}

float GameAppController::getMHeight(const Engine& engine, float pHeight) {
    return ((pHeight * 100.0f) / 720.0f / 100.0f) * engine.ScreenSize().y;
}

// Inverse of getMWidth; the screen width must not be zero here.
float GameAppController::getRWidth(const Engine& engine, float pWidth) {
    return ((pWidth * 100.0f) / engine.ScreenSize().x / 100.0f) * 1280.0f;
}

float GameAppController::getRHeight(const Engine& engine, float pHeight) {
    return ((pHeight * 100.0f) / engine.ScreenSize().y / 100.0f) * 720.0f;
}

}  // namespace lullwick
