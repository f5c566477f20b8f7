/*
 * Counts in Update and finishes with one delayed call. With startVal 10, endVal 50 and i_wait 2,
 * the text climbs from 10 to about 20, goes blank at 2 s and shows 50 at about 2.3 s. OnEnable
 * resets the whole state, so each enable runs the count again.
 */
#include "game/effects/TextEnable.h"

#include "engine/time/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Ui.h"

namespace lullwick {

void TextEnable::Describe(TypeBuilder<TextEnable>& t) {
    t.Field("startVal", &TextEnable::startVal)
        .Field("endVal", &TextEnable::endVal)
        .Field("i_wait", &TextEnable::i_wait)
        .Field("val", &TextEnable::val)
        .Field("a", &TextEnable::a)
        .Field("waitingVal", &TextEnable::waitingVal)
        .Field("b_start", &TextEnable::b_start)
        .Op("showText", &TextEnable::showText);
}

void TextEnable::OnEnable() {
    b_start = false;
    // The end value is copied here; changing endVal later has no effect until the next enable.
    a = endVal;
    waitingVal = 0;
    val = float(startVal);
    Object().Require<Text>().SetText(std::to_string(startVal));
}

void TextEnable::Update() {
    waitingVal += Time().Delta();
    if (b_start) return;
    Text& text = Object().Require<Text>();
    // `val` keeps the fraction that the text cuts off; a single frame adds far less than 1.
    if (val > 0) {
        val += 5 * Time().Delta();
        text.SetText(std::to_string(int(val)));
    } else {
        val = float(startVal);
    }
    // Once: blanking and re-arming the snap every frame after the wait would make the end
    // value flicker.
    if (waitingVal >= i_wait) {
        b_start = true;
        text.SetText("");
        Invoke(&TextEnable::showText, 0.3f);
    }
}

void TextEnable::showText() {
    Object().Require<Text>().SetText(std::to_string(a));
}

}  // namespace lullwick
