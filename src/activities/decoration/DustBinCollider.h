// On each bin's trigger: the sticker or toy the child carries into it is thrown away. The bin
// of its kind hides (the drag's drop never comes for a thrown item) and "trash 3Snd" plays.
// Only the carried item goes: a bin that shows over a sticker lying in its corner leaves it.
// Failures are dropped silently.
#pragma once

#include "engine/object/Behaviour.h"

namespace lullwick::decoration {

class DustBinCollider : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "DustBinCollider";
    static void Describe(TypeBuilder<DustBinCollider>& t);

    void OnTriggerEnter(Collider2D& other) override;
};

}  // namespace lullwick::decoration
