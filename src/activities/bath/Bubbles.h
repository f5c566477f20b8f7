// Floating bubbles that rise through the bathroom for a while after a soap or shampoo step.
// A tapped bubble shows a kiss and pops a second later; the coin bubbles also pay a star pair.
// A bubble lives at most 8 s.
#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "game/base/SceneService.h"

namespace lullwick::bath {

class BubbleEffect : public Behaviour, public SceneService<BubbleEffect> {
  public:
    static constexpr std::string_view kTypeName = "BubbleEffect";
    static void Describe(TypeBuilder<BubbleEffect>& t);

    std::vector<ObjectRef> _SpawnPoint;  // at least two; the first is never used
    std::vector<TemplateRef> _Bubble_Pref;
    std::string _KissSprt;

    static constexpr float kBubbling = 15, kFirst = 0.2f, kEvery = 3;

    void Awake() override;
    void Start() override;
    void StartBubbleForBathScene();
    void StartInvoking();
    void StopInvoking();
    void StarBubbling();
    Sequence<> InstantiateBubble();
};

class BubbleBtn : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "BubbleBtn";
    static void Describe(TypeBuilder<BubbleBtn>& t);

    static constexpr float kLife = 8, kAfterTap = 1;

    void Start() override;
    // A bubble rises from under the screen's bottom edge through the banner's strip, where a
    // tap reaches the ad: it takes a tap once it has risen clear of the strip.
    void Update() override;
    Sequence<> OnClickSimpleBubble();
    Sequence<> OnClickCoinBubble();
    void DestroyObj();

  private:
    void ShowKiss();
    Sequence<> Pop(bool paysStars);
    bool tapped_ = false;
};

}  // namespace lullwick::bath
