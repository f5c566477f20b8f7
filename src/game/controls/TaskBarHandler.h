// The progress bar of the current task, filled one segment per treated spot, with a hint hand
// that starts waving on the first segment. The first call of a fresh bar fixes the segment
// size; a full bar stays full until the activity sets _isFirstTime again.
#pragma once

#include "engine/object/Behaviour.h"
#include "game/base/SceneService.h"

namespace lullwick {

class Animator;

class TaskBarHandler : public Behaviour, public SceneService<TaskBarHandler> {
  public:
    static constexpr std::string_view kTypeName = "TaskBarHandler";
    static void Describe(TypeBuilder<TaskBarHandler>& t);

    ObjectRef _LoadingBar;  // with an image whose fill is the bar
    ComponentRef<Animator> _Hand;
    bool _isFirstTime = true;
    int totalSegment = 28;
    float increaseBar = 1;

    void Awake() override;

    void StartLoadingBar();
    void StartLoadingBarForAll(int total_segment);

  private:
    void AddSegment(int segments);
};

}  // namespace lullwick
