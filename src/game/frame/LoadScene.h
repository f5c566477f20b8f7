// A button that loads a scene at once, without the loading screen, after asking for an
// interstitial. It also tells the dressing scene whom to dress.
#pragma once

#include <string>

#include "engine/object/Behaviour.h"

namespace lullwick {

class LoadScene : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "LoadScene";
    static void Describe(TypeBuilder<LoadScene>& t);

    std::string _SceneName;

    // Dresses the baby when `_SceneName` is the dressing scene.
    void LoadNextScene();
    // Dresses the mother.
    void LoadMomDress();

  private:
    void Load(std::string_view placement, bool momDressUp);
};

}  // namespace lullwick
