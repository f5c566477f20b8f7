// The small behaviours of the colouring scenes: the trash question, the start of "Game", its
// back key, and the kept singletons.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "game/base/SceneService.h"

namespace lullwick {
class Animator;
}

namespace lullwick::coloring::logic {

class GameManager;

// Hides the current picture's outline (child 2) and whole-picture image (child 1).
void HideWholePicture(Engine& engine);

// A yes/no question that pops up over a white overlay ("whiteArea").
class ConfirmDialog : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "ConfirmDialog";
    static void Describe(TypeBuilder<ConfirmDialog>& t);

    ComponentRef<Animator> whiteArea;
    bool visible = false;

    void Start() override;
    void Show();
    void Hide();

  private:
    Animator* Overlay();
};

class SceneStartup : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "SceneStartup";
    static void Describe(TypeBuilder<SceneStartup>& t);
    void Start() override;
};

// The back key: the exit question, or back to a scene with the page put away.
class EscapeEvent : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "EscapeEvent";
    static void Describe(TypeBuilder<EscapeEvent>& t);

    bool leaveTheApplication = false;
    std::string sceneName;

    void Update() override;
};

// Makes each of its templates once, when no object of that name exists yet.
class SingletonManager : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "SingletonManager";
    static void Describe(TypeBuilder<SingletonManager>& t);

    std::vector<TemplateRef> templates;

    void Awake() override;
};

class AudioSources : public Behaviour, public SceneService<AudioSources> {
  public:
    static constexpr std::string_view kTypeName = "AudioSources";
    static void Describe(TypeBuilder<AudioSources>& t);
    void Awake() override;
};

// On a round pen tip: remembers the last box it touched and, while a static switch nobody in
// the game turns on is on, logs which part it stays on (the part-clipped drawing's probe).
class ColliderHandler : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "ColliderHandler";
    static void Describe(TypeBuilder<ColliderHandler>& t);

    ComponentRef<GameManager> _gM;
    ObjectRef _Coll1;  // its own circle collider's object
    ObjectRef _Coll2;  // the last box that touched it
    std::string _SprtName;
    bool _InInterpolate_withOther = false;
    // Its two statics live with the book's run state (_enableUpdate, _IsGetName there).

    void Start() override;
    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerStay(Collider2D& other) override;
};

// The print button's screenshot; this game prints nothing.
class WebPrint : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "WebPrint";
    static void Describe(TypeBuilder<WebPrint>& t);
    void PrintScreen() {}
};

}  // namespace lullwick::coloring::logic
