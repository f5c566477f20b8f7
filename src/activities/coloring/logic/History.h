// The undo history of one picture, on its drawing contents' object. Each entry is a drawn
// object (a line, a stamp, a sticker) or a part's new colour, with the drawing order it was
// given. `pointer` is the newest applied entry (-1: none). A new entry after some undos
// destroys the undone drawn objects for good.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"

namespace lullwick {
class Button;
}

namespace lullwick::coloring::logic {

enum class EType { Object = 0, Color = 1 };

struct Element {
    EType type = EType::Object;
    ObjectRef transform;  // the drawn object or the coloured part
    Color color = Color::White();
    int sortingOrder = 0;
};

class History : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "History";
    static void Describe(TypeBuilder<History>& t);

    ComponentRef<Button> undoBtn, redoBtn;  // looked up by name when not set

    void AddToPool(Element element);
    void UnDo();
    void Redo();
    void RemoveLastElement();
    // Drops the entry of that drawn object, wherever it is (a too-short line's own, with a
    // fill added after it left in place).
    void RemoveEntryOf(const GameObject& object);
    void CleanPool();
    // The newest entry at or below `index` of the same type and object as `element`.
    const Element* getPreviousElementOf(const Element& element, int index) const;
    // The last entry of the list, whatever the pointer.
    const Element* GetLastElement() const;
    int GetPoolSize() const { return static_cast<int>(pool_.size()); }
    int GetPointer() const { return pointer_; }
    const std::vector<Element>& Pool() const { return pool_; }
    void CheckUnDoRedoButtonsStatus();
    // The drawing order of the object's sprite, else of its line.
    static void SetSortingOrder(GameObject& target, int sortingOrder);

  private:
    int pointer_ = -1;
    std::vector<Element> pool_;
};

}  // namespace lullwick::coloring::logic
