// Loading and unloading scenes by name or build index. A load happens at the end of the frame
// that asked for it, after the deferred destruction: the old scenes' objects get their last
// hooks, then the new scene's objects awake in file order with the new scene already active,
// and the scene-changed listeners hear of it. Objects kept alive across loads stay.
//
// An asynchronous load reads its file at the end of the requesting frame and then reports 0.9;
// it activates once allowed, at the end of a later frame, and then reports 1 and done. A load that
// fails (no such scene, a bad file) logs why, keeps the current scenes, and stays at progress 0,
// never done.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lullwick {

class Content;
class Engine;
class Scene;

enum class LoadMode { Single, Additive };

class AsyncLoad {
  public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool Failed() const { return failed_; }
    const std::string& SceneName() const { return scene_; }
    // Off holds the load at 0.9 until it is turned on.
    bool allowSceneActivation = true;

  private:
    friend class SceneManager;
    std::string scene_;
    LoadMode mode_ = LoadMode::Single;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    bool read_ = false;
    bool async_ = true;
    uint64_t readFrame_ = 0;
};

class SceneManager {
  public:
    explicit SceneManager(Engine& engine) : engine_(engine) {}
    void SetContent(Content* content) { content_ = content; }
    Content* GetContent() const { return content_; }

    // False (and logged) when there is no such scene in the build list.
    bool LoadScene(std::string_view name, LoadMode mode = LoadMode::Single);
    bool LoadScene(int buildIndex, LoadMode mode = LoadMode::Single);
    std::shared_ptr<AsyncLoad> LoadSceneAsync(std::string_view name,
                                              LoadMode mode = LoadMode::Single);
    std::shared_ptr<AsyncLoad> LoadSceneAsync(int buildIndex, LoadMode mode = LoadMode::Single);
    // Unloads every loaded scene of that name or index (at the end of the frame); false when
    // none is loaded.
    bool UnloadScene(std::string_view name);
    bool UnloadScene(int buildIndex);
    // Loads a scene now, outside any frame: the runner's first scene. False when it failed.
    bool LoadNow(std::string_view name);

    Scene* GetSceneByName(std::string_view name) const;
    int SceneCountInBuildSettings() const;
    std::string SceneNameAt(int buildIndex) const;  // empty when out of range

    // Called with the previous active scene's name and the new active scene.
    using Listener = std::function<void(const std::string& previous, Scene& now)>;
    int AddSceneChangedListener(Listener listener);
    void RemoveSceneChangedListener(int id);

    // The engine calls this at the end of each frame, after the deferred destruction.
    void EndOfFrame();

  private:
    std::shared_ptr<AsyncLoad> Request(std::string name, LoadMode mode);
    bool Activate(const std::string& name, LoadMode mode);

    Engine& engine_;
    Content* content_ = nullptr;
    std::vector<std::shared_ptr<AsyncLoad>> loads_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextListener_ = 1;
};

}  // namespace lullwick
