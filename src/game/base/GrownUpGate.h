// The grown-up gate. Nothing a child can tap may open a browser or a store page, or give the
// privacy consent, until a grown-up has typed the answer to a question a small child cannot
// read: a sum of two numbers written as words ("Grown-ups: what is twenty-three plus
// fourteen?"), shown as text and never spoken, answered with two digits on a number pad.
//
// What keeps a child out, and why each rule is there:
// - Two digits out of ten keys: one random try is right one time in a hundred. The answer is
//   never a number of two equal digits, so the same key twice (the same place every time)
//   never passes, and no other fixed answer passes more than one question in 81.
// - The pad opens on the side of the card away from the tap that opened the gate, so a double
//   tap on the button below never lands on a key; and every tap in the first half second after
//   the gate opens is ignored.
// - Three wrong answers close the gate, and for 30 seconds it only says so and asks nothing.
//
// The gate is the template "GrownUpGate", made on demand in the active scene over every canvas
// there, so no scene has to carry it. Scripts pass it by tapping `field:GrownUpGate._RightAnswer`
// twice: it holds the key of the next right digit while the gate listens, and nothing before.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Behaviour.h"

namespace lullwick {

class Text;

// Every link out of the game goes through here: the gate first, then Services::OpenUrl (which
// keeps its own checks: web and store links only, never a shell). A second request while the
// gate is up replaces the waiting link.
void OpenLinkOutside(Engine& engine, std::string url);

// The same gate before anything else that is a grown-up's to do; `onRight` runs on a right
// answer only. Replaces whatever was waiting.
void AskGrownUp(Engine& engine, std::function<void()> onRight);

class GrownUpGate : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "GrownUpGate";
    static void Describe(TypeBuilder<GrownUpGate>& t);

    static constexpr double kDeafSeconds = 0.5;   // taps ignored after the gate opens
    static constexpr int kTries = 3;              // wrong answers before the gate rests
    static constexpr double kRestSeconds = 30;    // real seconds it then asks nothing
    // The answers: every two-digit number but 11, 22 ... 99.
    static bool Allowed(int answer) { return answer >= 10 && answer <= 99 && answer % 11 != 0; }
    static constexpr int kAnswers = 81;

    ComponentRef<Text> _Question;
    ComponentRef<Text> _Entry;     // the digits typed so far
    ComponentRef<Text> _Note;      // what to do, tries left, or how long the gate rests
    ObjectRef _Ask;                // the question, entry and note, on the side facing the pad
    ObjectRef _Keypad;             // the ten keys; the gate moves it away from the opening tap
    ObjectRef _Close;
    std::vector<ObjectRef> _Keys;  // the keys of 0 to 9, in that order
    ObjectRef _RightAnswer;        // the key of the next right digit, while the gate listens

    // Opens with a new question (or the rest's notice); `openedAt` is the screen point of the
    // tap that opened it.
    void Ask(std::function<void()> onRight, Vec2 openedAt);
    // Hands over a new waiting action and keeps the question on screen.
    void Replace(std::function<void()> onRight) { waiting_ = std::move(onRight); }
    // A key: `digit` 0 to 9.
    void Press(int digit);
    // The close button: ignored in the first half second, like the keys.
    void Dismiss();
    void Close();
    void Update() override;

    // The number a grown-up must type now; 0 while the gate rests.
    int Answer() const { return answer_; }
    // Keys count: the first half second is over and the gate is not resting.
    bool Listening() const;
    // Real seconds until the gate asks again after three wrong answers; 0 when it would now.
    static double RestLeft(const Engine& engine);
    // 0 to 99 in words, as the question writes them ("twenty-three").
    static std::string InWords(int n);

  private:
    void NewQuestion();
    void PlaceKeypad(Vec2 openedAt);
    void ShowRest();
    void ShowEntry();

    std::function<void()> waiting_;
    int answer_ = 0;
    std::string typed_;
    int wrong_ = 0;
    double openedAt_ = 0;
    bool resting_ = false;
};

}  // namespace lullwick
