#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/Engine.h"

namespace lullwick {

void Camera::Describe(TypeBuilder<Camera>& t) {
    t.Field("orthographicSize", &Camera::orthographicSize)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("clearFlags", &Camera::clearFlags,
               {{"SolidColor", CameraClear::SolidColor}, {"DepthOnly", CameraClear::DepthOnly}});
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
        if (first == nullptr) first = c;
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
        if (c->IsActiveAndEnabled()) out.push_back(c);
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

Vec3 Camera::ToWorld(const Engine& engine, Vec3 camPos, float size, Vec3 screen) {
    Vec2 px = engine.ScreenSize();
    float halfH = size, halfW = size * px.x / px.y;
    return {camPos.x + (screen.x / px.x * 2 - 1) * halfW,
            camPos.y + (screen.y / px.y * 2 - 1) * halfH, camPos.z + screen.z};
}

Vec3 Camera::ToScreen(const Engine& engine, Vec3 camPos, float size, Vec3 world) {
    Vec2 px = engine.ScreenSize();
    float halfH = size, halfW = size * px.x / px.y;
    return {((world.x - camPos.x) / halfW + 1) * 0.5f * px.x,
            ((world.y - camPos.y) / halfH + 1) * 0.5f * px.y, world.z - camPos.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ToWorld(GetEngine(), Object().Position(), orthographicSize, screen);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ToScreen(GetEngine(), Object().Position(), orthographicSize, world);
}

// The default camera stands where a scene's camera usually does: at the origin, 10 units back.
Vec3 Camera::ScreenToWorld(const Engine& engine, Vec3 screen) {
    if (Camera* c = Main(engine)) return c->ScreenToWorldPoint(screen);
    return ToWorld(engine, {0, 0, -10}, 5.0f, screen);
}

Vec3 Camera::WorldToScreen(const Engine& engine, Vec3 world) {
    if (Camera* c = Main(engine)) return c->WorldToScreenPoint(world);
    return ToScreen(engine, {0, 0, -10}, 5.0f, world);
}

}  // namespace lullwick
