// What the colouring book keeps for the whole run, in one place: the drawing contents of every
// picture (entry i is picture i), the picture catalogue's choice and the manager's flags. It
// lives in the engine's per-run state, so a new engine (the next test) starts from nothing and
// one engine's pictures never reach another; Reset() starts it over inside one run.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/object/Handle.h"

namespace lullwick::coloring::logic {

class DrawingContents;

struct ColoringState {
    // Area.shapesDrawingContents: built once per run, entry i the contents of picture i.
    std::vector<ComponentRef<DrawingContents>> shapesDrawingContents;
    // Whether the ShapesManager made its first choice of picture this run.
    bool shapeChosen = false;
    int lastSelectedShape = 0;

    // The coloring manager's static flags.
    bool interactable = false;
    bool pointerInDrawArea = false;
    bool clickDownOnDrawArea = false;
    int _TotalChild = 0;
    bool _IsCompletePuzzel = false;
    bool _IsFreeDraw = false;
    bool _IsParentToolClick = false;
    std::string _StickerName;
    // Said once a run, not at every stroke: the page has no magnifier output; a pattern's
    // content has no picture.
    bool zoomOutputMissingLogged = false;
    // The page camera's size at the start: at it the page shows its painted strokes.
    float pageCameraStartSize = 0;
    bool patternPictureMissingLogged = false;
    // ColliderHandler's switches: nothing in the game turns its logging on.
    bool colliderEnableUpdate = false;
    bool colliderIsGetName = true;

    void Reset() { *this = ColoringState(); }
};

inline ColoringState& Coloring(const Engine& engine) {
    return engine.State<ColoringState>();
}

}  // namespace lullwick::coloring::logic
