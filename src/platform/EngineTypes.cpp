/*
 * Fills the global TypeRegistry with the built-in component types. ReadBinding looks types up
 * there by name, so a binding that names one of them is refused as an unknown type unless it has
 * been registered by then. GameObject::AddComponent<T> calls Register for its type too, on every
 * add.
 */
#include "platform/EngineTypes.h"

#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Bodies.h"
#include "platform/Camera.h"
#include "platform/Particles.h"
#include "platform/Physics2D.h"
#include "platform/SpriteButton.h"
#include "platform/SpriteRenderer.h"
#include "platform/Ui.h"

namespace lullwick {

void RegisterEngineTypes() {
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
    r.Register<Text>();
    r.Register<Button>();
    r.Register<Shadow>();
    r.Register<EventTrigger>();
    r.Register<SpriteButton>();
}

}  // namespace lullwick
