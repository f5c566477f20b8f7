// The real colouring page ("Game"), loaded as the game loads it, with handles on its manager,
// the current picture, its pieces and slots, and a finger that drags pieces and taps the page.
#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "activities/coloring/logic/ColoringState.h"
#include "activities/coloring/logic/DrawingContents.h"
#include "activities/coloring/logic/GameManager.h"
#include "activities/coloring/logic/History.h"
#include "activities/coloring/logic/ShapePart.h"
#include "activities/coloring/logic/ShapesManager.h"
#include "activities/coloring/logic/UIEvents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"
#include "support/GameWorld.h"

namespace lullwick::test {

using namespace coloring::logic;

// Counts the error lines of the log while it lives.
struct ErrorCount {
    ErrorCount()
        : id(Log::AddSink([this](LogLevel level, std::string_view text) {
              if (level != LogLevel::Error) return;
              std::lock_guard lock(mutex);
              lines.emplace_back(text);
          })) {}
    ~ErrorCount() { Log::RemoveSink(id); }
    std::vector<std::string> Lines() {
        std::lock_guard lock(mutex);
        return lines;
    }
    std::mutex mutex;
    std::vector<std::string> lines;
    int id;
};

struct ColoringWorld {
    explicit ColoringWorld(int picture = -1) {
        if (picture >= 0) {
            Coloring(w.E()).lastSelectedShape = picture;
            Coloring(w.E()).shapeChosen = true;
        }
        Visit("Game");
    }
    void Visit(const std::string& scene) {
        w.Load(scene);
        w.E().Frame();
        w.E().Frame();
    }
    Engine& E() { return w.E(); }
    ColoringState& State() { return Coloring(w.E()); }
    GameManager& M() { return *GameManager::Current(w.E()); }
    UIEvents& Events() { return *UIEvents::Current(w.E()); }
    void Run(double s) { w.E().Advance(s); }
    GameObject& Find(std::string_view name) { return w.Find(name); }
    GameObject& Picture() { return *M().CurrentPicture(); }
    GameObject& Parts() { return *M().CurrentParts(); }
    GameObject& Panel() { return *M().ShapeParts[static_cast<size_t>(State().lastSelectedShape)]; }
    GameObject& Slot(size_t i) { return *Parts().Child(i); }
    SpriteRenderer& SlotSprite(size_t i) { return Slot(i).Require<SpriteRenderer>(); }
    History& H() { return *M().CurrentHistory(); }
    Button& ButtonOf(std::string_view name) { return Find(name).Require<Button>(); }
    void Press(std::string_view name) { ButtonOf(name).Press(); }

    // The finger holds the piece and moves it to `where` (world) in a few steps, as a hand
    // does (a drag event comes with each move), then lifts.
    void DragPiece(GameObject& piece, Vec3 where) {
        Vec3 from = piece.Position();
        w.Down(from);
        w.E().Frame();
        constexpr int kSteps = 8;
        for (int i = 1; i <= kSteps + 1; ++i) {
            float t = std::min(1.0f, static_cast<float>(i) / kSteps);
            // One last small step at the end: the piece is over its target when that move comes.
            Vec3 at{from.x + (where.x - from.x) * t,
                    from.y + (where.y - from.y) * t + (i > kSteps ? 0.01f : 0), 0};
            w.Move(at);
            w.E().Frame();
        }
        w.Up(where);
        w.E().Frame();
    }
    // Each piece onto its slot's own point.
    void DragHome(size_t i) {
        GameObject& piece = *Panel().Child(0);
        GameObject* slot = Parts().FindChild(piece.Name());
        (void)i;
        DragPiece(piece, slot->FindChild("Home")->Position());
    }
    // The whole jigsaw, then the completion bounce and the tools coming in.
    void Assemble() {
        size_t n = Parts().ChildCount();
        for (size_t i = 0; i < n; ++i) DragHome(i);
        Run(3.5);
    }
    // A tap of the page at a part's own point: through the see-through draw area to the part.
    void TapPart(size_t i) {
        Vec3 p = Slot(i).FindChild("Home")->Position();
        w.Down(p);
        w.E().Frame();
        w.Up(p);
        w.E().Frame();
    }
    void PickColour(std::string_view name) {
        Press(name);
        w.E().Frame();
    }

    ErrorCount errors;
    GameWorld w;
};

}  // namespace lullwick::test
