/*
 * Keeps one list of changes and an index into it, pointer_: entries up to the index are applied,
 * those above it are undone but kept for Redo. AddToPool cuts off that undone tail before it
 * appends, while UnDo and Redo move the index by one and change the scene to match. The two
 * buttons are set afresh from the list and the index after each change to them.
 */
#include "activities/coloring/logic/History.h"

#include "activities/coloring/logic/ShapePart.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"

namespace lullwick::coloring::logic {

void History::Describe(TypeBuilder<History>& t) {
    t.Field("undoBtn", &History::undoBtn)
        .Field("redoBtn", &History::redoBtn)
        .Op("UnDo", &History::UnDo)
        .Op("Redo", &History::Redo)
        .Op("CleanPool", &History::CleanPool);
}

// With three entries and pointer_ at 0 after two undos, entries 2 and 1 go, from the top down so
// that the indices still to visit stay valid. The new entry then lands at 1, and pointer_ with it.
void History::AddToPool(Element element) {
    // Whatever was undone is gone once something new is done.
    for (int i = GetPoolSize() - 1; i > pointer_; --i) {
        if (pool_[i].type == EType::Object) {
            if (GameObject* o = pool_[i].transform.Get()) GetEngine().Destroy(*o);
        }
        pool_.erase(pool_.begin() + i);
    }
    pointer_ = GetPoolSize();
    pool_.push_back(element);
    CheckUnDoRedoButtonsStatus();
}

void History::UnDo() {
    if (pointer_ < 0) return;
    Element e = pool_[pointer_];
    if (GameObject* target = e.transform.Get()) {
        if (e.type == EType::Color) {
            ShapePart* part = target->GetComponent<ShapePart>();
            // A Color entry holds only the new colour, so the old one comes from the nearest
            // earlier entry of the same part. With red at 0 and blue at 1, the first undo brings
            // back red; the second finds nothing below and restores the part's initial colour and
            // order.
            const Element* previous = getPreviousElementOf(e, pointer_ - 1);
            if (previous != nullptr) {
                if (part != nullptr) part->SetColor(previous->color);
                SetSortingOrder(*target, previous->sortingOrder);
            } else if (part != nullptr) {
                part->ApplyInitialColor();
                SetSortingOrder(*target, part->initialSortingOrder);
            }
        } else {
            if (target->ActiveSelf()) target->SetActive(false);
            SetSortingOrder(*target, e.sortingOrder);
        }
    }
    // The index moves even when the target is gone, so a dead entry cannot block the ones below
    // it.
    --pointer_;
    CheckUnDoRedoButtonsStatus();
}

void History::Redo() {
    if (pointer_ + 1 >= GetPoolSize()) return;
    ++pointer_;
    Element e = pool_[pointer_];
    if (GameObject* target = e.transform.Get()) {
        if (e.type == EType::Color) {
            if (ShapePart* part = target->GetComponent<ShapePart>()) part->SetColor(e.color);
        } else {
            target->SetActive(!target->ActiveSelf());
        }
        SetSortingOrder(*target, e.sortingOrder);
    }
    CheckUnDoRedoButtonsStatus();
}

void History::RemoveLastElement() {
    if (pool_.empty()) return;
    pool_.pop_back();
    --pointer_;
    CheckUnDoRedoButtonsStatus();
}

void History::RemoveEntryOf(const GameObject& object) {
    for (int i = GetPoolSize() - 1; i >= 0; --i) {
        if (pool_[i].type != EType::Object || pool_[i].transform.Get() != &object) continue;
        pool_.erase(pool_.begin() + i);
        // With a line at 0, a fill at 1 and pointer_ at 1, removing the line shifts the fill to 0,
        // and pointer_ has to follow it there.
        if (i <= pointer_) --pointer_;
        break;
    }
    CheckUnDoRedoButtonsStatus();
}

void History::CleanPool() {
    pool_.clear();
    pointer_ = -1;
    CheckUnDoRedoButtonsStatus();
}

// An index of -1 skips the loop and gives null. The result points into pool_, so it must not be
// kept across an add or a removal.
const Element* History::getPreviousElementOf(const Element& element, int index) const {
    for (int i = std::min(index, GetPoolSize() - 1); i >= 0; --i) {
        const Element& e = pool_[i];
        if (e.type == element.type && e.transform == element.transform) return &e;
    }
    return nullptr;
}

const Element* History::GetLastElement() const {
    return pool_.empty() ? nullptr : &pool_.back();
}

void History::CheckUnDoRedoButtonsStatus() {
    auto lookUp = [&](ComponentRef<Button>& ref, std::string_view name) {
        if (ref.Get() != nullptr) return;
        if (GameObject* o = GetEngine().Find(name)) {
            if (Button* b = o->GetComponent<Button>()) ref = b->RefAs<Button>();
        }
    };
    lookUp(undoBtn, "UndoButton");
    lookUp(redoBtn, "RedoButton");
    Button* undo = undoBtn.Get();
    Button* redo = redoBtn.Get();
    if (undo == nullptr || redo == nullptr) {
        Log::Error("Undefined Undo/Redo references");
        return;
    }
    if (pool_.empty()) {
        undo->interactable = false;
        redo->interactable = false;
    } else if (pointer_ == GetPoolSize() - 1) {
        undo->interactable = true;
        redo->interactable = false;
    } else {
        undo->interactable = pointer_ != -1;
        redo->interactable = true;
    }
}

void History::SetSortingOrder(GameObject& target, int sortingOrder) {
    if (auto* sprite = target.GetComponent<SpriteRenderer>())
        sprite->sortingOrder = sortingOrder;
    else if (auto* line = target.GetComponent<LineRenderer>())
        line->sortingOrder = sortingOrder;
}

}  // namespace lullwick::coloring::logic
