// Small behaviours shared by the engine tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/Engine.h"

namespace lullwick::test {

// Writes "<object>:<hook>" into a shared journal and runs an optional action in Update.
class Recorder : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "Recorder";
    explicit Recorder(std::vector<std::string>* journal) : journal_(journal) {}

    std::function<void(Recorder&)> onUpdate;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"), Run(onUpdate); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    void Note(const char* hook) { journal_->push_back(Object().Name() + ":" + hook); }
    void Run(const std::function<void(Recorder&)>& f) {
        if (f) f(*this);
    }
    std::vector<std::string>* journal_;
};

}  // namespace lullwick::test
