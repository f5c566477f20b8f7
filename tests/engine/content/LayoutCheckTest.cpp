#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/ContentFixture.h"
#include "engine/content/LayoutCheck.h"

namespace lullwick::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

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

}  // namespace
}  // namespace lullwick::test
