// The drawing state of one picture: the colour and drawing order each part was given, and the
// order of the newest drawn object and of the newest fill. Its object also carries the picture's
// History and parents every line, stamp and sticker drawn on it.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/Math.h"
#include "engine/object/Behaviour.h"

namespace lullwick::coloring::logic {

class DrawingContents : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "DrawingContents";
    static void Describe(TypeBuilder<DrawingContents>& t);

    std::unordered_map<std::string, Color> shapePartsColors;
    std::unordered_map<std::string, int> shapePartsSortingOrder;
    int currentSortingOrder = 0;
    int lastPartSortingOrder = 0;

    void Start() override { currentSortingOrder = 0; }

    // The order for a new line, stamp or sticker: one above the newest drawn object and above
    // the newest fill, so strokes drawn after a fill lie on it.
    int NextObjectOrder();
    // The order for a filled part: above everything drawn so far, so the fill covers the strokes
    // already on that part.
    int NextPartOrder(const std::string& partName);
};

// The drawing contents of every picture, by picture index (kept for the whole run).
struct Area {
    static DrawingContents* At(const Engine& engine, int index);
    // Those of the picture the catalogue has chosen.
    static DrawingContents* Current(const Engine& engine);
};

}  // namespace lullwick::coloring::logic
