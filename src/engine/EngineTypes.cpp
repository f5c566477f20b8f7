/*
 * Hands the engine's rendering, sound, physics and UI components to the one global type registry,
 * each as a template argument with no further data. What sets a component apart therefore has to
 * come from its own class, as AudioSource shows with its kTypeName and static Describe.
 */
#include "engine/EngineTypes.h"

#include "engine/render/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Bodies.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Layout.h"
#include "engine/ui/SpriteButton.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"

namespace lullwick {

void RegisterEngineTypes() {
    // Held by reference, since plain auto would register the types in a local copy.
    auto& r = TypeRegistry::Global();
    r.Register<Camera>();
    r.Register<SpriteRenderer>();
    r.Register<SpriteMask>();
    r.Register<LineRenderer>();
    r.Register<ParticleSystem>();
    r.Register<Animator>();
    r.Register<AudioSource>();
    r.Register<BoxCollider2D>();
    r.Register<CircleCollider2D>();
    r.Register<PolygonCollider2D>();
    r.Register<BoxCollider>();
    r.Register<Rigidbody2D>();
    r.Register<HingeJoint2D>();
    r.Register<DistanceJoint2D>();
    r.Register<Canvas>();
    r.Register<RectTransform>();
    r.Register<Image>();
    r.Register<RawImage>();
    r.Register<Text>();
    r.Register<Button>();
    r.Register<Shadow>();
    r.Register<EventTrigger>();
    r.Register<SpriteButton>();
    r.Register<GridLayoutGroup>();
    r.Register<ScrollRect>();
}

}  // namespace lullwick
