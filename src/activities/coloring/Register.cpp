/*
 * Enters the colouring book's behaviour types into the registry it is given, with one Register
 * call per type. It keeps no state and does nothing beyond that, and the registry stays the
 * caller's. The list is kept by hand: a new behaviour of this activity needs its header among the
 * includes and its own line in the function, or this function leaves it unregistered.
 */
#include "activities/coloring/Register.h"

#include "activities/coloring/logic/DrawingContents.h"
#include "activities/coloring/logic/GameManager.h"
#include "activities/coloring/logic/History.h"
#include "activities/coloring/logic/Jigsaw.h"
#include "activities/coloring/logic/Line.h"
#include "activities/coloring/logic/PaintDrag.h"
#include "activities/coloring/logic/StrokeBaker.h"
#include "activities/coloring/logic/SceneHelpers.h"
#include "activities/coloring/logic/ShapePart.h"
#include "activities/coloring/logic/ShapesManager.h"
#include "activities/coloring/logic/Tools.h"
#include "activities/coloring/logic/UIEvents.h"
#include "engine/content/Operations.h"

namespace lullwick::coloring {

void RegisterTypes(TypeRegistry& r) {
    using namespace coloring::logic;
    r.Register<ShapesManager>();
    r.Register<DrawCanvas>();
    r.Register<ShapesCanvas>();
    r.Register<DrawingContents>();
    r.Register<History>();
    r.Register<ShapePart>();
    r.Register<GameManager>();
    r.Register<UIEvents>();
    r.Register<Tool>();
    r.Register<ToolContent>();
    r.Register<ThicknessSize>();
    r.Register<ThicknessHandler>();
    r.Register<OnDragShapePart>();
    r.Register<ShapeAnimationController>();
    r.Register<ConfirmDialog>();
    r.Register<SceneStartup>();
    r.Register<EscapeEvent>();
    r.Register<SingletonManager>();
    r.Register<AudioSources>();
    r.Register<WebPrint>();
    r.Register<ColliderHandler>();
    r.Register<Line>();
    r.Register<PaintLine>();
    r.Register<PaintDrag>();
    r.Register<StrokeBaker>();
}

}  // namespace lullwick::coloring
