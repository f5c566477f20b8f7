/*
 * Works out the drawing orders of new strokes and fills on one picture, and finds a picture's
 * contents by index in the per-run state. An index out of range gives null, so callers must check.
 */
#include "activities/coloring/logic/DrawingContents.h"

#include "activities/coloring/logic/ColoringState.h"

namespace lullwick::coloring::logic {

void DrawingContents::Describe(TypeBuilder<DrawingContents>& t) {
    t.Field("currentSortingOrder", &DrawingContents::currentSortingOrder)
        .Field("lastPartSortingOrder", &DrawingContents::lastPartSortingOrder);
}

int DrawingContents::NextObjectOrder() {
    ++currentSortingOrder;
    if (lastPartSortingOrder >= currentSortingOrder) currentSortingOrder = lastPartSortingOrder + 1;
    return currentSortingOrder;
}

int DrawingContents::NextPartOrder(const std::string& partName) {
    // The counter of drawn objects stays as it is: at 4, two fills in a row both get 5, and the
    // next stroke gets 6.
    lastPartSortingOrder = currentSortingOrder + 1;
    shapePartsSortingOrder[partName] = lastPartSortingOrder;
    return lastPartSortingOrder;
}

DrawingContents* Area::At(const Engine& engine, int index) {
    auto& all = Coloring(engine).shapesDrawingContents;
    if (index < 0 || index >= static_cast<int>(all.size())) return nullptr;
    return all[index].Get();
}

DrawingContents* Area::Current(const Engine& engine) {
    return At(engine, Coloring(engine).lastSelectedShape);
}

}  // namespace lullwick::coloring::logic
