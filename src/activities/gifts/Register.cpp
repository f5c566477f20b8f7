/*
 * Makes GiftSceneHandler known to the type registry that the caller hands in.
 */
#include "activities/gifts/Register.h"

#include "activities/gifts/GiftSceneHandler.h"
#include "engine/content/Operations.h"

namespace lullwick::gifts {

void RegisterTypes(TypeRegistry& r) {
    r.Register<GiftSceneHandler>();
}

}  // namespace lullwick::gifts
