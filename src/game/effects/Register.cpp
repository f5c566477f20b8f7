/*
 * Enters the effect behaviours into the type registry it is given, one Register call for each
 * class. The class is a template argument, so its header has to be included above. Nothing is
 * created here; the calls only hand over types.
 */
#include "game/effects/Register.h"

#include "engine/content/Operations.h"
#include "game/effects/CharacterReactions.h"
#include "game/effects/FillEffects.h"
#include "game/effects/FrameEffects.h"
#include "game/effects/LoopingMotions.h"
#include "game/effects/Relays.h"
#include "game/effects/SceneEndHints.h"
#include "game/effects/StartParticle.h"
#include "game/effects/TextEnable.h"
#include "game/effects/Toggle_Sprite.h"
#include "game/effects/TweenHelpers.h"

namespace lullwick {

void RegisterEffectsTypes(TypeRegistry& r) {
    r.Register<Toggle_Sprite>();
    r.Register<LoopRotate>();
    r.Register<FlowerRotate>();
    r.Register<Rotation>();
    r.Register<rotateMyOBj>();
    r.Register<niddle>();
    r.Register<niddleNew>();
    r.Register<CranEffect>();
    r.Register<hearteffect>();
    r.Register<rightarrow>();
    r.Register<arrowneweffect>();
    // Besides being placed in scenes, this one is added in code: BobNext() puts it on "next".
    r.Register<LeftArrowEffect>();
    r.Register<DownArrowEffect>();
    r.Register<AutoRotate>();
    r.Register<ButtonEffect>();
    r.Register<ArrowEffect>();
    r.Register<ScaleBtnEffect>();
    r.Register<BlinkEffect>();
    r.Register<TreeEffect>();
    r.Register<TreeEffectForThree>();
    r.Register<CharacterHandler>();
    r.Register<EyesEffect>();
    // The three bars are registered one by one; their base SelfFill has no type name of its own
    // and a protected constructor.
    r.Register<FillUp>();
    r.Register<FillUpFast>();
    r.Register<FillDown>();
    r.Register<filAmountBothOrigen>();
    r.Register<TextEnable>();
    r.Register<StartParticle>();
    r.Register<Indi1>();
    r.Register<NewClass>();
    // NewClass::Start adds a MoveTo to its own object.
    r.Register<MoveTo>();
    r.Register<TweenScaleHelper>();
    r.Register<TweenScaleHelperSplash>();
    r.Register<TweenRotateHelper>();
    r.Register<TweenRotateHelperSplash>();
    r.Register<TweenMoveHelper>();
    r.Register<TweenMoveHelperSplash>();
    r.Register<TobrelJee>();
    r.Register<ShowWhenAllGone>();
    r.Register<TobrelEventTrigger>();
    r.Register<MoveContent>();
}

}  // namespace lullwick
