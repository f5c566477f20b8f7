/*
 * Moves an object with the finger and applies extra rules chosen by its name, tag and scene.
 * OnPointerDown records the grab offset, start position, angle and drawing order; OnPointerDrag
 * uses the offset, and OnPointerUp puts the rest back. The start position sits in the GameManager,
 * in one slot shared by all draggable objects. The rules are tested independently, so several can
 * apply to one object. A missing named object or manager throws, which skips the remaining steps
 * but leaves the earlier ones done.
 */
#include "core/Drag.h"

#include <string>

#include "core/GameManager.h"
#include "core/SoundHalper.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Particles.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"

namespace lullwick {

namespace {

// Hints are shown and hidden through their colour alone; Tint never changes whether the object is
// active.
constexpr Color kHintOn{1, 1, 1, 0.4f};
constexpr Color kHintOff{1, 1, 1, 0};
constexpr Color kHandOn{1, 1, 1, 1};

GameObject& Named(const Engine& engine, const std::string& name) {
    GameObject* o = engine.Find(name);
    if (o == nullptr) throw MissingReference("no object named '" + name + "'");
    return *o;
}

void Tint(const Engine& engine, const std::string& name, Color color) {
    Named(engine, name).Require<SpriteRenderer>().color = color;
}

// Finds a scene's manager by its interface, so this code needs no knowledge of the concrete
// classes; `what` only words the error.
template <class Host>
Host& Manager(const Engine& engine, const char* what) {
    if (Host* h = engine.FindObjectOfType<Host>()) return *h;
    throw MissingReference(std::string("this scene has no ") + what);
}

bool InScene(const Engine& engine, std::string_view name) {
    const Scene* s = engine.ActiveScene();
    return s != nullptr && s->Name() == name;
}

// "B_Dress3" -> 3 for prefix "B_Dress", within 1..last; 0 when it is no such name.
int Numbered(const std::string& name, std::string_view prefix, int last,
             std::string_view suffix = {}) {
    // Compares whole names, so "B_Dress7" with last 6 and "B_Dress03" both give 0, which callers
    // use as false.
    for (int i = 1; i <= last; ++i) {
        if (name == std::string(prefix) + std::to_string(i) + std::string(suffix)) return i;
    }
    return 0;
}

}  // namespace

Vec3 Drag::PointerWorld(const PointerEvent& e) const {
    return Camera::ScreenToWorld(GetEngine(), {e.position.x, e.position.y, screenPoint.z});
}

void Drag::SetRotationZ(float z) {
    Object().SetEulerAngles({0, 0, z});
}

// The left object gives only the smallest x, the bottom one only the smallest y, and the right-top
// one both upper limits. With left x -4, right-top (4, 3) and bottom y -3, the point (5, 0) is
// outside, and so is (4, 0) on the edge.
bool Drag::InsideBounds(Vec3 p, const char* left, const char* rightTop, const char* bottom) const {
    const Engine& engine = GetEngine();
    Vec3 a = Named(engine, left).Position();
    Vec3 b = Named(engine, rightTop).Position();
    Vec3 c = Named(engine, bottom).Position();
    return a.x < p.x && p.x < b.x && c.y < p.y && p.y < b.y;
}

void Drag::OnPointerDown(const PointerEvent& e) {
    Engine& engine = GetEngine();
    GameObject& self = Object();
    const std::string& name = self.Name();
    // Keeps the grabbed spot under the finger: an object at x 2 touched at 1.5 gets the offset
    // 0.5, so a finger at 3 puts it at 3.5.
    offset = self.Position() - PointerWorld(e);
    if (self.CompareTag("PicToy")) {
        auto& sr = self.Require<SpriteRenderer>();
        _oldSortingOrder = sr.sortingOrder;
        sr.sortingOrder = kLiftedOrder;
    }
    if (self.CompareTag("DryCoth")) {
        // Must be read before the dress is turned upright, or its hanging angle would be lost. A
        // "DryCoth" with another name keeps its angle while carried.
        _old_Angle = self.EulerAngles().z;
        if (int i = Numbered(name, "B_Dress", 6)) {
            SetRotationZ(0);
            Tint(engine, "Dress" + std::to_string(i), kHintOn);
            Tint(engine, "tapping-hand-" + std::to_string(i), kHandOn);
        }
    }
    if (int i = Numbered(name, "clip (", 6, ")")) {
        SetRotationZ(0);
        Tint(engine, "clip_C" + std::to_string(i), kHintOn);
        Tint(engine, "tapping-hand-" + std::to_string(i) + " (1)", kHandOn);
    }
    if (self.CompareTag("Sticker")) Manager<DragBins>(engine, "sticker bin").StickerBin().SetActive(true);
    if (self.CompareTag("Toy")) Manager<DragBins>(engine, "toy bin").ToyBin().SetActive(true);
    if (ActionDownEvent) ActionDownEvent();
    // Paused so that a running tween does not pull against the finger; OnPointerUp resumes it.
    engine.Tweens().Pause(self);
    // Saved after ActionDownEvent, so a move made by that callback counts as the start. The three
    // exceptions never return and leave the shared slot alone.
    if (!self.CompareTag("Sticker") && !self.CompareTag("Toy") && name != "CleanDrag")
        GameManager::Instance().is_old_position = self.Position();
    if (InScene(engine, "RoomCleaning")) {
        // Looks up the manager only when one of the tools below is touched, so other objects in
        // this scene do not depend on it.
        auto indicator = [&](int i) -> GameObject& {
            return Manager<DragCleaningIndicators>(engine, "cleaning indicators").Indicator(i);
        };
        if (name == "vacumeCleaner") {
            indicator(1).SetActive(false);
            SoundHalper::In(engine).PlaySound("vacuum_loop");
        } else if (name == "Dustingcloth") {
            indicator(2).SetActive(false);
        } else if (name == "SpiderRemover") {
            indicator(3).SetActive(false);
        }
    }
    if (int i = Numbered(name, "ToyPic", 9)) {
        SetRotationZ(0);
        Tint(engine, "toy_Arr" + std::to_string(i), kHintOn);
    }
    if (name == "shampoo") {
        SetRotationZ(56);
        // The stream is optional, while the indicator's manager on the next line is required.
        if (auto* stream = self.GetComponentInChildren<ParticleSystem>()) stream->Play();
        Manager<DragShampooIndicator>(engine, "shampoo indicator").ShampooIndicator().SetActive(false);
    }
}

void Drag::OnPointerDrag(const PointerEvent& e) {
    GameObject& self = Object();
    Vec3 p = PointerWorld(e) + offset;
    if (self.CompareTag("Sticker")) {
        // A point outside is refused as a whole: the object stays at its last accepted place and
        // does not slide along the edge.
        if (InsideBounds(p, "BoardPos1", "BoardPos2", "BoardPos3")) self.SetPosition(p);
    } else if (self.Name() == "CleanDrag" || self.CompareTag("Toy")) {
        if (InsideBounds(p, "Clean_Pos1", "Clean_Pos2", "Clean_Pos3")) self.SetPosition(p);
    } else {
        self.SetPosition(p);
    }
    if (ActionMoveEvent) ActionMoveEvent();
}

void Drag::OnPointerUp(const PointerEvent&) {
    Engine& engine = GetEngine();
    GameObject& self = Object();
    const std::string& name = self.Name();
    engine.Tweens().Resume(self);
    // The shampoo is in this list although its start position was saved at pick-up; it is never
    // put back.
    bool staysWhereDropped = self.CompareTag("Sticker") || self.CompareTag("Toy") ||
                             name == "CleanDrag" || name == "shampoo";
    // Done in one step and before ActionUpEvent, so that callback finds a returning object at its
    // start, not where it was dropped.
    if (!staysWhereDropped) self.SetPosition(GameManager::Instance().is_old_position);
    if (self.CompareTag("PicToy")) self.Require<SpriteRenderer>().sortingOrder = _oldSortingOrder;
    if (self.CompareTag("DryCoth")) {
        SetRotationZ(_old_Angle);
        if (int i = Numbered(name, "B_Dress", 6)) {
            Tint(engine, "Dress" + std::to_string(i), kHintOff);
            Tint(engine, "tapping-hand-" + std::to_string(i), kHintOff);
        }
    }
    if (int i = Numbered(name, "clip (", 6, ")")) {
        SetRotationZ(_old_Angle);
        Tint(engine, "clip_C" + std::to_string(i), kHintOff);
        Tint(engine, "tapping-hand-" + std::to_string(i) + " (1)", kHintOff);
    }
    if (self.CompareTag("Sticker")) Manager<DragBins>(engine, "sticker bin").StickerBin().SetActive(false);
    if (self.CompareTag("Toy")) Manager<DragBins>(engine, "toy bin").ToyBin().SetActive(false);
    if (name == "shampoo") {
        // Ends the tilt of 56 degrees with a plain 0, not with a remembered angle.
        SetRotationZ(0);
        if (auto* stream = self.GetComponentInChildren<ParticleSystem>()) stream->Stop();
    }
    if (InScene(engine, "RoomCleaning") && name == "vacumeCleaner")
        SoundHalper::In(engine).StopSound("vacuum_loop");
    if (int i = Numbered(name, "ToyPic", 9)) {
        SetRotationZ(_old_Angle);
        Tint(engine, "toy_Arr" + std::to_string(i), kHintOff);
    }
    engine.GetInput().SetCursorVisible(true);
    if (ActionUpEvent) ActionUpEvent();
    // Comes after ActionUpEvent, so work which that callback finishes already counts for this
    // release.
    if (InScene(engine, "HairStyle")) {
        Log::Info("Mouse Up");
        auto& hair = Manager<DragHairStyle>(engine, "hair-styling manager");
        if (hair.IsWorkingDone()) hair.SetNowMouseUp();
    }
    if (name == "ScissorHandler") {
        // The sound source sits on a separate object found by name, not on the handler being
        // dragged.
        GameObject& cut = Named(engine, "scissor-cut");
        cut.Require<AudioSource>().Stop();
    }
}

}  // namespace lullwick
