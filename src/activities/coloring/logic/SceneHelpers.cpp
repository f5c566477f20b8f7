/*
 * Gives the colouring scenes their small pieces of behaviour: what is put away when a scene starts
 * or the back key leaves it, a pop-up question, objects created once and a contact probe. The
 * start and the back key share one helper that switches off the current picture's images. The
 * question is moved by animator triggers, and the creators of kept objects check for an earlier
 * copy before they make or keep one. Lookups that find nothing are skipped.
 */
#include "activities/coloring/logic/SceneHelpers.h"

#include "activities/coloring/logic/ColoringState.h"
#include "activities/coloring/logic/GameManager.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/content/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"
#include "game/base/AdService.h"
#include "game/base/GeneralScript.h"

namespace lullwick::coloring::logic {

// Switches off the two components and leaves their objects active. With no manager or no current
// picture it does nothing.
void HideWholePicture(Engine& engine) {
    GameManager* manager = GameManager::Current(engine);
    GameObject* picture = manager ? manager->CurrentPicture() : nullptr;
    if (picture == nullptr) return;
    if (GameObject* outline = picture->Child(2)) {
        if (auto* sprite = outline->GetComponent<SpriteRenderer>()) sprite->SetEnabled(false);
    }
    if (GameObject* silhouette = picture->Child(1)) {
        if (auto* image = silhouette->GetComponent<Image>()) image->SetEnabled(false);
    }
}

void ConfirmDialog::Describe(TypeBuilder<ConfirmDialog>& t) {
    t.Field("whiteArea", &ConfirmDialog::whiteArea)
        .Op("Show", &ConfirmDialog::Show)
        .Op("Hide", &ConfirmDialog::Hide);
}

void ConfirmDialog::Start() {
    Overlay();
}

// The object is searched for by name when the field is unset, and the result is stored. A failed
// search leaves the field unset, so the next call tries again.
Animator* ConfirmDialog::Overlay() {
    if (!whiteArea) {
        if (GameObject* o = GetEngine().Find("whiteArea")) {
            if (auto* a = o->GetComponent<Animator>()) whiteArea = a->RefAs<Animator>();
        }
    }
    return whiteArea.Get();
}

void ConfirmDialog::Show() {
    visible = true;
    if (Animator* overlay = Overlay()) overlay->SetTrigger("Running");
    if (auto* own = Object().GetComponent<Animator>()) {
        // The opposite trigger is taken back first, so a Hide and a Show in quick succession leave
        // just "On" pending.
        own->ResetTrigger("Off");
        own->SetTrigger("On");
    }
}

void ConfirmDialog::Hide() {
    visible = false;
    // The overlay has no closing trigger here: Hide merely withdraws "Running".
    if (Animator* overlay = Overlay()) overlay->ResetTrigger("Running");
    if (auto* own = Object().GetComponent<Animator>()) {
        own->ResetTrigger("On");
        own->SetTrigger("Off");
    }
}

void SceneStartup::Describe(TypeBuilder<SceneStartup>&) {}

void SceneStartup::Start() {
    Log::Info("================Banner Destroy=================");
    Ads(GetEngine()).HideBanner();
    HideWholePicture(GetEngine());
}

void EscapeEvent::Describe(TypeBuilder<EscapeEvent>& t) {
    t.Field("leaveTheApplication", &EscapeEvent::leaveTheApplication)
        .Field("sceneName", &EscapeEvent::sceneName)
        .Names("scenes", &EscapeEvent::sceneName);
}

void EscapeEvent::Update() {
    Engine& engine = GetEngine();
    // On the key's release, as the kits' back keys: the release must not reach the scene it
    // opens (the cover's pause would open at once).
    if (!engine.GetInput().GetKeyUp(Key::Back)) return;
    // Here `sceneName` is not used, and without a dialog of that name the key does nothing.
    if (leaveTheApplication) {
        if (GameObject* dialog = engine.Find("ExitConfirmDialog")) dialog->SetActive(true);
        return;
    }
    engine.GetSceneManager().LoadScene(sceneName);
    if (GameManager* manager = GameManager::Current(engine)) {
        if (GameObject* mask = manager->Mask()) mask->SetActive(false);
        if (GameObject* back = manager->MaskSprt()) back->SetActive(false);
    }
    HideWholePicture(engine);
}

void SingletonManager::Describe(TypeBuilder<SingletonManager>& t) {
    t.Field("templates", &SingletonManager::templates);
}

void SingletonManager::Awake() {
    Engine& engine = GetEngine();
    for (const TemplateRef& t : templates) {
        // The new object takes its template's name because this lookup by name is what prevents a
        // second copy.
        if (t.Empty() || engine.Find(t.name) != nullptr) continue;
        engine.Instantiate(t).SetName(t.name);
    }
}

void AudioSources::Describe(TypeBuilder<AudioSources>&) {}

void AudioSources::Awake() {
    // The first instance wins: a later one destroys its own object and returns before MakeCurrent,
    // so the registration stays with the first.
    if (AudioSources* first = Current(GetEngine()); first != nullptr && first != this) {
        GetEngine().Destroy(Object());
        return;
    }
    MakeCurrent(*this);
    GetEngine().DontDestroyOnLoad(Object());
}

void ColliderHandler::Describe(TypeBuilder<ColliderHandler>& t) {
    t.Field("_SprtName", &ColliderHandler::_SprtName);
}

void ColliderHandler::Start() {
    if (GameObject* canvas = GetEngine().Find("UICanvas")) {
        if (auto* manager = canvas->GetComponent<GameManager>())
            _gM = manager->RefAs<GameManager>();
    }
    if (Object().GetComponent<CircleCollider2D>() != nullptr) _Coll1 = Object().Ref();
}

void ColliderHandler::OnTriggerEnter(Collider2D& other) {
    if (other.Object().GetComponent<BoxCollider2D>() != nullptr) _Coll2 = other.Object().Ref();
}

void ColliderHandler::OnTriggerStay(Collider2D& other) {
    ColoringState& state = Coloring(GetEngine());
    if (!state.colliderEnableUpdate) return;
    GeneralScript::CatchAll([&] {
        const std::string& name = other.Object().Name();
        Log::Info("Stay : {}", name);
        // A one-shot request: the next contact gives the name to compare with, and the flag is
        // cleared so later contacts don't replace it.
        if (state.colliderIsGetName) {
            _SprtName = name;
            Log::Info("{}", _SprtName);
            state.colliderIsGetName = false;
            _InInterpolate_withOther = false;
        }
        // The flag makes the log tell of changes, not of each contact. With "A" remembered, moving
        // to "B" logs "Different same" once, and coming back to "A" logs "still same" once.
        if (name == _SprtName) {
            if (_InInterpolate_withOther) Log::Info("still same");
            _InInterpolate_withOther = false;
        } else {
            if (!_InInterpolate_withOther) Log::Info("Different same");
            _InInterpolate_withOther = true;
        }
    });
}

void WebPrint::Describe(TypeBuilder<WebPrint>& t) {
    t.Op("PrintScreen", &WebPrint::PrintScreen);
}

}  // namespace lullwick::coloring::logic
