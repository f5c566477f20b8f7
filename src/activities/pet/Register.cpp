/*
 * Enters the pet activity's eight behaviours in the registry it is given, including
 * SoapBubbleEffect, which the soap trigger adds to objects while the game runs.
 */
#include "activities/pet/Register.h"

#include "activities/pet/BathroomManager.h"
#include "activities/pet/Mites.h"
#include "activities/pet/PetTriggers.h"
#include "activities/pet/PuppyDrag.h"
#include "engine/content/Operations.h"

namespace lullwick::pet {

void RegisterTypes(TypeRegistry& r) {
    r.Register<PuppyDrag>();
    r.Register<BathroomManager>();
    r.Register<MiteMovement>();
    r.Register<MiteColliderHandler>();
    r.Register<WaterDropCollider>();
    r.Register<SoapCollider>();
    r.Register<SprayCollider>();
    r.Register<SoapBubbleEffect>();
}

}  // namespace lullwick::pet
