/*
 * Filters what touches the bin by tag, then asks the current SpawnGiftManager whether it is the
 * carried item before destroying it; without a spawner nothing happens.
 */
#include "activities/decoration/DustBinCollider.h"

#include "activities/decoration/SpawnGiftManager.h"
#include "engine/Engine.h"
#include "engine/physics/Physics2D.h"
#include "game/base/SoundHalper.h"

namespace lullwick::decoration {

void DustBinCollider::Describe(TypeBuilder<DustBinCollider>&) {}

void DustBinCollider::OnTriggerEnter(Collider2D& other) {
    try {
        GameObject& item = other.Object();
        const bool sticker = item.CompareTag("Sticker");
        if (!sticker && !item.CompareTag("Toy")) return;
        SpawnGiftManager* spawner = SpawnGiftManager::Current(GetEngine());
        if (spawner == nullptr || spawner->Carried() != &item) return;
        // Cleared before the item is destroyed, so the spawner is not left holding a pointer to
        // it.
        spawner->Carrying(nullptr);
        GetEngine().Destroy(item);
        (sticker ? spawner->StickerBin() : spawner->ToyBin()).SetActive(false);
        PlayNamedSound(GetEngine(), "trash 3Snd");
    } catch (...) {
        // A bin that cannot finish its job leaves things as they are.
    }
}

}  // namespace lullwick::decoration
