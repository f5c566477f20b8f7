// UI: canvases drawn over the world, rectangles laid out from the 1280 x 720 reference, images,
// texts and buttons. A UI object's "position" is its anchored position in reference pixels:
// the offset of its pivot from its anchors' reference point inside the parent rectangle.
// Pointer hits go to images and texts with raycastTarget set, topmost first (canvas sorting
// order, then hierarchy: later is on top); every UI hit lies above every world collider.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/render/Camera.h"
#include "engine/base/Math.h"

namespace lullwick {

class Engine;
struct Sprite;

// A rectangle in screen pixels (origin bottom left).
struct ScreenRect {
    Vec2 min, max;
    Vec2 Center() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

// Screen canvases lay their rectangles out over the whole game area in reference pixels. A
// world canvas is a rectangle standing in the scene: its object's world position and scale
// place it (a scale of 0.01 makes one reference pixel one sprite pixel), so its children move
// with world tweens like any sprite. Both draw after the world, in canvas sorting order.
enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "Canvas";
    static void Describe(TypeBuilder<Canvas>& t);
    int sortingOrder = 0;
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // The camera a world-space canvas would face; screen canvases only keep it.
    ComponentRef<Camera> worldCamera;
    // Screen pixels per reference pixel: the game area is always 16:9.
    static float ScaleFactor(const Engine& engine);

  protected:
    void OnAttached() override;
    void OnRemoved() override;
};

class RectTransform : public Component {
  public:
    static constexpr std::string_view kTypeName = "RectTransform";
    static void Describe(TypeBuilder<RectTransform>& t);
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    // Where the rectangle lands on screen, and how many screen pixels one of its children's
    // reference pixels covers there (the canvas scale times every scale on the way down).
    struct Placement {
        ScreenRect rect;
        Vec2 unit;
    };
    // Laid out inside the nearest rectangle above (the whole game area at a screen canvas) and
    // scaled about its pivot by its local scale, which its children inherit.
    Placement Place() const;
    ScreenRect Rect() const { return Place().rect; }
    Canvas* GetCanvas() const;  // the nearest canvas at or above, or null
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "Image";
    static void Describe(TypeBuilder<Image>& t);
    std::string sprite;
    Color color = Color::White();
    bool raycastTarget = true;
    float fillAmount = 1.0f;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Where a straight fill starts: 0 the left (or bottom) edge, 1 the right (or top) one.
    int fillOrigin = 0;
    bool preserveAspect = false;
    // A picture made while the game runs (a downloaded icon), drawn in place of `sprite`:
    // stretched over the rectangle (or fitted with preserveAspect), tinted by the colour, whole
    // (fills cut content pictures only). Set by code, never by a scene file.
    std::shared_ptr<Sprite> runtimeSprite;

    // Sizes the rectangle to the picture: its pixels in a screen canvas, its pixels at 100 a
    // unit in a world canvas laid out in world units. A picture that cannot be read leaves it.
    void SetNativeSize();

  protected:
    // Images and texts are tracked, so a touch asks them and not every object of every canvas.
    void OnAttached() override;
    void OnRemoved() override;
};

// Shows the latest picture of a camera that draws into a texture (its targetSize set),
// stretched over its rectangle and tinted by its colour: a magnifier's lens. Nothing shows
// while the camera is missing, off or draws on the screen.
class RawImage : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "RawImage";
    static void Describe(TypeBuilder<RawImage>& t);
    ComponentRef<Camera> camera;
    Color color = Color::White();
    bool raycastTarget = true;

  protected:
    void OnAttached() override;
    void OnRemoved() override;
};

enum class TextAlign { Left, Center, Right };

class Text : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "Text";
    static void Describe(TypeBuilder<Text>& t);
    std::string text;
    float fontSize = 36;  // in reference pixels (world units in a canvas laid out in them)
    // What a scene may give: a text of 100 KB or a font size of a million stalled a render
    // for a minute. The screen is 720 reference pixels high.
    static constexpr int kMaxCharacters = 2000;
    static constexpr float kMaxFontSize = 500;
    Color color{0.2f, 0.2f, 0.3f, 1};
    TextAlign alignment = TextAlign::Center;
    bool raycastTarget = false;
    // Best fit: drawn at the largest size from `minSize` up to `fontSize` at which the text,
    // wrapped at its rectangle's width, fits inside it (no word broken, no line outside). A
    // `minSize` of 0 is half of `fontSize`. Without it the text is drawn at `fontSize`.
    bool bestFit = false;
    float minSize = 0;
    void SetText(std::string value) { text = std::move(value); }

    // The whole pixel size it is drawn at in a rectangle of `box` screen pixels where one of its
    // reference pixels covers `unit` screen pixels, measured by the engine's TextMeasure.
    int PixelSize(Vec2 box, float unit) const;
    // The smallest size best fit may take, in the units of `fontSize`.
    float SmallestSize() const { return minSize > 0 ? std::min(minSize, fontSize) : fontSize / 2; }

  protected:
    void OnAttached() override;
    void OnRemoved() override;
};

// Clicks on release over itself; calls its bindings in order. Its image is drawn dimmed while
// it is held down, and dimmed and half see-through while it is not interactable.
class Button : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "Button";
    static void Describe(TypeBuilder<Button>& t);
    static constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1};
    static constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};
    bool interactable = true;
    std::vector<Binding> onClick;

    void AddListener(Binding binding) { onClick.push_back(std::move(binding)); }
    void RemoveListener(std::string_view type, std::string_view operation);
    void RemoveAllListeners() { onClick.clear(); }
    // What a click does, for code and the script driver alike.
    void Press();
    void OnPointerClick(const PointerEvent&) override;
};

// A drop shadow under the image or text of its object: the same shape in `effectColor`,
// `effectDistance` reference pixels away. Switched off by disabling it.
class Shadow : public Component {
  public:
    static constexpr std::string_view kTypeName = "Shadow";
    static void Describe(TypeBuilder<Shadow>& t);
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};
};

// Bindings for the pointer events of its object, for world colliders and UI alike.
class EventTrigger : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "EventTrigger";
    static void Describe(TypeBuilder<EventTrigger>& t);
    std::vector<Binding> onPointerDown, onPointerUp, onPointerClick, onDrag;
    std::vector<Binding> onPointerEnter, onPointerExit, onBeginDrag, onEndDrag;  // UI only
    // A see-through UI area over world objects (a drawing area over stickers): a press on it
    // also goes to the world target under it, found as if no UI were there. That target hears
    // down, drag and up; this object all its events, as without the flag.
    bool passThrough = false;

    void OnPointerDown(const PointerEvent&) override { CallAll(onPointerDown); }
    void OnPointerDrag(const PointerEvent&) override { CallAll(onDrag); }
    void OnPointerUp(const PointerEvent&) override { CallAll(onPointerUp); }
    void OnPointerClick(const PointerEvent&) override { CallAll(onPointerClick); }
    void OnPointerEnter(const PointerEvent&) override { CallAll(onPointerEnter); }
    void OnPointerExit(const PointerEvent&) override { CallAll(onPointerExit); }
    void OnBeginDrag(const PointerEvent&) override { CallAll(onBeginDrag); }
    void OnEndDrag(const PointerEvent&) override { CallAll(onEndDrag); }

  private:
    static void CallAll(const std::vector<Binding>& list);
};

// The UI object the pointer is over (the topmost raycast target), or null.
GameObject* UiHit(const Engine& engine, Vec2 screen);

}  // namespace lullwick
