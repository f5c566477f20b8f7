/*
 * Polls the input once a frame and, when touch 0 has just begun on this object's box collider,
 * sends the configured message to the target object.
 */
#include "game/ads/ClickedDetactorAds.h"

#include "game/base/TouchHelpers.h"
#include "engine/Engine.h"
#include "engine/physics/Physics2D.h"

namespace lullwick {

void ClickedDetactorAds::Describe(TypeBuilder<ClickedDetactorAds>& t) {
    t.Field("TragetObject", &ClickedDetactorAds::TragetObject)
        .Field("SendMessageToTraget", &ClickedDetactorAds::SendMessageToTraget);
}

void ClickedDetactorAds::OnEnable() {
    // Added just when absent, so switching the object off and on does not stack a second box.
    if (Object().GetComponent<BoxCollider2D>() == nullptr) Object().AddComponent<BoxCollider2D>();
}

void ClickedDetactorAds::Update() {
    Engine& engine = GetEngine();
    if (engine.GetInput().TouchCount() == 0) return;
    if (Utility::getTouched_Phase2D(engine, 0) != TouchPhase::Began) return;
    auto* box = Object().GetComponent<BoxCollider2D>();
    if (box == nullptr || !Utility::isClicked_2D(*box)) return;
    // Without a live target the tap is dropped silently.
    if (GameObject* target = TragetObject.Get()) target->SendMessage(SendMessageToTraget);
}

}  // namespace lullwick
