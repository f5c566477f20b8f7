#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/ContentFixture.h"
#include "engine/content/LayoutCheck.h"
#include "engine/render/Png.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/Ui.h"

#include <sstream>

namespace lullwick::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// A screen canvas and a world collider, each with something to press in the lowest strip and
// something clear of it; the inactive and the unpressable ones are left alone.
TEST(KeepOut, NamesTheSceneTheObjectAndBothRectanglesOfEachPressUnderTheStrip) {
    TempContent dir({
        {"build.json", R"({"scenes": ["Play"]})"},
        {"scenes/Play.json", R"({"objects": [
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
              {"name": "Low", "position": [0, -320], "components": [
                {"type": "RectTransform", "sizeDelta": [200, 100]}, {"type": "Image", "sprite": ""},
                {"type": "Button"}]},
              {"name": "High", "position": [0, -200], "components": [
                {"type": "RectTransform", "sizeDelta": [200, 100]}, {"type": "Image", "sprite": ""},
                {"type": "Button"}]},
              {"name": "Hidden", "position": [0, -320], "active": false, "components": [
                {"type": "RectTransform", "sizeDelta": [200, 100]}, {"type": "Button"}]},
              {"name": "Picture", "position": [0, -320], "components": [
                {"type": "RectTransform", "sizeDelta": [200, 100]}, {"type": "Image", "sprite": ""}]}]},
            {"name": "Star", "position": [7, -4.2], "components": [
              {"type": "CircleCollider2D", "radius": 0.5},
              {"type": "EventTrigger", "onPointerDown": [{"call": "GameObject.SetActive", "arg": 0}]}]},
            {"name": "Duck", "position": [0, 0], "components": [
              {"type": "CircleCollider2D", "radius": 0.5},
              {"type": "EventTrigger", "onPointerDown": [{"call": "GameObject.SetActive", "arg": 0}]}]}
        ]})"},
    });
    auto content = Content::Open(dir.Root());
    KeepOutCheck banner{{{"the banner", {0, 0}, {1280, 90}}}, {}, {}};
    auto errors = CheckKeepOut(*content, banner);
    ASSERT_THAT(errors, ElementsAre(HasSubstr("'Canvas/Low'"), HasSubstr("'Star'")));
    EXPECT_EQ(errors[0],
              "scenes/Play.json: object 'Canvas/Low' at (540, -10)-(740, 90) lies under the banner "
              "at (0, 0)-(1280, 90)");
    // 7 units right and 4.2 down under a camera of size 5: 72 pixels a unit from the centre.
    EXPECT_THAT(errors[1], HasSubstr("at (1108, 22)-(1180, 94)"));
}

// A character the child dresses counts whole: the worn pieces under the strip are named, the
// slots not worn yet (no picture shown) and pictures of other objects are not.
TEST(KeepOut, NamesThePicturesOfACharacterToSee) {
    TempContent dir({
        {"art/shoe.png", ""},
        {"build.json", R"({"scenes": ["Play"]})"},
        {"scenes/Play.json", R"({"objects": [
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
              {"name": "Mum", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]}], "children": [
                {"name": "Shoes", "position": [0, -320], "components": [
                  {"type": "RectTransform", "sizeDelta": [100, 40]}, {"type": "Image", "sprite": "shoe.png"}]},
                {"name": "Leg", "position": [0, -320], "components": [
                  {"type": "RectTransform", "sizeDelta": [100, 40]},
                  {"type": "Image", "sprite": "shoe.png", "enabled": false}]}]},
              {"name": "Grass", "position": [0, -320], "components": [
                {"type": "RectTransform", "sizeDelta": [100, 40]}, {"type": "Image", "sprite": "shoe.png"}]}]}
        ]})"},
    });
    auto content = Content::Open(dir.Root());
    KeepOutCheck banner{{{"the banner", {0, 0}, {1280, 90}}}, {}, {"Mum"}};
    EXPECT_THAT(CheckKeepOut(*content, banner), ElementsAre(HasSubstr("'Canvas/Mum/Shoes'")));
}

// A button that calls the video shows its sign on itself or a child, shown now or later; one
// that calls something else needs none.
TEST(Signs, NamesEachButtonThatCallsTheOperationWithoutTheSign) {
    TempContent dir({
        {"art/button.png", ""},
        {"art/video.png", ""},
        {"build.json", R"({"scenes": ["Play"]})"},
        {"scenes/Play.json", R"({"objects": [
            {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "AudioSource"}], "children": [
              {"name": "Bare", "active": false, "components": [
                {"type": "RectTransform"}, {"type": "Image", "sprite": "button.png"},
                {"type": "Button", "onClick": [{"target": "Canvas", "call": "GameObject.SetActive", "arg": 1},
                                               {"target": "Canvas", "call": "AudioSource.Play"}]}]},
              {"name": "Signed", "components": [
                {"type": "RectTransform"}, {"type": "Image", "sprite": "button.png"},
                {"type": "Button", "onClick": [{"target": "Canvas", "call": "AudioSource.Play"}]}],
               "children": [{"name": "Icon", "components": [
                {"type": "RectTransform"}, {"type": "Image", "sprite": "video.png"}]}]},
              {"name": "Other", "components": [
                {"type": "RectTransform"}, {"type": "Image", "sprite": "button.png"},
                {"type": "Button", "onClick": [{"target": "Canvas", "call": "GameObject.SetActive", "arg": 0}]}]}]}
        ]})"},
    });
    auto content = Content::Open(dir.Root());
    ASSERT_THAT(content->CheckAll(), IsEmpty());  // the fixture itself is sound
    SignCheck video{"AudioSource", "Play", "video.png", "video sign"};
    EXPECT_THAT(CheckSigns(*content, video),
                ElementsAre("scenes/Play.json: button 'Canvas/Bare' calls AudioSource.Play but shows no "
                            "video sign (video.png)"));
}

TEST(Contrast, RatiosOfKnownPairs) {
    EXPECT_NEAR(ContrastRatio({0, 0, 0, 1}, {1, 1, 1, 1}), 21, 0.01);
    EXPECT_NEAR(ContrastRatio({1, 1, 1, 1}, {1, 1, 1, 1}), 1, 0.01);
    // #767676 on white is the usual 4.5:1 grey.
    EXPECT_NEAR(ContrastRatio({0x76 / 255.f, 0x76 / 255.f, 0x76 / 255.f, 1}, {1, 1, 1, 1}), 4.54, 0.01);
}

// A button's colour is its image's tint over its picture (a white square here, so the tint);
// its own label and its children's count, a button inside it answers for its own, and a
// see-through button is left alone. Templates are read on their own too.
TEST(Contrast, NamesEachLabelBelowTheMinimumWithBothColours) {
    TempContent dir({
        {"build.json", R"({"scenes": ["Play"]})"},
        {"scenes/Play.json", R"({"objects": [
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
              {"name": "Accept", "components": [
                {"type": "RectTransform"}, {"type": "Image", "sprite": "white.png", "color": "#4caf50"},
                {"type": "Button"}], "children": [
                {"name": "Label", "components": [{"type": "RectTransform"},
                  {"type": "Text", "text": "Accept", "color": "#1f6f2f"}]},
                {"name": "Inner", "components": [
                  {"type": "RectTransform"}, {"type": "Image", "sprite": "", "color": "#ffffff"},
                  {"type": "Button"}], "children": [
                  {"name": "Label", "components": [{"type": "RectTransform"},
                    {"type": "Text", "text": "Ok", "color": "#202020"}]}]}]},
              {"name": "Clear", "components": [
                {"type": "RectTransform"}, {"type": "Image", "sprite": "", "color": [1, 1, 1, 0]},
                {"type": "Button"}], "children": [
                {"name": "Label", "components": [{"type": "RectTransform"},
                  {"type": "Text", "text": "Hi", "color": "#ffffff"}]}]}]}]})"},
        {"templates/Gate.json", R"({"name": "Gate", "components": [{"type": "Canvas"}], "children": [
              {"name": "Leave", "components": [
                {"type": "RectTransform"}, {"type": "Image", "sprite": "", "color": "#808000"},
                {"type": "Button"}], "children": [
                {"name": "Label", "components": [{"type": "RectTransform"},
                  {"type": "Text", "text": "Leave", "color": "#d03030"}]}]}]})"},
    });
    PngImage white{2, 2, std::vector<uint8_t>(16, 255)};
    std::filesystem::create_directories(dir.Root() / "art");
    ASSERT_TRUE(WritePng(dir.Root() / "art" / "white.png", white));
    auto content = Content::Open(dir.Root());
    ASSERT_THAT(content->CheckAll(), IsEmpty());  // the fixture itself is sound
    EXPECT_THAT(CheckContrast(*content, 4.5f),
                ElementsAre(StartsWith("scenes/Play.json: label 'Canvas/Accept/Label' (\"Accept\", "
                                       "#1f6f2f) on button 'Canvas/Accept' (#4caf50) has a contrast of "),
                            StartsWith("templates/Gate.json: label 'Gate/Leave/Label' (\"Leave\", "
                                       "#d03030) on button 'Gate/Leave' (#808000)")));
}

// A font of square-ish letters: each half as wide as the size, lines as tall as it, wrapped at
// spaces; a word wider than the wrap counts at its own width.
struct BlockFont : TextMeasure {
    std::optional<Vec2> Measure(const std::string& text, int size, int wrap) override {
        float lineWidth = 0, widest = 0, letter = size * 0.5f;
        int lines = 1;
        std::istringstream words(text);
        for (std::string w; words >> w;) {
            float width = w.size() * letter;
            if (lineWidth > 0 && lineWidth + letter + width > wrap) ++lines, lineWidth = 0;
            lineWidth += (lineWidth > 0 ? letter : 0) + width;
            widest = std::max(widest, lineWidth);
        }
        return Vec2{widest, static_cast<float>(lines * size)};
    }
};

// A screen canvas of texts in 200 x 40 rectangles at size 40 (letters 20 wide, 10 to a line).
std::string FitScene(const std::string& texts) {
    return R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" + texts +
           "]}]}";
}
std::string FitText(const std::string& name, const std::string& text, bool bestFit,
                    const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", )" + extra +
           R"("components": [{"type": "RectTransform", "sizeDelta": [200, 40]}, {"type": "Text", "text": ")" +
           text + R"(", "fontSize": 40, "bestFit": )" + (bestFit ? "true" : "false") + "}]}";
}

// Best fit takes the largest whole size from the smallest up that fits; without it, or when
// nothing fits, the text keeps a size it spills at.
TEST(BestFit, TakesTheLargestSizeThatFitsBetweenTheSmallestAndTheSetSize) {
    struct Case {
        const char* text;
        bool bestFit;
        float minSize;
        int pixels;  // at 1280 x 720, one screen pixel a reference pixel
    };
    const Case cases[] = {
        {"Go", true, 0, 40},           // fits as set
        {"Dress baby", true, 0, 40},   // ten letters: just fits
        {"Dress mummy", true, 0, 36},  // eleven: 200 / 11 / 0.5 = 36.4
        {"Dress mummy", false, 0, 40},
        {"A very long label", true, 30, 30},  // would need 23: held at the smallest
        {"A very long label", true, 0, 23},   // half the set size, 20, is the floor
    };
    BlockFont font;
    for (const Case& c : cases) {
        Engine e;
        e.SetScreenSize({1280, 720});
        TextMeasure::Set(e, &font);
        auto& text = e.CreateObject("Label").AddComponent<Text>();
        text.text = c.text, text.fontSize = 40, text.bestFit = c.bestFit, text.minSize = c.minSize;
        EXPECT_EQ(text.PixelSize({200, 40}, 1), c.pixels) << c.text << " " << c.bestFit << " " << c.minSize;
        TextMeasure::Set(e, nullptr);
        EXPECT_EQ(text.PixelSize({200, 40}, 1), 40) << "nothing measures: the set size";
    }
}

// The check names each text that spills at the size it is drawn at, once (at the first window
// size), in scenes and templates alike; a pop-up at scale 0 is checked where it pops in to.
TEST(TextFit, NamesEachTextThatSpillsItsRectangleAtItsDrawnSize) {
    TempContent dir({
        {"build.json", R"({"scenes": ["Play"]})"},
        {"scenes/Play.json", FitScene(FitText("Shrinks", "Dress mummy", true) + "," +
                                      FitText("Spills", "Dress mummy", false, R"("active": false, )") + "," +
                                      FitText("Popup", "Dress mummy", false, R"("scale": [0, 0], )"))},
        // 23 letters: 150 pixels wide at the smallest size of the smallest window, 133.
        {"templates/Card.json", R"({"name": "Card", "components": [{"type": "Canvas"}], "children": [)" +
                                    FitText("Title", "Unbreakablewordsforever", true) + "]}"},
    });
    auto content = Content::Open(dir.Root());
    ASSERT_THAT(content->CheckAll(), IsEmpty());
    BlockFont font;
    auto errors = CheckTextFit(*content, font);
    ASSERT_THAT(errors, ElementsAre(HasSubstr("'Canvas/Spills'"), HasSubstr("'Canvas/Popup'"),
                                    HasSubstr("'Card/Title'")));
    EXPECT_EQ(errors[0],
              "scenes/Play.json: text 'Canvas/Spills' (\"Dress mummy\") does not fit its 133 x 27 "
              "rectangle at 854 x 480: it takes 68 x 54 at 27 pixels (no best fit)");
    EXPECT_THAT(errors[2], HasSubstr("at 13 pixels, its smallest best fit"));
}

}  // namespace
}  // namespace lullwick::test
