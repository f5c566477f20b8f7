#include "backend/sdl/Renderer.h"

#include "backend/sdl/Fonts.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/content/Content.h"
#include "engine/Engine.h"
#include "engine/object/Services.h"
#include "engine/object/GameObject.h"
#include "engine/input/Input.h"
#include "engine/base/Log.h"
#include "engine/render/Particles.h"
#include "engine/object/Scene.h"
#include "engine/render/LineMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Ui.h"

namespace lullwick::sdl {

namespace {

// Cached text and masked-sprite images unused for this many frames are freed.
constexpr uint64_t kKeepFrames = 120;

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
SDL_Color ToSdl(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

SDL_Texture* Upload(SDL_Renderer* r, int w, int h, const uint8_t* rgba, int access) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, access, w, h);
    if (t == nullptr) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    if (rgba) SDL_UpdateTexture(t, nullptr, rgba, w * 4);
    return t;
}

// A quad's four corners, bottom left first, counter-clockwise, with texture coordinates.
void Quad(SDL_Renderer* r, SDL_Texture* tex, const SDL_FPoint (&p)[4], const SDL_FPoint (&uv)[4],
          SDL_Color c) {
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {p[i], c, uv[i]};
    static const int kIndex[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, tex, v, 4, kIndex, 6);
}

}  // namespace

struct Renderer::Frame {
    struct CanvasList {
        const Canvas* canvas;
        int seq;
        std::vector<std::pair<int, const Component*>> items;  // kind 0..4, hierarchy order
    };
    std::vector<Item> world;
    std::vector<const SpriteMask*> masks;
    std::vector<CanvasList> canvases;
};

Renderer::Renderer(SDL_Renderer* renderer, std::filesystem::path content)
    : renderer_(renderer), content_(std::move(content)) {
    if (TTF_Init() != 0) Log::Warning("the text library cannot start: {}", TTF_GetError());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name &&
                std::string_view(info.name) == "software";
    // The default particle: a soft round dot.
    constexpr int kDot = 32;
    std::vector<uint8_t> dot(kDot * kDot * 4);
    for (int y = 0; y < kDot; ++y)
        for (int x = 0; x < kDot; ++x) {
            float dx = (x + 0.5f) / kDot * 2 - 1, dy = (y + 0.5f) / kDot * 2 - 1;
            float a = math::Clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
            uint8_t* p = &dot[size_t(y * kDot + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = Byte(std::min(1.0f, a * 1.6f));
        }
    dot_ = Upload(renderer_, kDot, kDot, dot.data(), SDL_TEXTUREACCESS_STATIC);
}

Renderer::~Renderer() {
    for (auto& [_, p] : art_) SDL_DestroyTexture(p.texture);
    for (auto& [_, r] : runtime_) SDL_DestroyTexture(r.texture);
    for (auto& [_, m] : masked_) SDL_DestroyTexture(m.texture);
    for (auto& [_, t] : texts_) SDL_DestroyTexture(t.texture);
    for (auto& [_, t] : scaled_) SDL_DestroyTexture(t.texture);
    for (auto& [_, t] : targets_) SDL_DestroyTexture(t.texture);
    for (auto& [_, f] : fonts_) TTF_CloseFont(f);
    SDL_DestroyTexture(dot_);
    TTF_Quit();
}

// Pictures

const Renderer::Pixels* Renderer::ArtPixels(const std::string& name) {
    auto it = pixels_.find(name);
    if (it != pixels_.end()) return it->second.rgba.empty() ? nullptr : &it->second;
    Pixels px;
    PngImage image;
    std::string error;
    bool plain = IsContentName(name);
    if (plain && ReadPng(content_ / "art" / name, image, 4096, &error)) {
        px.width = int(image.width);
        px.height = int(image.height);
        px.rgba = std::move(image.rgba);
    } else {
        Log::Warning("picture '{}' cannot be drawn: {}", name,
                     plain ? error : std::string("not a name under art/"));
    }
    auto& stored = pixels_[name] = std::move(px);
    return stored.rgba.empty() ? nullptr : &stored;
}

const Renderer::Picture* Renderer::Art(const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = art_.find(name);
    if (it != art_.end()) return it->second.texture ? &it->second : nullptr;
    Picture pic;
    bool wanted = pixels_.count(name) > 0;  // already read for a mask or a masked sprite
    if (const Pixels* px = ArtPixels(name)) {
        pic.width = px->width;
        pic.height = px->height;
        pic.texture = Upload(renderer_, px->width, px->height, px->rgba.data(),
                             SDL_TEXTUREACCESS_STATIC);
        pic.opaque = true;
        for (size_t i = 3; i < px->rgba.size() && pic.opaque; i += 4) pic.opaque = px->rgba[i] == 255;
        if (pic.texture == nullptr) Log::Warning("picture '{}': {}", name, SDL_GetError());
    }
    // The CPU copy stays only for pictures that masks or masked sprites use.
    if (!wanted) pixels_.erase(name);
    auto& stored = art_[name] = pic;
    return stored.texture ? &stored : nullptr;
}

SDL_Texture* Renderer::RuntimeTexture(const Sprite& sprite) {
    Texture2D* tex = sprite.texture.get();
    auto& entry = runtime_[tex];
    if (entry.texture && entry.source.expired()) {  // a new texture at a freed one's address
        DropRuntime(entry.texture);
        entry = {};
    }
    if (entry.texture == nullptr) {
        entry.source = sprite.texture;
        entry.texture = Upload(renderer_, tex->Width(), tex->Height(), nullptr,
                               SDL_TEXTUREACCESS_STREAMING);
        entry.version = 0;
        tex->TakeChanged();
        if (entry.texture == nullptr) return nullptr;
        // The first upload is the whole texture.
        PixelRect all{0, 0, tex->Width(), tex->Height()};
        std::vector<uint8_t> rows(size_t(all.width) * all.height * 4);
        for (int y = 0; y < all.height; ++y)
            std::copy_n(tex->Data() + size_t(all.height - 1 - y) * all.width * 4,
                        size_t(all.width) * 4, &rows[size_t(y) * all.width * 4]);
        SDL_UpdateTexture(entry.texture, nullptr, rows.data(), all.width * 4);
        entry.version = tex->Version();
    } else if (entry.version != tex->Version()) {
        // Only the changed rectangle goes up; our rows run from the bottom, SDL's from the top.
        PixelRect r = tex->TakeChanged();
        if (!r.Empty()) {
            std::vector<uint8_t> rows(size_t(r.width) * r.height * 4);
            for (int y = 0; y < r.height; ++y)
                std::copy_n(tex->Data() + (size_t(r.y + r.height - 1 - y) * tex->Width() + r.x) * 4,
                            size_t(r.width) * 4, &rows[size_t(y) * r.width * 4]);
            SDL_Rect dst{r.x, tex->Height() - (r.y + r.height), r.width, r.height};
            SDL_UpdateTexture(entry.texture, &dst, rows.data(), r.width * 4);
        }
        entry.version = tex->Version();
    }
    return entry.texture;
}

TTF_Font* Renderer::Font(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 4, 400);
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    if (fontMissing_) return nullptr;
    TTF_Font* f = TTF_OpenFont((content_ / "fonts" / kFontFile).c_str(), pixelSize);
    if (f == nullptr) {
        Log::Warning("the font {} cannot be opened ({}); texts are not drawn",
                     (content_ / "fonts" / kFontFile).string(), TTF_GetError());
        fontMissing_ = true;
        return nullptr;
    }
    fonts_[pixelSize] = f;
    return f;
}

// The frame

void Renderer::Gather(const Engine& engine, Frame& frame) {
    int seq = 0;
    std::function<void(const GameObject&, int)> walk = [&](const GameObject& o, int canvas) {
        if (!o.ActiveInHierarchy()) return;
        if (canvas < 0) {
            if (auto* c = o.GetComponent<Canvas>(); c && c->Enabled()) {
                canvas = static_cast<int>(frame.canvases.size());
                frame.canvases.push_back({c, seq, {}});
            }
        }
        auto add = [&](const Component* c, int kind, int layer, int order) {
            if (c == nullptr || !c->Enabled()) return;
            if (canvas >= 0)
                frame.canvases[size_t(canvas)].items.emplace_back(kind, c);
            else
                frame.world.push_back({layer, order, seq, c, kind});
        };
        if (auto* sr = o.GetComponent<SpriteRenderer>())
            add(sr, 0, sr->sortingLayer, sr->sortingOrder);
        if (auto* line = o.GetComponent<LineRenderer>())
            add(line, 1, line->sortingLayer, line->sortingOrder);
        if (auto* ps = o.GetComponent<ParticleSystem>())
            add(ps, 2, ps->sortingLayer, ps->sortingOrder);
        if (canvas >= 0) {
            add(o.GetComponent<Image>(), 3, 0, 0);
            add(o.GetComponent<Text>(), 4, 0, 0);
            add(o.GetComponent<RawImage>(), 5, 0, 0);
        }
        if (auto* mask = o.GetComponent<SpriteMask>(); mask && mask->Enabled())
            frame.masks.push_back(mask);
        ++seq;
        for (const GameObject* child : o.Children()) walk(*child, canvas);
    };
    for (const Scene* scene : engine.Scenes())
        for (const GameObject* root : scene->Roots()) walk(*root, -1);
    // Objects kept across loads (the ad overlay) are drawn as well, after the loaded scenes.
    for (const GameObject* root : engine.PersistentScene().Roots()) walk(*root, -1);
    std::stable_sort(frame.world.begin(), frame.world.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.seq < b.seq;
    });
    std::stable_sort(frame.canvases.begin(), frame.canvases.end(),
                     [](auto& a, auto& b) { return a.canvas->sortingOrder < b.canvas->sortingOrder; });
}

void Renderer::Draw(const Engine& engine) {
    ++frameNumber_;
    screen_ = engine.ScreenSize();
    Frame frame;
    Gather(engine, frame);

    std::vector<const Camera*> cameras;
    for (const Component* c : engine.Tracked<Camera>()) {
        auto* cam = static_cast<const Camera*>(c);
        if (cam->IsActiveAndEnabled()) cameras.push_back(cam);
    }
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // Cameras into textures first, so raw images show this frame's pictures.
    for (const Camera* cam : cameras)
        if (cam->RendersToTexture()) DrawToTexture(*cam, frame);
    std::erase_if(cameras, [](const Camera* cam) { return cam->RendersToTexture(); });
    if (cameras.empty()) {
        DrawCamera(nullptr, frame, true);
    } else {
        for (size_t i = 0; i < cameras.size(); ++i) DrawCamera(cameras[i], frame, i == 0);
    }

    // Canvases: world drawables inside them go through the main camera.
    const Camera* main = Camera::Main(engine);
    camPos_ = main ? main->Object().Position() : Vec3{0, 0, -10};
    camSize_ = main ? main->orthographicSize : 5.0f;
    for (auto& list : frame.canvases)
        for (auto& [kind, c] : list.items) DrawItem(kind, *c, frame);
    DrawToast(engine);
    Sweep();
}

// A text drawn once in the bundled font and kept while it is in use; null when it cannot be.
Renderer::TextImage* Renderer::RenderedText(const std::string& text, int size, TextAlign align,
                                            int wrap) {
    auto key = std::make_tuple(text, size * 4 + int(align), wrap);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TTF_Font* font = Font(size);
        if (font == nullptr) return nullptr;
        TTF_SetFontWrappedAlign(font, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                      : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                  : TTF_WRAPPED_ALIGN_CENTER);
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255}, wrap);
        TextImage img;
        if (s) {
            img.texture = SDL_CreateTextureFromSurface(renderer_, s);
            img.width = s->w;
            img.height = s->h;
            SDL_FreeSurface(s);
            if (img.texture) SDL_SetTextureBlendMode(img.texture, SDL_BLENDMODE_BLEND);
        }
        it = texts_.emplace(key, img).first;
    }
    TextImage& img = it->second;
    img.lastFrame = frameNumber_;
    return img.texture != nullptr ? &img : nullptr;
}

// The system's toast, over everything, as the phone draws it above the app: low, just above the
// banner's strip (the lowest 90 of 720), under the level counter's Next.
void Renderer::DrawToast(const Engine& engine) {
    const Services::Toast* toast = engine.GetServices().CurrentToast(engine.GetClock().RealTime());
    if (toast == nullptr) return;
    float k = screen_.y / 720.0f;
    int size = std::max(1, int(std::lround(28 * k)));
    TextImage* rendered = RenderedText(toast->text, size, TextAlign::Center, int(screen_.x * 0.6f));
    if (rendered == nullptr) return;
    TextImage& img = *rendered;
    float w = float(img.width), h = float(img.height), pad = 18 * k;
    SDL_FRect box{std::round((screen_.x - w) / 2 - pad), std::round(screen_.y - 92 * k - h - 2 * pad),
                  w + 2 * pad, h + 2 * pad};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 40, 40, 48, 225);
    SDL_RenderFillRectF(renderer_, &box);
    SDL_FRect dst{box.x + pad, box.y + pad, w, h};
    SDL_RenderCopyF(renderer_, img.texture, nullptr, &dst);
}

void Renderer::DrawItem(int kind, const Component& c, const Frame& frame) {
    switch (kind) {
        case 0: DrawSprite(static_cast<const SpriteRenderer&>(c), frame); break;
        case 1: DrawLine(static_cast<const LineRenderer&>(c)); break;
        case 2: DrawParticles(static_cast<const ParticleSystem&>(c)); break;
        default: DrawGraphic(kind, c); break;
    }
}

void Renderer::DrawCamera(const Camera* camera, const Frame& frame, bool first) {
    Camera defaults;
    camPos_ = camera ? camera->Object().Position() : Vec3{0, 0, -10};
    camSize_ = camera ? camera->orthographicSize : 5.0f;
    const Camera& settings = camera ? *camera : defaults;
    if (first || settings.clearFlags == CameraClear::SolidColor) {
        SDL_Color bg = first && settings.clearFlags == CameraClear::DepthOnly
                           ? SDL_Color{0, 0, 0, 255}
                           : ToSdl(settings.backgroundColor);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        SDL_FRect all{0, 0, screen_.x, screen_.y};
        SDL_RenderFillRectF(renderer_, &all);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    for (const Item& item : frame.world)
        if (settings.Sees(item.component->Object().Layer())) DrawItem(item.kind, *item.component, frame);
}

// A camera with a target size draws its world drawables into a texture of its own, kept from
// frame to frame (a new one when the size changes), cleared first to its background, or to
// clear when it draws over nothing (DepthOnly).
void Renderer::DrawToTexture(const Camera& camera, const Frame& frame) {
    Vec2 size = camera.PixelSize();
    int w = int(size.x), h = int(size.y);
    Target& target = targets_[camera.Id().Key()];
    target.lastFrame = frameNumber_;
    if (target.texture && (target.width != w || target.height != h)) {
        SDL_DestroyTexture(target.texture);
        target.texture = nullptr;
    }
    if (target.texture == nullptr) {
        target.texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
        target.width = w;
        target.height = h;
        if (target.texture == nullptr) {
            if (!target.failed)
                Log::Warning("camera '{}' cannot draw into a texture of {} x {}: {}",
                             camera.Object().Name(), w, h, SDL_GetError());
            target.failed = true;
            return;
        }
        SDL_SetTextureBlendMode(target.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    Vec2 screen = screen_;
    if (SDL_SetRenderTarget(renderer_, target.texture) != 0) {
        if (!target.failed) Log::Warning("camera '{}': {}", camera.Object().Name(), SDL_GetError());
        target.failed = true;
        return;
    }
    screen_ = {float(w), float(h)};
    if (camera.clearFlags == CameraClear::DepthOnly) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    DrawCamera(&camera, frame, false);
    SDL_SetRenderTarget(renderer_, previous);
    screen_ = screen;
    target.drawn = true;
}

// The latest picture of the raw image's camera, stretched over its rectangle.
void Renderer::DrawRawImage(const RawImage& image) {
    auto* rt = image.Object().GetComponent<RectTransform>();
    const Camera* camera = image.camera.Get();
    if (rt == nullptr || camera == nullptr || !camera->IsActiveAndEnabled() ||
        !camera->RendersToTexture())
        return;
    auto it = targets_.find(camera->Id().Key());
    if (it == targets_.end() || it->second.texture == nullptr || !it->second.drawn) return;
    SDL_Color c = ToSdl(GraphicColor(image.Object(), image.color, nullptr));
    if (c.a == 0) return;
    ScreenRect r = rt->Rect();
    SDL_FRect dst{r.min.x, screen_.y - r.max.y, r.max.x - r.min.x, r.max.y - r.min.y};
    SDL_Texture* tex = it->second.texture;
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    // Not through Copy: its kept scaled copies would show an old picture.
    SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
}

float Renderer::PixelsPerUnit() const {
    return screen_.y / (2 * camSize_);
}

SDL_FPoint Renderer::ToPixels(Vec3 world) const {
    float k = PixelsPerUnit();
    return {(world.x - camPos_.x) * k + screen_.x / 2, screen_.y / 2 - (world.y - camPos_.y) * k};
}

SDL_Texture* Renderer::PlainCopy(SDL_Texture* tex, const SDL_Rect& part, int w, int h) {
    SDL_Texture* copy =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (copy == nullptr) return nullptr;
    // Without blending, keeping the alpha; the source's tint goes into the copy.
    Uint8 a;
    SDL_GetTextureAlphaMod(tex, &a);
    SDL_BlendMode mode;
    SDL_GetTextureBlendMode(tex, &mode);
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(renderer_, copy);
    SDL_RenderCopy(renderer_, tex, &part, nullptr);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetTextureBlendMode(tex, mode);
    SDL_SetTextureAlphaMod(tex, a);
    return copy;
}

void Renderer::Copy(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst, bool keepScaled,
                    uint64_t version) {
    int w = int(std::lround(dst.w)), h = int(std::lround(dst.h));
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    SDL_Rect part = src ? *src : SDL_Rect{0, 0, tw, th};
    // Big copies would cost more memory than they save time: a full screen is the limit.
    constexpr size_t kMaxPixels = 1280 * 720 * 4;
    bool scaled = w != part.w || h != part.h;
    if (!software_ || !keepScaled || !scaled || w <= 0 || h <= 0 || size_t(w) * h > 1280 * 720) {
        SDL_RenderCopyF(renderer_, tex, src, &dst);
        return;
    }
    // The copy is drawn with the source's tint and blending of this draw.
    Uint8 r, g, b, a;
    SDL_GetTextureColorMod(tex, &r, &g, &b);
    SDL_GetTextureAlphaMod(tex, &a);
    SDL_BlendMode mode;
    SDL_GetTextureBlendMode(tex, &mode);
    // A tinted picture (a coloured part) gets its tint baked into its copy: SDL blends a
    // colour-modulated picture far slower than a plain one.
    uint32_t tint = uint32_t(r) << 16 | uint32_t(g) << 8 | b;
    ScaledKey key{tex, part.x, part.y, part.w, part.h, w, h, version, tint};
    auto it = scaled_.find(key);
    if (it == scaled_.end()) {
        if (scaledPixels_ + size_t(w) * h > kMaxPixels) {
            SDL_RenderCopyF(renderer_, tex, src, &dst);
            return;
        }
        // A tinted picture is tinted once at its own size, and its scaled copies are plain
        // stretches of that: under a zoom every frame needs new ones, and SDL stretches a
        // colour-modulated picture at a fraction of the speed of a plain one.
        SDL_Texture* from = tex;
        SDL_Rect fromPart = part;
        if (tint != 0xFFFFFFu) {
            ScaledKey baseKey{tex, part.x, part.y, part.w, part.h, part.w, part.h, version, tint};
            auto base = scaled_.find(baseKey);
            if (base == scaled_.end() &&
                scaledPixels_ + size_t(part.w) * part.h + size_t(w) * h <= kMaxPixels) {
                if (SDL_Texture* t = PlainCopy(tex, part, part.w, part.h)) {
                    scaledPixels_ += size_t(part.w) * part.h;
                    base = scaled_.emplace(baseKey, Scaled{t, 0}).first;
                }
            }
            if (base != scaled_.end()) {
                base->second.lastFrame = frameNumber_;
                from = base->second.texture;
                fromPart = {0, 0, part.w, part.h};
                SDL_SetTextureColorMod(from, 255, 255, 255);
            }
        }
        SDL_Texture* made = PlainCopy(from, fromPart, w, h);
        if (made == nullptr) {
            SDL_RenderCopyF(renderer_, tex, src, &dst);
            return;
        }
        scaledPixels_ += size_t(w) * h;
        it = scaled_.emplace(key, Scaled{made, 0}).first;
    }
    it->second.lastFrame = frameNumber_;
    SDL_SetTextureColorMod(it->second.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(it->second.texture, a);
    SDL_SetTextureBlendMode(it->second.texture, mode);
    SDL_Rect at{int(std::lround(dst.x)), int(std::lround(dst.y)), w, h};
    SDL_RenderCopy(renderer_, it->second.texture, nullptr, &at);
}

// Sprites

void Renderer::DrawSprite(const SpriteRenderer& sr, const Frame& frame) {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    Vec2 pivot{0.5f, 0.5f};
    float ppu = 100;
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;  // v0 is the top
    bool opaque = false;
    if (sr.runtimeSprite && sr.runtimeSprite->texture) {
        const Sprite& s = *sr.runtimeSprite;
        tex = RuntimeTexture(s);
        w = s.rect.width;
        h = s.rect.height;
        pivot = s.pivot;
        ppu = s.pixelsPerUnit;
        float tw = float(s.texture->Width()), th = float(s.texture->Height());
        u0 = s.rect.x / tw;
        u1 = (s.rect.x + s.rect.width) / tw;
        v0 = (th - (s.rect.y + s.rect.height)) / th;
        v1 = (th - s.rect.y) / th;
    } else {
        // A masked sprite's pixels are read first, so that its picture keeps them.
        bool masked = sr.maskInteraction != MaskInteraction::None;
        const Pixels* px = masked && !sr.sprite.empty() ? ArtPixels(sr.sprite) : nullptr;
        if (const Picture* pic = Art(sr.sprite)) {
            // Masks act on pictures; a painted texture's sprite is drawn whole for now.
            tex = pic->texture;
            w = pic->width;
            h = pic->height;
            opaque = pic->opaque && !masked;
            if (masked) tex = px ? ComposeMasked(sr, frame, w, h, px->rgba.data()) : nullptr;
        }
    }
    if (tex == nullptr || w <= 0 || h <= 0) return;
    const GameObject& o = sr.Object();
    Vec3 pos = o.Position(), scale = o.LossyScale();
    Quat rot = o.Rotation();
    SDL_Color c = ToSdl(sr.color);
    // Where the sprite's unit axes land on screen (y up).
    Vec3 ax = rot.Rotate({scale.x, 0, 0}), ay = rot.Rotate({0, scale.y, 0});
    float lenX = std::hypot(ax.x, ax.y), lenY = std::hypot(ay.x, ay.y);
    if (lenX < 1e-6f || lenY < 1e-6f) return;
    float det = ax.x * ay.y - ax.y * ay.x;
    float k = PixelsPerUnit();
    if (std::abs(ax.x * ay.x + ax.y * ay.y) <= 1e-3f * lenX * lenY) {
        // A rotated, scaled rectangle: SDL's own copy, the fast path of the software renderer.
        float dw = lenX * w / ppu * k, dh = lenY * h / ppu * k;
        SDL_FPoint at = ToPixels(pos);
        SDL_FRect dst{at.x - pivot.x * dw, at.y - (1 - pivot.y) * dh, dw, dh};
        SDL_FPoint centre{pivot.x * dw, (1 - pivot.y) * dh};
        int flip = (sr.flipX ? SDL_FLIP_HORIZONTAL : 0) |
                   ((sr.flipY != (det < 0)) ? SDL_FLIP_VERTICAL : 0);
        float th = 0, tw = 0;
        if (sr.runtimeSprite) {
            tw = float(sr.runtimeSprite->texture->Width());
            th = float(sr.runtimeSprite->texture->Height());
        }
        SDL_Rect src{int(std::lround(u0 * tw)), int(std::lround(v0 * th)), w, h};
        SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tex, c.a);
        // Blending an opaque picture changes nothing but costs the software renderer most.
        bool plain = opaque && c.a == 255;
        if (plain) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        double angle = -std::atan2(ax.y, ax.x) * kRadToDeg;
        const SDL_Rect* from = sr.runtimeSprite ? &src : nullptr;
        // The plain copy where it will do: the software renderer's turned copy rotates a
        // temporary surface on every call.
        if (flip == 0 && std::abs(angle) < 0.01)
            // A part of a painted picture (a colouring page's region) is kept scaled too,
            // until the picture is painted again.
            Copy(tex, from, dst, sr.maskInteraction == MaskInteraction::None,
                 sr.runtimeSprite ? sr.runtimeSprite->texture->Version() : 0);
        else
            SDL_RenderCopyExF(renderer_, tex, from, &dst, angle, &centre,
                              static_cast<SDL_RendererFlip>(flip));
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        if (plain) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        return;
    }
    // Skewed by a parent's uneven scale: four corners of geometry.
    float x0 = -pivot.x * w / ppu, x1 = (1 - pivot.x) * w / ppu;
    float y0 = -pivot.y * h / ppu, y1 = (1 - pivot.y) * h / ppu;
    auto corner = [&](float x, float y) {
        return ToPixels(pos + rot.Rotate(Scale({x, y, 0}, scale)));
    };
    if (sr.flipX) std::swap(u0, u1);
    if (sr.flipY) std::swap(v0, v1);
    SDL_FPoint p[4] = {corner(x0, y0), corner(x1, y0), corner(x1, y1), corner(x0, y1)};
    SDL_FPoint uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    Quad(renderer_, tex, p, uv, c);
}

// A masked sprite is composed on the CPU: each of its pixels is kept or cleared by whether
// the masks cover the place it is drawn. The result is kept until the sprite, the masks or
// their transforms change, so still masks cost nothing per frame. The hair styling hides a
// hairdo under hundreds of small masks and switches a few off per frame, so a change to masks
// recomposes only the texels that the changed masks cover before and after, and each texel is
// tested only against the masks whose footprint reaches it (bounds in the sprite's texels,
// kept by bands of rows, then each mask's span on the row).
// A change to the sprite itself recomposes it whole. Either way every texel gets the same
// answer as a full composition: the bounds are conservative and the test is the same.
SDL_Texture* Renderer::ComposeMasked(const SpriteRenderer& sr, const Frame& frame, int w, int h,
                                     const uint8_t* rgba) {
    constexpr Vec2 pivot{0.5f, 0.5f};  // pictures under art/ are drawn about their centre
    constexpr float ppu = 100;
    const GameObject& o = sr.Object();
    Vec3 pos = o.Position(), scale = o.LossyScale();
    Quat rot = o.Rotation();
    std::vector<float> key{pos.x,   pos.y,   pos.z,   scale.x,          scale.y,
                           scale.z, rot.x,   rot.y,   rot.z,            rot.w,
                           float(sr.flipX),  float(sr.flipY), float(int(sr.maskInteraction))};

    // Each mask's texel position is an affine function of the sprite's texel position.
    auto worldOf = [&](float tx, float ty) {  // texel coordinates, y from the top
        float lx = (tx / w - pivot.x) * w / ppu, ly = ((h - ty) / h - pivot.y) * h / ppu;
        if (sr.flipX) lx = -lx;
        if (sr.flipY) ly = -ly;
        return pos + rot.Rotate(Scale({lx, ly, 0}, scale));
    };
    struct Live {
        uint64_t id;
        const Pixels* px;
        Masked::Mask state;
        float ox = 0, oy = 0, xx = 0, xy = 0, yx = 0, yy = 0;  // at texel (0.5, 0.5), per step
        float cutoff = 0;
    };
    std::vector<Live> live;
    live.reserve(frame.masks.size());
    for (const SpriteMask* m : frame.masks) {
        if (!m->Affects(sr.sortingOrder)) continue;
        const Pixels* px = ArtPixels(m->sprite);
        if (px == nullptr) continue;
        const GameObject& mo = m->Object();
        Vec3 mpos = mo.Position(), ms = mo.LossyScale();
        Quat mrot = mo.Rotation();
        Live& l = live.emplace_back(Live{m->Id().Key(), px, {}});
        l.state.key = {mpos.x, mpos.y, mpos.z, ms.x,    ms.y,          ms.z,
                       mrot.x, mrot.y, mrot.z, mrot.w, m->alphaCutoff};
        l.state.sprite = m->sprite;
        // A mask at scale 0 on either axis (a pop-up about to grow) covers nothing, as a
        // collider at scale 0 meets nothing: mapping every texel onto its centre would hide
        // or show the whole sprite.
        if (ms.x == 0 || ms.y == 0) continue;
        Quat minv = mrot.Inverse();
        float mw = float(px->width), mh = float(px->height);
        auto texelOf = [&](Vec3 world) {
            Vec3 lp = minv.Rotate(world - mpos);
            float lx = lp.x / ms.x, ly = lp.y / ms.y;
            return Vec2{(lx * 100 / mw + 0.5f) * mw, (0.5f - ly * 100 / mh) * mh};
        };
        Vec2 a = texelOf(worldOf(0.5f, 0.5f));
        Vec2 bx = texelOf(worldOf(1.5f, 0.5f));
        Vec2 by = texelOf(worldOf(0.5f, 1.5f));
        l.ox = a.x, l.oy = a.y, l.xx = bx.x - a.x, l.xy = bx.y - a.y;
        l.yx = by.x - a.x, l.yy = by.y - a.y;
        l.cutoff = std::clamp(m->alphaCutoff, 0.0f, 1.0f) * 255;
        // The sprite texels that map into the mask's picture: the inverse map of its corners
        // (half a mask texel out), widened by a texel against rounding. A map that cannot be
        // inverted (a sprite at scale 0) may reach anywhere.
        double det = double(l.xx) * l.yy - double(l.yx) * l.xy;
        if (!(std::abs(det) > 1e-12)) {
            l.state.bounds = {0, 0, w, h};
            continue;
        }
        double lo[2] = {1e18, 1e18}, hi[2] = {-1e18, -1e18};
        for (auto [cx, cy] : {std::pair{-0.5, -0.5}, {mw + 0.5, -0.5}, {-0.5, mh + 0.5},
                              {mw + 0.5, mh + 0.5}}) {
            double dx = cx - l.ox, dy = cy - l.oy;
            double t[2] = {(dx * l.yy - l.yx * dy) / det, (l.xx * dy - l.xy * dx) / det};
            for (int i = 0; i < 2; ++i) lo[i] = std::min(lo[i], t[i]), hi[i] = std::max(hi[i], t[i]);
        }
        auto clampTo = [](double v, int n) { return int(std::clamp(v, 0.0, double(n))); };
        l.state.bounds = {clampTo(std::floor(lo[0]) - 1, w), clampTo(std::floor(lo[1]) - 1, h),
                          clampTo(std::ceil(hi[0]) + 2, w), clampTo(std::ceil(hi[1]) + 2, h)};
    }

    Masked& entry = masked_[sr.Id().Key()];
    entry.lastFrame = frameNumber_;
    std::vector<TexelRect> dirty;
    if (entry.texture == nullptr || entry.width != w || entry.height != h) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = Upload(renderer_, w, h, nullptr, SDL_TEXTUREACCESS_STREAMING);
        entry.width = w;
        entry.height = h;
        dirty.push_back({0, 0, w, h});
    } else if (entry.key != key || entry.sprite != sr.sprite) {
        dirty.push_back({0, 0, w, h});
    } else {
        // Switched, moved, rescaled, added, destroyed or given another sprite: the texels
        // a mask covered before and those it covers now.
        auto touch = [&dirty](TexelRect r) {
            if (!r.Empty()) dirty.push_back(r);
        };
        size_t seen = 0;
        for (const Live& l : live) {
            auto it = entry.masks.find(l.id);
            if (it == entry.masks.end()) {
                touch(l.state.bounds);
                continue;
            }
            ++seen;
            if (it->second.key != l.state.key || it->second.sprite != l.state.sprite) {
                touch(it->second.bounds);
                touch(l.state.bounds);
            }
        }
        if (seen != entry.masks.size()) {  // some are gone
            std::unordered_map<uint64_t, bool> now;
            for (const Live& l : live) now[l.id] = true;
            for (const auto& [id, old] : entry.masks)
                if (!now.count(id)) touch(old.bounds);
        }
    }
    entry.key = std::move(key);
    entry.sprite = sr.sprite;
    entry.masks.clear();
    for (const Live& l : live) entry.masks[l.id] = l.state;
    if (entry.texture == nullptr) return nullptr;
    if (dirty.empty()) return entry.texture;
    if (dirty.size() > 24) {  // many places at once: one rectangle around them all
        TexelRect all = dirty[0];
        for (const TexelRect& r : dirty)
            all = {std::min(all.x0, r.x0), std::min(all.y0, r.y0), std::max(all.x1, r.x1),
                   std::max(all.y1, r.y1)};
        dirty = {all};
    }

    // The masks that may reach each band of 16 rows.
    constexpr int kBand = 16;
    std::vector<std::vector<uint32_t>> bands(size_t((h + kBand - 1) / kBand));
    for (uint32_t i = 0; i < live.size(); ++i) {
        const TexelRect& b = live[i].state.bounds;
        if (b.Empty()) continue;
        for (int band = b.y0 / kBand; band <= (b.y1 - 1) / kBand; ++band) bands[band].push_back(i);
    }

    // Row by row: each mask tests only the texels of its span on that row (the texels whose
    // place in the mask's picture is within a texel of it, found from the affine map), and
    // only those not already covered. The test itself is the same for every texel however
    // it is reached, so a partial composition matches a full one bit for bit.
    bool inside = sr.maskInteraction == MaskInteraction::VisibleInsideMask;
    std::vector<uint8_t> hit;
    for (const TexelRect& r : dirty) {
        SDL_Rect area{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
        void* out = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(entry.texture, &area, &out, &pitch) != 0) {
            entry.key.clear();  // composed whole next time
            return nullptr;
        }
        hit.assign(size_t(area.w), 0);
        for (int y = r.y0; y < r.y1; ++y) {
            std::fill(hit.begin(), hit.end(), 0);
            float fy = float(y);
            for (uint32_t k : bands[size_t(y / kBand)]) {
                const Live& m = live[k];
                const TexelRect& b = m.state.bounds;
                if (y < b.y0 || y >= b.y1) continue;
                float rowX = m.ox + m.yx * fy, rowY = m.oy + m.yy * fy;
                float mw = float(m.px->width), mh = float(m.px->height);
                double lo = std::max(b.x0, r.x0), hi = std::min(b.x1, r.x1);
                auto narrow = [&](double at, double slope, double size) {
                    if (std::abs(slope) < 1e-9) {
                        if (!(at >= -1 && at <= size + 1)) hi = lo;  // never within
                        return;
                    }
                    double u = (-1 - at) / slope, v = (size + 1 - at) / slope;
                    lo = std::max(lo, std::floor(std::min(u, v)) - 1);
                    hi = std::min(hi, std::ceil(std::max(u, v)) + 2);
                };
                narrow(rowX, m.xx, mw);
                narrow(rowY, m.xy, mh);
                if (!(lo < hi)) continue;
                const uint8_t* alpha = m.px->rgba.data() + 3;
                int stride = m.px->width;
                for (int x = int(lo), end = int(hi); x < end; ++x) {
                    uint8_t& covered = hit[size_t(x - r.x0)];
                    if (covered) continue;
                    float mx = rowX + m.xx * float(x), my = rowY + m.xy * float(x);
                    if (!(mx >= 0 && mx < mw && my >= 0 && my < mh)) continue;
                    covered = alpha[(size_t(int(my)) * stride + size_t(int(mx))) * 4] > m.cutoff;
                }
            }
            auto* row = static_cast<uint8_t*>(out) + size_t(y - r.y0) * pitch;
            const uint8_t* src = rgba + (size_t(y) * w + r.x0) * 4;
            std::memcpy(row, src, size_t(area.w) * 4);
            for (int i = 0; i < area.w; ++i)
                if ((hit[size_t(i)] != 0) != inside) row[size_t(i) * 4 + 3] = 0;
        }
        SDL_UnlockTexture(entry.texture);
    }
    return entry.texture;
}

// Lines: a triangle strip along the points, joints mitred, with optional round caps.

void Renderer::DrawLine(const LineRenderer& line) {
    // The triangles are the engine's (LineMesh), so a line painted into a texture by game code
    // looks as it does drawn here.
    SDL_Texture* tex = line.positions.size() > 1 ? LineTexture(line.material) : nullptr;
    LineMesh mesh = BuildLineMesh(
        line,
        [this](Vec3 p) {
            SDL_FPoint q = ToPixels(p);
            return Vec2{q.x, q.y};
        },
        PixelsPerUnit(), screen_.x, screen_.y, tex != nullptr);
    auto draw = [&](SDL_Texture* texture, const std::vector<LineVertex>& vertices,
                    const std::vector<int>& index) {
        if (index.empty()) return;
        std::vector<SDL_Vertex> v;
        v.reserve(vertices.size());
        bool opaque = texture == nullptr;
        for (const LineVertex& q : vertices) {
            v.push_back({{q.x, q.y}, {q.r, q.g, q.b, q.a}, {q.u, q.v}});
            opaque = opaque && q.a == 255;
        }
        // A blended triangle without texture costs SDL's software renderer a picture of its
        // bounds and a blit, per triangle (most of a frame whose lens shows 200 strokes). An
        // opaque colour blended over anything is itself at full alpha, so those triangles are
        // written straight: the same pixels.
        if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer_, texture, v.data(), int(v.size()), index.data(), int(index.size()));
        if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    };
    if (mesh.hasTexture) {
        if (mesh.squeezedRepeats > 0 && warnedShaders_.insert("\x01repeats").second)
            Log::Warning("a tiled line repeats its texture {} times; drawn with {}",
                         mesh.squeezedRepeats, kMaxLineRepeats);
        draw(tex, mesh.textured, mesh.texturedIndex);
    }
    draw(nullptr, mesh.plain, mesh.plainIndex);
}

SDL_Texture* Renderer::LineTexture(const Material& material) {
    if (!material.HasTexture()) return nullptr;
    if (material.shader != Material::kDefaultShader && warnedShaders_.insert(material.shader).second)
        Log::Warning("shader '{}' does not exist; lines with it are drawn with {}",
                     material.shader, Material::kDefaultShader);
    if (material.runtimeTexture) {
        Sprite s;
        s.texture = material.runtimeTexture;
        return RuntimeTexture(s);
    }
    const Picture* pic = Art(material.mainTexture);
    return pic ? pic->texture : nullptr;
}

// Particles: one textured quad each, in a single call per system.

void Renderer::DrawParticles(const ParticleSystem& ps) {
    const auto& particles = ps.Particles();
    if (particles.empty()) return;
    SDL_Texture* tex = dot_;
    if (!ps.sprite.empty()) {
        const Picture* pic = Art(ps.sprite);
        if (pic == nullptr) return;
        tex = pic->texture;
    }
    float k = PixelsPerUnit();
    std::vector<SDL_Vertex> v;
    std::vector<int> index;
    v.reserve(particles.size() * 4);
    index.reserve(particles.size() * 6);
    for (const Particle& p : particles) {
        SDL_FPoint c = ToPixels(ps.WorldPosition(p));
        float half = ps.SizeOf(p) * k / 2;
        SDL_Color col = ToSdl(ps.ColorOf(p));
        float a = -p.rotation * kDegToRad, cs = std::cos(a) * half, sn = std::sin(a) * half;
        int b = int(v.size());
        v.push_back({{c.x - cs + sn, c.y - sn - cs}, col, {0, 0}});
        v.push_back({{c.x + cs + sn, c.y + sn - cs}, col, {1, 0}});
        v.push_back({{c.x + cs - sn, c.y + sn + cs}, col, {1, 1}});
        v.push_back({{c.x - cs - sn, c.y - sn + cs}, col, {0, 1}});
        index.insert(index.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    SDL_RenderGeometry(renderer_, tex, v.data(), int(v.size()), index.data(), int(index.size()));
}

// UI

// A drop shadow first, when its object has one switched on.
void Renderer::DrawGraphic(int kind, const Component& c) {
    if (kind == 5) {
        DrawRawImage(static_cast<const RawImage&>(c));
        return;
    }
    auto draw = [&](Vec2 offset, const Color* shadow) {
        if (kind == 3)
            DrawImage(static_cast<const Image&>(c), offset, shadow);
        else
            DrawText(static_cast<const Text&>(c), offset, shadow);
    };
    if (auto* s = c.Object().GetComponent<Shadow>(); s && s->Enabled()) {
        auto* rt = c.Object().GetComponent<RectTransform>();
        Vec2 unit = rt ? rt->Place().unit : Vec2{1, 1};
        draw({s->effectDistance.x * unit.x, s->effectDistance.y * unit.y}, &s->effectColor);
    }
    draw({0, 0}, nullptr);
}

// What a UI graphic is drawn in: its colour, dimmed on a button that cannot be pressed or is
// held down (as the engine's buttons tint by default), or the shadow's colour.
Color Renderer::GraphicColor(const GameObject& o, Color base, const Color* shadow) const {
    if (shadow) return {shadow->r, shadow->g, shadow->b, shadow->a * base.a};
    if (auto* b = o.GetComponent<Button>()) {
        Color tint = Color::White();
        if (!b->interactable)
            tint = Button::kDisabledTint;
        else if (o.GetEngine().GetInput().HeldUi() == &o)
            tint = Button::kPressedTint;
        return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
    }
    return base;
}

void Renderer::DrawImage(const Image& image, Vec2 offset, const Color* shadow) {
    auto* rt = image.Object().GetComponent<RectTransform>();
    if (rt == nullptr) return;
    ScreenRect r = rt->Rect();
    r.min = r.min + offset;
    r.max = r.max + offset;
    float x0 = r.min.x, x1 = r.max.x;
    float y0 = screen_.y - r.max.y, y1 = screen_.y - r.min.y;  // top, bottom in pixels
    if (image.runtimeSprite && image.runtimeSprite->texture) {
        DrawRuntimeImage(image, *image.runtimeSprite, {x0, y0, x1 - x0, y1 - y0}, shadow);
        return;
    }
    const Picture* pic = image.sprite.empty() ? nullptr : Art(image.sprite);
    if (!image.sprite.empty() && pic == nullptr) return;
    if (image.preserveAspect && pic) {
        float w = x1 - x0, h = y1 - y0, aspect = float(pic->width) / float(pic->height);
        if (w / h > aspect) {
            float nw = h * aspect;
            x0 += (w - nw) * rt->pivot.x;
            x1 = x0 + nw;
        } else {
            float nh = w / aspect;
            y0 += (h - nh) * (1 - rt->pivot.y);
            y1 = y0 + nh;
        }
    }
    SDL_Texture* tex = pic ? pic->texture : nullptr;
    SDL_Color c = ToSdl(GraphicColor(image.Object(), image.color, shadow));
    float fill = math::Clamp01(image.fillAmount);
    // A see-through image only catches touches (a full-screen button); drawing it costs a
    // screen's worth of blending for nothing.
    if (fill <= 0 || c.a == 0) return;
    // Straight fills are a cropped copy: the software renderer's fastest path.
    if (image.fillMethod != FillMethod::Radial360) {
        bool across = image.fillMethod == FillMethod::Horizontal;
        SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
        const bool fromFar = image.fillOrigin == 1;  // from the right / from the top
        if (across) {
            dst.w *= fill;
            if (fromFar) dst.x = x1 - dst.w;
        } else {
            dst.h *= fill;
            if (!fromFar) dst.y = y1 - dst.h;
        }
        if (tex == nullptr) {
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(renderer_, &dst);
            return;
        }
        SDL_Rect src{0, 0, pic->width, pic->height};
        if (across) {
            src.w = std::max(1, int(std::lround(pic->width * fill)));
            if (fromFar) src.x = pic->width - src.w;
        } else {
            src.h = std::max(1, int(std::lround(pic->height * fill)));
            if (!fromFar) src.y = pic->height - src.h;
        }
        SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tex, c.a);
        // A turned image (a spinning coin, a rocking button) turns about its pivot.
        float turn = -image.Object().EulerAngles().z;
        if (std::abs(std::remainder(turn, 360.0f)) > 0.01f) {
            SDL_FPoint centre{x0 + (x1 - x0) * rt->pivot.x - dst.x,
                              y1 - (y1 - y0) * rt->pivot.y - dst.y};
            SDL_RenderCopyExF(renderer_, tex, &src, &dst, turn, &centre, SDL_FLIP_NONE);
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
            return;
        }
        // A full-screen backdrop is the costliest thing a screen draws; opaque, it needs no blend.
        bool plain = pic->opaque && c.a == 255;
        if (plain) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        Copy(tex, &src, dst, true);
        if (plain) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        return;
    }
    switch (image.fillMethod) {
        case FillMethod::Horizontal:
        case FillMethod::Vertical: break;
        case FillMethod::Radial360: {  // from twelve o'clock, clockwise
            float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
            auto edge = [&](float angle) {  // where a ray from the centre meets the rectangle
                float dx = std::sin(angle), dy = -std::cos(angle);
                float s = 1 / std::max(std::abs(dx), std::abs(dy));
                float u = 0.5f + dx * s / 2, vv = 0.5f + dy * s / 2;
                return SDL_Vertex{{x0 + (x1 - x0) * u, y0 + (y1 - y0) * vv}, c, {u, vv}};
            };
            std::vector<SDL_Vertex> v{{{cx, cy}, c, {0.5f, 0.5f}}};
            std::vector<int> index;
            float end = fill * 2 * kPi;
            v.push_back(edge(0));
            // Through every corner on the way, so the fill follows the rectangle.
            for (float a = kPi / 4; a < end; a += kPi / 2) v.push_back(edge(a));
            v.push_back(edge(end));
            for (int i = 1; i + 1 < int(v.size()); ++i) index.insert(index.end(), {0, i, i + 1});
            SDL_RenderGeometry(renderer_, tex, v.data(), int(v.size()), index.data(),
                               int(index.size()));
            break;
        }
    }
}

// A picture made at run time (a downloaded icon) on a UI image: its sprite's rectangle of the
// texture, stretched over the image's rectangle or fitted into it.
void Renderer::DrawRuntimeImage(const Image& image, const Sprite& sprite, SDL_FRect dst,
                                const Color* shadow) {
    const Texture2D& texture = *sprite.texture;
    int w = sprite.rect.width, h = sprite.rect.height;
    if (w <= 0 || h <= 0 || dst.w <= 0 || dst.h <= 0) return;
    SDL_Color c = ToSdl(GraphicColor(image.Object(), image.color, shadow));
    if (c.a == 0) return;
    SDL_Texture* tex = RuntimeTexture(sprite);
    if (tex == nullptr) return;
    if (image.preserveAspect) {
        auto* rt = image.Object().GetComponent<RectTransform>();
        Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
        float aspect = float(w) / float(h);
        if (dst.w / dst.h > aspect) {
            float nw = dst.h * aspect;
            dst.x += (dst.w - nw) * pivot.x;
            dst.w = nw;
        } else {
            float nh = dst.w / aspect;
            dst.y += (dst.h - nh) * (1 - pivot.y);
            dst.h = nh;
        }
    }
    // Our rows run from the bottom, SDL's from the top.
    SDL_Rect src{sprite.rect.x, texture.Height() - (sprite.rect.y + h), w, h};
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    SDL_RenderCopyF(renderer_, tex, &src, &dst);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
}

void Renderer::DrawText(const Text& text, Vec2 offset, const Color* shadow) {
    if (text.text.empty()) return;
    auto* rt = text.Object().GetComponent<RectTransform>();
    if (rt == nullptr) return;
    auto [r, unit] = rt->Place();
    r.min = r.min + offset;
    r.max = r.max + offset;
    // At its set size, or with best fit the largest that fits, measured as drawn here.
    int size = text.PixelSize({r.max.x - r.min.x, r.max.y - r.min.y}, std::abs(unit.y));
    if (size < 1) return;
    int wrap = std::max(1, int(r.max.x - r.min.x));
    TextImage* rendered = RenderedText(text.text, size, text.alignment, wrap);
    if (rendered == nullptr) return;
    const TextImage& img = *rendered;
    float w = float(img.width), h = float(img.height);
    float left = text.alignment == TextAlign::Left    ? r.min.x
                 : text.alignment == TextAlign::Right ? r.max.x - w
                                                      : (r.min.x + r.max.x - w) / 2;
    float top = screen_.y - (r.min.y + r.max.y) / 2 - h / 2;
    SDL_Color c = ToSdl(GraphicColor(text.Object(), text.color, shadow));
    SDL_SetTextureColorMod(img.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(img.texture, c.a);
    SDL_FRect dst{std::round(left), std::round(top), w, h};
    SDL_RenderCopyF(renderer_, img.texture, nullptr, &dst);
}

void Renderer::DropRuntime(SDL_Texture* texture) {
    // Its scaled copies go with it: a later texture may be made at the same address, and a
    // fresh texture's version starts where the freed one's may have stood.
    std::erase_if(scaled_, [&](auto& entry) {
        if (entry.first.source != texture) return false;
        SDL_DestroyTexture(entry.second.texture);
        scaledPixels_ -= size_t(entry.first.width) * entry.first.height;
        return true;
    });
    SDL_DestroyTexture(texture);
}

void Renderer::Sweep() {
    // Scaled copies live while they are drawn: a sprite growing in a tween leaves one a frame.
    std::erase_if(scaled_, [this](auto& entry) {
        if (entry.second.lastFrame + 1 >= frameNumber_) return false;
        SDL_DestroyTexture(entry.second.texture);
        scaledPixels_ -= size_t(entry.first.width) * entry.first.height;
        return true;
    });
    if (frameNumber_ % 30 != 0) return;
    auto unused = [this](auto& entry) {
        if (frameNumber_ - entry.second.lastFrame <= kKeepFrames) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    };
    std::erase_if(texts_, unused);
    std::erase_if(targets_, unused);
    std::erase_if(masked_, unused);
    std::erase_if(runtime_, [this](auto& entry) {
        if (!entry.second.source.expired()) return false;
        DropRuntime(entry.second.texture);
        return true;
    });
}

bool Renderer::ReadPixels(PngImage& out, std::string* error) {
    SDL_RenderFlush(renderer_);
    SDL_Rect vp;
    SDL_RenderGetViewport(renderer_, &vp);
    if (vp.w <= 0 || vp.h <= 0) {
        if (error) *error = "the game area is empty";
        return false;
    }
    out.width = uint32_t(vp.w);
    out.height = uint32_t(vp.h);
    out.rgba.assign(size_t(vp.w) * vp.h * 4, 0);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(),
                             vp.w * 4) != 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    // What is read is the frame as seen: opaque.
    for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    return true;
}

}  // namespace lullwick::sdl
