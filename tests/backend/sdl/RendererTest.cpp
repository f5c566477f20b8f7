// What the software renderer draws, read back pixel by pixel on small solid-colour pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/LineMesh.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Ui.h"
#include "backend/sdl/Screen.h"

namespace lullwick::test {
namespace {

struct Rgb {
    int r, g, b;
    friend bool operator==(Rgb, Rgb) = default;
    friend std::ostream& operator<<(std::ostream& o, Rgb c) {
        return o << "(" << c.r << "," << c.g << "," << c.b << ")";
    }
};
constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0}, kBlack{0, 0, 0};

// Solid squares of 200 pixels (2 world units) and a disc mask, in a scratch content folder.
class Drawing : public ::testing::Test {
  protected:
    Drawing() {
        root = std::filesystem::temp_directory_path() / ("lullwick-draw-" + std::to_string(getpid()));
        std::filesystem::create_directories(root / "art");
        Solid("red.png", 255, 0, 0);
        Solid("blue.png", 0, 0, 255);
        PngImage disc{200, 200, std::vector<uint8_t>(200 * 200 * 4, 0)};
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                if ((x - 100) * (x - 100) + (y - 100) * (y - 100) < 90 * 90)
                    for (int c = 0; c < 4; ++c) disc.rgba[(size_t(y) * 200 + x) * 4 + c] = 255;
        WritePng(root / "art/disc.png", disc);
        std::filesystem::copy(std::filesystem::path(LULLWICK_GAME_CONTENT_DIR) / "fonts",
                              root / "fonts");
        std::string error;
        screen = sdl::HeadlessScreen::Create({1280, 720}, root, &error);
        auto& cam = engine.CreateObject("Main Camera").AddComponent<Camera>();
        cam.Object().SetLocalPosition({0, 0, -10});
        cam.backgroundColor = {0, 0, 0, 1};
    }
    ~Drawing() override {
        screen.reset();
        std::filesystem::remove_all(root);
    }
    void Solid(const char* name, uint8_t r, uint8_t g, uint8_t b) {
        PngImage img{200, 200, {}};
        for (int i = 0; i < 200 * 200; ++i) img.rgba.insert(img.rgba.end(), {r, g, b, 255});
        WritePng(root / "art" / name, img);
    }
    SpriteRenderer& Sprite(const char* name, const char* picture, Vec3 at, int order = 0) {
        auto& sr = engine.CreateObject(name).AddComponent<SpriteRenderer>();
        sr.sprite = picture;
        sr.sortingOrder = order;
        sr.Object().SetLocalPosition(at);
        return sr;
    }
    // Draws and reads the pixel at world (x, y) (72 pixels a unit, the centre at 640, 360).
    Rgb At(float x, float y) {
        screen->GetRenderer().Draw(engine);
        PngImage img;
        std::string error;
        EXPECT_TRUE(screen->GetRenderer().ReadPixels(img, &error)) << error;
        int px = int(640 + x * 72), py = int(360 - y * 72);
        const uint8_t* p = &img.rgba[(size_t(py) * img.width + px) * 4];
        return {p[0], p[1], p[2]};
    }
    std::filesystem::path root;
    Engine engine;
    std::unique_ptr<sdl::HeadlessScreen> screen;
};

TEST_F(Drawing, SortingLayerThenOrderThenHierarchy) {
    auto& red = Sprite("Red", "red.png", {0, 0}, 1);
    auto& blue = Sprite("Blue", "blue.png", {0, 0}, 0);
    EXPECT_EQ(At(0, 0), kRed);
    blue.sortingLayer = 1;
    EXPECT_EQ(At(0, 0), kBlue);
    blue.sortingLayer = 0;
    red.sortingOrder = 0;  // a tie: the later object is on top
    EXPECT_EQ(At(0, 0), kBlue);
    EXPECT_EQ(At(1.5f, 0), kBlack);  // 2 units wide: nothing past 1
}

TEST_F(Drawing, TransformsAndColour) {
    auto& red = Sprite("Red", "red.png", {3, 1});
    red.Object().SetLocalScale({2, 0.5f, 1});
    EXPECT_EQ(At(4.8f, 1), kRed);
    EXPECT_EQ(At(3, 1.6f), kBlack);
    red.Object().SetLocalEulerAngles({0, 0, 90});  // now tall and thin
    EXPECT_EQ(At(3, 2.8f), kRed);
    EXPECT_EQ(At(4.8f, 1), kBlack);
    red.color = {0, 1, 1, 2};  // tints multiply; alpha past 1 is clamped when drawn
    EXPECT_EQ(At(3, 1), kBlack);
    red.color = {1, 1, 1, 0.5f};
    EXPECT_EQ(At(3, 1).r, 128);
}

// The three mask interactions, and a mask whose sprite changes at run time.
TEST_F(Drawing, MasksShowInsideOutsideOrIgnore) {
    auto& mask = engine.CreateObject("Window").AddComponent<SpriteMask>();
    mask.sprite = "disc.png";  // radius 0.9 units at the origin
    auto& inside = Sprite("Inside", "red.png", {0, 0});
    inside.Object().SetLocalScale({2, 2, 1});
    inside.maskInteraction = MaskInteraction::VisibleInsideMask;
    EXPECT_EQ(At(0.5f, 0.5f), kRed);
    EXPECT_EQ(At(1.5f, 0), kBlack);
    inside.maskInteraction = MaskInteraction::VisibleOutsideMask;
    EXPECT_EQ(At(0.5f, 0.5f), kBlack);
    EXPECT_EQ(At(1.5f, 0), kRed);
    inside.maskInteraction = MaskInteraction::None;
    EXPECT_EQ(At(0.5f, 0.5f), kRed);
    inside.maskInteraction = MaskInteraction::VisibleInsideMask;
    mask.sprite = "blue.png";  // a square now: the corners show
    EXPECT_EQ(At(0.95f, 0.95f), kRed);
    mask.Object().SetLocalPosition({5, 0});  // moved away: nothing inside
    EXPECT_EQ(At(0, 0), kBlack);
}

// A mask's edges land where its picture ends in the world, however the masked sprite is
// turned or flipped: only the texels within a mask's reach are tested, and that reach must
// not fall short.
TEST_F(Drawing, MaskEdgesLandOnTheMasksPicture) {
    auto& mask = engine.CreateObject("Square").AddComponent<SpriteMask>();
    mask.sprite = "blue.png";  // 2 x 2 units: x -0.5 to 1.5, y -0.7 to 1.3
    mask.Object().SetLocalPosition({0.5f, 0.3f});
    auto& sr = Sprite("Inside", "red.png", {0, 0});
    sr.Object().SetLocalScale({2.2f, 2.2f, 1});
    sr.maskInteraction = MaskInteraction::VisibleInsideMask;
    for (float turn : {0.0f, 30.0f, 90.0f, 200.0f}) {
        SCOPED_TRACE(turn);
        sr.Object().SetLocalEulerAngles({0, 0, turn});
        sr.flipX = turn > 100;
        for (auto [x, y, inside] : {std::tuple{-0.47f, 0.3f, true}, {-0.53f, 0.3f, false},
                                    {1.47f, 0.3f, true}, {1.53f, 0.3f, false},
                                    {0.5f, 1.27f, true}, {0.5f, 1.33f, false},
                                    {0.5f, -0.67f, true}, {0.5f, -0.73f, false}})
            EXPECT_EQ(At(x, y), inside ? kRed : kBlack) << x << ", " << y;
    }
}

// A pop-up's mask grows from scale 0: until then it covers nothing on either axis, however
// far away it is, instead of covering every texel with its centre.
TEST_F(Drawing, AMaskAtZeroScaleCoversNothing) {
    auto& mask = engine.CreateObject("Far").AddComponent<SpriteMask>();
    mask.sprite = "blue.png";
    mask.Object().SetLocalPosition({7, 3});
    auto& outside = Sprite("Outside", "red.png", {-2, 0});
    outside.maskInteraction = MaskInteraction::VisibleOutsideMask;
    auto& inside = Sprite("Inside", "blue.png", {2, 0});
    inside.maskInteraction = MaskInteraction::VisibleInsideMask;
    for (Vec3 scale : {Vec3{0, 0, 1}, Vec3{0, 1, 1}, Vec3{1, 0, 1}}) {
        mask.Object().SetLocalScale(scale);
        EXPECT_EQ(At(-2, 0), kRed);
        EXPECT_EQ(At(-2.9f, 0.9f), kRed);
        EXPECT_EQ(At(2, 0), kBlack);
    }
    mask.Object().SetLocalScale({1, 0.5f, 1});  // grown, and moved over the first
    mask.Object().SetLocalPosition({-2, 0});
    EXPECT_EQ(At(-2, 0), kBlack);
    EXPECT_EQ(At(-2, 0.8f), kRed);
}

// Masks recompose only what changed; every frame of random changes must draw exactly what a
// fresh renderer (no cache) draws for the same state. The view is 100 pixels a unit, so each
// texel of the masked sprites is a pixel on screen.
struct MaskScene {
    const char* name;
    int masks;
    bool customRanges, turnedAndFlipped, movingParents;
};

TEST_F(Drawing, MaskedSpritesMatchAFreshDrawingThroughRandomChanges) {
    PngImage dot{20, 20, std::vector<uint8_t>(20 * 20 * 4, 0)};
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if ((x - 10) * (x - 10) + (y - 10) * (y - 10) < 64)
                for (int c = 0; c < 4; ++c) dot.rgba[(size_t(y) * 20 + x) * 4 + c] = 255;
    WritePng(root / "art/dot.png", dot);
    PngImage stripes{120, 100, {}};  // every texel different enough to show a wrong one
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 120; ++x)
            stripes.rgba.insert(stripes.rgba.end(),
                                {uint8_t(x), uint8_t(y), uint8_t(x * 7 + y * 3), 255});
    WritePng(root / "art/stripes.png", stripes);
    const char* maskSprites[] = {"dot.png", "dot.png", "dot.png", "disc.png"};  // disc: 200

    const MaskScene scenes[] = {
        {"many small masks", 60, false, false, false},
        {"custom ranges", 30, true, false, false},
        {"turned and flipped sprite", 30, false, true, false},
        {"masks on moving parents", 30, false, false, true},
    };
    for (const MaskScene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        Engine e;
        auto& cam = e.CreateObject("Main Camera").AddComponent<Camera>();
        cam.Object().SetLocalPosition({0, 0, -10});
        cam.backgroundColor = {0, 0, 0, 1};
        cam.orthographicSize = 0.9f;  // 180 pixels tall
        auto screen = sdl::HeadlessScreen::Create({320, 180}, root, nullptr);
        ASSERT_TRUE(screen);
        std::mt19937 random(1234);
        auto uniform = [&](float lo, float hi) {
            return std::uniform_real_distribution<float>(lo, hi)(random);
        };
        auto chance = [&](int n) { return int(random() % 1000) < n * 10; };  // n in 100

        std::vector<SpriteRenderer*> sprites;
        for (int i = 0; i < 2; ++i) {
            auto& sr = e.CreateObject("Sprite").AddComponent<SpriteRenderer>();
            sr.sprite = "stripes.png";
            sr.sortingOrder = i;
            sr.maskInteraction = i == 1 ? MaskInteraction::VisibleInsideMask
                                        : MaskInteraction::VisibleOutsideMask;
            sr.Object().SetLocalPosition({-0.7f + 1.4f * i, 0, 0});
            if (scene.turnedAndFlipped) {
                sr.Object().SetLocalEulerAngles({0, 0, 25.0f + 40 * i});
                sr.Object().SetLocalScale({1.3f, -0.8f, 1});
                sr.flipX = i == 0;
                sr.flipY = i == 1;
            }
            sprites.push_back(&sr);
        }
        std::vector<GameObject*> parents;
        for (int i = 0; i < 3; ++i) {
            parents.push_back(&e.CreateObject("Parent"));
            parents.back()->SetLocalPosition({uniform(-1, 1), uniform(-0.5f, 0.5f), 0});
        }
        std::vector<SpriteMask*> masks;
        auto addMask = [&] {
            GameObject& mo = e.CreateObject("Mask");
            if (scene.movingParents) mo.SetParent(parents[random() % parents.size()], false);
            mo.SetLocalPosition({uniform(-1.6f, 1.6f), uniform(-0.9f, 0.9f), 0});
            mo.SetLocalScale({uniform(0.3f, 1.5f), uniform(0.3f, 1.5f), 1});
            mo.SetLocalEulerAngles({0, 0, uniform(0, 360)});
            auto& m = mo.AddComponent<SpriteMask>();
            m.sprite = maskSprites[random() % 4];
            if (scene.customRanges) {
                m.isCustomRangeActive = chance(70);
                m.backSortingOrder = int(random() % 3) - 1;
                m.frontSortingOrder = m.backSortingOrder + 1 + int(random() % 2);
            }
            masks.push_back(&m);
        };
        for (int i = 0; i < scene.masks; ++i) addMask();

        for (int frame = 0; frame < 200; ++frame) {
            int changes = 1 + int(random() % 4);
            for (int c = 0; c < changes; ++c) {
                if (masks.empty()) addMask();
                SpriteMask& m = *masks[random() % masks.size()];
                GameObject& mo = m.Object();
                switch (random() % 9) {
                    case 0: m.SetEnabled(!m.Enabled()); break;
                    case 1: mo.SetLocalPosition(mo.LocalPosition() + Vec3{uniform(-0.2f, 0.2f),
                                                                          uniform(-0.2f, 0.2f), 0});
                        break;
                    case 2: mo.SetLocalScale({uniform(0.2f, 1.5f), uniform(0.2f, 1.5f), 1}); break;
                    case 3: m.sprite = maskSprites[random() % 4]; break;
                    case 4: addMask(); break;
                    case 5:
                        e.Destroy(mo);
                        std::erase(masks, &m);
                        break;
                    case 6: mo.SetLocalScale(chance(50) ? Vec3{0, 0, 1} : Vec3{uniform(0.5f, 1), 0, 1});
                        break;
                    case 7:
                        if (scene.customRanges) m.frontSortingOrder = int(random() % 4) - 1;
                        else mo.SetLocalEulerAngles({0, 0, uniform(0, 360)});
                        break;
                    case 8: {
                        GameObject& p = *parents[random() % parents.size()];
                        p.SetLocalPosition(p.LocalPosition() + Vec3{uniform(-0.1f, 0.1f), 0, 0});
                        p.SetLocalEulerAngles({0, 0, uniform(-20, 20)});
                        break;
                    }
                }
            }
            if (frame % 50 == 49) {  // now and then the sprite itself changes
                SpriteRenderer& sr = *sprites[random() % sprites.size()];
                sr.Object().SetLocalPosition(sr.Object().LocalPosition() + Vec3{0.05f, 0, 0});
                sr.flipX = !sr.flipX;
            }
            e.Frame();
            PngImage drawn, fresh;
            screen->GetRenderer().Draw(e);
            ASSERT_TRUE(screen->GetRenderer().ReadPixels(drawn, nullptr));
            auto other = sdl::HeadlessScreen::Create({320, 180}, root, nullptr);
            other->GetRenderer().Draw(e);
            ASSERT_TRUE(other->GetRenderer().ReadPixels(fresh, nullptr));
            ASSERT_TRUE(drawn.rgba == fresh.rgba) << "frame " << frame;
        }
    }
}

TEST_F(Drawing, CamerasDrawInDepthOrderAndCullByLayer) {
    auto& red = Sprite("Red", "red.png", {0, 0});
    red.Object().SetLayer(5);
    auto* main = engine.Find("Main Camera")->GetComponent<Camera>();
    main->cullingMask = ~(1 << 5);
    EXPECT_EQ(At(0, 0), kBlack);
    auto& overlay = engine.CreateObject("Overlay").AddComponent<Camera>();
    overlay.Object().SetLocalPosition({0, 0, -10});
    overlay.depth = 1;
    overlay.cullingMask = 1 << 5;
    overlay.clearFlags = CameraClear::DepthOnly;
    Sprite("Blue", "blue.png", {1.5f, 0});  // layer 0: the main camera's
    EXPECT_EQ(At(0, 0), kRed);
    EXPECT_EQ(At(2, 0), kBlue);
}

// Canvases draw over the world; fills cut the image from the left, the bottom or clockwise
// from twelve o'clock.
TEST_F(Drawing, UiImagesFillAndSitAboveTheWorld) {
    Sprite("Red", "red.png", {0, 0}, 100);
    GameObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& bar = engine.CreateObject("Bar", &canvas);
    auto& rt = bar.AddComponent<RectTransform>();
    rt.sizeDelta = {400, 400};
    auto& img = bar.AddComponent<Image>();
    img.sprite = "blue.png";
    img.fillAmount = 0.5f;
    EXPECT_EQ(At(-1, 0.5f), kBlue);  // 400 px is 5.55 units across
    EXPECT_EQ(At(0.5f, 0.5f), kRed);
    img.fillMethod = FillMethod::Vertical;
    EXPECT_EQ(At(0.5f, -0.5f), kBlue);
    EXPECT_EQ(At(0.5f, 0.5f), kRed);
    img.fillMethod = FillMethod::Radial360;
    img.fillAmount = 0.25f;
    EXPECT_EQ(At(0.5f, 0.5f), kBlue);  // the first quarter: top right
    EXPECT_EQ(At(-0.5f, 0.5f), kRed);
    EXPECT_EQ(At(0.5f, -0.5f), kRed);
    img.sprite.clear();  // no picture: a plain rectangle of its colour
    img.fillAmount = 1;
    img.color = {0, 1, 0, 1};
    EXPECT_EQ(At(-0.5f, -0.5f), kGreen);
}

// A picture made at run time (a downloaded icon) on a UI image: its sprite's part of the
// texture, the right way up, over the image's rectangle and above the world, and fitted when
// the image keeps its aspect.
TEST_F(Drawing, UiImagesShowAPictureMadeAtRunTime) {
    Sprite("Red", "red.png", {0, 0}, 100);
    auto texture = std::make_shared<Texture2D>(100, 100);
    texture->Fill({0, 0, 255, 255});
    texture->SetPixels({0, 50, 100, 50}, std::vector<Color32>(5000, Color32{0, 255, 0, 255}));
    texture->Apply();
    GameObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& icon = engine.CreateObject("Icon", &canvas);
    icon.AddComponent<RectTransform>().sizeDelta = {72, 72};  // 1 world unit
    auto& img = icon.AddComponent<Image>();
    img.sprite = "red.png";  // the runtime picture takes its place
    img.runtimeSprite = lullwick::Sprite::Create(texture, {0, 0, 100, 100});
    EXPECT_EQ(At(0, 0.25f), kGreen);   // the texture's upper half (rows from the bottom)
    EXPECT_EQ(At(0, -0.25f), kBlue);
    EXPECT_EQ(At(0.75f, 0), kRed);     // outside the rectangle: the world
    img.runtimeSprite = lullwick::Sprite::Create(texture, {0, 0, 100, 50});  // the blue half
    EXPECT_EQ(At(0, 0.25f), kBlue);
    img.preserveAspect = true;  // 2:1 in a square: a band across the middle
    EXPECT_EQ(At(0, 0.1f), kBlue);
    EXPECT_EQ(At(0, 0.4f), kRed);
    img.color = {1, 1, 1, 0};  // see-through: not drawn
    EXPECT_EQ(At(0, 0), kRed);
}

// A held or switched-off button is dimmed; a shadow is the same shape, offset, in its colour.
TEST_F(Drawing, ButtonsDimWhenHeldOrOffAndShadowsFollow) {
    GameObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& play = engine.CreateObject("Play", &canvas);
    play.AddComponent<RectTransform>().sizeDelta = {144, 144};  // 2 units
    play.AddComponent<Image>().color = {1, 1, 1, 1};
    auto& button = play.AddComponent<Button>();
    auto& shadow = play.AddComponent<Shadow>();
    shadow.effectColor = {0, 0, 1, 1};
    shadow.effectDistance = {72, -72};  // one unit right and down
    EXPECT_EQ(At(0, 0), (Rgb{255, 255, 255}));
    EXPECT_EQ(At(1.5f, -1.5f), kBlue);
    shadow.SetEnabled(false);
    EXPECT_EQ(At(1.5f, -1.5f), kBlack);
    engine.GetInput().TouchDown(0, {640, 360});
    engine.Frame();
    EXPECT_EQ(At(0, 0), (Rgb{199, 199, 199}));
    engine.GetInput().TouchMove(0, {100, 100});  // slid off: no longer shown held
    engine.Frame();
    EXPECT_EQ(At(0, 0), (Rgb{255, 255, 255}));
    engine.GetInput().TouchUp(0, {100, 100});
    engine.Frame();
    button.interactable = false;
    EXPECT_EQ(At(0, 0), (Rgb{99, 99, 99}));  // 0.78 and half see-through over black
}

TEST_F(Drawing, TextUsesTheBundledFont) {
    GameObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& label = engine.CreateObject("Label", &canvas);
    label.AddComponent<RectTransform>().sizeDelta = {600, 200};
    auto& text = label.AddComponent<Text>();
    text.text = "IIIIIIII";
    text.fontSize = 150;
    text.color = {0, 1, 0, 1};
    screen->GetRenderer().Draw(engine);
    PngImage img;
    ASSERT_TRUE(screen->GetRenderer().ReadPixels(img, nullptr));
    int green = 0;
    for (size_t i = 0; i < img.rgba.size(); i += 4) green += img.rgba[i + 1] > 200;
    EXPECT_GT(green, 2000);
}

// A sprite made from a texture shows what game code painted once it is applied.
TEST_F(Drawing, PaintedTexturesShowAfterApply) {
    auto texture = std::make_shared<Texture2D>(100, 100);
    texture->Fill({255, 0, 0, 255});
    auto& sr = engine.CreateObject("Page").AddComponent<SpriteRenderer>();
    sr.runtimeSprite = lullwick::Sprite::Create(texture, {});
    EXPECT_EQ(At(0.25f, 0.25f), kRed);
    texture->SetPixels({50, 50, 50, 50}, std::vector<Color32>(2500, Color32{0, 0, 255, 255}));
    EXPECT_EQ(At(0.25f, 0.25f), kRed);  // not applied yet
    texture->Apply();
    EXPECT_EQ(At(0.25f, 0.25f), kBlue);  // the top right quarter, y up
    EXPECT_EQ(At(-0.25f, -0.25f), kRed);
}

// A painted part is kept as a scaled copy with its tint: a new tint, a repaint or a new
// texture in place of a freed one (often at the freed one's address) is drawn anew.
TEST_F(Drawing, PaintedPartsKeptScaledFollowTintRepaintAndReplacement) {
    auto texture = std::make_shared<Texture2D>(100, 100);
    texture->Fill({255, 255, 255, 255});
    texture->Apply();
    auto& sr = engine.CreateObject("Part").AddComponent<SpriteRenderer>();
    sr.runtimeSprite = lullwick::Sprite::Create(texture, {});
    sr.color = {1, 0, 0, 1};
    EXPECT_EQ(At(0.25f, 0.25f), kRed);
    EXPECT_EQ(At(0.25f, 0.25f), kRed);  // the kept copy
    sr.color = {0, 1, 0, 1};
    EXPECT_EQ(At(0.25f, 0.25f), kGreen);
    for (float zoom : {1.3f, 1.6f, 0.8f}) {  // new sizes of a tinted part, one a frame
        sr.Object().SetLocalScale({zoom, zoom, 1});
        EXPECT_EQ(At(0.25f, 0.25f), kGreen) << zoom;
    }
    sr.Object().SetLocalScale({1, 1, 1});
    sr.color = {1, 1, 1, 0.5f};
    EXPECT_EQ(At(0.25f, 0.25f), (Rgb{128, 128, 128}));
    sr.color = {1, 1, 1, 1};
    texture->Fill({0, 0, 255, 255});
    texture->Apply();
    EXPECT_EQ(At(0.25f, 0.25f), kBlue);
    for (int round = 0; round < 3; ++round) {
        sr.runtimeSprite.reset();
        texture.reset();
        texture = std::make_shared<Texture2D>(100, 100);
        Color32 c = round % 2 ? Color32{0, 0, 255, 255} : Color32{255, 0, 0, 255};
        texture->Fill(c);
        texture->Apply();
        sr.runtimeSprite = lullwick::Sprite::Create(texture, {});
        EXPECT_EQ(At(0.25f, 0.25f), round % 2 ? kBlue : kRed) << "round " << round;
    }
}

TEST_F(Drawing, LinesRunTheirColourAndWidth) {
    auto& line = engine.CreateObject("Hose").AddComponent<LineRenderer>();
    line.positions = {{-4, 0}, {4, 0}};
    line.startWidth = 1;
    line.endWidth = 0.2f;
    line.startColor = {1, 0, 0, 1};
    line.endColor = {0, 0, 1, 1};
    EXPECT_GT(At(-3.8f, 0.4f).r, 200);
    EXPECT_GT(At(3.8f, 0).b, 200);
    EXPECT_EQ(At(3.8f, 0.4f), kBlack);  // thin at the end
    // Points off the screen (its bottom edge is y = -5): the width reaching in still shows.
    line.positions = {{-4, -5.3f}, {4, -5.3f}};
    line.endWidth = 1;
    EXPECT_GT(At(-3.8f, -4.9f).r, 200);
}

// The frame as drawn, and the colour runs along one of its rows: red and blue stripes, each
// run named once however wide (the pixels at a stripe's edge may be neither).
struct Frame {
    PngImage img;
    Rgb At(int px, int py) const {
        const uint8_t* p = &img.rgba[(size_t(py) * img.width + px) * 4];
        return {p[0], p[1], p[2]};
    }
    std::string Runs(int py, int x0, int x1) const {
        std::string runs;
        for (int x = x0; x < x1; ++x) {
            Rgb c = At(x, py);
            char k = c.r > 200 && c.b < 60 ? 'r' : c.b > 200 && c.r < 60 ? 'b' : 0;
            if (k && (runs.empty() || runs.back() != k)) runs += k;
        }
        return runs;
    }
};

class TexturedDrawing : public Drawing {
  protected:
    TexturedDrawing() {
        // 20 x 4: the left half red, the right half blue.
        PngImage img{20, 4, {}};
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 20; ++x)
                img.rgba.insert(img.rgba.end(), {uint8_t(x < 10 ? 255 : 0), 0, uint8_t(x < 10 ? 0 : 255), 255});
        WritePng(root / "art/stripes.png", img);
    }
    Frame Draw() {
        screen->GetRenderer().Draw(engine);
        Frame f;
        EXPECT_TRUE(screen->GetRenderer().ReadPixels(f.img, nullptr));
        return f;
    }
};

// A line 8 units long (576 pixels, from x 352 to 928) along the row y = 360.
TEST_F(TexturedDrawing, StripedLinesStretchOnceOrTileEveryUnit) {
    auto& line = engine.CreateObject("Pen").AddComponent<LineRenderer>();
    line.positions = {{-4, 0}, {-1, 0}, {4, 0}};  // a joint on the way changes nothing
    line.startWidth = line.endWidth = 1;
    line.material = Material::FromArt("stripes.png");
    struct Case {
        LineTextureMode mode;
        float scale;
        std::string runs;
    };
    const Case cases[] = {
        {LineTextureMode::Stretch, 1, "rb"},
        {LineTextureMode::Stretch, 3, "rb"},  // the scale is for tiling only
        {LineTextureMode::Tile, 1, "rbrbrbrbrbrbrbrb"},
        {LineTextureMode::Tile, 0.5f, "rbrbrbrb"},
        {LineTextureMode::Tile, 0.25f, "rbrb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mode) << " x " << c.scale);
        line.textureMode = c.mode;
        line.material.mainTextureScale = {c.scale, 1};
        Frame f = Draw();
        EXPECT_EQ(f.Runs(360, 340, 940), c.runs);
        EXPECT_EQ(f.Runs(330, 340, 940), c.runs);  // across the width it runs once
        EXPECT_EQ(f.At(640, 360 - 40), kBlack);      // half a unit is 36 pixels
    }
    // Tinted by the line's colours: red stays red under yellow, blue goes dark.
    line.textureMode = LineTextureMode::Stretch;
    line.startColor = line.endColor = {1, 1, 0, 1};
    Frame f = Draw();
    EXPECT_EQ(f.At(400, 360), kRed);
    EXPECT_EQ(f.At(880, 360), kBlack);
    // Caps keep the plain colour; a line without a material draws as before.
    line.numCapVertices = 4;
    f = Draw();
    EXPECT_EQ(f.At(352 - 20, 360), (Rgb{255, 255, 0}));
    EXPECT_EQ(f.At(928 + 20, 360), (Rgb{255, 255, 0}));
    line.material = {};
    f = Draw();
    EXPECT_EQ(f.At(880, 360), (Rgb{255, 255, 0}));
}

// A line painted into a texture (DrawLineInto, as the colouring page keeps its finished
// strokes) and that texture shown as a sprite give the pixels of the line drawn itself: plain
// with round caps and a colour run, a dot, and a tiled texture (along a straight run: the
// software renderer leaves out a textured strip's slanted pieces, so that is all it draws).
TEST_F(TexturedDrawing, ALinePaintedIntoATextureLooksAsDrawn) {
    PngImage stripes;
    ASSERT_TRUE(ReadPng(root / "art/stripes.png", stripes));
    LinePattern pattern{int(stripes.width), int(stripes.height), stripes.rgba};
    struct Case {
        const char* name;
        std::vector<Vec3> points;
        int caps;
        bool textured;
    };
    const Case cases[] = {
        {"a curve with caps", {{-5, -2, 0}, {-2, 1, 0}, {0, 1.5f, 0}, {3, -1, 0}, {5, 2, 0}}, 6, false},
        {"a dot", {{1, 1, 0}, {0.985f, 0.985f, 0}}, 6, false},
        {"a tiled pattern", {{-4, 0, 0}, {-1, 0, 0}, {4, 0, 0}}, 0, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto& line = engine.CreateObject("Pen").AddComponent<LineRenderer>();
        line.positions = k.points;
        line.startWidth = 0.6f;
        line.endWidth = 0.3f;
        line.startColor = {1, 0.8f, 0.2f, 1};
        line.endColor = {0.2f, 0.4f, 1, 1};
        line.numCapVertices = k.caps;
        if (k.textured) {
            line.material = Material::FromArt("stripes.png");
            line.textureMode = LineTextureMode::Tile;
            line.startColor = line.endColor = Color::White();
        }
        auto frame = [&] {
            screen->GetRenderer().Draw(engine);
            Frame f;
            EXPECT_TRUE(screen->GetRenderer().ReadPixels(f.img, nullptr));
            return f;
        };
        Frame drawn = frame();
        auto texture = std::make_shared<Texture2D>(1280, 720);
        LineMesh mesh = BuildLineMesh(
            line, [](Vec3 p) { return Vec2{p.x * 72 + 640, 360 - p.y * 72}; }, 72, 1280, 720,
            k.textured);
        DrawLineInto(*texture, mesh, k.textured ? &pattern : nullptr);
        texture->Apply();
        line.SetEnabled(false);
        auto& page = engine.CreateObject("Page").AddComponent<SpriteRenderer>();
        page.runtimeSprite = Sprite::Create(texture, {0, 0, 1280, 720}, {0.5f, 0.5f}, 72);
        page.Object().SetLocalPosition({0, 0, 0});
        Frame painted = frame();
        auto far = [](Rgb a, Rgb b) {
            return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 24;
        };
        int lit = 0, off = 0;
        for (int y = 1; y < 719; ++y)
            for (int x = 1; x < 1279; ++x) {
                Rgb a = drawn.At(x, y), b = painted.At(x, y);
                if (a != kBlack || b != kBlack) ++lit;
                if (!far(a, b)) continue;
                // Where the two rasterisers may part by a hair: an edge of the drawn line, of a
                // colour or of a texture's repeat.
                bool edge = far(a, drawn.At(x - 1, y)) || far(a, drawn.At(x + 1, y)) ||
                            far(a, drawn.At(x, y - 1)) || far(a, drawn.At(x, y + 1));
                if (!edge) ++off;
            }
        EXPECT_GT(lit, 50);
        EXPECT_LE(off, lit / 500) << off << " of " << lit << " differ inside the line";
        engine.Destroy(line.Object());
        engine.Destroy(page.Object());
        engine.Frame();
    }
}

TEST_F(TexturedDrawing, APaintedTextureAndAnUnknownShaderStillDraw) {
    auto texture = std::make_shared<Texture2D>(2, 1);
    texture->SetPixel(0, 0, {0, 0, 255, 255});
    texture->SetPixel(1, 0, {255, 0, 0, 255});
    texture->Apply();
    auto& line = engine.CreateObject("Pen").AddComponent<LineRenderer>();
    line.positions = {{-4, 0}, {4, 0}};
    line.startWidth = line.endWidth = 1;
    line.material = Material::FromTexture(texture);
    line.material.shader = "Custom/Glitter";
    LogCapture log;
    EXPECT_EQ(Draw().Runs(360, 340, 940), "br");
    EXPECT_EQ(Draw().Runs(360, 340, 940), "br");
    EXPECT_EQ(log.Count("shader 'Custom/Glitter'"), 1u);
    // A named picture that is missing draws nothing rather than something wrong.
    line.material = Material::FromArt("missing.png");
    EXPECT_EQ(Draw().Runs(360, 340, 940), "");
}

// A camera into a texture: what it sees shows in its raw image and nowhere else on screen,
// and follows it when it moves.
TEST_F(TexturedDrawing, ACameraIntoATextureShowsInItsRawImageOnly) {
    auto& red = Sprite("Red", "red.png", {40, 0});  // far off the main camera's view
    red.Object().SetLayer(6);
    auto* main = engine.Find("Main Camera")->GetComponent<Camera>();
    main->cullingMask = ~(1 << 6);
    auto& lens = engine.CreateObject("Lens").AddComponent<Camera>();
    lens.Object().SetLocalPosition({40, 0, -10});
    lens.orthographicSize = 2;
    lens.cullingMask = 1 << 6;
    lens.targetSize = {64, 64};
    lens.backgroundColor = {0, 1, 0, 1};
    lens.depth = -5;  // drawn first whatever its depth, and never on the screen
    EXPECT_EQ(Camera::Main(engine), main);
    Sprite("Blue", "blue.png", {40, 0}).Object().SetLayer(0);  // on the main camera's layer only

    auto countRed = [](const Frame& f) {
        int n = 0;
        for (size_t i = 0; i < f.img.rgba.size(); i += 4)
            n += f.img.rgba[i] > 200 && f.img.rgba[i + 1] < 60 && f.img.rgba[i + 2] < 60;
        return n;
    };
    EXPECT_EQ(countRed(Draw()), 0);  // no raw image yet: nothing of it shows

    GameObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& glass = engine.CreateObject("Glass", &canvas);
    glass.AddComponent<RectTransform>().sizeDelta = {288, 288};  // 4 x 4 units on screen
    auto& raw = glass.AddComponent<RawImage>();
    raw.camera = lens.RefAs<Camera>();
    Frame f = Draw();
    // The lens sees 4 x 4 units; the 2-unit sprite fills its middle half: 144 x 144 pixels.
    EXPECT_EQ(f.At(640, 360), kRed);
    EXPECT_EQ(f.At(640 - 100, 360), kGreen);
    EXPECT_EQ(f.At(640 - 200, 360), kBlack);  // outside the raw image: the main camera
    EXPECT_NEAR(countRed(f), 144 * 144, 144 * 4);

    lens.Object().SetLocalPosition({41, 0, -10});  // the sprite now in the lens's left half
    f = Draw();
    EXPECT_EQ(f.At(640 - 60, 360), kRed);
    EXPECT_EQ(f.At(640 + 60, 360), kGreen);
    raw.color = {0, 0, 1, 1};  // tinted: red under blue goes black, green too
    EXPECT_EQ(Draw().At(640 - 60, 360), kBlack);
    lens.SetEnabled(false);  // an idle camera's image shows nothing
    EXPECT_EQ(countRed(Draw()), 0);
}
}  // namespace
}  // namespace lullwick::test
