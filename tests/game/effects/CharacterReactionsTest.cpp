/*
 * Checks a character's blinking eyes and its changing face. Eyes sets up an EyesEffect with its
 * frames in blink order and reports as a string of ones and zeros which of them show; Face sets up
 * a CharacterHandler with a plain object for each part. Both run one frame before a test acts. The
 * blink is then followed by advancing the clock to set moments, while a face is checked straight
 * after the call that changes it.
 */
#include <gtest/gtest.h>

#include "support/GameWorld.h"
#include "game/effects/CharacterReactions.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace lullwick::test {
namespace {

// Three eye frames under one EyesEffect, open at first.
struct Eyes {
    // The blink uses the frames by their place: 0 is open, 1 half closed, 2 closed. A smaller
    // count builds an eye that cannot blink.
    explicit Eyes(int frames = 3) {
        Engine& e = w.E();
        e.SetActiveScene(e.CreateScene("Eyes"));
        GameObject& o = e.CreateObject("Moon");
        fx = &o.AddComponent<EyesEffect>();
        for (int i = 0; i < frames; ++i) {
            GameObject& f = e.CreateObject("Frame" + std::to_string(i));
            f.SetParent(&o);
            f.SetActive(i == 0);
            frame.push_back(&f);
            fx->_CloseEyes.push_back(f.Ref());
        }
        e.Frame();
    }
    // Which frames show, as "100" for the open one only.
    std::string Shown() const {
        std::string s;
        for (GameObject* f : frame) s += f->ActiveSelf() ? '1' : '0';
        return s;
    }
    void Run(double s) { w.E().Advance(s); }
    GameWorld w{kNoContent};
    EyesEffect* fx = nullptr;
    std::vector<GameObject*> frame;
};

TEST(EyesEffect, BlinksHalfClosedHalfOpenThenRestsASecondWhateverTheSpeed) {
    for (float speed : {0.2f, 0.1f}) {
        SCOPED_TRACE(speed);
        Eyes eyes;
        eyes.fx->speed = speed;
        eyes.fx->Close1Part();
        const double eps = 0.02;
        // With a speed of 0.2 the eye is half closed at 0 s, closed at 0.2, half open at 0.4 and
        // open at 0.6. It is still open at 1.5 and starts over at 1.6: the speed scales the blink
        // but not the one-second rest.
        std::vector<std::pair<double, std::string>> frames{
            {0, "010"}, {speed, "001"}, {2 * speed, "010"}, {3 * speed, "100"},
            {3 * speed + 0.9, "100"}, {3 * speed + 1, "010"}, {4 * speed + 1, "001"}};
        double now = 0;
        for (auto& [at, shown] : frames) {
            // Runs only the time since the last check. Each check falls 0.02 s after the change it
            // looks for, so the length of a frame does not decide the result.
            eyes.Run(at - now + eps);
            now = at + eps;
            EXPECT_EQ(eyes.Shown(), shown) << "at " << at << " s";
        }
    }
}

TEST(EyesEffect, AStartFromOutsideWhileTheLoopRunsChangesNothing) {
    // Two equal eyes in separate worlds: lone is started once and serves as the measure, poked is
    // started again before every step. A second loop would make them drift apart or show two
    // frames at once.
    Eyes lone, poked;
    lone.fx->Close1Part();
    poked.fx->Close1Part();
    // Poked in every phase: mid-blink and during the open pause.
    for (double step : {0.1, 0.2, 0.25, 0.5, 0.3, 0.45, 0.6}) {
        poked.fx->Close1Part();
        lone.Run(step);
        poked.Run(step);
        EXPECT_EQ(poked.Shown(), lone.Shown());
        int shown = 0;
        for (char c : poked.Shown()) shown += c == '1';
        EXPECT_EQ(shown, 1) << "one eye frame at a time";
    }
}

TEST(EyesEffect, WithFewerThanThreeFramesLogsOnceAndDoesNotBlink) {
    Eyes eyes(2);
    eyes.fx->Close1Part();
    // The second start must fail without a word, since the log is to hold the message once.
    eyes.fx->Close1Part();
    eyes.Run(2);
    EXPECT_EQ(eyes.Shown(), "10");
    EXPECT_EQ(eyes.w.log.Count("needs three eye frames"), 1u);
}

// A face of three sprites, a tail with an animator and a food-smell animator.
struct Face {
    Face() {
        Engine& e = w.E();
        e.SetActiveScene(e.CreateScene("Face"));
        GameObject& o = e.CreateObject("Character");
        // Goes through the addresses of the members, so each pass fills in one pointer. The
        // objects share one name, so the handler gets them by reference.
        for (auto* part : {&eyes, &nose, &mouth, &closed}) {
            *part = &e.CreateObject("Part");
            (*part)->AddComponent<SpriteRenderer>();
        }
        closed->SetActive(false);
        tail = &e.CreateObject("Tail");
        // The animator starts disabled because Wags reads its enabled flag: true then means that
        // the handler started the tail.
        tail->AddComponent<Animator>().SetEnabled(false);
        GameObject& smellObj = e.CreateObject("Smell");
        smell = &smellObj.AddComponent<Animator>();
        smell->bools = {"islikefood"};
        // The object was already active when the animator was added, so the bool is listed after
        // the animator woke; Rebind makes it take up the list.
        smell->Rebind();
        smell->SetEnabled(false);
        h = &o.AddComponent<CharacterHandler>();
        h->_EyesObj = eyes->Ref(), h->_NoseObj = nose->Ref(), h->_MouthObj = mouth->Ref();
        h->_HappyCloseEyeObj = closed->Ref();
        // The pictures are named by mood and part, h or s and then e, n or m, so a happy face
        // reads "he hn hm" in Pictures.
        h->_HappyEyes_Sprt = "he", h->_HappyNose_Sprt = "hn", h->_HappyMouth_Sprt = "hm";
        h->_SadEyes_Sprt = "se", h->_SadNose_Sprt = "sn", h->_SadMouth_Sprt = "sm";
        h->_Tail = tail->Ref();
        h->_FoodSmell = smell->RefAs<Animator>();
        e.Frame();
    }
    std::string Pictures() const {
        return eyes->Require<SpriteRenderer>().sprite + " " + nose->Require<SpriteRenderer>().sprite + " " +
               mouth->Require<SpriteRenderer>().sprite;
    }
    bool Wags() const { return tail->Require<Animator>().Enabled(); }
    GameWorld w{kNoContent};
    GameObject *eyes, *nose, *mouth, *closed, *tail;
    Animator* smell;
    CharacterHandler* h;
};

TEST(CharacterHandler, FacesSwapTheirPicturesAndTheTailOnlyStartsWithTheHappyOne) {
    struct Case {
        std::vector<void (CharacterHandler::*)()> calls;
        std::string pictures;
        bool wags, closedEyes;
    };
    using C = CharacterHandler;
    // The last two rows start from another face to show what is left alone. A sad face does not
    // stop a tail that already wags, and the level's end changes only the mouth picture of a sad
    // face, "se sn hm", and shows the closed eyes.
    std::vector<Case> cases{
        {{&C::ChangeExpressionToSad}, "se sn sm", false, false},
        {{&C::ChangeExpressionToHappy}, "he hn hm", true, false},
        {{&C::ChangeExpressionToHappy, &C::ChangeExpressionToSad}, "se sn sm", true, false},  // the tail keeps going
        {{&C::ChangeExpressionToSad, &C::LevelCompleteExpression}, "se sn hm", false, true},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // A new face for each row, so a tail or closed eyes switched on by one row cannot leak
        // into the next.
        Face f;
        for (auto call : cases[i].calls) (f.h->*call)();
        EXPECT_EQ(f.Pictures(), cases[i].pictures);
        EXPECT_EQ(f.Wags(), cases[i].wags);
        EXPECT_EQ(f.closed->ActiveSelf(), cases[i].closedEyes);
    }
}

TEST(CharacterHandler, TheFoodSmellGetsItsFlagAndStartsAndTheLastStartedIsTheInstance) {
    Face f;
    EXPECT_EQ(CharacterHandler::Current(f.w.E()), f.h);
    f.h->IsFavouriteFood();
    f.h->FoodSmellAction();
    f.h->EatingEffect();
    EXPECT_TRUE(f.smell->GetBool("islikefood"));
    // The animator was disabled when the face was built, so one of the calls above has started it.
    EXPECT_TRUE(f.smell->Enabled());
    GameObject& other = f.w.E().CreateObject("Second");
    CharacterHandler& second = other.AddComponent<CharacterHandler>();
    // The newer handler becomes the current one when it starts, so the frame has to run before the
    // check.
    f.w.E().Frame();
    EXPECT_EQ(CharacterHandler::Current(f.w.E()), &second);
}

TEST(CharacterHandler, AMissingFacePartStopsTheFaceThroughTheCatchAll) {
    Face f;
    f.h->_NoseObj = {};
    f.h->ChangeExpressionToHappy();
    // The parts are changed in the order eyes, nose, mouth, and nothing is undone when one fails:
    // the eyes keep the happy picture, the mouth is never reached, and the failure ends up in the
    // log instead of in the caller.
    EXPECT_EQ(f.eyes->Require<SpriteRenderer>().sprite, "he");
    EXPECT_EQ(f.mouth->Require<SpriteRenderer>().sprite, "") << "stopped at the nose";
    EXPECT_TRUE(f.w.log.Contains("function not set"));
}

}  // namespace
}  // namespace lullwick::test
