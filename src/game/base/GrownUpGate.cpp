#include "game/base/GrownUpGate.h"

#include <array>
#include <cmath>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Services.h"
#include "engine/time/Clock.h"
#include "engine/ui/Ui.h"
#include "game/base/GeneralScript.h"

namespace lullwick {

namespace {

// After three wrong answers: until when (in real seconds of this run) the gate asks nothing.
// Kept for the run, so closing the gate or changing the scene does not end the rest.
struct GateRest {
    double until = -1;
};

double Now(const Engine& engine) {
    return engine.GetClock().RealTime();
}

GrownUpGate* OpenGate(Engine& engine) {
    if (auto* open = engine.FindObjectOfType<GrownUpGate>()) return open;
    GameObject& made = engine.Instantiate(TemplateRef{"GrownUpGate"});
    return &made.Require<GrownUpGate>();
}

void SetText(const ComponentRef<Text>& ref, std::string value) {
    if (Text* text = ref.Get()) text->SetText(std::move(value));
}

}  // namespace

void AskGrownUp(Engine& engine, std::function<void()> onRight) {
    GeneralScript::CatchAll([&] {
        GrownUpGate* gate = engine.FindObjectOfType<GrownUpGate>();
        if (gate != nullptr) {
            gate->Replace(std::move(onRight));
            return;
        }
        // The tap that asked is where the pointer was last: the pad opens away from it.
        OpenGate(engine)->Ask(std::move(onRight), engine.GetInput().PointerPosition());
    });
}

void OpenLinkOutside(Engine& engine, std::string url) {
    Log::Info("a grown-up is asked before opening {}", url);
    Engine* e = &engine;
    AskGrownUp(engine, [e, url = std::move(url)] { e->GetServices().OpenUrl(url); });
}

void GrownUpGate::Describe(TypeBuilder<GrownUpGate>& t) {
    t.Field("_Question", &GrownUpGate::_Question)
        .Field("_Entry", &GrownUpGate::_Entry)
        .Field("_Note", &GrownUpGate::_Note)
        .Field("_Ask", &GrownUpGate::_Ask)
        .Field("_Keypad", &GrownUpGate::_Keypad)
        .Field("_Close", &GrownUpGate::_Close)
        .Field("_Keys", &GrownUpGate::_Keys)
        .Field("_RightAnswer", &GrownUpGate::_RightAnswer)
        .Op("Press", &GrownUpGate::Press)
        .Op("Dismiss", &GrownUpGate::Dismiss)
        .Op("Close", &GrownUpGate::Close);
}

std::string GrownUpGate::InWords(int n) {
    static constexpr std::array<const char*, 20> kSmall{
        "zero",    "one",     "two",       "three",    "four",     "five",    "six",
        "seven",   "eight",   "nine",      "ten",      "eleven",   "twelve",  "thirteen",
        "fourteen", "fifteen", "sixteen",  "seventeen", "eighteen", "nineteen"};
    static constexpr std::array<const char*, 10> kTens{"",      "",      "twenty",  "thirty", "forty",
                                                       "fifty", "sixty", "seventy", "eighty", "ninety"};
    if (n < 0 || n > 99) return std::to_string(n);
    if (n < 20) return kSmall[size_t(n)];
    std::string words = kTens[size_t(n / 10)];
    if (n % 10 != 0) words += std::string("-") + kSmall[size_t(n % 10)];
    return words;
}

double GrownUpGate::RestLeft(const Engine& engine) {
    return std::max(0.0, engine.State<GateRest>().until - Now(engine));
}

bool GrownUpGate::Listening() const {
    return !resting_ && answer_ != 0 && Now(GetEngine()) - openedAt_ >= kDeafSeconds;
}

void GrownUpGate::Ask(std::function<void()> onRight, Vec2 openedAt) {
    waiting_ = std::move(onRight);
    if (_Keys.size() != 10) throw MissingReference("the grown-up gate wants ten keys, 0 to 9");
    openedAt_ = Now(GetEngine());
    wrong_ = 0;
    PlaceKeypad(openedAt);
    if (RestLeft(GetEngine()) > 0) {
        ShowRest();
        return;
    }
    SetText(_Note, "Type the answer.");
    NewQuestion();
}

// The pad and the close button go to the half of the card away from the opening tap, the
// question to the other: a second tap where the first one was lands on the question, never on
// a key.
void GrownUpGate::PlaceKeypad(Vec2 openedAt) {
    GameObject* pad = _Keypad.Get();
    if (pad == nullptr) return;
    auto* card = Object().GetComponentInChildren<RectTransform>(true);
    float middle = 0;
    if (GameObject* parent = pad->Parent(); parent && parent->GetComponent<RectTransform>())
        middle = parent->GetComponent<RectTransform>()->Rect().Center().x;
    else if (card != nullptr)
        middle = card->Rect().Center().x;
    // The template puts the pad right of the middle and the question left of it.
    float side = openedAt.x >= middle ? -1.0f : 1.0f;
    auto mirror = [side](GameObject* o) {
        if (o == nullptr) return;
        Vec3 p = o->LocalPosition();
        o->SetLocalPosition({side * std::fabs(p.x), p.y, p.z});
    };
    mirror(pad);
    if (GameObject* ask = _Ask.Get()) {
        Vec3 p = ask->LocalPosition();
        ask->SetLocalPosition({-side * std::fabs(p.x), p.y, p.z});
    }
    // The close button too: a slow double tap should not shut the gate on the grown-up.
    mirror(_Close.Get());
    for (const ObjectRef& key : _Keys) {
        GameObject* k = key.Get();
        auto* r = k ? k->GetComponent<RectTransform>() : nullptr;
        if (r && r->Rect().Contains(openedAt))
            Log::Error("grown-up gate: a key sits under the tap that opened it");
    }
}

void GrownUpGate::NewQuestion() {
    resting_ = false;
    if (GameObject* pad = _Keypad.Get()) pad->SetActive(true);
    if (GameObject* entry = _Entry.Get() ? &_Entry->Object() : nullptr) entry->SetActive(true);
    Random& rand = Rand();
    // Every allowed answer equally likely, so no answer is worth guessing more than another.
    int pick = rand.Range(0, kAnswers);
    int answer = 10;
    for (;; ++answer) {
        if (Allowed(answer) && pick-- == 0) break;
    }
    answer_ = answer;
    int a = rand.Range(2, answer - 1);
    _Question->SetText("Grown-ups: what is " + InWords(a) + " plus " + InWords(answer - a) + "?");
    typed_.clear();
    ShowEntry();
    _RightAnswer = ObjectRef{};  // Update names the key once the gate listens
}

void GrownUpGate::ShowRest() {
    resting_ = true;
    answer_ = 0;
    typed_.clear();
    _RightAnswer = ObjectRef{};
    if (GameObject* pad = _Keypad.Get()) pad->SetActive(false);
    if (GameObject* entry = _Entry.Get() ? &_Entry->Object() : nullptr) entry->SetActive(false);
    _Question->SetText("Too many wrong answers.");
    int seconds = int(std::ceil(RestLeft(GetEngine())));
    SetText(_Note, "Please ask again in " + std::to_string(seconds) + " seconds.");
}

void GrownUpGate::ShowEntry() {
    std::string shown;
    for (size_t i = 0; i < 2; ++i) {
        if (i > 0) shown += ' ';
        shown += i < typed_.size() ? typed_[i] : '_';
    }
    SetText(_Entry, shown);
}

void GrownUpGate::Update() {
    if (resting_) {
        if (RestLeft(GetEngine()) > 0) {
            ShowRest();
            return;
        }
        // The keys come back under a finger that may still be tapping: deaf again at first.
        openedAt_ = Now(GetEngine());
        SetText(_Note, "Type the answer.");
        NewQuestion();
    }
    if (!Listening()) return;
    std::string digits = std::to_string(answer_);
    size_t next = std::min(typed_.size(), digits.size() - 1);
    _RightAnswer = _Keys[size_t(digits[next] - '0')];
}

void GrownUpGate::Press(int digit) {
    if (digit < 0 || digit > 9) {
        Log::Warning("grown-up gate: no key {}", digit);
        return;
    }
    if (!Listening()) {
        Log::Info("grown-up gate: a tap too soon after opening (or while resting) is ignored");
        return;
    }
    typed_ += char('0' + digit);
    ShowEntry();
    if (typed_.size() < 2) {
        Update();
        return;
    }
    if (std::stoi(typed_) == answer_) {
        std::function<void()> pass = std::move(waiting_);
        Close();
        if (pass) pass();
        return;
    }
    ++wrong_;
    Log::Info("grown-up gate: a wrong answer ({} of {}); nothing opens", wrong_, kTries);
    if (wrong_ >= kTries) {
        GetEngine().State<GateRest>().until = Now(GetEngine()) + kRestSeconds;
        Log::Info("grown-up gate: closed after {} wrong answers; it asks again in {} s", kTries,
                  kRestSeconds);
        Close();
        return;
    }
    int left = kTries - wrong_;
    SetText(_Note, "Not quite. " + std::to_string(left) + (left == 1 ? " try" : " tries") + " left.");
    NewQuestion();
    Update();
}

void GrownUpGate::Dismiss() {
    if (Now(GetEngine()) - openedAt_ < kDeafSeconds) {
        Log::Info("grown-up gate: a tap too soon after opening is ignored");
        return;
    }
    Close();
}

void GrownUpGate::Close() {
    waiting_ = nullptr;
    answer_ = 0;
    _RightAnswer = ObjectRef{};
    // Out of sight at once, so a request later in this frame makes a new gate.
    Object().SetActive(false);
    GetEngine().Destroy(Object());
}

}  // namespace lullwick
