// Animators: named states of keyframed tracks, switched by bool flags and triggers that code
// sets. A track animates one property of the animator's object or of a child by path: its
// sprite (steps), local position, scale, z rotation or colour (linear between keys). A state
// may call named operations on the animator's object at given times (animation events).
//
// In scene data:
//   "Animator": {
//     "bools": ["cool"], "triggers": ["shine"], "defaultState": "Idle",
//     "states": [{"name": "Idle", "loop": true, "speed": 1,
//                 "tracks": [{"path": "Face", "property": "sprite",
//                             "keys": [[0, "smile.png"], [0.5, "blink.png"]]}],
//                 "events": [[0.5, "OnBlink"]]}],
//     "transitions": [{"from": "Idle", "to": "Cool", "bool": "cool", "value": true},
//                     {"from": "any", "to": "Shine", "trigger": "shine"},
//                     {"from": "Shine", "to": "Idle", "atEnd": true}]}
// A state lasts until its last key. Transitions are checked in order once a frame, after
// the state's time advanced; the first that holds switches at once (no blending).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/content/Fields.h"
#include "engine/base/Math.h"

namespace lullwick {

enum class AnimProperty { Sprite, Position, Scale, Rotation, Color };

struct AnimKey {
    float time = 0;
    std::variant<std::string, Vec3, float, Color> value;
};

struct AnimTrack {
    std::string path;  // "" is the animator's own object
    AnimProperty property = AnimProperty::Position;
    std::vector<AnimKey> keys;  // in time order
};

struct AnimEvent {
    float time = 0;
    std::string operation;
};

struct AnimState {
    std::string name;
    bool loop = true;
    float speed = 1;
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;
    float Length() const;
};

struct AnimTransition {
    std::string from;  // a state name, or "any"
    std::string to;
    std::string boolName;
    bool value = true;
    std::string trigger;
    bool atEnd = false;
};

template <>
struct FieldCodec<AnimState> {
    static std::string Name() { return "animator state"; }
    static void Read(AnimState& v, const Json& j, FieldContext&);
};
template <>
struct FieldCodec<AnimTransition> {
    static std::string Name() { return "animator transition"; }
    static void Read(AnimTransition& v, const Json& j, FieldContext&);
};

class Animator : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "Animator";
    static void Describe(TypeBuilder<Animator>& t);

    std::vector<std::string> bools;
    std::vector<std::string> triggers;
    std::string defaultState;  // empty: the first state
    std::vector<AnimState> states;
    std::vector<AnimTransition> transitions;
    float speed = 1;

    // Unknown parameter names are logged and ignored, as the engine they come from does.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string name);
    void ResetTrigger(std::string name);
    // One-argument forms for scene bindings.
    void SetBoolTrue(std::string name) { SetBool(name, true); }
    void SetBoolFalse(std::string name) { SetBool(name, false); }
    // Back to the default state at time 0, parameters cleared.
    void Rebind();
    void Play(std::string stateName);
    const std::string& CurrentState() const;
    float StateTime() const { return time_; }
    // Applies the current state's tracks at its current time.
    void Sample();

  protected:
    void Awake() override;
    // Disabled, or its object deactivated, it goes back to the default state at time 0 with its
    // parameters cleared, as Rebind does, and shows that when it is enabled again: a one-shot
    // state plays (and calls its events) once more. What code sets while it is off (a bool
    // set just before enabling it) is kept. The first enabling after Awake changes nothing.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    int FindState(std::string_view name) const;
    void Enter(int state);
    void Rewind();  // Rebind without applying the tracks
    bool Holds(const AnimTransition& t, bool ended);

    int state_ = -1;
    float time_ = 0;
    bool wasDisabled_ = false;
    std::map<std::string, bool, std::less<>> boolValues_;
    std::map<std::string, bool, std::less<>> triggerValues_;
};

}  // namespace lullwick
