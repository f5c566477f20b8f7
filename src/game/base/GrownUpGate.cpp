#include "game/base/GrownUpGate.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "engine/object/GameObject.h"
#include "engine/object/Services.h"
#include "engine/ui/Ui.h"
#include "game/base/GeneralScript.h"

namespace lullwick {

namespace {

constexpr std::array<const char*, 10> kWords{"zero", "one", "two",   "three", "four",
                                             "five", "six", "seven", "eight", "nine"};

GrownUpGate* OpenGate(Engine& engine) {
    if (auto* open = engine.FindObjectOfType<GrownUpGate>()) return open;
    GameObject& made = engine.Instantiate(TemplateRef{"GrownUpGate"});
    return &made.Require<GrownUpGate>();
}

Text* LabelOf(GameObject& button) {
    if (auto* text = button.GetComponent<Text>()) return text;
    return button.GetComponentInChildren<Text>(true);
}

}  // namespace

void AskGrownUp(Engine& engine, std::function<void()> onRight) {
    GeneralScript::CatchAll([&] {
        GrownUpGate* gate = engine.FindObjectOfType<GrownUpGate>();
        if (gate != nullptr) {
            gate->Replace(std::move(onRight));
            return;
        }
        OpenGate(engine)->Ask(std::move(onRight));
    });
}

void OpenLinkOutside(Engine& engine, std::string url) {
    Log::Info("a grown-up is asked before opening {}", url);
    Engine* e = &engine;
    AskGrownUp(engine, [e, url = std::move(url)] { e->GetServices().OpenUrl(url); });
}

void GrownUpGate::Describe(TypeBuilder<GrownUpGate>& t) {
    t.Field("_Question", &GrownUpGate::_Question)
        .Field("_Answers", &GrownUpGate::_Answers)
        .Field("_RightAnswer", &GrownUpGate::_RightAnswer)
        .Op("Answer", &GrownUpGate::Answer)
        .Op("Close", &GrownUpGate::Close);
}

void GrownUpGate::Ask(std::function<void()> onRight) {
    waiting_ = std::move(onRight);
    if (_Answers.size() != 4) throw MissingReference("the grown-up gate wants four answer buttons");
    Random& rand = Rand();
    int a = rand.Range(kSmallest, kLargest + 1);
    int b = rand.Range(kSmallest, kLargest + 1);
    int sum = a + b;
    _Question->SetText(std::string("Grown-ups: what is ") + kWords[size_t(a)] + " plus " +
                       kWords[size_t(b)] + "?");
    // Three wrong answers close to the right one, so guessing the biggest or the smallest
    // does not work; then the right one in a random place.
    std::vector<int> wrong;
    for (int d : {-2, -1, 1, 2, 3, -3, 4})
        if (sum + d > 0 && wrong.size() < 3) wrong.push_back(sum + d);
    for (size_t k = wrong.size(); k > 1; --k) std::swap(wrong[k - 1], wrong[size_t(rand.Range(0, int(k)))]);
    right_ = rand.Range(1, 5);
    size_t w = 0;
    for (int i = 1; i <= 4; ++i) {
        GameObject& button = *_Answers[size_t(i - 1)];
        int value = i == right_ ? sum : wrong[w++];
        if (Text* label = LabelOf(button)) label->SetText(std::to_string(value));
    }
    _RightAnswer = _Answers[size_t(right_ - 1)];
}

void GrownUpGate::Answer(int index) {
    std::function<void()> pass;
    if (index == right_) pass = std::move(waiting_);
    else Log::Info("grown-up gate: a wrong answer; nothing opens");
    Close();
    if (pass) pass();
}

void GrownUpGate::Close() {
    waiting_ = nullptr;
    right_ = 0;
    // Out of sight at once, so a request later in this frame makes a new gate.
    Object().SetActive(false);
    GetEngine().Destroy(Object());
}

}  // namespace lullwick
