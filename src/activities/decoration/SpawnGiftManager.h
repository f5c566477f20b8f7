// Turns presses on the wall board and the floor into stickers and toys. One spawn per press:
// the press goes to the topmost collider under the finger (the camera is orthographic, so the
// ray through the pointer is its world point); "WhiteBoard" gets a copy of the sticker
// template, "FloorCollider" one of the toy template, anything else (a placed sticker, the
// baby, the rug) nothing. A press that starts on the panel never spawns: its buttons lie over
// the floor's box. An item is made just inside the box its drag keeps it in, however near
// the board's frame or the floor's edge the press was.
//
// It is also the drag's host for the bins (DragBins): each bin shows while an item of its kind
// is carried, and knows which item that is.
#pragma once

#include "activities/decoration/DecorationDragRules.h"
#include "engine/object/Behaviour.h"
#include "game/base/SceneService.h"

namespace lullwick::decoration {

class SpawnGiftManager : public Behaviour, public SceneService<SpawnGiftManager>, public DragBins {
  public:
    static constexpr std::string_view kTypeName = "SpawnGiftManager";
    static void Describe(TypeBuilder<SpawnGiftManager>& t);

    bool _OnlyOnce = true;     // true while the pointer is up
    ObjectRef _StikerPrefebs;  // the hidden sticker template (tag "Sticker")
    ObjectRef _ToyPrefebs;     // the hidden toy template (tag "Toy")
    ObjectRef _DustBin;        // the sticker bin, shown while a sticker is carried
    ObjectRef _ToyDustBin;     // the toy bin, shown while a toy is carried

    void Awake() override;
    void Update() override;

    // A shown copy of `templ` at (x, y, 0), drawn above every item before it, with a Drag and
    // a little bounce. Null when it failed (logged).
    GameObject* InstantiateSticker(Vec3 position, const ObjectRef& templ);

    GameObject& StickerBin() override { return *_DustBin; }
    GameObject& ToyBin() override { return *_ToyDustBin; }
    void Carrying(GameObject* item) override;
    // The sticker or toy the child holds now, or null.
    GameObject* Carried() const { return carried_.Get(); }

  private:
    // `p`, moved just inside the box that three corner objects span (the drag's bounds).
    Vec3 Inside(Vec3 p, const char* left, const char* rightTop, const char* bottom) const;
    ObjectRef carried_;
};

}  // namespace lullwick::decoration
