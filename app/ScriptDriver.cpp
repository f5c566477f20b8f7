/*
 * Plays the parsed commands one after another against a live engine. Run hands each command to
 * Execute, which turns selectors into objects through Matches, objects into screen points through
 * PointOf or BoundsOf, and points into touch, mouse or key input. Game time moves only when Step
 * runs the caller's frame hook, so input takes effect in the frame after it is fed. A command that
 * does not hold throws Failed, which Run catches to build the message and end the script. The
 * finger state, pressing_ and pressAt_, is what carries over from a press command to its release.
 */
#include "ScriptDriver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/Camera.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/base/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/store/StoredSettings.h"

namespace lullwick {

namespace {

std::string Quote(const std::string& s) {
    return "\"" + s + "\"";
}

// Text form of a binding's argument, compared with the ARG of an op: selector as plain text: the
// int 3 matches "3" but not "3.0". An argument of another kind gives an empty text.
std::string ArgText(const Arg& arg) {
    if (auto* i = std::get_if<int>(&arg)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&arg)) return fmt::format("{}", *f);
    if (auto* s = std::get_if<std::string>(&arg)) return *s;
    return {};
}

// Does not clamp t: 0 gives a, 1 gives b, and callers keep t between them.
Vec2 Lerp2(Vec2 a, Vec2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

}  // namespace

ScriptDriver::ScriptDriver(Engine& engine, const LogCapture& log, Hooks hooks)
    : engine_(engine), log_(log), hooks_(std::move(hooks)) {}

int ScriptDriver::Run(const Script& script) {
    for (const Command& c : script.commands) {
        try {
            Execute(c);
        } catch (const Failed& f) {
            // Only Failed is turned into a message; other exceptions pass through Run. The
            // commands after the failed one are not executed.
            failure_ = fmt::format("{}:{}: {}: {}", script.file, c.line, c.source, f.what);
            return 1;
        }
    }
    return 0;
}

std::vector<GameObject*> ScriptDriver::Matches(const Selector& s) const {
    using K = Selector::Kind;
    std::vector<GameObject*> out;
    // A field selector yields at most one object: the one held by the first matching component. If
    // that field holds nothing the result is empty, even when a later component's field holds
    // something.
    if (s.kind == K::Field) {
        // Active behaviours first, as for every selector; then the object its field holds.
        std::vector<Component*> holders;
        engine_.ForEachObject([&](GameObject& o) {
            for (auto& c : o.Components()) {
                if (!c->MarkedForDestroy() && c->TypeName() == s.value) holders.push_back(c.get());
            }
        });
        // The partition is stable, so among equally active holders the engine's own order decides
        // which is first.
        std::stable_partition(holders.begin(), holders.end(),
                              [](Component* c) { return c->IsActiveAndEnabled(); });
        if (!holders.empty()) {
            const FieldInfo* f = holders.front()->Type().FindField(s.member);
            if (GameObject* held = f->object(*holders.front())) out.push_back(held);
        }
        return out;
    }
    engine_.ForEachObject([&](GameObject& o) {
        switch (s.kind) {
            case K::Name:
                if (o.Name() == s.value) out.push_back(&o);
                break;
            case K::Tag:
                if (o.Tag() == s.value) out.push_back(&o);
                break;
            case K::Path:
                if (o.Path() == s.value) out.push_back(&o);
                break;
            case K::Field:
                break;  // answered above
            case K::Op:
                // This return leaves only the lambda, so the walk goes on with the next object.
                if (!o.ActiveInHierarchy()) return;
                for (auto& c : o.Components()) {
                    if (c->MarkedForDestroy() || !c->Enabled() || !c->Type().presses) continue;
                    bool bound = false;
                    // The callback sees the component's bindings one by one, and one hit is
                    // enough. Without an ARG in the selector, a binding with any argument matches.
                    c->Type().presses(*c, [&](const Binding& b) {
                        bound |=
                            b.Calls(s.value, s.member) && (!s.hasArg || ArgText(b.arg) == s.arg);
                    });
                    if (bound) {
                        out.push_back(&o);
                        // Stops at the first bound component, so an object with two of them is
                        // listed once and not tapped twice by TapAll.
                        return;
                    }
                }
                break;
        }
    });
    // Callers rely on this order: if the front object is inactive, so is every other match.
    // Looking at the front alone therefore tells whether any match is active.
    std::stable_partition(out.begin(), out.end(),
                          [](GameObject* o) { return o->ActiveInHierarchy(); });
    return out;
}

// Through the camera that draws the object's layer, the one drawn last first, as a press
// looks for it; the main camera when none does.
Vec3 ScriptDriver::ScreenOf(const GameObject& o, Vec3 world) const {
    if (Camera* c = Camera::Showing(engine_, o.Layer())) return c->WorldToScreenPoint(world);
    return Camera::WorldToScreen(engine_, world);
}

// Tries the first enabled collider, then the RectTransform, then the bare position. Collider
// centres and positions are in the world and go through a camera, while the rectangle is used as
// screen pixels directly.
Vec2 ScriptDriver::PointOf(const GameObject& o) const {
    for (Collider2D* c : o.GetComponents<Collider2D>()) {
        if (!c->Enabled()) continue;
        Vec2 w = c->Center();
        Vec3 s = ScreenOf(o, {w.x, w.y, 0});
        return {s.x, s.y};
    }
    if (auto* r = o.GetComponent<RectTransform>()) return r->Rect().Center();
    Vec3 s = ScreenOf(o, o.Position());
    return {s.x, s.y};
}

// Follows the same order of choices as PointOf, so the area and the tap point come from the same
// part of the object.
ScreenRect ScriptDriver::BoundsOf(const GameObject& o) const {
    for (Collider2D* c : o.GetComponents<Collider2D>()) {
        if (!c->Enabled()) continue;
        Collider2D::Shape shape = c->WorldShape();
        Vec3 a = ScreenOf(o, {shape.min.x, shape.min.y, 0});
        Vec3 b = ScreenOf(o, {shape.max.x, shape.max.y, 0});
        // Projected corners may come out in either order, so each axis is sorted to keep min at or
        // below max, which the width and row sums in Execute depend on.
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }
    if (auto* r = o.GetComponent<RectTransform>()) return r->Rect();
    // Neither a collider nor a rectangle gives a size here, so a square of 60 pixels stands around
    // the point: (100, 200) gives (70, 170) to (130, 230).
    Vec2 p = PointOf(o);
    return {{p.x - 30, p.y - 30}, {p.x + 30, p.y + 30}};
}

// Returns the first active match or throws, with the verb naming the attempted action. The message
// tells a selector that matches nothing from one whose objects are all inactive.
GameObject& ScriptDriver::ActiveMatch(const Selector& s, const char* verb) const {
    auto found = Matches(s);
    if (found.empty() || !found.front()->ActiveInHierarchy()) {
        throw Failed{fmt::format("nothing to {}: {}", verb,
                                 found.empty() ? "no object matches " + s.text
                                               : "'" + found.front()->Path() + "' is inactive")};
    }
    return *found.front();
}

// Frame time, not game time: a paused game (time scale 0) must not hang a script.
void ScriptDriver::Step() {
    // A player who closes the window ends the script where it stands.
    if (hooks_.stopped && hooks_.stopped())
        throw Failed{hooks_.whyStopped ? hooks_.whyStopped() : "the window was closed"};
    // The waiting loops here end by the clock, so they count on this hook to move RealTime
    // forward.
    hooks_.step();
}

// Taking the tolerance off the end keeps a rounding error in the summed frame times from costing
// one more frame. A negative time runs no frame, which TapAll uses when a tap took longer than its
// gap.
void ScriptDriver::Frames(double seconds) {
    double end = engine_.GetClock().RealTime() + seconds - Clock::kEpsilon;
    while (engine_.GetClock().RealTime() < end) Step();
}

// Takes two frames, so the game sees the finger down before it sees it lift. The point is worked
// out once: the object may move or vanish in the first frame, and it is not touched again after
// that.
void ScriptDriver::Tap(const GameObject& o) {
    Vec2 p = PointOf(o);
    engine_.GetInput().TouchDown(kFinger, p);
    Step();
    engine_.GetInput().TouchUp(kFinger, p);
    Step();
}

// Presses at path(0), follows the path by elapsed real time and lifts at path(seconds). With
// frames of 0.1 s and 0.3 s to fill, the finger is at 0, 0.1, 0.2 and 0.3, then lifts in a fifth
// frame. The end point is asked for by its exact time, since the last frame may overshoot it.
void ScriptDriver::MoveOver(const std::function<Vec2(double t)>& path, double seconds) {
    double start = engine_.GetClock().RealTime();
    engine_.GetInput().TouchDown(kFinger, path(0));
    Step();
    for (;;) {
        double t = engine_.GetClock().RealTime() - start;
        if (t >= seconds - Clock::kEpsilon) break;
        engine_.GetInput().TouchMove(kFinger, path(t));
        Step();
    }
    // A last frame held at the end, so the pressed object hears the finger arrive.
    engine_.GetInput().TouchMove(kFinger, path(seconds));
    Step();
    engine_.GetInput().TouchUp(kFinger, path(seconds));
    Step();
}

void ScriptDriver::Execute(const Command& c) {
    using K = Command::Kind;
    // Touch commands share one finger, and the mouse commands are held back too while it is down.
    // Waits, keys and expectations skip this check, so a script can use them between press and
    // release.
    auto notPressing = [&] {
        if (pressing_) throw Failed{"a finger is still down from press: release it first"};
    };
    switch (c.kind) {
        case K::Wait:
            Frames(c.seconds);
            break;
        case K::UntilScene:
        case K::UntilActive: {
            // The condition is tested before the deadline in each round. A limit of 0 s still gets
            // one test, and a condition that comes true in the last frame counts.
            double end = engine_.GetClock().RealTime() + c.seconds;
            for (;;) {
                bool done = false;
                std::string found;
                if (c.kind == K::UntilScene) {
                    Scene* s = engine_.ActiveScene();
                    done = s && s->Name() == c.word;
                    found = "the scene is " + (s ? Quote(s->Name()) : std::string("none"));
                } else {
                    auto m = Matches(c.a);
                    done = !m.empty() && m.front()->ActiveInHierarchy();
                    found =
                        m.empty() ? "no object matches" : "'" + m.front()->Path() + "' is inactive";
                }
                if (done) break;
                if (engine_.GetClock().RealTime() >= end - Clock::kEpsilon)
                    throw Failed{fmt::format("not so after {} s: {}", c.seconds, found)};
                Step();
            }
            break;
        }
        case K::Tap:
            notPressing();
            Tap(ActiveMatch(c.a, "tap"));
            break;
        case K::TapAll: {
            notPressing();
            // Kept as references, not pointers, because a tap runs frames in which the game may
            // destroy a later target. Objects that appear after this point are not tapped.
            std::vector<ObjectRef> targets;
            for (GameObject* o : Matches(c.a)) {
                if (o->ActiveInHierarchy()) targets.push_back(o->Ref());
            }
            if (targets.empty()) throw Failed{"no active object matches " + c.a.text};
            for (size_t i = 0; i < targets.size(); ++i) {
                // One tap may hide the next target (a bubble that pops its neighbour): skip it.
                GameObject* o = targets[i].Get();
                // Taps start 0.2 s apart: one that took 0.04 s is followed by a wait of 0.16 s. A
                // skipped target still uses its whole 0.2 s, and nothing is waited after the last.
                double start = engine_.GetClock().RealTime();
                if (o != nullptr && o->ActiveInHierarchy()) Tap(*o);
                if (i + 1 < targets.size()) Frames(0.2 - (engine_.GetClock().RealTime() - start));
            }
            break;
        }
        case K::Press: {
            notPressing();
            // Remembered so that release lifts the finger where it landed, even if the object has
            // moved or gone by then.
            pressAt_ = PointOf(ActiveMatch(c.a, "press"));
            engine_.GetInput().TouchDown(kFinger, pressAt_);
            pressing_ = true;
            Step();
            break;
        }
        case K::Release:
            if (!pressing_) throw Failed{"nothing is pressed"};
            engine_.GetInput().TouchUp(kFinger, pressAt_);
            pressing_ = false;
            Step();
            break;
        case K::Drag: {
            notPressing();
            // Both ends are fixed before the finger lands, so a target that moves during the drag
            // is not followed.
            Vec2 from = PointOf(ActiveMatch(c.a, "drag"));
            Vec2 to = PointOf(ActiveMatch(c.b, "drag to"));
            // At least one fixed step, so that t / s below does not divide by zero when the script
            // gives 0 seconds.
            double s = std::max<double>(c.seconds, Engine::kFixedStep);
            MoveOver([&](double t) { return Lerp2(from, to, static_cast<float>(t / s)); }, s);
            break;
        }
        case K::Rub: {
            notPressing();
            Vec2 from = PointOf(ActiveMatch(c.a, "rub"));
            ScreenRect r = BoundsOf(ActiveMatch(c.b, "rub on"));
            double s = std::max<double>(c.seconds, Engine::kFixedStep);
            // Glide in, then sweep from side to side while drifting up and down over the
            // inner part of the target, as a child scrubbing would.
            double glide = std::min(0.25, s * 0.2);
            float w = r.max.x - r.min.x, h = r.max.y - r.min.y;
            // Gives the point t seconds into the scrubbing. A full left-right-left cycle takes 0.5
            // s: at t = 0.3, u is 1.2, x folds back to 0.8 and the finger is at 0.74 of the width.
            // It stays within 10 to 90 percent of the width and 15 to 85 percent of the height.
            auto sweep = [&](double t) {
                double pass = 0.25;  // one side to the other
                double u = std::fmod(t / pass, 2.0);
                float x = static_cast<float>(u < 1 ? u : 2 - u);
                float y = static_cast<float>(0.5 + 0.35 * std::sin(t * 2 * M_PI / 1.3));
                return Vec2{r.min.x + w * (0.1f + 0.8f * x), r.min.y + h * y};
            };
            // The glide ends exactly where the sweep begins, so the finger does not jump. A rub of
            // 1 s glides for 0.2 s; from 1.25 s on the glide stays at 0.25 s.
            Vec2 start = sweep(0);
            MoveOver(
                [&](double t) {
                    if (t < glide) return Lerp2(from, start, static_cast<float>(t / glide));
                    return sweep(t - glide);
                },
                s);
            break;
        }
        case K::Sweep: {
            notPressing();
            Vec2 from = PointOf(ActiveMatch(c.a, "sweep"));
            ScreenRect r = BoundsOf(ActiveMatch(c.b, "sweep over"));
            double s = c.seconds;
            // Glide in as rub does, then rows from the top edge to the bottom edge, both
            // included, edge to edge and alternating in direction, sharing the time equally:
            // unlike rub's drift, rows closer than the pressed object is tall touch every
            // part of the area. The pressed object follows the finger, so a tool pressed on
            // its tip sweeps the tip itself.
            double glide = std::min(0.25, s * 0.2);
            int rows = c.rows;
            // Seconds for one row: 2 s and 8 rows leave 1.75 s after the glide, about 0.22 s a
            // row.
            double row = (s - glide) / rows;
            // Height of row i, counted from the top: three rows over 0 to 100 lie at 100, 50 and
            // 0. A single row runs through the middle, as the spacing would otherwise divide by
            // zero.
            auto rowY = [&](int i) {
                if (rows == 1) return (r.min.y + r.max.y) / 2;
                return r.max.y - (r.max.y - r.min.y) * float(i) / float(rows - 1);
            };
            auto along = [&](double t) {  // t from the end of the glide
                // At the very end t / row reaches the row count, and the clamp keeps the finger in
                // the last row.
                int i = std::clamp(int(t / row), 0, rows - 1);
                float u = float(std::clamp((t - i * row) / row, 0.0, 1.0));
                // Odd rows run backwards, so each row starts on the side where the one before
                // ended. With rows of 0.2 s, t = 0.25 is a quarter into row 1, at 0.75 of the
                // width.
                if (i % 2 == 1) u = 1 - u;
                return Vec2{r.min.x + (r.max.x - r.min.x) * u, rowY(i)};
            };
            Vec2 start = along(0);
            MoveOver(
                [&](double t) {
                    if (t < glide) return Lerp2(from, start, static_cast<float>(t / glide));
                    return along(t - glide);
                },
                s);
            break;
        }
        case K::Back:
            // Down and up go into separate frames, so the key is held for one whole frame.
            engine_.GetInput().KeyChange(Key::Back, true);
            Step();
            engine_.GetInput().KeyChange(Key::Back, false);
            Step();
            break;
        case K::KeyPress: {
            static const std::pair<const char*, Key> kKeys[] = {
                {"left", Key::Left}, {"right", Key::Right}, {"up", Key::Up},
                {"down", Key::Down}, {"back", Key::Back}};
            // Stands for any word that is not in the table.
            Key key = Key::Back;
            for (auto& [name, k] : kKeys) {
                if (c.word == name) key = k;
            }
            engine_.GetInput().KeyChange(key, true);
            Step();
            engine_.GetInput().KeyChange(key, false);
            Step();
            break;
        }
        case K::Hover:
            notPressing();
            engine_.GetInput().MouseMove(PointOf(ActiveMatch(c.a, "hover")));
            Step();
            break;
        case K::Scroll:
            notPressing();
            engine_.GetInput().MouseMove(PointOf(ActiveMatch(c.a, "scroll")));
            // Gives the pointer a frame over the object before the wheel turns.
            Step();
            engine_.GetInput().Scroll(c.amount);
            Step();
            break;
        case K::Pinch: {
            notPressing();
            // Two fingers land together (so neither presses anything), spread or close
            // side by side about the object's point, hold a last frame and lift together.
            Vec2 centre = PointOf(ActiveMatch(c.a, "pinch"));
            double s = std::max<double>(c.seconds, Engine::kFixedStep);
            Input& input = engine_.GetInput();
            // Places both fingers for time t, each half the current distance from the centre.
            // Going from 100 to 300 pixels, halfway through they are 200 apart, so 100 to either
            // side.
            auto place = [&](double t) {
                float half = (c.amount + (c.to - c.amount) * float(std::clamp(t / s, 0.0, 1.0))) / 2;
                input.TouchMove(kFinger, {centre.x - half, centre.y});
                input.TouchMove(kFinger + 1, {centre.x + half, centre.y});
            };
            input.TouchDown(kFinger, {centre.x - c.amount / 2, centre.y});
            input.TouchDown(kFinger + 1, {centre.x + c.amount / 2, centre.y});
            Step();
            // Counted from after the landing frame, unlike MoveOver, so that frame takes nothing
            // from the time of the spread.
            double start = engine_.GetClock().RealTime();
            for (;;) {
                double t = engine_.GetClock().RealTime() - start;
                if (t >= s - Clock::kEpsilon) break;
                place(t);
                Step();
            }
            // The loop may stop short of the end, so the final distance is set exactly before the
            // fingers lift.
            place(s);
            Step();
            input.TouchUp(kFinger, {centre.x - c.to / 2, centre.y});
            input.TouchUp(kFinger + 1, {centre.x + c.to / 2, centre.y});
            Step();
            break;
        }
        case K::ExpectScene: {
            Scene* s = engine_.ActiveScene();
            if (!s || s->Name() != c.word)
                throw Failed{"the scene is " + (s ? Quote(s->Name()) : std::string("none"))};
            break;
        }
        case K::ExpectPref: {
            StoredSettings& prefs = engine_.Settings();
            // Works on texts and on doubles alike; texts compare by character order. Any operator
            // other than the four tested is taken as "<=".
            auto compare = [&](auto have, auto want) {
                if (c.compare == "==") return have == want;
                if (c.compare == ">") return have > want;
                if (c.compare == ">=") return have >= want;
                if (c.compare == "<") return have < want;
                return have <= want;
            };
            auto kindName = [](const PrefValue& v) {
                return v.index() == 0 ? "an int" : v.index() == 1 ? "a float" : "a text";
            };
            // The key's stored kind decides how it is read: read as the script's kind, a float
            // of 0.6 compared as the int 0.
            std::optional<PrefValue> stored = prefs.Find(c.word);
            // A key that is not stored reads as 0 or an empty text of the script's kind, so
            // expecting "== 0" holds for it.
            PrefValue have = stored ? *stored : c.value.index() == 0   ? PrefValue(0)
                                                : c.value.index() == 1 ? PrefValue(0.0f)
                                                                       : PrefValue(std::string());
            bool held = false;
            std::string found;
            if (auto* text = std::get_if<std::string>(&have)) {
                auto* want = std::get_if<std::string>(&c.value);
                // A text and a number never compare as equal or ordered: held stays false here and
                // in the branch below.
                held = want != nullptr && compare(*text, *want);
                found = Quote(*text);
            } else {
                auto* want = std::get_if<std::string>(&c.value);
                double h = have.index() == 0 ? std::get<int>(have) : std::get<float>(have);
                if (want == nullptr) {
                    double w = c.value.index() == 0 ? std::get<int>(c.value) : std::get<float>(c.value);
                    // Equality involving a float allows a difference of 0.0001, so 0.60005 passes
                    // for 0.6 while 0.601 does not. Two ints, and the other operators, are
                    // compared exactly; a double holds both kinds without loss.
                    bool floats = have.index() == 1 || c.value.index() == 1;
                    held = c.compare == "==" && floats ? std::fabs(h - w) <= 1e-4 : compare(h, w);
                }
                found = have.index() == 0 ? std::to_string(std::get<int>(have))
                                          : fmt::format("{}", std::get<float>(have));
            }
            std::string note;
            if (!stored) {
                note = " (the key is not stored)";
            } else if (stored->index() != c.value.index()) {
                // A difference in kind does not fail the command by itself. If the values agree,
                // as a stored float 1 does with the int 1, it is only logged; otherwise the note
                // joins the failure message.
                note = fmt::format(" (the key holds {}, the script gave {})", kindName(*stored),
                                   kindName(c.value));
                if (held) Log::Warning("script line {}: {}{}", c.line, c.source, note);
            }
            if (!held) throw Failed{"found " + found + note};
            break;
        }
        // Objects that exist but are inactive count as absent, and so does having no match.
        case K::ExpectAbsent: {
            auto m = Matches(c.a);
            if (!m.empty() && m.front()->ActiveInHierarchy())
                throw Failed{"'" + m.front()->Path() + "' is active"};
            break;
        }
        // Unlike ExpectAbsent, both need an existing object. As active matches come first,
        // ExpectInactive holds only when none of the matches is active.
        case K::ExpectActive:
        case K::ExpectInactive: {
            auto m = Matches(c.a);
            if (m.empty()) throw Failed{"no object matches " + c.a.text};
            bool active = m.front()->ActiveInHierarchy();
            if (active != (c.kind == K::ExpectActive))
                throw Failed{"'" + m.front()->Path() + "' is " + (active ? "active" : "inactive")};
            break;
        }
        case K::ExpectText: {
            auto m = Matches(c.a);
            if (m.empty()) throw Failed{"no object matches " + c.a.text};
            // Only the first match is read, and its whole text must be equal, not just a part of
            // it.
            auto* text = m.front()->GetComponent<Text>();
            if (text == nullptr) throw Failed{"'" + m.front()->Path() + "' has no Text"};
            if (text->text != c.word) throw Failed{"found " + Quote(text->text)};
            break;
        }
        case K::ExpectLog:
            if (!log_.Contains(c.word)) throw Failed{"no log line contains " + Quote(c.word)};
            break;
        case K::SetPref: {
            StoredSettings& prefs = engine_.Settings();
            // The kind of the script's value picks the setter, and with it the kind a later
            // expectation finds stored.
            bool ok = std::visit(
                [&](auto& v) {
                    using V = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<V, int>)
                        return prefs.SetInt(c.word, v);
                    else if constexpr (std::is_same_v<V, float>)
                        return prefs.SetFloat(c.word, v);
                    else
                        return prefs.SetString(c.word, v);
                },
                c.value);
            if (!ok) throw Failed{"the stored settings refused the write"};
            break;
        }
        case K::Screenshot: {
            // Remains the message when there is no hook, or when the hook fails without setting
            // its own.
            std::string error = "this run cannot take screenshots";
            if (!hooks_.screenshot || !hooks_.screenshot(c.word, &error)) throw Failed{error};
            break;
        }
    }
}

}  // namespace lullwick
