#include "game/effects/FillEffects.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/Ui.h"

namespace lullwick {

namespace {
void Grow(Image& image, float step) {
    if (image.fillAmount < 1) image.fillAmount = std::min(1.0f, image.fillAmount + step);
}
void Shrink(Image& image, float step) {
    if (image.fillAmount > 0) image.fillAmount = std::max(0.0f, image.fillAmount - step);
}
}  // namespace

void SelfFill::OnEnable() {
    Object().Require<Image>().fillAmount = up_ ? 0.0f : 1.0f;
}

void SelfFill::Update() {
    Image& image = Object().Require<Image>();
    up_ ? Grow(image, step_) : Shrink(image, step_);
}

void filAmountBothOrigen::Describe(TypeBuilder<filAmountBothOrigen>& t) {
    t.Field("b_start", &filAmountBothOrigen::b_start);
}

Image& filAmountBothOrigen::Main() const {
    return Object().Require<Image>();
}

Image& filAmountBothOrigen::Child() const {
    GameObject* child = Object().Child(0);
    if (child == nullptr) throw MissingReference("'" + Object().Path() + "' has no child bar");
    return child->Require<Image>();
}

void filAmountBothOrigen::OnEnable() {
    Image& main = Main();
    Image& child = Child();
    main.fillAmount = child.fillAmount = 0;
    main.fillOrigin = child.fillOrigin = 0;
}

void filAmountBothOrigen::Update() {
    Image& main = Main();
    Image& child = Child();
    if (!b_start) {
        if (main.fillAmount < 1) {
            Grow(main, kStep);
            Grow(child, kStep);
        }
        if (main.fillAmount >= 1) {
            main.fillOrigin = 1;
            child.fillOrigin = 0;
            b_start = true;
        }
    } else {
        if (main.fillAmount > 0) {
            Shrink(main, kStep);
            Grow(child, kStep);
        }
        if (main.fillAmount <= 0) {
            main.fillOrigin = child.fillOrigin = 0;
            b_start = false;
        }
    }
}

}  // namespace lullwick
