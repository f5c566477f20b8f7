// Draws the engine's scenes with an SDL renderer: a window's (accelerated where there is one)
// or a software renderer on a surface for headless screenshots. What is drawn, in order:
//   every camera with a target size into its own texture, the same way;
//   every other camera in depth order: its background, then its world drawables (sprites,
//   lines, particles) sorted by sorting layer, sorting order and hierarchy;
//   then every canvas in canvas sorting order, its images, texts, sprites and particles in
//   hierarchy order, scaled from the 1280 x 720 reference.
// The game area is the renderer's viewport; its size is the engine's screen size.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Png.h"

namespace lullwick {
class Engine;
class Camera;
class Canvas;
class Component;
class GameObject;
class Image;
class RawImage;
enum class TextAlign;
class LineRenderer;
struct Material;
class ParticleSystem;
class SpriteMask;
class SpriteRenderer;
class Text;
class Texture2D;
struct Sprite;
}  // namespace lullwick

namespace lullwick::sdl {

class Renderer {
  public:
    // `content` holds art/ and fonts/. The renderer is not owned.
    Renderer(SDL_Renderer* renderer, std::filesystem::path content);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws one frame into the current viewport; does not present.
    void Draw(const Engine& engine);
    // The viewport's pixels as drawn (rows from the top).
    bool ReadPixels(PngImage& out, std::string* error);

    SDL_Renderer* Sdl() const { return renderer_; }
    // The renderer's texture of a painted sprite's texture, brought up to date: what changed
    // since the last call (the rectangle its Apply calls gathered) is uploaded first. Drawing
    // calls it; a benchmark calls it to time an upload apart from the drawing.
    SDL_Texture* RuntimeTexture(const Sprite& sprite);

  private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool opaque = false;  // no see-through pixel: drawn without blending when untinted
    };
    struct Pixels {  // CPU copy of a picture, for masks
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;  // rows from the top
    };
    struct Runtime {  // a texture painted by game code
        std::weak_ptr<Texture2D> source;
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
    };
    struct TexelRect {  // texels [x0, x1) x [y0, y1) of a masked sprite's picture
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool Empty() const { return x0 >= x1 || y0 >= y1; }
    };
    struct Masked {  // a masked sprite, composed on the CPU until its inputs change
        struct Mask {  // what one mask was composed with
            std::vector<float> key;  // transform and cutoff
            std::string sprite;
            TexelRect bounds;  // the sprite's texels it may cover; empty when none
        };
        std::vector<float> key;  // the sprite's transform, flips and interaction
        std::string sprite;
        std::unordered_map<uint64_t, Mask> masks;  // by mask component slot
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t lastFrame = 0;
    };
    struct Target {  // the texture a camera draws into
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t lastFrame = 0;
        bool drawn = false;   // holds a picture
        bool failed = false;  // logged once
    };
    struct TextImage {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t lastFrame = 0;
    };
    TextImage* RenderedText(const std::string& text, int size, TextAlign align, int wrap);
    struct ScaledKey {
        SDL_Texture* source;
        int x, y, w, h;  // the part of the source
        int width, height;
        uint64_t version;  // a painted texture's Version(): repainted, it is copied anew
        uint32_t tint;     // the colour baked into the copy (RGB), so it blends untinted
        friend bool operator<(const ScaledKey& a, const ScaledKey& b) {
            return std::tie(a.source, a.x, a.y, a.w, a.h, a.width, a.height, a.version, a.tint) <
                   std::tie(b.source, b.x, b.y, b.w, b.h, b.width, b.height, b.version, b.tint);
        }
    };
    struct Scaled {
        SDL_Texture* texture = nullptr;
        uint64_t lastFrame = 0;
    };
    // One world drawable in sorting order.
    struct Item {
        int layer, order, seq;
        const Component* component;
        int kind;  // as DrawItem's
    };
    // The frame's draw lists, gathered in one walk of the hierarchy.
    struct Frame;

    const Picture* Art(const std::string& name);
    const Pixels* ArtPixels(const std::string& name);
    TTF_Font* Font(int pixelSize);

    void Gather(const Engine& engine, Frame& frame);
    void DrawCamera(const Camera* camera, const Frame& frame, bool first);
    void DrawToTexture(const Camera& camera, const Frame& frame);
    void DrawRawImage(const RawImage& image);
    // Kinds: 0 sprite, 1 line, 2 particles, 3 image, 4 text, 5 raw image.
    void DrawItem(int kind, const Component& c, const Frame& frame);
    void DrawSprite(const SpriteRenderer& sr, const Frame& frame);
    void DrawLine(const LineRenderer& line);
    // The texture a line's material draws with, or null for a plain line.
    SDL_Texture* LineTexture(const Material& material);
    void DrawParticles(const ParticleSystem& ps);
    void DrawGraphic(int kind, const Component& c);
    void DrawImage(const Image& image, Vec2 offset, const Color* shadow);
    void DrawRuntimeImage(const Image& image, const Sprite& sprite, SDL_FRect dst, const Color* shadow);
    void DrawText(const Text& text, Vec2 offset, const Color* shadow);
    void DrawToast(const Engine& engine);
    Color GraphicColor(const GameObject& o, Color base, const Color* shadow) const;
    // The sprite's picture (w x h, rows from the top) with what the masks hide made clear.
    SDL_Texture* ComposeMasked(const SpriteRenderer& sr, const Frame& frame, int w, int h,
                               const uint8_t* rgba);
    // World to viewport pixels (y down) through the camera being drawn.
    SDL_FPoint ToPixels(Vec3 world) const;
    // An unturned copy. The software renderer blends a scaled picture at a third of the speed
    // of an unscaled one, so there it draws a scaled copy kept from frame to frame (for a
    // painted texture, while its `version` stays).
    void Copy(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst, bool keepScaled,
              uint64_t version = 0);
    // A render-target copy of `part` of `tex` at w x h, its tint in it, unblended.
    SDL_Texture* PlainCopy(SDL_Texture* tex, const SDL_Rect& part, int w, int h);
    float PixelsPerUnit() const;
    // Frees a painted texture's upload and the scaled copies made from it.
    void DropRuntime(SDL_Texture* texture);
    void Sweep();

    SDL_Renderer* renderer_;
    std::filesystem::path content_;
    std::map<std::string, Picture, std::less<>> art_;
    std::map<std::string, Pixels, std::less<>> pixels_;
    std::unordered_map<const Texture2D*, Runtime> runtime_;
    std::unordered_map<uint64_t, Masked> masked_;  // by renderer component slot
    std::map<std::tuple<std::string, int, int>, TextImage> texts_;
    std::map<int, TTF_Font*> fonts_;
    std::map<ScaledKey, Scaled> scaled_;
    std::unordered_map<uint64_t, Target> targets_;  // by camera component slot
    size_t scaledPixels_ = 0;
    bool software_ = false;
    bool fontMissing_ = false;
    std::set<std::string> warnedShaders_;  // unknown shaders, each logged once
    SDL_Texture* dot_ = nullptr;  // the default particle
    uint64_t frameNumber_ = 0;

    // The camera of the pass being drawn.
    Vec3 camPos_;
    float camSize_ = 5;
    Vec2 screen_{1280, 720};
};

}  // namespace lullwick::sdl
