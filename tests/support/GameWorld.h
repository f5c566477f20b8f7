// An engine as the game runs it, for the game's behaviours: the game's types, stored settings
// in memory (or in a file, to restart), the real content or a scratch one, and helpers to touch
// the world through the default camera.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Modules.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/content/Content.h"
#include "engine/Engine.h"
#include "engine/EngineTypes.h"
#include "engine/input/Input.h"
#include "engine/base/Log.h"
#include "engine/content/SceneManager.h"
#include "engine/store/StoredSettings.h"

namespace lullwick::test {

inline std::filesystem::path GameContentDir() {
    return std::filesystem::path(LULLWICK_GAME_CONTENT_DIR);
}

// A world without content, for behaviours made in code.
inline const std::filesystem::path kNoContent;

class GameWorld {
  public:
    // An empty folder: no content. No store: one in memory.
    explicit GameWorld(const std::filesystem::path& contentDir = GameContentDir(),
                       std::unique_ptr<StoredSettings> store = nullptr)
        : settings(store ? std::move(store) : StoredSettings::InMemory()) {
        Log::SetStderr(false);
        if (!contentDir.empty()) content = Content::Open(contentDir);
        engine = std::make_unique<Engine>();
        SetUpEngine(*engine, settings.get(), content.get(), 1);
    }

    Engine& E() { return *engine; }
    StoredSettings& Settings() { return *settings; }
    void Load(const std::string& scene) { ASSERT_TRUE(engine->GetSceneManager().LoadNow(scene)); }
    std::string SceneName() const {
        return engine->ActiveScene() ? engine->ActiveScene()->Name() : std::string();
    }
    // Frames of 1/60 s until the scene is active; false after `seconds`.
    bool RunUntilScene(const std::string& scene, double seconds) {
        double end = engine->GetClock().RealTime() + seconds;
        while (SceneName() != scene) {
            if (engine->GetClock().RealTime() > end) return false;
            engine->Frame();
        }
        return true;
    }
    GameObject& Find(std::string_view name) {
        GameObject* o = engine->Find(name);
        if (o == nullptr) throw MissingReference("test: no object " + std::string(name));
        return *o;
    }
    // The first object at that path from its scene's root, active or not.
    GameObject& AtPath(std::string_view path) {
        GameObject* o = nullptr;
        engine->ForEachObject([&](GameObject& g) {
            if (o == nullptr && g.Path() == path) o = &g;
        });
        if (o == nullptr) throw MissingReference("test: nothing at " + std::string(path));
        return *o;
    }

    Vec2 Screen(Vec3 world) const {
        Vec3 s = Camera::WorldToScreen(*engine, world);
        return {s.x, s.y};
    }
    void Down(Vec3 world, int finger = 0) { engine->GetInput().TouchDown(finger, Screen(world)); }
    void Move(Vec3 world, int finger = 0) { engine->GetInput().TouchMove(finger, Screen(world)); }
    void Up(Vec3 world, int finger = 0) { engine->GetInput().TouchUp(finger, Screen(world)); }

    LogCapture log;
    std::unique_ptr<StoredSettings> settings;
    std::unique_ptr<Content> content;
    std::unique_ptr<Engine> engine;
};

}  // namespace lullwick::test
