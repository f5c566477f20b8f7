/*
 * Queues scene loads by name and carries them out at the end of a frame. The load calls that queue
 * go through one request step, which checks the build list and hands back a shared handle; the
 * end-of-frame pass then reads, activates and drops the queued handles, writing the outcome into
 * them. The immediate load skips the queue and goes straight to activation. Activation builds the
 * new scene beside the old ones and unloads those only after the build has succeeded.
 */
#include "engine/content/SceneManager.h"

#include "engine/content/Content.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace lullwick {

// A rejected request still returns a handle, marked failed and never queued, so callers need no
// null check. Repeated requests are not merged: asking twice for one scene queues two loads.
std::shared_ptr<AsyncLoad> SceneManager::Request(std::string name, LoadMode mode) {
    auto load = std::make_shared<AsyncLoad>();
    load->scene_ = std::move(name);
    load->mode_ = mode;
    if (content_ == nullptr || content_->BuildIndex(load->scene_) < 0) {
        Log::Error("Scene '{}' cannot be loaded: it is not in the build list", load->scene_);
        load->failed_ = true;
        return load;
    }
    loads_.push_back(load);
    return load;
}

bool SceneManager::LoadScene(std::string_view name, LoadMode mode) {
    auto load = Request(std::string(name), mode);
    // Set after queueing, which works because loads_ shares this handle and reads the flag only in
    // EndOfFrame.
    load->async_ = false;
    // True means queued, not loaded: a file that turns out bad later is only logged.
    return !load->failed_;
}

bool SceneManager::LoadScene(int buildIndex, LoadMode mode) {
    std::string name = SceneNameAt(buildIndex);
    if (name.empty()) {
        Log::Error("Scene {} cannot be loaded: the build list has {} scenes", buildIndex,
                   SceneCountInBuildSettings());
        return false;
    }
    return LoadScene(name, mode);
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(std::string_view name, LoadMode mode) {
    return Request(std::string(name), mode);
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(int buildIndex, LoadMode mode) {
    std::string name = SceneNameAt(buildIndex);
    if (name.empty()) {
        Log::Error("Scene {} cannot be loaded: the build list has {} scenes", buildIndex,
                   SceneCountInBuildSettings());
        auto failed = std::make_shared<AsyncLoad>();
        failed->failed_ = true;
        return failed;
    }
    return Request(name, mode);
}

bool SceneManager::UnloadScene(std::string_view name) {
    bool any = false;
    for (Scene* s : engine_.Scenes()) {
        if (s->Name() == name) {
            engine_.UnloadScene(*s);
            any = true;
        }
    }
    return any;
}

bool SceneManager::UnloadScene(int buildIndex) {
    std::string name = SceneNameAt(buildIndex);
    return !name.empty() && UnloadScene(name);
}

bool SceneManager::LoadNow(std::string_view name) {
    if (content_ == nullptr || content_->BuildIndex(name) < 0) {
        Log::Error("Scene '{}' cannot be loaded: it is not in the build list", name);
        return false;
    }
    return Activate(std::string(name), LoadMode::Single);
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (Scene* s : engine_.Scenes()) {
        if (s->Name() == name) return s;
    }
    return nullptr;
}

int SceneManager::SceneCountInBuildSettings() const {
    return content_ ? static_cast<int>(content_->BuildList().size()) : 0;
}

std::string SceneManager::SceneNameAt(int buildIndex) const {
    // The range check comes before the cast to size_t, which would turn -1 into a huge index. With
    // 3 scenes, 0 to 2 pass.
    if (content_ == nullptr || buildIndex < 0 || buildIndex >= SceneCountInBuildSettings())
        return {};
    return content_->BuildList()[static_cast<size_t>(buildIndex)];
}

int SceneManager::AddSceneChangedListener(Listener listener) {
    // Ids count up from 1 and are not reused, so a stale id cannot remove a newer listener.
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void SceneManager::RemoveSceneChangedListener(int id) {
    std::erase_if(listeners_, [id](auto& l) { return l.first == id; });
}

void SceneManager::EndOfFrame() {
    if (loads_.empty()) return;
    uint64_t frame = engine_.GetClock().FrameCount();
    // Index loop: a hook that runs during an activation may ask for another load.
    for (size_t i = 0; i < loads_.size(); ++i) {
        // A copy of the pointer, since a load requested during Activate can reallocate loads_ and
        // leave a reference dangling.
        auto load = loads_[i];
        if (load->done_ || load->failed_) continue;
        if (!load->read_) {
            try {
                // The result is dropped; the call is here so that a ContentError surfaces before
                // activation.
                content_->SceneFile(load->scene_);
            } catch (const ContentError& e) {
                Log::Error("Scene '{}' cannot be loaded: {}", load->scene_, e.what());
                load->failed_ = true;
                continue;
            }
            load->read_ = true;
            load->readFrame_ = frame;
            load->progress_ = 0.9f;
        }
        // An asynchronous load read in frame 10 is skipped in that pass and activates in frame 11
        // at the earliest; a synchronous one goes on at once.
        if (!load->allowSceneActivation || (load->async_ && frame == load->readFrame_)) continue;
        if (Activate(load->scene_, load->mode_)) {
            load->progress_ = 1.0f;
            load->done_ = true;
        } else {
            load->progress_ = 0;
            load->failed_ = true;
        }
    }
    // Erased only after the loop, so the indexes above stay valid; callers keep their own handles.
    std::erase_if(loads_, [](auto& l) { return l->done_ || l->failed_; });
}

bool SceneManager::Activate(const std::string& name, LoadMode mode) {
    Scene& scene = engine_.CreateScene(name, content_->BuildIndex(name));
    engine_.BeginAwakeBatch();
    try {
        content_->BuildScene(engine_, name, scene);
    } catch (const ContentError& e) {
        Log::Error("Scene '{}' cannot be loaded: {}", name, e.what());
        engine_.UnloadScene(scene);
        engine_.EndAwakeBatch();
        engine_.FlushDestroys();
        return false;
    }
    Scene* active = engine_.ActiveScene();
    // Copied now because the flush below may destroy the scene that owns the name.
    std::string previous = active ? active->Name() : std::string();
    if (mode == LoadMode::Single) {
        for (Scene* s : engine_.Scenes()) {
            if (s != &scene) engine_.UnloadScene(*s);
        }
        // The old scenes' last hooks run before the new scene's first ones.
        engine_.FlushDestroys();
        // Comes before the awake batch ends, so first hooks see the new scene as active. An
        // additive load leaves the active scene alone and notifies no listeners.
        engine_.SetActiveScene(scene);
    }
    engine_.EndAwakeBatch();
    Log::Info("Loaded scene '{}'", name);
    if (mode == LoadMode::Single) {
        // Iterates a copy so a listener may add or remove listeners; such changes take effect from
        // the next scene change.
        auto listeners = listeners_;
        for (auto& [id, fn] : listeners) {
            Engine::Guard([&] { fn(previous, scene); },
                          [] { return std::string("scene-changed listener"); });
        }
    }
    return true;
}

}  // namespace lullwick
