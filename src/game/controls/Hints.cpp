/*
 * Drives a scene's hints from a small state: the current index, whether a cover is up and whether
 * the step's tool was taken. Show sets the index and goes through Prompt to Apply, which makes the
 * objects match that state; Cover and the Hide without an index change the state and apply it
 * again. Watch starts a timed sequence that prompts the same hint until its generation is out of
 * date. The owner must be attached before hints can be found by name or re-prompted.
 */
#include "game/controls/Hints.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/base/SoundHalper.h"

namespace lullwick {

size_t Hints::Add(Hint hint) {
    hints_.push_back(std::move(hint));
    return hints_.size() - 1;
}

GameObject* Hints::Find(Hint& hint) const {
    if (GameObject* o = hint.object.Get()) return o;
    if (hint.name.empty() || owner_ == nullptr) return nullptr;
    // Kept once found: a hand switched off is not found by its name again.
    GameObject* o = owner_->GetEngine().Find(hint.name);
    if (o != nullptr) hint.object = o->Ref();
    return o;
}

GameObject* Hints::Set(size_t index, bool shown) {
    Hint& hint = hints_[index];
    GameObject* o = Find(hint);
    if (o == nullptr) {
        // Hiding what is not there hides it; a hint that should show and cannot is said.
        if (shown)
            Log::Warning("hint {}: no object {} in the scene", index,
                         hint.name.empty() ? std::string("set") : "'" + hint.name + "'");
        return nullptr;
    }
    switch (hint.look) {
        case Look::Active:
            o->SetActive(shown);
            break;
        case Look::Sprite:
            if (auto* sprite = o->GetComponent<SpriteRenderer>()) {
                sprite->SetEnabled(shown);
            } else if (shown) {
                Log::Warning("hint '{}' has no sprite to show", o->Path());
                return nullptr;
            }
            break;
        case Look::Flag:
            if (auto* animator = o->GetComponent<Animator>()) {
                animator->SetBool(hint.flag, shown);
            } else if (shown) {
                Log::Warning("hint '{}' has no animator for '{}'", o->Path(), hint.flag);
                return nullptr;
            }
            break;
    }
    return o;
}

GameObject* Hints::Apply() {
    // The list's size stands for no hint, as no entry has that index.
    const size_t none = hints_.size();
    const size_t shown = !covered_ && !taken_ && current_.has_value() ? current_.value() : none;
    // Hiding comes before showing, so that when two hints share an object the shown one is not
    // switched off again.
    for (size_t i = 0; i < hints_.size(); ++i) {
        if (i != shown) Set(i, false);
    }
    return shown != none ? Set(shown, true) : nullptr;
}

void Hints::Prompt(size_t index, bool alone) {
    const Hint& hint = hints_[index];
    GameObject* o = nullptr;
    // Cleared before Apply reads it, or showing a step again after Taken would leave its hint
    // hidden. A re-prompt under a cover needs it too, for the hint to return when the cover goes.
    taken_ = false;
    if (alone) {
        o = Apply();
    } else if (!covered_) {
        o = Set(index, true);
    }
    if (o != nullptr && hint.onShow) hint.onShow(*o);
    // The line is said under a cover too: the child hears what comes next.
    if (!hint.voice.empty()) {
        if (say_)
            say_(hint.voice);
        else if (owner_ != nullptr)
            PlaySoundIfPresent(owner_->GetEngine(), hint.voice);
    }
}

void Hints::Show(size_t index) {
    if (index >= hints_.size()) {
        Log::Warning("there is no hint {} (of {}); every hint hides", index, hints_.size());
        Hide();
        return;
    }
    current_ = index;
    // Even showing the same index again outdates the earlier wait: after two calls of Show(0) from
    // a fresh start, the first wait holds 1, finds 2 on waking and ends.
    ++generation_;
    Prompt(index, true);
    Watch();
}

void Hints::Hide() {
    current_.reset();
    taken_ = false;
    ++generation_;
    Apply();
}

void Hints::Hide(size_t index) {
    if (index >= hints_.size()) return;
    if (current_.has_value() && current_.value() == index) {
        current_.reset();
        taken_ = false;
        ++generation_;
    }
    Set(index, false);
}

void Hints::Taken(size_t index) {
    if (!current_.has_value() || current_.value() != index) return;
    // The generation stays as it is, so the running wait goes on and can bring the hint back.
    taken_ = true;
    Set(index, false);
}

void Hints::Cover(bool covered) {
    covered_ = covered;
    Apply();
}

void Hints::RepeatAfter(float seconds) {
    repeatAfter_ = seconds > 0 ? seconds : 0;
    ++generation_;
    if (current_) Watch();
}

void Hints::Watch() {
    if (repeatAfter_ <= 0 || owner_ == nullptr || !current_) return;
    const GameObject& o = owner_->Object();
    if (owner_->MarkedForDestroy() || !o.ActiveInHierarchy()) return;
    owner_->StartSequence(RepromptAfter(*current_, progress_, generation_), "hint re-prompt");
}

Sequence<> Hints::RepromptAfter(size_t index, unsigned progress, unsigned generation) {
    for (;;) {
        co_await Wait(repeatAfter_);
        if (generation != generation_ || !current_.has_value() || current_.value() != index ||
            repeatAfter_ <= 0)
            co_return;
        // Progress is noticed only when a wait ends. With 5 seconds set and progress at second 3,
        // the check at 5 starts a new wait and the prompt comes at 10, not at 8.
        if (progress != progress_) {
            progress = progress_;  // the child is at it: wait a whole while again
            continue;
        }
        Prompt(index, false);
    }
}

}  // namespace lullwick
