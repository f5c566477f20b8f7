#include "activities/decoration/SpawnGiftManager.h"

#include <algorithm>

#include "activities/decoration/RDecorationManager.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Tween.h"
#include "game/base/Drag.h"
#include "game/base/GameManager.h"
#include "game/base/GeneralScript.h"
#include "game/base/SoundHalper.h"

namespace lullwick::decoration {

void SpawnGiftManager::Describe(TypeBuilder<SpawnGiftManager>& t) {
    using M = SpawnGiftManager;
    t.Field("_OnlyOnce", &M::_OnlyOnce)
        .Field("_StikerPrefebs", &M::_StikerPrefebs)
        .Field("_ToyPrefebs", &M::_ToyPrefebs)
        .Field("_DustBin", &M::_DustBin)
        .Field("_ToyDustBin", &M::_ToyDustBin);
}

void SpawnGiftManager::Awake() { MakeCurrent(*this); }

void SpawnGiftManager::Update() {
    Input& input = GetEngine().GetInput();
    if (!input.GetMouseButton(0)) {
        _OnlyOnce = true;
        return;
    }
    if (!_OnlyOnce) return;
    _OnlyOnce = false;
    // The panel's buttons lie over the floor: a press on them is theirs alone.
    if (input.IsPointerOverUi()) return;
    const Vec2 screen = input.PointerPosition();
    const Vec3 world = Camera::ScreenToWorld(GetEngine(), {screen.x, screen.y, 0});
    Collider2D* hit = GetEngine().Physics().OverlapPoint({world.x, world.y});
    if (hit == nullptr) return;
    const std::string& name = hit->Object().Name();
    Log::Info("hit name: {}", name);
    if (name == "WhiteBoard") {
        InstantiateSticker(Inside(world, "BoardPos1", "BoardPos2", "BoardPos3"), _StikerPrefebs);
    } else if (name == "FloorCollider") {
        InstantiateSticker(Inside(world, "Clean_Pos1", "Clean_Pos2", "Clean_Pos3"), _ToyPrefebs);
    }
}

Vec3 SpawnGiftManager::Inside(Vec3 p, const char* left, const char* rightTop, const char* bottom) const {
    // An item made outside the box its drag keeps it in could never be moved: every move of
    // it would lie outside too. The board's and the floor's colliders reach past their boxes
    // (their frames, the floor under the panel), so a press there makes it just inside.
    const Engine& engine = GetEngine();
    const GameObject* l = engine.Find(left);
    const GameObject* rt = engine.Find(rightTop);
    const GameObject* b = engine.Find(bottom);
    if (l == nullptr || rt == nullptr || b == nullptr) {
        Log::Warning("the corners {}, {}, {} are not all in the scene: the item is made where it was pressed",
                     left, rightTop, bottom);
        return p;
    }
    constexpr float kIn = 0.05f;
    const float x0 = l->Position().x + kIn, x1 = rt->Position().x - kIn;
    const float y0 = b->Position().y + kIn, y1 = rt->Position().y - kIn;
    if (x0 < x1) p.x = std::clamp(p.x, x0, x1);
    if (y0 < y1) p.y = std::clamp(p.y, y0, y1);
    return p;
}

GameObject* SpawnGiftManager::InstantiateSticker(Vec3 position, const ObjectRef& templ) {
    GameObject* made = nullptr;
    GeneralScript::CatchAll([&] {
        Engine& engine = GetEngine();
        GameObject& item = engine.Instantiate(*templ);
        item.SetActive(true);
        // Newer items are drawn above older ones, also across visits: the order is the run's.
        item.Require<SpriteRenderer>().sortingOrder = GameManager::Of(engine)._ToyOrder++;
        item.SetPosition({position.x, position.y, 0});
        item.AddComponent<Drag>();
        engine.Tweens().MoveTo(item, TweenParams::Y(position.y - 0.1f, 0.2f, Ease::Linear));
        engine.Tweens().MoveTo(item, TweenParams::Y(position.y, 0.4f, Ease::OutElastic).WithDelay(0.2f));
        PlayNamedSound(engine, "InstancaiteSnd");
        made = &item;
        if (RDecorationManager* manager = RDecorationManager::Current(engine)) manager->ItemPlaced();
    });
    return made;
}

void SpawnGiftManager::Carrying(GameObject* item) {
    if (item == nullptr) {
        carried_ = {};
        return;
    }
    carried_ = item->Ref();
    // Picked up mid-bounce: the bounce's return would pull it back to where it was made once
    // the drag lets it go.
    GetEngine().Tweens().Stop(*item);
}

}  // namespace lullwick::decoration
