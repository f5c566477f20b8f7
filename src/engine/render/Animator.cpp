/*
 * Plays keyframed states on a game object and its children: keys set sprite, position, scale, z
 * rotation and colour, and timed events send operations to the object. The FieldCodec readers turn
 * JSON into states and transitions and reject malformed ones, so playback can rely on each loaded
 * track having keys in time order whose value type fits its property. Awake sets up the parameters
 * and starting state. Each Update then advances the time, poses the targets through Sample, sends
 * the events that fell due and takes at most one transition. Bools and triggers set between
 * updates are shared state that Holds reads, and a trigger is cleared by the transition it fires.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <utility>
#include <nlohmann/json.hpp>

#include "engine/time/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"

namespace lullwick {

namespace {

// The property names accepted in JSON, paired with the enum values that ReadEnum's result is cast
// back to.
const std::vector<std::pair<std::string, int>> kProperties = {
    {"sprite", int(AnimProperty::Sprite)},     {"position", int(AnimProperty::Position)},
    {"scale", int(AnimProperty::Scale)},       {"rotation", int(AnimProperty::Rotation)},
    {"color", int(AnimProperty::Color)}};

// Gives a missing field as a null value instead of failing here, so the reader it is passed to
// decides what absence means. The null is static because a reference to it is returned.
const Json& Member(const Json& j, const char* name) {
    static const Json none;
    auto it = j.find(name);
    return it == j.end() ? none : *it;
}

// Refuses unknown fields, so a misspelt name is an error and not a silently kept default. It also
// proves that the value is an object before the readers look up members in it.
void CheckKeys(const Json& j, std::initializer_list<std::string_view> allowed, const char* what) {
    if (!j.is_object()) throw FieldError(std::string(what) + " must be an object");
    for (auto& [k, _] : j.items())
        if (std::find(allowed.begin(), allowed.end(), k) == allowed.end())
            throw FieldError(std::string(what) + " has no field '" + k + "'");
}

// The property decides which type the key's value holds, and ApplyTrack later takes out that same
// type with std::get, which throws on a mismatch. The property must therefore be known before a
// track's keys are read.
AnimKey ReadKey(const Json& j, AnimProperty property) {
    if (fieldio::ArrayLength(j) != 2)
        throw FieldError("a key is [time, value], not " + fieldio::Describe(j));
    AnimKey k;
    k.time = fieldio::ReadFloat(fieldio::ArrayItem(j, 0));
    const Json& v = fieldio::ArrayItem(j, 1);
    switch (property) {
        case AnimProperty::Sprite: k.value = fieldio::ReadText(v); break;
        case AnimProperty::Position:
        case AnimProperty::Scale: k.value = fieldio::ReadVec3(v); break;
        case AnimProperty::Rotation: k.value = fieldio::ReadFloat(v); break;
        case AnimProperty::Color: k.value = fieldio::ReadColor(v); break;
    }
    return k;
}

Vec3 LerpVec(Vec3 a, Vec3 b, float t) {
    return {math::LerpUnclamped(a.x, b.x, t), math::LerpUnclamped(a.y, b.y, t),
            math::LerpUnclamped(a.z, b.z, t)};
}

Color LerpColor(Color a, Color b, float t) {
    return {math::LerpUnclamped(a.r, b.r, t), math::LerpUnclamped(a.g, b.g, t),
            math::LerpUnclamped(a.b, b.b, t), math::LerpUnclamped(a.a, b.a, t)};
}

// The track's value at `time`: held before the first key and after the last.
void ApplyTrack(const AnimTrack& track, GameObject& target, float time) {
    // The keys must not be empty, or the index arithmetic below would wrap; the state reader
    // refuses such tracks.
    const auto& keys = track.keys;
    // Ends as the index of the first key later than the time. With two keys at the same time both
    // are passed, so the later one in the list wins and the value jumps there.
    size_t next = 0;
    while (next < keys.size() && keys[next].time <= time) ++next;
    const AnimKey& a = keys[next == 0 ? 0 : next - 1];
    const AnimKey& b = keys[next < keys.size() ? next : keys.size() - 1];
    // With keys at 1 and 3 and a time of 1.5, next is 1 and t is 0.5 / 2 = 0.25. Outside the keys
    // a and b are the same key and t stays 0, which holds the value.
    float t = (next == 0 || next >= keys.size() || b.time <= a.time)
                  ? 0
                  : (time - a.time) / (b.time - a.time);
    switch (track.property) {
        // Names can't be blended, so the sprite of the earlier key stays until the next key's time
        // is reached.
        case AnimProperty::Sprite: {
            const auto& name = std::get<std::string>(a.value);
            if (auto* sr = target.GetComponent<SpriteRenderer>()) {
                // A held key is sampled every frame, so the sprite is set again only when the name
                // differs or a runtimeSprite is present.
                if (sr->sprite != name || sr->runtimeSprite) sr->SetSprite(name);
            } else if (auto* img = target.GetComponent<Image>()) {
                img->sprite = name;
            }
            break;
        }
        case AnimProperty::Position:
            target.SetLocalPosition(LerpVec(std::get<Vec3>(a.value), std::get<Vec3>(b.value), t));
            break;
        case AnimProperty::Scale:
            target.SetLocalScale(LerpVec(std::get<Vec3>(a.value), std::get<Vec3>(b.value), t));
            break;
        case AnimProperty::Rotation:
            target.SetLocalEulerAngles(
                {0, 0, math::LerpUnclamped(std::get<float>(a.value), std::get<float>(b.value), t)});
            break;
        case AnimProperty::Color: {
            Color c = LerpColor(std::get<Color>(a.value), std::get<Color>(b.value), t);
            if (auto* sr = target.GetComponent<SpriteRenderer>()) sr->color = c;
            else if (auto* img = target.GetComponent<Image>()) img->color = c;
            else if (auto* text = target.GetComponent<Text>()) text->color = c;
            break;
        }
    }
}

}  // namespace

// The latest key or event time. Keys are sorted, so the last one is enough; events need not be in
// order, so each is looked at. A state with neither has length 0.
float AnimState::Length() const {
    float length = 0;
    for (const auto& t : tracks)
        if (!t.keys.empty()) length = std::max(length, t.keys.back().time);
    for (const auto& e : events) length = std::max(length, e.time);
    return length;
}

void FieldCodec<AnimState>::Read(AnimState& v, const Json& j, FieldContext& ctx) {
    CheckKeys(j, {"name", "loop", "speed", "tracks", "events"}, "a state");
    v = {};
    v.name = fieldio::ReadText(Member(j, "name"));
    if (v.name.empty()) throw FieldError("a state needs a name");
    if (j.contains("loop")) v.loop = fieldio::ReadBool(j["loop"]);
    if (j.contains("speed")) v.speed = fieldio::ReadFloat(j["speed"]);
    if (j.contains("tracks")) {
        const Json& tracks = j["tracks"];
        for (size_t i = 0; i < fieldio::ArrayLength(tracks); ++i) {
            const Json& tj = fieldio::ArrayItem(tracks, i);
            CheckKeys(tj, {"path", "property", "keys"}, "a track");
            AnimTrack t;
            if (tj.contains("path")) t.path = fieldio::ReadText(tj["path"]);
            // Read before the keys, because ReadKey needs the property to choose the value type.
            t.property = static_cast<AnimProperty>(fieldio::ReadEnum(Member(tj, "property"), kProperties));
            const Json& keys = Member(tj, "keys");
            for (size_t k = 0; k < fieldio::ArrayLength(keys); ++k)
                t.keys.push_back(ReadKey(fieldio::ArrayItem(keys, k), t.property));
            if (t.keys.empty()) throw FieldError("state '" + v.name + "': a track needs keys");
            // Equal neighbouring times pass this test, which is how a track makes a sudden jump.
            if (!std::is_sorted(t.keys.begin(), t.keys.end(),
                                [](auto& a, auto& b) { return a.time < b.time; }))
                throw FieldError("state '" + v.name + "': keys must be in time order");
            if (!t.path.empty()) {
                GameObject& owner = ctx.Owner();
                std::string path = t.path, state = v.name;
                // The child lookup is handed to the context to run later. The path and state name
                // are captured by copy because the track is moved away below; the owner is
                // captured by reference and must still exist when the check runs.
                ctx.Later([&owner, path, state] {
                    if (owner.FindChild(path) == nullptr)
                        throw FieldError("state '" + state + "': no child '" + path + "'");
                });
            }
            v.tracks.push_back(std::move(t));
        }
    }
    if (j.contains("events")) {
        const Json& events = j["events"];
        for (size_t i = 0; i < fieldio::ArrayLength(events); ++i) {
            const Json& e = fieldio::ArrayItem(events, i);
            if (fieldio::ArrayLength(e) != 2)
                throw FieldError("an event is [time, \"Operation\"], not " + fieldio::Describe(e));
            v.events.push_back({fieldio::ReadFloat(fieldio::ArrayItem(e, 0)),
                                fieldio::ReadText(fieldio::ArrayItem(e, 1))});
        }
    }
}

void FieldCodec<AnimTransition>::Read(AnimTransition& v, const Json& j, FieldContext&) {
    CheckKeys(j, {"from", "to", "bool", "value", "trigger", "atEnd"}, "a transition");
    v = {};
    // Without a "from" the transition may start in whichever state is current.
    v.from = j.contains("from") ? fieldio::ReadText(j["from"]) : "any";
    v.to = fieldio::ReadText(Member(j, "to"));
    if (j.contains("bool")) v.boolName = fieldio::ReadText(j["bool"]);
    if (j.contains("value")) v.value = fieldio::ReadBool(j["value"]);
    if (j.contains("trigger")) v.trigger = fieldio::ReadText(j["trigger"]);
    if (j.contains("atEnd")) v.atEnd = fieldio::ReadBool(j["atEnd"]);
    // Without a condition the transition would hold on every update.
    if (v.boolName.empty() && v.trigger.empty() && !v.atEnd)
        throw FieldError("a transition to '" + v.to + "' needs a bool, a trigger or atEnd");
}

void Animator::Describe(TypeBuilder<Animator>& t) {
    t.Field("bools", &Animator::bools)
        .Field("triggers", &Animator::triggers)
        .Field("defaultState", &Animator::defaultState)
        .Field("states", &Animator::states)
        .Field("transitions", &Animator::transitions)
        .Field("speed", &Animator::speed)
        .Names("art",
               [](const Animator& a, std::vector<std::string>& out) {
                   // Reports the sprite names used by the keys of every state, not just the
                   // current one. The property test makes the std::get for a string valid.
                   for (const auto& s : a.states)
                       for (const auto& track : s.tracks)
                           if (track.property == AnimProperty::Sprite)
                               for (const auto& k : track.keys)
                                   out.push_back(std::get<std::string>(k.value));
               })
        .Op("SetTrigger", &Animator::SetTrigger)
        .Op("ResetTrigger", &Animator::ResetTrigger)
        .Op("SetBoolTrue", &Animator::SetBoolTrue)
        .Op("SetBoolFalse", &Animator::SetBoolFalse)
        .Op("Play", &Animator::Play)
        .Op("Rebind", &Animator::Rebind);
}

void Animator::Awake() {
    // Unknown state names are only warned about, and the animator still starts.
    for (auto& t : transitions)
        if ((t.from != "any" && FindState(t.from) < 0) || FindState(t.to) < 0)
            Log::Warning("{}: a transition names a state it does not have ({} -> {})",
                         Component::Describe(), t.from, t.to);
    Rebind();
}

void Animator::OnEnable() {
    if (!std::exchange(wasDisabled_, false)) return;  // the first enabling keeps Awake's state
    Sample();
}

// Rewound without sampling: a pose the game froze by disabling stays until it is enabled.
void Animator::OnDisable() {
    wasDisabled_ = true;
    Rewind();
}

// Puts every declared parameter back to false and the time to 0. An unknown default state falls
// back to the first one, and with no states at all state_ is -1, which Update and Sample take as
// nothing to play.
void Animator::Rewind() {
    boolValues_.clear();
    triggerValues_.clear();
    for (auto& b : bools) boolValues_[b] = false;
    for (auto& t : triggers) triggerValues_[t] = false;
    int first = defaultState.empty() ? 0 : FindState(defaultState);
    state_ = first >= 0 && first < int(states.size()) ? first : (states.empty() ? -1 : 0);
    time_ = 0;
}

void Animator::Rebind() {
    Rewind();
    Sample();
}

int Animator::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    return state_ >= 0 && size_t(state_) < states.size() ? states[size_t(state_)].name : none;
}

// Bools and triggers keep their values here, unlike in Rewind. Sampling at once shows the new
// state's first pose in the same frame.
void Animator::Enter(int state) {
    state_ = state < int(states.size()) ? state : -1;
    time_ = 0;
    Sample();
}

void Animator::Play(std::string stateName) {
    int s = FindState(stateName);
    if (s < 0) {
        Log::Warning("{}: no state '{}'", Component::Describe(), stateName);
        return;
    }
    Enter(s);
}

// Only names declared in the bools list exist; an unknown one is warned about and not created.
void Animator::SetBool(std::string_view name, bool value) {
    auto it = boolValues_.find(name);
    if (it == boolValues_.end()) {
        Log::Warning("{}: parameter '{}' does not exist", Component::Describe(), name);
        return;
    }
    it->second = value;
}

bool Animator::GetBool(std::string_view name) const {
    auto it = boolValues_.find(name);
    return it != boolValues_.end() && it->second;
}

// The trigger stays set until a transition uses it, ResetTrigger clears it or the animator is
// rewound, so it can wait for a state that listens to it.
void Animator::SetTrigger(std::string name) {
    auto it = triggerValues_.find(name);
    if (it == triggerValues_.end()) {
        Log::Warning("{}: parameter '{}' does not exist", Component::Describe(), name);
        return;
    }
    it->second = true;
}

void Animator::ResetTrigger(std::string name) {
    auto it = triggerValues_.find(name);
    if (it != triggerValues_.end()) it->second = false;
}

bool Animator::Holds(const AnimTransition& t, bool ended) {
    if (t.from != "any" && t.from != CurrentState()) return false;
    // Without this, a bool that stays true would re-enter the current state on every update and
    // hold it at time 0. A trigger may restart the state, since it is used up.
    if (t.from == "any" && t.to == CurrentState() && t.trigger.empty()) return false;
    if (t.atEnd && !ended) return false;
    if (!t.boolName.empty() && GetBool(t.boolName) != t.value) return false;
    // Tested last, so that a transition failing on another condition doesn't use up the trigger.
    if (!t.trigger.empty()) {
        auto it = triggerValues_.find(t.trigger);
        if (it == triggerValues_.end() || !it->second) return false;
        it->second = false;  // a trigger is used up by the transition it fires
    }
    return true;
}

void Animator::Update() {
    if (state_ < 0) return;
    const AnimState& s = states[size_t(state_)];
    float length = s.Length();
    float before = time_;
    time_ += Time().Delta() * speed * s.speed;
    bool ended = time_ >= length;
    // Events whose time was passed this frame, once per loop.
    std::vector<std::string> due;
    for (const auto& e : s.events) {
        // The range leaves out the old time and includes the new one, so neighbouring frames don't
        // both send an event. An event at 0 needs the extra case, because no earlier time lies
        // before it.
        bool passed = (e.time > before || (before == 0 && e.time == 0)) && e.time <= time_;
        // With length 1, going from 0.9 to 1.1 also passes events up to 0.1 in the new loop.
        // Landing exactly on 1 is left out: the time wraps to 0 and the next update sends the
        // events at 0.
        if (s.loop && length > 0 && time_ > length)
            passed = passed || e.time <= time_ - length;
        if (passed) due.push_back(e.operation);
    }
    // A state that doesn't loop stays at its end, so atEnd transitions go on holding. The length
    // test also keeps fmod from dividing by zero.
    if (ended) time_ = s.loop && length > 0 ? std::fmod(time_, length) : length;
    Sample();
    int at = state_;
    for (const auto& op : due) {
        Object().SendMessage(op);
        // An operation may have changed the state, for example through Play. The remaining events
        // and the value of ended belong to the state that was left, so both are dropped.
        if (state_ != at) return;
    }
    // List order is priority: the first transition that holds ends the search for this frame.
    for (const auto& t : transitions) {
        if (Holds(t, ended)) {
            int to = FindState(t.to);
            if (to >= 0) Enter(to);
            return;
        }
    }
}

void Animator::Sample() {
    if (state_ < 0) return;
    for (const auto& track : states[size_t(state_)].tracks) {
        // An empty path means the animator's own object. Children are looked up on each sample, so
        // one that is missing is skipped and one that is added later is picked up.
        GameObject* target = track.path.empty() ? &Object() : Object().FindChild(track.path);
        if (target) ApplyTrack(track, *target, time_);
    }
}

}  // namespace lullwick
