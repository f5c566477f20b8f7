// Checks of how a scene's first frame is laid out, for `--check-content`: nothing a child can
// press lies in a strip the game keeps for something else (the ad layer's banner, passed in by
// the game, so that the engine names no ads).
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace lullwick {

class Content;
class Engine;
class GameObject;

// A rectangle in reference pixels of the 1280 x 720 game area, origin bottom left.
struct KeepOutRect {
    std::string what;  // "the bottom banner", for messages
    Vec2 min, max;
};

struct KeepOutCheck {
    std::vector<KeepOutRect> rects;
    // Behaviour types that take a press on their object's collider besides the engine's
    // buttons and event triggers ("Drag": a tool the child picks up).
    std::vector<std::string> pressTypes;
};

// One message per active object that takes a press and whose rectangle (its UI rectangle, or
// its collider's bounds on screen) overlaps a kept-out rectangle, in every scene of the build
// list: "scenes/X.json: object 'A/B' at (x0, y0)-(x1, y1) lies under the bottom banner at
// (...)-(...)".
std::vector<std::string> CheckKeepOut(Content& content, const KeepOutCheck& check);

// The same for the objects of one built engine (a test's scene).
std::vector<std::string> CheckKeepOut(const Engine& engine, const std::string& file,
                                      const KeepOutCheck& check);

}  // namespace lullwick
