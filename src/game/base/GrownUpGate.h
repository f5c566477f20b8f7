// The grown-up gate. Nothing a child can tap may open a browser or a store page, or give the
// privacy consent, until a grown-up has answered a question a small child cannot: a sum of two
// numbers written as words ("Grown-ups: what is six plus three?"), shown as text and never
// spoken, with four answers in digits. A right answer lets the waiting action through and closes
// the gate; a wrong one or the close button closes it and nothing happens.
//
// The gate is the template "GrownUpGate", made on demand in the active scene over every canvas
// there, so no scene has to carry it. Scripts pass it with `tap field:GrownUpGate._RightAnswer`.
#pragma once

#include <functional>
#include <string>
#include <vector>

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

    // The two numbers of a question, inclusive.
    static constexpr int kSmallest = 2;
    static constexpr int kLargest = 9;

    ComponentRef<Text> _Question;
    std::vector<ObjectRef> _Answers;  // four buttons, each with a Text on itself or a child
    ObjectRef _RightAnswer;           // the button of the right answer, once asked

    // Draws a new question; `onRight` waits for the right answer.
    void Ask(std::function<void()> onRight);
    // Hands over a new waiting action and keeps the question on screen.
    void Replace(std::function<void()> onRight) { waiting_ = std::move(onRight); }
    // Pressed by answer button `index` (1 to 4).
    void Answer(int index);
    void Close();

    int RightIndex() const { return right_; }

  private:
    std::function<void()> waiting_;
    int right_ = 0;  // 1-based
};

}  // namespace lullwick
