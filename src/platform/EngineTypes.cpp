#include "platform/EngineTypes.h"

#include "platform/Camera.h"
#include "platform/Physics2D.h"
#include "platform/SpriteRenderer.h"
#include "platform/Ui.h"

namespace lullwick {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& t) {
    t.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("sortingLayer", &SpriteRenderer::sortingLayer)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
}

void RegisterEngineTypes() {
    auto& r = TypeRegistry::Global();
    r.Register<Camera>();
    r.Register<SpriteRenderer>();
    r.Register<BoxCollider2D>();
    r.Register<CircleCollider2D>();
    r.Register<PolygonCollider2D>();
    r.Register<BoxCollider>();
    r.Register<Canvas>();
    r.Register<RectTransform>();
    r.Register<Image>();
    r.Register<Text>();
    r.Register<Button>();
    r.Register<EventTrigger>();
}

}  // namespace lullwick
