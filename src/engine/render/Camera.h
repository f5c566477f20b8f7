// The orthographic camera. Screen positions are pixels of the 16:9 game area (the letterbox is
// outside it), origin at the bottom left, y up; a camera of size 5 sees 10 world units from
// bottom to top. Scenes without a camera are seen by a default one at the origin.
#pragma once

#include <string_view>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/base/Math.h"

namespace lullwick {

class Engine;

// What a camera does before it draws: fill the game area with its background colour, or draw
// over what the cameras before it drew (an overlay camera).
enum class CameraClear { SolidColor, DepthOnly };

// Cameras draw in depth order, lowest first; each draws the objects whose layer bit is in its
// culling mask.
class Camera : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "Camera";
    static void Describe(TypeBuilder<Camera>& t);

    float orthographicSize = 5.0f;
    float depth = 0.0f;
    int cullingMask = -1;  // a bit per object layer
    Color backgroundColor{0.53f, 0.81f, 0.92f, 1.0f};
    CameraClear clearFlags = CameraClear::SolidColor;

    // Pixels of a texture of its own to draw into instead of the screen (a magnifier's view,
    // shown by a RawImage); none (0 x 0) draws on the screen. Such a camera draws only its
    // world drawables, before the screen cameras; each side is clamped to 1 .. 4096.
    Vec2 targetSize{0, 0};
    bool RendersToTexture() const { return targetSize.x >= 1 && targetSize.y >= 1; }
    // The size of what it draws into, in whole pixels: its texture, or the screen.
    Vec2 PixelSize() const;

    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1; }

    // The camera tagged "MainCamera", else the first active camera on the screen; null when
    // there is none.
    static Camera* Main(const Engine& engine);
    // The active camera on the object of that name, or null.
    static Camera* Named(const Engine& engine, std::string_view name);
    // The active cameras that take presses, the one drawn last first: highest depth first,
    // and of equal depths the later one. A camera that draws into a texture takes none: its
    // picture is shown by a raw image, and presses land on that.
    static std::vector<Camera*> PressOrder(const Engine& engine);
    // The first camera of PressOrder that draws objects of that layer, or null.
    static Camera* Showing(const Engine& engine, int layer);

    // Screen z is the depth in front of the camera; a camera into a texture converts its
    // texture's pixels.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // Through the main camera, or the default one.
    static Vec3 ScreenToWorld(const Engine& engine, Vec3 screen);
    static Vec3 WorldToScreen(const Engine& engine, Vec3 world);

  protected:
    void OnAttached() override;
    void OnRemoved() override;

  private:
    static Vec3 ToWorld(Vec2 px, Vec3 camPos, float size, Vec3 screen);
    static Vec3 ToScreen(Vec2 px, Vec3 camPos, float size, Vec3 world);
};

}  // namespace lullwick
