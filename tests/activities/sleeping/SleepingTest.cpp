/*
 * Loads the whole bedtime scene, acts on it, lets simulated time pass and then reads back objects,
 * pictures, log lines and the manager's marks. Tests act by pressing a button, which runs
 * everything bound to it, by calling a method directly, which leaves the button's other bindings
 * out, or by moving a finger over the baby. Each test builds its own Nursery, and the button and
 * order tests build one per row, so no marks or counts carry over. Timed motion advances only in
 * Run and Frame, so a timed check depends on the sum of the seconds before it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/GameWorld.h"
#include "activities/sleeping/SleepingManager.h"
#include "game/base/Drag.h"
#include "game/controls/PopUpHandler.h"
#include "game/effects/CharacterReactions.h"
#include "game/effects/FrameEffects.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteButton.h"

namespace lullwick::test {
namespace {

using namespace lullwick::sleeping;

// The real nursery, loaded as the game loads it.
struct Nursery {
    Nursery() {
        w.Load("SleepingScene");
        w.E().Frame();
        m = w.E().FindObjectOfType<SleepingManager>();
        baby = CharacterHandler::Current(w.E());
    }
    void Run(double s) { w.E().Advance(s); }
    GameObject& Find(std::string_view name) { return w.Find(name); }
    void Press(std::string_view button) { Find(button).Require<SpriteButton>().Press(); }
    float NextX() { return Find("NextBtn").Position().x; }
    SpriteRenderer& Picture(std::string_view path) { return w.AtPath(path).Require<SpriteRenderer>(); }
    // Matches the start of the logged name, so a shared prefix counts a whole family: "ClickSound"
    // takes in ClickSound1 to ClickSound6.
    size_t Played(std::string_view sound) { return w.log.Count("SoundObj name: " + std::string(sound)); }
    // Owns the loaded scene. The pointers m and baby lead into it, so neither may outlive this
    // Nursery.
    GameWorld w;
    SleepingManager* m = nullptr;
    CharacterHandler* baby = nullptr;
};

TEST(Sleeping, EachOfTheFiveButtonsDoesItsActionAndSetsItsOwnMark) {
    // mark is the index in _G1 that the action must set; check runs 0.05 s after the press.
    struct Case {
        const char* button;
        size_t mark;
        std::function<void(Nursery&)> check;
    };
    std::vector<Case> cases{
        {"LampBtn", 0, [](Nursery& n) {
             EXPECT_FALSE(n.w.AtPath("Light").ActiveSelf()) << "the lit room goes";
             EXPECT_EQ(n.w.E().Find("CharacterHandler/Eyes")->Require<BlinkEffect>().RunningSequences(), 1u)
                 << "one blink, on one timer";
             EXPECT_EQ(n.Played("lampOff"), 1u);
         }},
        {"FeederBtn", 1, [](Nursery& n) {
             EXPECT_TRUE(n.Find("Feeder").ActiveSelf());
             EXPECT_TRUE(n.Picture("HandHint/Hand").Enabled()) << "the hint points at the blanket";
             EXPECT_EQ(n.Played("ClickSound"), 1u);
             // The press has also run the button's further bindings, FoodSmellAction and
             // IsFavouriteFood, so this covers more than OnClickFeder.
             Animator& smell = n.Find("MilkSmell").Require<Animator>();
             EXPECT_TRUE(smell.Enabled());
             EXPECT_TRUE(smell.GetBool("islikefood"));
         }},
        {"MusicBtn", 2, [](Nursery& n) {
             EXPECT_TRUE(n.m->_SleepinSound->IsPlaying());
             EXPECT_TRUE(n.m->_SleepinSound->loop);
             EXPECT_EQ(n.Picture("CharacterHandler/Mouth").sprite, "mouth-happy.png");
         }},
        {"HeartBtn", 3, [](Nursery& n) {
             EXPECT_TRUE(n.Find("DreamBubble").ActiveSelf());
             EXPECT_EQ(n.Played("ClickSound"), 1u);
             EXPECT_EQ(n.Picture("CharacterHandler/Eyes").sprite, "eyes-happy.png");
             EXPECT_TRUE(n.w.AtPath("CharacterHandler/Feet").Require<Animator>().Enabled()) << "the feet kick";
         }},
        {"BlanketBtn", 4, [](Nursery& n) {
             // The loop below has already run 0.05 s, so this makes 0.85 s, when a blanket of
             // constant speed is midway between 6.8 and kBlanketY. The next 0.9 s bring the total
             // to 1.75 s, just past the end of the move.
             n.Run(0.8);  // half of 1.7 s since the press
             EXPECT_NEAR(n.Find("Blanket").Position().y, (6.8f + SleepingManager::kBlanketY) / 2, 0.1f) << "linear";
             n.Run(0.9);
             EXPECT_NEAR(n.Find("Blanket").Position().y, SleepingManager::kBlanketY, 1e-3f);
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.button);
        Nursery n;
        n.Press(c.button);
        n.Run(0.05);
        c.check(n);
        // Compares all the marks, not just the expected one, so an action that also sets a
        // neighbour's mark fails. The counter must then agree with that single mark.
        for (size_t i = 0; i < n.m->_G1.size(); ++i) EXPECT_EQ(n.m->_G1[i], i == c.mark) << "mark " << i;
        EXPECT_EQ(n.m->_Counter, 1);
        EXPECT_TRUE(n.w.log.Contains("Total: 1"));
    }
}

TEST(Sleeping, StartsAtNightsEveWithTheLightOnTheBabyGrumpyAndTheLullabySilent) {
    Nursery n;
    EXPECT_TRUE(n.Find("Light").ActiveSelf());
    EXPECT_FALSE(n.m->_SleepinSound->IsPlaying());
    EXPECT_FALSE(n.w.AtPath("Feeder").ActiveSelf());
    EXPECT_FALSE(n.w.AtPath("DreamBubble").ActiveSelf());
    EXPECT_FALSE(n.Picture("HandHint/Hand").Enabled());
    EXPECT_EQ(n.Picture("CharacterHandler/Eyes").sprite, "eyes-sad.png");
    EXPECT_EQ(n.Picture("CharacterHandler/Mouth").sprite, "mouth-sad.png");
    EXPECT_FALSE(n.w.AtPath("CharacterHandler/HappyCloseEyes").ActiveSelf());
    EXPECT_FALSE(n.w.AtPath("CharacterHandler/Feet").Require<Animator>().Enabled());
    EXPECT_LT(n.NextX(), -8.9f) << "Next waits off-screen";
    // Two seconds give a blink that started by itself time to show; a check right after loading
    // could miss it.
    n.Run(2);
    EXPECT_EQ(n.w.E().Find("CharacterHandler/Eyes")->Require<BlinkEffect>().RunningSequences(), 0u);
    EXPECT_FLOAT_EQ(n.Picture("CharacterHandler/Eyes").color.a, 1.0f) << "open eyes in the lit room";
}

TEST(Sleeping, NextMovesInOnTheFifthDistinctActionInAnyOrderAndAgainOnLaterOnes) {
    using M = SleepingManager;
    // The second order repeats three actions. Its eight calls give totals of 1, 2, 2, 3, 3, 4, 4
    // and 5, so only the last call may move Next.
    std::vector<std::vector<void (M::*)()>> orders{
        {&M::OnClickLamp, &M::OnClickFeder, &M::OnClickSleepingSound, &M::OnClickHeartBtn, &M::OnClickBlankit},
        {&M::OnClickBlankit, &M::OnClickHeartBtn, &M::OnClickHeartBtn, &M::OnClickLamp, &M::OnClickLamp,
         &M::OnClickSleepingSound, &M::OnClickSleepingSound, &M::OnClickFeder},
    };
    for (size_t o = 0; o < orders.size(); ++o) {
        SCOPED_TRACE(o);
        Nursery n;
        const float start = n.NextX();
        for (size_t i = 0; i < orders[o].size(); ++i) {
            (n.m->*orders[o][i])();
            // Longer than the 0.7 s slide, so Next is either fully home or has not moved at all.
            // The gap also keeps the repeated lamp tap from passing for a double tap.
            n.Run(0.8);
            bool last = i + 1 == orders[o].size();
            EXPECT_FLOAT_EQ(n.NextX(), last ? SleepingManager::kNextX : start) << "after action " << i;
        }
        // A repeated action still logs its line, only with an unchanged total. That is why the
        // lines match the calls while "Total: 5" appears once.
        EXPECT_EQ(n.w.log.Count("Total: "), orders[o].size()) << "one line per action";
        EXPECT_EQ(n.w.log.Count("Total: 5"), 1u);
        // Moved away, it comes back with any later action, still counted five.
        n.Find("NextBtn").SetPosition({start, 3, 0});
        n.m->OnClickFeder();
        // Half the time must give half the distance. The 0.4 s that follow make 0.75 s, enough for
        // Next to arrive.
        n.Run(0.35);
        EXPECT_NEAR(n.NextX(), (start + SleepingManager::kNextX) / 2, 0.2f) << "in 0.7 s, linear";
        n.Run(0.4);
        EXPECT_FLOAT_EQ(n.NextX(), SleepingManager::kNextX);
        EXPECT_EQ(n.m->_Counter, 5);
    }
}

TEST(Sleeping, TheLampTwiceLightsTheRoomAgainStopsTheBlinkAndCountsOnce) {
    Nursery n;
    BlinkEffect& eyes = n.w.E().Find("CharacterHandler/Eyes")->Require<BlinkEffect>();
    n.Press("LampBtn");
    // A double tap, 47 ms apart: the second is the same press, and the room stays dark.
    n.Run(0.047);
    n.Press("LampBtn");
    EXPECT_FALSE(n.w.AtPath("Light").ActiveSelf());
    EXPECT_EQ(n.Played("lampOn"), 0u);
    n.Run(0.7);
    n.Press("LampBtn");
    // Long enough for a blink that was not stopped to show itself, either as a running sequence or
    // as faded eyes.
    n.Run(1.5);
    EXPECT_TRUE(n.Find("Light").ActiveSelf());
    EXPECT_EQ(eyes.RunningSequences(), 0u) << "neither the start-up blink nor the lamp's";
    EXPECT_FLOAT_EQ(n.Picture("CharacterHandler/Eyes").color.a, 1.0f) << "eyes stay open";
    EXPECT_EQ(n.Played("lampOn"), 1u);
    EXPECT_EQ(n.m->_Counter, 1);
    // Three presses leave two lines: putting the light out and lighting it again each log a total
    // of one, and the double tap logs nothing.
    EXPECT_EQ(n.w.log.Count("Total: 1"), 2u);
}

TEST(Sleeping, TheBabyDraggedOntoThePillowLiesThereOnceAndStaysWhenTheFingerLifts) {
    Nursery n;
    GameObject& baby = n.Find("CharacterHandler");
    Vec3 from = baby.Position();
    Vec3 pillow = n.Find("pillow_Trigger").Position();
    // The press gets a frame of its own before the finger moves, so that the drag begins on the
    // baby.
    n.w.Down(from);
    n.w.E().Frame();
    // Twenty small steps with a frame after each let the baby meet the trigger on the way, as
    // under a real finger. Any steps left after the contact must not log it again.
    for (int i = 1; i <= 20; ++i) {
        n.w.Move(from + (pillow - from) * (i / 20.0f));
        n.w.E().Frame();
    }
    EXPECT_EQ(n.w.log.Count("Sleep Time"), 1u);
    // Both changes are due while the finger is still down: with Drag gone the finger no longer
    // carries the baby, so it cannot fight the move to the pillow.
    EXPECT_EQ(baby.GetComponent<Drag>(), nullptr);
    EXPECT_FALSE(baby.Require<BoxCollider>().Enabled());
    // The finger lifts 0.35 s after the last step and the baby is looked at 0.4 s later. It must
    // lie at the fixed pillow place, whatever the lift did.
    n.Run(0.35);
    n.w.Up(pillow);
    n.Run(0.4);
    Vec3 at = baby.Position();
    EXPECT_NEAR(at.x, SleepCollider::kPillowX, 1e-3f);
    EXPECT_NEAR(at.y, SleepCollider::kPillowY, 1e-3f);
    // Another pass over the pillow lays nothing down again.
    n.Find("pillow_Trigger").Require<SleepCollider>().OnTriggerEnter(baby.Require<BoxCollider>());
    n.Run(1);
    EXPECT_EQ(n.w.log.Count("Sleep Time"), 2u) << "a direct contact still logs";
    n.w.Down(baby.Position());
    n.w.Move(baby.Position() + Vec3{3, -2, 0});
    n.Run(0.5);
    n.w.Up(baby.Position());
    n.Run(1);
    EXPECT_NEAR(baby.Position().x, SleepCollider::kPillowX, 1e-3f) << "no Drag: the baby cannot be picked up again";
}

TEST(Sleeping, NextClosesTheBabysEyesHappilyAndOpensTheCoinRainOnce) {
    Nursery n;
    // The five actions can run in the same instant because all are different, so none counts as a
    // double tap. Next then needs the two seconds below to slide in before it is pressed.
    for (auto op : {&SleepingManager::OnClickLamp, &SleepingManager::OnClickFeder,
                    &SleepingManager::OnClickSleepingSound, &SleepingManager::OnClickHeartBtn,
                    &SleepingManager::OnClickBlankit})
        (n.m->*op)();
    n.Run(2);
    n.Press("NextBtn");
    n.Run(0.3);
    EXPECT_TRUE(n.w.AtPath("CharacterHandler/HappyCloseEyes").ActiveSelf());
    EXPECT_EQ(n.Picture("CharacterHandler/Mouth").sprite, "mouth-happy.png");
    EXPECT_TRUE(n.w.AtPath("ActivityKit/LevelComplete").ActiveSelf());
    EXPECT_FALSE(n.Picture("back-black-layer").Enabled()) << "the night shade goes for the rain";
    // Next is hidden by shrinking to nothing, so its scale is what tells, not its active state.
    EXPECT_NEAR(n.w.AtPath("NextBtn").LocalScale().x, 0, 1e-3f) << "the counter's Next is the only one";
    EXPECT_GT(n.Picture("CharacterHandler/HappyCloseEyes").sortingOrder, n.Picture("CharacterHandler/Eyes").sortingOrder)
        << "the closed eyes cover the open ones";
}

TEST(Sleeping, OnClickNextBtnLoadsTheSelectionScreen) {
    Nursery n;
    // Called directly because the bindings the scene test expects on NextBtn do not include this
    // method.
    n.m->OnClickNextBtn();
    EXPECT_TRUE(n.w.RunUntilScene("SelectionScene", 5));
}

TEST(Sleeping, AMissingReferenceEndsOnlyThatOperationNamingIt) {
    Nursery n;
    // Two references are emptied to show both outcomes: the missing sound throws to the direct
    // caller, while the missing Next is only logged.
    n.m->_NextBtn = {};
    n.m->_SleepinSound = {};
    EXPECT_THROW(n.m->OnClickSleepingSound(), MissingReference);
    n.m->OnClickLamp();
    n.m->OnClickFeder();
    n.m->OnClickHeartBtn();
    // The music action threw, so its mark is set by hand. With lamp, feeder and heart done, the
    // blanket then makes five and reaches for the missing Next.
    n.m->_G1[2] = true;
    n.m->OnClickBlankit();  // the fifth: Next is missing, the catch-all logs it
    EXPECT_TRUE(n.w.log.Contains("function not set"));
    EXPECT_EQ(n.m->_Counter, 5);
    // Without a "Hand" the feeder and the blanket still work.
    n.w.AtPath("HandHint").SetActive(false);
    // The counter already stands at five, so the next action moves Next again and needs the
    // reference back.
    n.m->_NextBtn = n.Find("NextBtn").Ref();
    n.Run(0.5);  // a later tap, not the first one's double
    n.m->OnClickFeder();
    EXPECT_FALSE(n.w.AtPath("Feeder").ActiveSelf()) << "toggled back off";
}

TEST(Sleeping, TheSceneCarriesEveryNameAndBindingTheBedtimeLooksUp) {
    Nursery n;
    for (const char* sound : {"lampOn", "lampOff", "ClickSound1", "ClickSound2", "ClickSound3", "ClickSound4",
                              "ClickSound5", "ClickSound6", "time for bed"})
        EXPECT_NE(n.Find(sound).GetComponent<AudioSource>(), nullptr) << sound;
    EXPECT_TRUE(n.Find("time for bed").Require<AudioSource>().playOnAwake);
    GameObject& pillow = n.Find("pillow_Trigger");
    EXPECT_TRUE(pillow.Require<BoxCollider>().isTrigger);
    EXPECT_NE(pillow.GetComponent<SleepCollider>(), nullptr);
    GameObject& baby = n.Find("CharacterHandler");
    EXPECT_NE(baby.GetComponent<Drag>(), nullptr);
    EXPECT_NE(baby.GetComponent<BoxCollider>(), nullptr);
    ASSERT_NE(n.baby, nullptr);
    // Both fields must lead to the same object. Otherwise the blink would fade one pair of eyes
    // while the expressions changed another.
    EXPECT_EQ(n.m->_CharacterEye.Get(), n.baby->_EyesObj.Get()) << "the blink hides whichever eyes show";
    EXPECT_NE(n.m->_CharacterEye->GetComponent<BlinkEffect>(), nullptr);
    EXPECT_EQ(n.w.E().FindObjectOfType<PopUpHandler>()->_CoverLayer.Get(), &n.Find("back-black-layer"));
    EXPECT_NE(n.Find("Moon").GetComponent<EyesEffect>(), nullptr);
    EXPECT_EQ(n.Find("Moon").Require<EyesEffect>()._CloseEyes.size(), 3u);
    struct Bound {
        const char* button;
        std::vector<std::string> ops;
    };
    std::vector<Bound> bound{
        {"LampBtn", {"OnClickLamp"}},
        {"FeederBtn", {"OnClickFeder", "FoodSmellAction", "IsFavouriteFood"}},
        {"MusicBtn", {"OnClickSleepingSound", "ChangeExpressionToHappy"}},
        {"HeartBtn", {"OnClickHeartBtn", "ChangeExpressionToHappy"}},
        {"BlanketBtn", {"OnClickBlankit"}},
        {"NextBtn", {"LevelCompleteExpression", "Active_LevelComplete_CoinPopUp"}},
    };
    // Looks only for the presence of each operation: extra bindings and a different order pass.
    for (auto& b : bound) {
        std::vector<std::string> ops;
        for (const Binding& c : n.Find(b.button).Require<SpriteButton>().onClick) ops.push_back(c.operation);
        for (auto& op : b.ops) EXPECT_NE(std::find(ops.begin(), ops.end(), op), ops.end()) << b.button << " " << op;
    }
}

TEST(Sleeping, TheMoonStartsBlinkingByItself) {
    Nursery n;
    n.Run(0.1);
    EXPECT_TRUE(n.w.AtPath("Moon/Half").ActiveSelf());
    EXPECT_FALSE(n.w.AtPath("Moon/Open").ActiveSelf());
    // 0.7 s after the first look at the scene the moon must have gone on from half open to open,
    // with no input at all.
    n.Run(0.6);
    EXPECT_TRUE(n.w.AtPath("Moon/Open").ActiveSelf());
}

}  // namespace
}  // namespace lullwick::test
