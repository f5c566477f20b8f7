#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/ContentFixture.h"
#include "engine/content/LayoutCheck.h"
#include "engine/render/Png.h"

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
    KeepOutCheck banner{{{"the banner", {0, 0}, {1280, 90}}}, {}};
    auto errors = CheckKeepOut(*content, banner);
    ASSERT_THAT(errors, ElementsAre(HasSubstr("'Canvas/Low'"), HasSubstr("'Star'")));
    EXPECT_EQ(errors[0],
              "scenes/Play.json: object 'Canvas/Low' at (540, -10)-(740, 90) lies under the banner "
              "at (0, 0)-(1280, 90)");
    // 7 units right and 4.2 down under a camera of size 5: 72 pixels a unit from the centre.
    EXPECT_THAT(errors[1], HasSubstr("at (1108, 22)-(1180, 94)"));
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

}  // namespace
}  // namespace lullwick::test
