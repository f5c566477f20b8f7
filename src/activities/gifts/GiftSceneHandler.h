// The gift shelf: wrapped presents bought with the skill stars earned in the other activities.
// A gift the stars cover shines and opens with a show: the box jumps to the middle of the
// screen and wobbles, a tap opens it and shows the present, a second tap sends it home to its
// shelf place, where it stays open for good and plays its own sound when tapped. A gift still
// too dear shows its price. The scene has no end: the child leaves through the kit's home.
//
// Stored: each gift's state under the gift object's name (0 locked, 2 ready, 1 opened, as
// game/base/StoredKeys.h says) and the balance "SkillStarCount", lowered by a purchase. A gift
// needs strictly more stars than its price.
#pragma once

#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "game/base/SceneService.h"
#include "game/controls/Hints.h"

namespace lullwick::gifts {

class GiftSceneHandler : public Behaviour, public SceneService<GiftSceneHandler> {
  public:
    static constexpr std::string_view kTypeName = "GiftSceneHandler";
    static void Describe(TypeBuilder<GiftSceneHandler>& t);

    // The shelf gifts in order, each with an Image (the wrapped box), child 0 with an Image
    // (the padlock), child 1 with an Image (the present), optionally its own AudioSource (the
    // present's sound), and a Button bound to OnClickGif with its 1-based place.
    std::vector<ObjectRef> _ShelfGift;
    std::vector<int> _OpenGiftPerSkill;  // each gift's price in skill stars
    std::vector<int> _OpenGiftPerCoin;   // kept for the scene files; nothing reads it
    ObjectRef _GiftParent;               // the show's copy is put under it
    bool _OpenGift = false;              // set by a tap on the show's copy
    ObjectRef _Shine;                    // the big glow behind the copy during the show
    ObjectRef _SingleShine;              // copied behind every gift that can be opened
    ObjectRef _PopUp;                    // the price pop-up; its text is child 0 of child 0 of child 1
    // The pointing hand (a holder that the handler moves; its child bobs): over the first gift
    // that can be opened, then over the show's copy while it waits for a tap. Its three places
    // are the kit's hints, each with its line, said again after kHintIdle without progress.
    ObjectRef _Hint;
    // The baby beside the shelf, who hops and giggles when a present comes out of its box and
    // when tapped. None when the scene has none.
    ObjectRef _Baby;

    static constexpr float kShineScale = 0.4358f;  // the shelf gifts' scale
    static constexpr float kShineTurnSeconds = 7;
    static constexpr float kButtonGap = 0.05f;  // between taking a gift's button and giving the next
    static constexpr float kVoiceAfter = 1;
    // Without progress for this long, the hand's step is shown and spoken again.
    static constexpr float kHintIdle = 8;
    // The hints: the shelf's (over the first gift to open), the show's two taps on the copy.
    static constexpr size_t kShelfHint = 0, kOpenTapHint = 1, kHomeTapHint = 2;

    void Awake() override;
    void Start() override;

    Sequence<> Check_ActiveGift();
    void OnClickGif(int index);  // 1-based, from the scene's buttons
    Sequence<> OpenGift(ObjectRef gift);
    void OnClickGift();
    void OpenPopUp(int index);  // 0-based
    void ClosePopUp();
    void OnClickGiftEffect(int index);  // 0-based
    void StartVoice();
    void AppriciateSound();
    void OnClickBaby();

    // The stored state of gift `index` (0-based): 0 locked, 1 opened, 2 ready.
    int GiftState(size_t index) const;
    bool ShowRunning() const { return showRunning_; }
    // Which gift's show is waiting for a tap on the copy: 0 none, 1 the first (open it), 2
    // the second (send it home).
    int WaitingForTap() const { return waitingForTap_; }
    const Hints& GetHints() const { return hints_; }

  private:
    void RestartCheck();
    void Refresh();
    GameObject* ShineOf(size_t index) const;
    int Price(size_t index) const;
    std::string PriceVoice(int price) const;
    GameObject* FirstReady() const;
    // After a show, or at the start: the hand over the first gift to open, if there is one.
    void ShowShelfHint();
    Sequence<> PlayLater(std::string sound, float seconds);
    void Hop(GameObject& what);

    SequenceHandle<> check_;
    bool showRunning_ = false;
    int waitingForTap_ = 0;
    Hints hints_;
};

}  // namespace lullwick::gifts
