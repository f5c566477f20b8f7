#include "game/controls/TaskBarHandler.h"

#include <algorithm>

#include "game/base/GeneralScript.h"
#include "engine/render/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/base/Log.h"
#include "engine/ui/Ui.h"

namespace lullwick {

void TaskBarHandler::Describe(TypeBuilder<TaskBarHandler>& t) {
    t.Field("_LoadingBar", &TaskBarHandler::_LoadingBar)
        .Field("_Hand", &TaskBarHandler::_Hand)
        .Field("_isFirstTime", &TaskBarHandler::_isFirstTime)
        .Field("totalSegment", &TaskBarHandler::totalSegment)
        .Field("increaseBar", &TaskBarHandler::increaseBar)
        .Op("StartLoadingBar", &TaskBarHandler::StartLoadingBar)
        .Op("StartLoadingBarForAll", &TaskBarHandler::StartLoadingBarForAll);
}

// Set before any start of the scene runs, so a manager may use it from its own start.
void TaskBarHandler::Awake() {
    MakeCurrent(*this);
}

void TaskBarHandler::StartLoadingBar() {
    AddSegment(totalSegment);
}

void TaskBarHandler::StartLoadingBarForAll(int total_segment) {
    AddSegment(total_segment);
}

void TaskBarHandler::AddSegment(int segments) {
    GeneralScript::CatchAll([&] {
        Image& bar = _LoadingBar->Require<Image>();
        if (_isFirstTime) {
            if (segments <= 0) {
                Log::Error("TaskBarHandler: a bar of {} segments; one segment fills it", segments);
                segments = 1;
            }
            _isFirstTime = false;
            increaseBar = 1.0f / float(segments);
            bar.fillAmount = 0;
            _Hand->Rebind();
            _Hand->SetEnabled(true);
            bar.SetEnabled(true);
        }
        bar.fillAmount = std::min(1.0f, bar.fillAmount + increaseBar);
    });
}

}  // namespace lullwick
