// Checks of how a scene is laid out, for `--check-content`: nothing a child can press lies in
// a strip the game keeps for something else (the ad layer's banner, passed in by the game, so
// that the engine names no ads); every button that does a given thing shows its sign; every
// button's label can be read on it.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace lullwick {

class Content;
class Engine;
class GameObject;
class TextMeasure;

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
    // Names of objects a child must see whole (a character being dressed): every picture
    // shown at or under them counts as well as what takes a press.
    std::vector<std::string> seeNames;
};

// One message per active object that takes a press and whose rectangle (its UI rectangle, or
// its collider's bounds on screen) overlaps a kept-out rectangle, in every scene of the build
// list: "scenes/X.json: object 'A/B' at (x0, y0)-(x1, y1) lies under the bottom banner at
// (...)-(...)".
std::vector<std::string> CheckKeepOut(Content& content, const KeepOutCheck& check);

// The same for the objects of one built engine (a test's scene).
std::vector<std::string> CheckKeepOut(const Engine& engine, const std::string& file,
                                      const KeepOutCheck& check);

// Buttons whose click calls `type.operation` (a rewarded video) carry `sprite` in an image of
// their own or of a child, whether they show at the first frame or later.
struct SignCheck {
    std::string type, operation;
    std::string sprite;
    std::string what;  // "the video sign", for messages
};

// One message per button without its sign, in every scene of the build list:
// "scenes/X.json: button 'A/B' calls R.Op but shows no video sign (video.png)".
std::vector<std::string> CheckSigns(Content& content, const SignCheck& check);
std::vector<std::string> CheckSigns(const Engine& engine, const std::string& file,
                                    const SignCheck& check);

// The contrast of two colours (alpha left aside), from 1:1 to 21:1, by their relative
// luminance in sRGB: (lighter + 0.05) / (darker + 0.05).
float RelativeLuminance(Color c);
float ContrastRatio(Color a, Color b);

// One message per label of a button whose colour stands out from the button's by less than
// `minimum` to 1, in every scene of the build list and every template on its own. A button's
// colour is its image's colour times the mean of its picture; its labels are the texts on it
// and its children (not those of a button inside it); a button whose image is more than half
// see-through is left alone. "scenes/X.json: label 'A/B/Label' ("Go", #1f5f2f) on button 'A/B'
// (#4caf50) has a contrast of 2.1:1, below 4.5:1".
std::vector<std::string> CheckContrast(Content& content, float minimum);
std::vector<std::string> CheckContrast(const Engine& engine, Content& content,
                                       const std::string& file, float minimum);

// One message per text that does not fit its rectangle at the size it is drawn at (its best
// fit, else its set size), laid out at 854 x 480, 1280 x 720 and 1920 x 1080 (pixel sizes are
// whole, so each window rounds differently), in every scene of the build list and every
// template on its own; the first window size that spills a text is reported. An object at
// scale 0 (a pop-up before it pops in) counts at scale 1, where its tween ends.
// "scenes/X.json: text 'A/Label' ("Dress mum") does not fit its 200 x 50 rectangle at
// 1280 x 720: it takes 230 x 88 at 36 pixels (no best fit)".
std::vector<std::string> CheckTextFit(Content& content, TextMeasure& measure);
std::vector<std::string> CheckTextFit(Engine& engine, const std::string& file, TextMeasure& measure);

}  // namespace lullwick
