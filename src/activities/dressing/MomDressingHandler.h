// Dressing the mother (or the baby): five category buttons slide their item grid in, and an
// item pressed in a grid sends a copy of its picture flying onto the character, where it
// becomes that clothing slot's picture. Skirts have a second level of five styles, each with
// its own skirts. Every third item within one category visit earns a star pair; once all five
// categories were opened, the Next button slides in.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/time/Easing.h"

namespace lullwick {

class Image;

}  // namespace lullwick

namespace lullwick::dressing {

class MomDressingHandler : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "MomDressingHandler";
    static void Describe(TypeBuilder<MomDressingHandler>& t);

    ComponentRef<Image> _Ch_Band, _Ch_Shirt, _Ch_Skirt, _Ch_Trouzer, _Ch_Leg, _Ch_Shoes;
    std::vector<ObjectRef> _ChildGrid;     // the five item grids, in category order
    std::vector<ObjectRef> _FinChildGrid;  // the five skirt-style sub-grids
    ObjectRef _RefrenceObj;                // the flying copy's original
    std::vector<std::string> _Band_Sprts, _Shirts_Sprt, _Skirts_Sprt, _Trouzer_Sprt, _Leg_Sprt,
        _Shoes_Sprt;
    std::vector<std::string> _FinChild1_Sprts, _FinChild2_Sprts, _FinChild3_Sprts,
        _FinChild4_Sprts, _FinChild5_Sprts;
    ObjectRef _BandPosi;  // where the next copy takes off: the last pressed item's marker
    int _Counter = 0;
    bool _DifferentItem = true;
    std::array<int, 5> _count{};
    int _CountForSound = 0;
    bool _NextBTnOk = true;
    int _MyGridCounter = 0;
    int _CurrentClickItem = 111;

    static constexpr int kGridChanged = 444;
    // Grid places in the canvas's local x.
    static constexpr float kGridOut = 580, kGridIn = 385, kFinOut = 383, kFinIn = 245;

    void Start() override;

    void ParentClickHolder(int index);
    void OnClickFins(int index);
    void BandPosition(ObjectRef marker);
    void OnClickBand(int index);
    void OnClickShirt(int index);
    void OnClickskirt(int index);
    void OnClickTrouser(int index);
    void OnClickLeg(int index);
    void OnClickShoes(int index);
    void OpenLevelComplete();
    void PlayBtnSound(std::string clip);

    void StartVoice();
    void BabyLaugh();
    Sequence<> OnClickParentGrid(int index);
    Sequence<> OnClickFinParentGrid(int index);
    Sequence<> _Temp_Band(std::string sprite, ComponentRef<Image> slot);
    GameObject& CreateObj();
    Sequence<> _JumpObject(ComponentRef<Image> slot, ObjectRef copy);
    void GiveCoin(ObjectRef position);
    void ItemSound();

  private:
    // The press rule: the item just applied (its number and its kind) is ignored until another
    // item, of any kind, or a grid.
    void Apply(int index, const std::vector<std::string>& sprites, const ComponentRef<Image>& slot);
    void SlideLocalX(GameObject& grid, float x, Ease ease);

    const void* clickKind_ = nullptr;  // the list _CurrentClickItem counts in
};

// Logs whom the scene dresses and shows that character: the outfit's slots move onto it.
class DressingManager : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "DressingManager";
    static void Describe(TypeBuilder<DressingManager>& t);

    ObjectRef MomCharacter, BabyCharacter;  // the two paper dolls; one is shown
    ObjectRef Outfit;                       // the clothing slots, laid over the shown doll

    void Awake() override;
    void Start() override;
};

// A generic 2D drag on the first touch: picked up where the finger lands on the object's 2D
// box, it follows the finger (`moveAway` above it) and jumps back when the finger lifts.
class Draging : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "Draging";
    static void Describe(TypeBuilder<Draging>& t);

    Vec3 Initial_posoition;
    Vec2 offset;
    float moveAway = 0;
    bool check = false;
    ObjectRef clickOff, clickOn;
    std::vector<std::string> spriteToChange;  // empty, or [0] at rest and [1] while held
    bool changeSorting = false;
    int sortingLayer = 0;  // the drawing order while held
    int initlsort = 0;

    void Update() override;

  private:
    void ShowSprite(size_t index);
};

}  // namespace lullwick::dressing
