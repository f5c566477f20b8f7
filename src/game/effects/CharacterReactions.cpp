#include "game/effects/CharacterReactions.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"
#include "game/base/GeneralScript.h"

namespace lullwick {

namespace {
void ShowPicture(const ObjectRef& part, const std::string& sprite) {
    GameObject& o = *part;
    if (auto* renderer = o.GetComponent<SpriteRenderer>())
        renderer->SetSprite(sprite);
    else
        o.Require<Image>().sprite = sprite;
}
}  // namespace

void CharacterHandler::Describe(TypeBuilder<CharacterHandler>& t) {
    using C = CharacterHandler;
    t.Field("_EyesObj", &C::_EyesObj)
        .Field("_NoseObj", &C::_NoseObj)
        .Field("_MouthObj", &C::_MouthObj)
        .Field("_HappyCloseEyeObj", &C::_HappyCloseEyeObj);
    for (auto [name, field] : {std::pair{"_HappyEyes_Sprt", &C::_HappyEyes_Sprt}, {"_HappyNose_Sprt", &C::_HappyNose_Sprt},
                               {"_HappyMouth_Sprt", &C::_HappyMouth_Sprt}, {"_SadEyes_Sprt", &C::_SadEyes_Sprt},
                               {"_SadNose_Sprt", &C::_SadNose_Sprt}, {"_SadMouth_Sprt", &C::_SadMouth_Sprt}})
        t.Field(name, field);
    t.Field("_Tail", &C::_Tail)
        .Field("_FoodSmell", &C::_FoodSmell)
        .Op("ChangeExpressionToSad", &C::ChangeExpressionToSad)
        .Op("ChangeExpressionToHappy", &C::ChangeExpressionToHappy)
        .Op("LevelCompleteExpression", &C::LevelCompleteExpression)
        .Op("IsFavouriteFood", &C::IsFavouriteFood)
        .Op("FoodSmellAction", &C::FoodSmellAction)
        .Op("EatingEffect", &C::EatingEffect);
}

void CharacterHandler::Start() {
    MakeCurrent(*this);
}

void CharacterHandler::ChangeExpressionToSad() {
    GeneralScript::CatchAll([&] {
        ShowPicture(_EyesObj, _SadEyes_Sprt);
        ShowPicture(_NoseObj, _SadNose_Sprt);
        ShowPicture(_MouthObj, _SadMouth_Sprt);
    });
}

void CharacterHandler::ChangeExpressionToHappy() {
    GeneralScript::CatchAll([&] {
        ShowPicture(_EyesObj, _HappyEyes_Sprt);
        ShowPicture(_NoseObj, _HappyNose_Sprt);
        ShowPicture(_MouthObj, _HappyMouth_Sprt);
        _Tail->Require<Animator>().SetEnabled(true);
    });
}

void CharacterHandler::LevelCompleteExpression() {
    _HappyCloseEyeObj->SetActive(true);
    ShowPicture(_MouthObj, _HappyMouth_Sprt);
}

void CharacterHandler::IsFavouriteFood() {
    _FoodSmell->SetBool("islikefood", true);
}

void CharacterHandler::FoodSmellAction() {
    _FoodSmell->SetEnabled(true);
}

void CharacterHandler::EatingEffect() {}

void EyesEffect::Describe(TypeBuilder<EyesEffect>& t) {
    using E = EyesEffect;
    t.Field("_CloseEyes", &E::_CloseEyes)
        .Field("speed", &E::speed)
        .Op("Close1Part", &E::Close1Part)
        .Op("Close2Part", &E::Close2Part)
        .Op("Close3Part", &E::Close3Part)
        .Op("Close4Part", &E::Close4Part);
}

bool EyesEffect::Looping() const {
    // The loop's own next call is already off the list when it runs.
    return IsInvoking(&EyesEffect::Close1Part) || IsInvoking(&EyesEffect::Close2Part) ||
           IsInvoking(&EyesEffect::Close3Part) || IsInvoking(&EyesEffect::Close4Part);
}

bool EyesEffect::Swap(size_t hide, size_t show) {
    if (_CloseEyes.size() < 3) {
        if (!warned_) Log::Warning(Component::Describe() + ": needs three eye frames (open, half, closed), has " +
                                   std::to_string(_CloseEyes.size()) + "; not blinking");
        warned_ = true;
        return false;
    }
    _CloseEyes[hide]->SetActive(false);
    _CloseEyes[show]->SetActive(true);
    return true;
}

void EyesEffect::Close1Part() {
    if (Looping()) return;
    if (Swap(0, 1)) Invoke(&EyesEffect::Close2Part, speed);
}

void EyesEffect::Close2Part() {
    if (Swap(1, 2)) Invoke(&EyesEffect::Close3Part, speed);
}

void EyesEffect::Close3Part() {
    if (Swap(2, 1)) Invoke(&EyesEffect::Close4Part, speed);
}

void EyesEffect::Close4Part() {
    if (Swap(1, 0)) Invoke(&EyesEffect::Close1Part, kOpenPause);
}

}  // namespace lullwick
