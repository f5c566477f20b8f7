// The scene's reward service: the coin wallet on its coin bar, the skill bar and its star
// counter, the coin and star flies that pay them, the coin packs of the coin-pack pop-up, and
// the level-complete coin rain. One per activity scene, found through `Current`. Its parts
// are written apart: the star pair in CoinHandler.cpp, the wallet in CoinWallet.cpp, the skill
// bar in SkillBar.cpp, the coin packs in CoinPacks.cpp and the coin rain in CoinRain.cpp.
//
// A star pair: GenerateSimpleStar(where) then GenerateSkillStar(where). The coin flies to the
// coin bar and, one second after the call, the wallet ("TotalCoin") is written and counted up;
// the star flies to the skill bar and, one second after the call, fills one step of it
// ("SkillBarValue"); a full bar becomes one skill star ("SkillStarCount") and starts again.
//
// Coordinates: the flying coins and stars are made under `_CoinParent` / `_StarParent`, put at
// the world position of where the child did something, and fly in their parent's local space
// to the local position of `_CoinBar` and to the world position of `_StarBar`. The kit keeps
// both parents and both bars in a canvas whose units are world units with its origin on the
// world's, so all of these agree.
#pragma once

#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "game/base/SceneService.h"

namespace lullwick {

class Image;
class Text;

class CoinHandler : public Behaviour, public SceneService<CoinHandler> {
  public:
    static constexpr std::string_view kTypeName = "CoinHandler";
    static void Describe(TypeBuilder<CoinHandler>& t);

    // The count-up refuses to earn once the wallet holds more than this.
    static constexpr int kCoinLimit = 999998;
    static constexpr float kFlySeconds = 1.0f;
    static constexpr float kStarFlySeconds = 1.5f;

    TemplateRef _CoinPrefeb;
    TemplateRef _LevelCompleteCoinPrefeb;
    ObjectRef _CoinBar;
    ObjectRef _StarBar;
    std::vector<ObjectRef> _LevelCompleteCoinPos;
    std::vector<int> _PositionIndexHolder = std::vector<int>(10, 0);
    ObjectRef _CoinParent;
    ObjectRef _StarParent;
    int _CoinRange = 0;
    ComponentRef<Text> _CoinText;
    ComponentRef<Text> _EarnCoinText;
    ComponentRef<Image> _SkillBar;
    TemplateRef _StarPrefeb;
    float _SkillBarSkillSet = 10;
    ComponentRef<Text> _SkillStarText;
    float _SkillBarCounter = 0;  // kept for the scene files; nothing reads it
    bool _StopCorutine = false;
    std::vector<ObjectRef> _CoinPack1, _CoinPack2, _CoinPack3;
    std::vector<ObjectRef> _CoinShado;
    std::vector<ObjectRef> _CoinShine1, _CoinShine2, _CoinShine3;
    ObjectRef _WatchVideoOpenPop_Btn;
    ObjectRef _WatchVideoClosePop_Btn;
    ObjectRef _CurentCoin;  // the coin that flew last
    int _CountStar = 0;     // rain coins broken during the current level completion
    ObjectRef _CurentStar;  // the star that flew last

    void Awake() override;
    void Start() override;

    // Coins (the wallet).
    void GenerateSimpleStar(ObjectRef _CoinPos);
    Sequence<> InstantiateCoin(ObjectRef _CoinPos);
    Sequence<> AddCoinEffect(int _AddCoin);
    void AddSimpleCoin(int _Amount);
    void DetectCoin(int _Amount);
    // Too few coins for what the child tapped: the coin bar wiggles.
    void ShakeWallet();
    // The wallet as stored, shown with the paying sound and pulse: for a purchase that wrote
    // the coins together with what they bought.
    void ShowPayment();
    Sequence<> StartCoinEffect();
    Sequence<> ResetCoin();
    void OnClickNextBtn();

    // Skill stars (the skill bar).
    void GenerateSkillStar(ObjectRef _starPos);
    Sequence<> InstantiateSkillStar(ObjectRef _starPos);
    Sequence<> FillSkillBar(int addSkill);
    Sequence<> CompleteSkillBar();
    void ReSet_SkillBar();

    // The level completion.
    Sequence<> StartLevelCompleteCoin();
    void GenerateCoin(ObjectRef _Pos);
    Sequence<> EarnCoinPopUp();
    void DoubleTheEarnCoin();

    // Skill steps waiting for the one in progress (so that every star that flew counts).
    int PendingSkillSteps() const { return skillStepsQueued_; }
    // The coins this level has paid into the wallet (flown ones, the doubling included): what
    // the counter shows. A level is one visit of the scene, so it starts at 0 with the scene.
    int LevelEarned() const { return levelEarned_; }
    // How long the counter counts up, whatever the sum: the wait before Next is the same in
    // every level.
    static constexpr float kCountUpSeconds = 1.5f;

  private:
    enum class Flyer { Coin, Star };
    Sequence<> Fly(Flyer what, ObjectRef from);
    Sequence<> Pack(int k);
    void ChangeWallet(int delta);
    void PulseCoinText();
    void RestartShine(const std::vector<ObjectRef>& shines, size_t index);
    const std::vector<ObjectRef>& PackCoins(int k) const;
    const std::vector<ObjectRef>& PackShines(int k) const;
    Sequence<> DropRainCoin(ObjectRef copy, float spotY);
    Sequence<> Shake(ObjectRef wallet);

    int levelEarned_ = 0;
    bool doubled_ = false;
    int skillStepsQueued_ = 0;
    bool skillStepRunning_ = false;
};

}  // namespace lullwick
