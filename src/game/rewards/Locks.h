// Locked activities and items. A lock's state is stored under its object's own name (0 locked,
// 1 open), so it stays open for good and two locks of one name open together. `LockedItem`
// opens with coins or with a number of rewarded videos (counted under NAME + "totalVideo");
// `LevelLock` covers an activity button until its coins are paid; `Unlocking` is an overlay
// that a scene-bound reward removes for good.
#pragma once

#include <string>
#include <vector>

#include "engine/object/Behaviour.h"

namespace lullwick {

class LockedItem : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "LockedItem";
    static void Describe(TypeBuilder<LockedItem>& t);

    ObjectRef _Button;         // a button (UI or toolkit): its own calls open the item
    ObjectRef _Lock;           // the padlock
    ObjectRef _AnimationObj;   // its animator plays only while the item is open
    ObjectRef _PopUp;          // child 1 holds the two texts (its children 1 and 2); child 2 pops in
    int _TottalVideoTime = 3;
    bool _WatchVideoPopBtn = false;  // a video lock; else a coin lock
    ObjectRef _WatchVideoButton;
    int _TotalCoinForUnlock = 0;

    void Start() override;
    void OpenWatchVideoPopUp();
    void VideoWatched();
    void OnClickUnlockSceneByCoin();
    void SetStatusForWatchVideo();
    void CheckStatusForCoin();
    void ItemLock();
    void ItemUnlock();
    void LockItemForCoin() { ItemLock(); }
    void UnlockItemForCoin() { ItemUnlock(); }
    // 1: the button opens the pop-up; 2: it makes the calls the scene gave it (or, with none,
    // loads its LoadScene's scene: LoadScene.LoadMomDress).
    void ChangeBtnMethod(int index);

  private:
    const std::string& Key() const;  // the object's name
    bool IsOpen() const;
    void ClosePopUp();
    void SetTexts(const std::string& first, const std::string& second);
    void ShowVideosLeft(int videos);
    void ShowOpen(bool open);
    static const Behaviour& SceneLoaderOf(const GameObject& button);

    std::vector<Binding> openCalls_;  // the button's calls as the scene set them
    bool haveOpenCalls_ = false;
};

class LevelLock : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "LevelLock";
    static void Describe(TypeBuilder<LevelLock>& t);

    ObjectRef _PopUp;
    int _CoinToUnlock = 1;
    ObjectRef _PopUpText;  // an object with a Text
    ObjectRef _Animation;  // kept for the scene files; nothing reads it

    void Start() override;
    void SetLock();
    void OpenPopUp();
    void ClosePopUp();
    void OnClick_Lock();
};

class Unlocking : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "Unlocking";
    static void Describe(TypeBuilder<Unlocking>& t);

    void Start() override;
    void PermanentUnlock();
};

// A short message over the game (an Android toast).
class ToastMessage {
  public:
    static void MyShowToastMethod(Engine& engine, std::string text);
};

}  // namespace lullwick
