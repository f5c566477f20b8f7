// Finished strokes painted once into pictures of the page, so the page camera draws a few
// sprites instead of every stroke's triangles every frame. Strokes that follow one another in
// the page's order share a picture (a run), standing at the first one's place in the drawing
// order; a fill, stamp or sticker between two strokes starts another run, so the order rule
// holds. The lines stay as they were (the history points at them): once painted they move to
// the lens layer, which the page camera does not draw at its start size and a magnifier or a
// zoomed page camera does, sharp at any zoom. A stroke is painted when it is finished and its
// drips have settled; until then it is drawn as a line. Undo, redo, the trash and a stroke
// destroyed after an undo paint the run again from the lines that are shown, so the page looks
// exactly as the lines would.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/render/LineMesh.h"
#include "engine/render/Texture.h"

namespace lullwick {
class Camera;
}

namespace lullwick::coloring::logic {

class StrokeBaker : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "StrokeBaker";
    static void Describe(TypeBuilder<StrokeBaker>& t);

    // Painted strokes, for the lens and a zoomed page camera.
    static constexpr int kLensLayer = 9;
    // The pictures of painted strokes, for the page camera at its start size.
    static constexpr int kBakedLayer = 10;
    // Texels kept around a run's strokes once its picture has had to grow, so it seldom grows
    // again.
    static constexpr int kSlack = 48;

    // The baker of the page a drawn object is on.
    static StrokeBaker* Of(GameObject& drawn);
    // The page camera sees the pictures at its start size and the lines themselves when zoomed.
    static void ShowPage(Camera& camera, float startSize);

    // A stroke was finished (its Line is on its way out).
    void Finished(GameObject& line);
    void Update() override;
    // Paints whatever can be painted now (the frame's work, for tests and benchmarks).
    void Flush() { Update(); }
    size_t RunCount() const { return runs_.size(); }
    // The lines painted into run `i`'s picture, and its sprite's object.
    size_t PaintedIn(size_t i) const { return i < runs_.size() ? runs_[i].baked : 0; }
    GameObject* RunObject(size_t i) const;

  private:
    struct Run {
        ObjectRef object;  // the sprite showing the picture
        std::shared_ptr<Texture2D> texture;
        PixelRect rect;  // in the page camera's screen pixels, y down
        std::vector<ObjectRef> members;
        std::vector<char> shown;  // of the painted members, as painted
        size_t baked = 0;         // members[0 .. baked) are painted
        Vec2 screen;              // the screen size it was painted for
        bool dirty = false;       // a painted stroke left: paint again
    };

    struct Item {
        LineMesh mesh;
        const LinePattern* pattern = nullptr;
    };

    // Forgets destroyed strokes; true when a painted one went.
    bool Prune(Run& run);
    void DropEmptyRuns();
    bool Mapping(Vec2& screen, Vec3& camera, float& ppu) const;
    std::vector<Item> Meshes(const Run& run, size_t from, size_t to, Vec2 screen, Vec3 camera,
                             float ppu, PixelRect& bounds);
    bool Ready(GameObject& line) const;
    // The stroke's mesh in the page camera's pixels.
    LineMesh MeshOf(const LineRenderer& line, Vec2 screen, Vec3 camera, float ppu,
                    const LinePattern*& pattern);
    // Paints members [from, to) over the picture, growing it first when they reach outside.
    void Paint(Run& run, size_t from, size_t to);
    void Repaint(Run& run);
    void PlaceSprite(Run& run, Vec2 screen, Vec3 camera, float ppu);
    const LinePattern* Pattern(const std::string& art);

    std::vector<Run> runs_;
    std::map<std::string, LinePattern> patterns_;
};

}  // namespace lullwick::coloring::logic
