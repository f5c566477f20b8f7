// A stand-alone level-complete panel with a puppy: it bounces in, shows one of four puppy
// pictures, changes to one of three others 1.4 s later and cheers with one of the scene's
// "particle1" to "particle12" sounds. Its next button shrinks it away.
#pragma once

#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "game/base/SceneService.h"

namespace lullwick {

class SpriteRenderer;

class LevelCompleteManager : public Behaviour, public SceneService<LevelCompleteManager> {
  public:
    static constexpr std::string_view kTypeName = "LevelCompleteManager";
    static void Describe(TypeBuilder<LevelCompleteManager>& t);

    ComponentRef<SpriteRenderer> _PuppyObj;
    std::vector<std::string> _PuppySprt1;  // at least 4
    std::vector<std::string> _PuppySprt2;  // at least 3
    int _ActivePuppy = 1;
    ObjectRef _DisAbleBtn;  // optional: a button switched off while the panel shows
    ObjectRef _NextBtn;     // a sprite button

    void Start() override;
    void OnClickNextBtn();
    void ActiveNextBtn();

  private:
    Sequence<> SecondPicture();
};

}  // namespace lullwick
