#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace lullwick {

void Camera::Describe(TypeBuilder<Camera>& t) {
    t.Field("orthographicSize", &Camera::orthographicSize)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("clearFlags", &Camera::clearFlags,
               {{"SolidColor", CameraClear::SolidColor}, {"DepthOnly", CameraClear::DepthOnly}})
        .Field("targetSize", &Camera::targetSize);
}

Vec2 Camera::PixelSize() const {
    if (!RendersToTexture()) return GetEngine().ScreenSize();
    return {std::clamp(std::round(targetSize.x), 1.0f, 4096.0f),
            std::clamp(std::round(targetSize.y), 1.0f, 4096.0f)};
}

void Camera::OnAttached() {
    GetEngine().Track(*this);
}

void Camera::OnRemoved() {
    GetEngine().Untrack(*this);
}

Camera* Camera::Main(const Engine& engine) {
    Camera* first = nullptr;
    for (Component* component : engine.Tracked<Camera>()) {
        auto* c = static_cast<Camera*>(component);
        if (!c->IsActiveAndEnabled()) continue;
        if (c->Object().CompareTag("MainCamera")) return c;
        // A camera into a texture (a magnifier) is not the one touches go through.
        if (first == nullptr && !c->RendersToTexture()) first = c;
    }
    return first;
}

Camera* Camera::Named(const Engine& engine, std::string_view name) {
    for (Component* component : engine.Tracked<Camera>()) {
        auto* c = static_cast<Camera*>(component);
        if (c->IsActiveAndEnabled() && c->Object().Name() == name) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::PressOrder(const Engine& engine) {
    std::vector<Camera*> out;
    for (Component* component : engine.Tracked<Camera>()) {
        auto* c = static_cast<Camera*>(component);
        // A camera into a texture (a magnifier) shows its picture through a raw image: presses
        // land on that image, never through the camera.
        if (c->IsActiveAndEnabled() && !c->RendersToTexture()) out.push_back(c);
    }
    // The order they are drawn in, reversed: what is drawn last is seen on top.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    std::reverse(out.begin(), out.end());
    return out;
}

Camera* Camera::Showing(const Engine& engine, int layer) {
    for (Camera* c : PressOrder(engine)) {
        if (c->Sees(layer)) return c;
    }
    return nullptr;
}

Vec3 Camera::ToWorld(Vec2 px, Vec3 camPos, float size, Vec3 screen) {
    float halfH = size, halfW = size * px.x / px.y;
    return {camPos.x + (screen.x / px.x * 2 - 1) * halfW,
            camPos.y + (screen.y / px.y * 2 - 1) * halfH, camPos.z + screen.z};
}

Vec3 Camera::ToScreen(Vec2 px, Vec3 camPos, float size, Vec3 world) {
    float halfH = size, halfW = size * px.x / px.y;
    return {((world.x - camPos.x) / halfW + 1) * 0.5f * px.x,
            ((world.y - camPos.y) / halfH + 1) * 0.5f * px.y, world.z - camPos.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ToWorld(PixelSize(), Object().Position(), orthographicSize, screen);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ToScreen(PixelSize(), Object().Position(), orthographicSize, world);
}

// The default camera stands where a scene's camera usually does: at the origin, 10 units back.
Vec3 Camera::ScreenToWorld(const Engine& engine, Vec3 screen) {
    if (Camera* c = Main(engine)) return c->ScreenToWorldPoint(screen);
    return ToWorld(engine.ScreenSize(), {0, 0, -10}, 5.0f, screen);
}

Vec3 Camera::WorldToScreen(const Engine& engine, Vec3 world) {
    if (Camera* c = Main(engine)) return c->WorldToScreenPoint(world);
    return ToScreen(engine.ScreenSize(), {0, 0, -10}, 5.0f, world);
}

}  // namespace lullwick
