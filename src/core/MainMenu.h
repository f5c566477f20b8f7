// The main menu's own behaviour: an app-open ad when the menu starts, and its next button.
#pragma once

#include "platform/Behaviour.h"

namespace lullwick {

class MainMenu : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "MainMenu";
    static void Describe(TypeBuilder<MainMenu>& t);

    void Start() override;
    void OnClickNextPlay();
};

}  // namespace lullwick
