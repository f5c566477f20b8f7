/*
 * Runs content folders, bad and good, through Content and the scene manager and checks what comes
 * out. The bad ones come from a table of small folders whose first error from CheckAll is matched;
 * a bad scene list in build.json makes Open throw instead. The good ones are loaded into an engine
 * to check lookup, template overrides and where references point after a template or a live object
 * is instantiated. The last tests make a template and a scene fail part way and check that nothing
 * of them stays. The scene manager is handed a plain pointer, so the Content is declared first and
 * outlives the engine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cctype>

#include "support/ContentFixture.h"
#include "engine/render/Camera.h"
#include "engine/base/Log.h"
#include "engine/ui/Ui.h"

namespace lullwick::test {
namespace {

using ::testing::HasSubstr;

// One broken folder and the text its error must contain. message is matched as a substring, so a
// row may leave out the file prefix or a long tail it does not care about.
struct BadCase {
    // Doubles as the test's name through CaseName, so it must stay unique after punctuation turns
    // into underscores.
    const char* what;
    std::map<std::string, std::string> files;  // besides build.json listing "Bad"
    const char* message;
};

std::string Scene(const std::string& objects) {
    return R"({"objects": [)" + objects + "]}";
}

// An object with a child with a child ... `depth` deep.
std::string Nested(int depth) {
    std::string s;
    // Openings first, then as many closings: depth 2 gives an N whose children list holds one N
    // with an empty list.
    for (int i = 0; i < depth; ++i) s += R"({"name": "N", "children": [)";
    for (int i = 0; i < depth; ++i) s += "]}";
    return s;
}

// What a failure prints for the case: its description, not its bytes.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.what;
}

class BadContent : public ::testing::TestWithParam<BadCase> {};

// Each bad file must name the file, the object and the field, with what is wrong.
TEST_P(BadContent, FailsWithFileObjectAndField) {
    const BadCase& c = GetParam();
    auto files = c.files;
    files.emplace("build.json", R"({"scenes": ["Bad"]})");
    TempContent dir(files);
    // Open reads the list of scenes and succeeds here, though a scene file is broken; those errors
    // are collected by CheckAll.
    auto content = Content::Open(dir.Root());
    auto errors = content->CheckAll();
    ASSERT_FALSE(errors.empty()) << c.what;
    // Just the first error is compared, so a row should hold one mistake, or have the intended one
    // reported first.
    EXPECT_THAT(errors.front(), HasSubstr(c.message)) << c.what;
}

// Templates T0 ... T<levels> where each uses the next twice: 2^levels objects from a few lines.
std::map<std::string, std::string> Doubling(int levels) {
    // The scene uses T0 once, and the loop doubles from there: with 2 levels, one T0 holds two T1
    // and those hold four T2.
    std::map<std::string, std::string> files = {{"scenes/Bad.json", Scene(R"({"use": "T0"})")}};
    for (int i = 0; i < levels; ++i) {
        std::string next = "T" + std::to_string(i + 1);
        // Doubled braces are fmt's escape for a plain brace, so just the three {} are filled in.
        files["templates/T" + std::to_string(i) + ".json"] =
            fmt::format(R"({{"name": "T{}", "children": [{{"use": "{}"}}, {{"use": "{}"}}]}})", i, next, next);
    }
    // The last template uses nothing, which ends the chain; without it the loop's final use would
    // name an unknown template.
    files["templates/T" + std::to_string(levels) + ".json"] = R"({"name": "Leaf"})";
    return files;
}

// Several rows sit close to another limit and depend on hitting the right one. 1e999 fails in the
// parser, while 1e60 fits a double and fails later, when narrowed to a float (largest about
// 3.4e38). Nested(220) is 442 JSON levels deep, two for each object and two for the scene around
// it, so it stays under the 512 the parser allows and reaches the object limit of 200. Outlines
// and list items are counted from 0, so the two-point outline, second in its list, is outline 1.
const BadCase kBadCases[] = {
    {"unknown type",
     {{"scenes/Bad.json", Scene(R"({"name": "A", "components": [{"type": "Nope"}]})")}},
     "scenes/Bad.json: object 'A': components: unknown type 'Nope'"},
    {"unknown field",
     {{"scenes/Bad.json",
       Scene(R"({"name": "A", "components": [{"type": "SpriteRenderer", "colour": "#fff"}]})")}},
     "scenes/Bad.json: object 'A': SpriteRenderer.colour: unknown field (SpriteRenderer has: "
     "sprite (text), color (Color)"},
    {"wrong value type",
     {{"scenes/Bad.json",
       Scene(
           R"({"name": "A", "children": [{"name": "B", "components": [{"type": "BoxCollider2D", "size": "big"}]}]})")}},
     "scenes/Bad.json: object 'A/B': BoxCollider2D.size: expected [x, y], got \"big\""},
    {"int given a fraction",
     {{"scenes/Bad.json",
       Scene(R"({"name": "A", "components": [{"type": "Probe", "count": 1.5}]})")}},
     "object 'A': Probe.count: expected an int, got 1.5"},
    {"dangling reference",
     {{"scenes/Bad.json",
       Scene(R"({"name": "A", "components": [{"type": "Probe", "other": "Room/Nowhere"}]})")}},
     "object 'A': Probe.other: no object at path 'Room/Nowhere'"},
    {"reference to an object without the component",
     {{"scenes/Bad.json",
       Scene(R"({"name": "A", "components": [{"type": "Probe", "buddy": "B"}]}, {"name": "B"})")}},
     "object 'A': Probe.buddy: 'B' has no Probe component"},
    {"unknown operation",
     {{"scenes/Bad.json",
       Scene(
           R"({"name": "A", "components": [{"type": "Button", "onClick": [{"target": "A", "call": "Probe.Explode"}]}]})")}},
     "object 'A': Button.onClick: item 0: unknown operation 'Probe.Explode' (Probe has: Bump, "
     "Add)"},
    {"argument of the wrong type",
     {{"scenes/Bad.json",
       Scene(
           R"({"name": "A", "components": [{"type": "Probe"}, {"type": "Button", "onClick": [{"call": "Probe.Add", "arg": "two"}]}]})")}},
     "Button.onClick: item 0: arg of Probe.Add: expected an int, got \"two\""},
    {"binding target without that behaviour",
     {{"scenes/Bad.json",
       Scene(
           R"({"name": "A", "components": [{"type": "Button", "onClick": [{"target": "B", "call": "Probe.Bump"}]}]}, {"name": "B"})")}},
     "object 'A': Button.onClick: 'B' has no Probe component"},
    {"a cycle of template uses",
     {{"scenes/Bad.json", Scene(R"({"use": "Loop"})")},
      {"templates/Loop.json", R"({"name": "Loop", "children": [{"use": "LoopBack"}]})"},
      {"templates/LoopBack.json", R"({"name": "LoopBack", "children": [{"use": "Loop"}]})"}},
     "a cycle of template uses: Loop -> LoopBack -> Loop"},
    {"unknown template",
     {{"scenes/Bad.json", Scene(R"({"name": "A", "children": [{"use": "Ghost"}]})")}},
     "scenes/Bad.json: object 'A': use: unknown template 'Ghost'"},
    {"override of a part the template lacks",
     {{"scenes/Bad.json", Scene(R"({"use": "T", "set": {"Lid": {"active": false}}})")},
      {"templates/T.json", R"({"name": "T"})"}},
     "object 'T': set: template 'T' has no object 'Lid'"},
    {"misspelt object key",
     {{"scenes/Bad.json", Scene(R"({"name": "A", "postion": [1, 2]})")}},
     "scenes/Bad.json: unknown key 'postion' in an object entry"},
    {"not JSON",
     {{"scenes/Bad.json", R"({"objects": [{"name": "A",]})"}},
     "scenes/Bad.json: not valid JSON"},
    {"a number no double can hold, which the JSON reader throws as another kind of error",
     {{"scenes/Bad.json", Scene(R"({"name": "A", "position": [1e999, 0]})")}},
     "scenes/Bad.json: not valid JSON: [json.exception.out_of_range.406] number overflow"},
    {"a number no float can hold",
     {{"scenes/Bad.json", Scene(R"({"name": "A", "position": [1e60, 0]})")}},
     "scenes/Bad.json: object 'A': position: expected a number a float can hold, got 1e+60"},
    {"objects nested past all reason",
     {{"scenes/Bad.json", Scene(Nested(220))}},
     "objects nest deeper than 200"},
    {"arrays nested 100,000 deep, which every recursive walk of the value overflows on",
     {{"scenes/Bad.json", Scene(std::string(100000, '[') + std::string(100000, ']'))}},
     "scenes/Bad.json: not valid JSON: nested deeper than 512 levels"},
    // Size bombs: each cap is a content error naming the file, the object and the field.
    {"templates that each use the next twice, 2^16 objects", Doubling(16),
     "': more than 10000 objects once its templates are used"},
    {"two billion particles",
     {{"scenes/Bad.json",
       Scene(R"({"name": "A", "components": [{"type": "ParticleSystem", "maxParticles": 2000000000}]})")}},
     "scenes/Bad.json: object 'A': ParticleSystem.maxParticles: 2000000000 is more than 10000 allows"},
    {"a font size of a million",
     {{"scenes/Bad.json",
       Scene(R"({"name": "A", "components": [{"type": "Text", "fontSize": 1e6}]})")}},
     "scenes/Bad.json: object 'A': Text.fontSize: 1000000 is more than 500 allows"},
    {"a text of 100 KB",
     {{"scenes/Bad.json",
       Scene(R"({"name": "A", "components": [{"type": "Text", "text": ")" + std::string(100000, 'a') +
             R"("}]})")}},
     "scenes/Bad.json: object 'A': Text.text: a text of 100000 characters; at most 2000"},
    {"an outline of two points",
     {{"scenes/Bad.json",
       Scene(R"({"name": "A", "components": [{"type": "PolygonCollider2D",
         "paths": [[[0, 0], [1, 0], [1, 1]], [[0, 0], [1, 1]]]}]})")}},
     "scenes/Bad.json: object 'A': PolygonCollider2D.paths: outline 1 has 2 points; an outline "
     "needs at least 3"},
    {"a grid padding of two numbers",
     {{"scenes/Bad.json",
       Scene(R"({"name": "A", "components": [{"type": "GridLayoutGroup", "padding": [1, 2]}]})")}},
     "object 'A': GridLayoutGroup.padding: padding is [left, right, top, bottom]"},
    {"bad enum name",
     {{"scenes/Bad.json",
       Scene(R"({"name": "A", "components": [{"type": "Image", "fillMethod": "Diagonal"}]})")}},
     "Image.fillMethod: expected one of Horizontal, Vertical, Radial360, got \"Diagonal\""},
    {"missing picture",
     {{"scenes/Bad.json",
       Scene(R"({"name": "A", "components": [{"type": "SpriteRenderer", "sprite": "dcuk.png"}]})")}},
     "scenes/Bad.json: object 'A': SpriteRenderer: no file 'dcuk.png' in art/"},
    {"picture outside the art folder",
     {{"scenes/Bad.json",
       Scene(R"({"name": "A", "components": [{"type": "SpriteMask", "sprite": "../build.json"}]})")}},
     "object 'A': SpriteMask: no file '../build.json' in art/"},
    {"missing clip",
     {{"scenes/Bad.json",
       Scene(R"({"name": "A", "components": [{"type": "AudioSource", "clip": "pop.ogg"}]})")}},
     "object 'A': AudioSource: no file 'pop.ogg' in audio/"},
    {"missing picture of an animation key",
     {{"scenes/Bad.json",
       Scene(R"({"name": "A", "components": [{"type": "Animator", "states": [{"name": "S",
         "tracks": [{"property": "sprite", "keys": [[0, "blink.png"]]}]}]}]})")}},
     "object 'A': Animator: no file 'blink.png' in art/"},
    {"missing texture of a line's material",
     {{"scenes/Bad.json",
       Scene(R"({"name": "A", "components": [{"type": "LineRenderer", "material": {"mainTexture": "strpes.png"}}]})")}},
     "object 'A': LineRenderer: no file 'strpes.png' in art/"},
    {"material with a part it does not have",
     {{"scenes/Bad.json",
       Scene(R"({"name": "A", "components": [{"type": "LineRenderer", "material": {"texture": "s.png"}}]})")}},
     "object 'A': LineRenderer.material: texture: no such part"},
    {"material scale that is not a pair",
     {{"scenes/Bad.json",
       Scene(R"({"name": "A", "components": [{"type": "LineRenderer", "material": {"mainTextureScale": 2}}]})")}},
     "LineRenderer.material: mainTextureScale: expected [x, y], got 2"},
    {"material that is a name",
     {{"scenes/Bad.json",
       Scene(R"({"name": "A", "components": [{"type": "LineRenderer", "material": "stars.png"}]})")}},
     "LineRenderer.material: expected a material"},
    {"raw image of an object without a camera",
     {{"scenes/Bad.json",
       Scene(R"({"name": "A", "components": [{"type": "RawImage", "camera": "B"}]}, {"name": "B"})")}},
     "object 'A': RawImage.camera"},
};

// Named after the case ("missing clip" runs as BadContent.FailsWithFileObjectAndField/missing_clip),
// so a case can be picked with ctest -R.
std::string CaseName(const ::testing::TestParamInfo<BadCase>& info) {
    std::string name;
    // gtest takes letters, digits and underscores in parameter names. The cast matters because
    // isalnum is undefined for a negative char.
    for (char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Table, BadContent, ::testing::ValuesIn(kBadCases), CaseName);

TEST(BuildList, DuplicateOrMissingScenesAreContentErrors) {
    TempContent twice({{"build.json", R"({"scenes": ["A", "A"]})"}, {"scenes/A.json", Scene("")}});
    // EXPECT_THROW would not show the message, so the exception is caught by hand; FAIL is reached
    // if nothing was thrown.
    try {
        Content::Open(twice.Root());
        FAIL();
    } catch (const ContentError& e) {
        EXPECT_THAT(e.what(),
                    HasSubstr("build.json: scene 'A' is listed twice (build indexes 0 and 1)"));
    }
    TempContent missing(
        std::map<std::string, std::string>{{"build.json", R"({"scenes": ["Gone"]})"}});
    EXPECT_THROW(Content::Open(missing.Root()), ContentError);
}

// Loads the ScriptTest scene afresh for each test, so tests may change objects without affecting
// one another.
class TestScene : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterTestTypes();
        content = Content::Open(TestContentDir());
        engine.GetSceneManager().SetContent(content.get());
        // A fatal failure in SetUp keeps the test body from running without a scene and
        // dereferencing null lookups.
        ASSERT_TRUE(engine.GetSceneManager().LoadNow("ScriptTest"));
    }
    // Declared before engine so that it is destroyed after it: the scene manager holds a plain
    // pointer to it.
    std::unique_ptr<Content> content;
    Engine engine;
};

TEST_F(TestScene, LoadsObjectsFindableByNameTagAndPath) {
    EXPECT_EQ(engine.ActiveScene()->Name(), "ScriptTest");
    EXPECT_EQ(engine.ActiveScene()->BuildIndex(), 0);
    EXPECT_NE(engine.Find("Box"), nullptr);
    EXPECT_EQ(engine.FindWithTag("Goal"), engine.Find("Target"));
    EXPECT_EQ(engine.Find("Canvas/Status")->GetComponent<Text>()->text, "ready");
    // Inactive objects are not found by name, but stay reachable by path from their parent.
    EXPECT_EQ(engine.Find("Panel"), nullptr);
    // FindChild takes a path relative to the object it is called on, here Close inside the
    // inactive Panel.
    EXPECT_NE(engine.Find("Canvas")->FindChild("Panel/Close"), nullptr);
    // A reference field resolved to the named object.
    auto* canvas = engine.Find("Canvas")->GetComponent<Canvas>();
    // worldCamera points at the component, so its owner is what gets compared with the named
    // object.
    EXPECT_EQ(&canvas->worldCamera->Object(), engine.Find("Main Camera"));
}

TEST_F(TestScene, TemplateUsesApplyTheirOverridesAndReferToTheirOwnParts) {
    GameObject* a = engine.Find("BadgeA");
    GameObject* b = engine.Find("BadgeB");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Tag(), "Badge");
    EXPECT_FLOAT_EQ(b->LocalPosition().x, 3);
    // The two labels differ though both badges come from one template, so an override must not
    // leak from one use to another.
    EXPECT_EQ(a->FindChild("Label")->GetComponent<Text>()->text, "badge");
    EXPECT_EQ(b->FindChild("Label")->GetComponent<Text>()->text, "B");
    auto target = [](GameObject* badge) {
        // at() throws if the binding list is empty, so a lost binding fails the test instead of
        // reading past the end.
        return badge->GetComponent<EventTrigger>()->onPointerDown.at(0).target.Get();
    };
    EXPECT_EQ(target(a), a->FindChild("Label"));
    EXPECT_EQ(target(b), b->FindChild("Label"));
}

TEST_F(TestScene, TemplatesInstantiateAtRunTimeAndCopiesReferToTheirOwnParts) {
    GameObject& holder = engine.CreateObject("Holder");
    GameObject& made = engine.Instantiate(TemplateRef{"Badge"}, &holder);
    EXPECT_EQ(made.Parent(), &holder);
    // The new object takes the template's name, and its path starts at the parent.
    EXPECT_EQ(made.Path(), "Holder/Badge");
    EXPECT_EQ(made.GetComponent<EventTrigger>()->onPointerDown.at(0).target.Get(),
              made.FindChild("Label"));

    // A copy of a live object points its internal references at its own parts.
    GameObject& copy = engine.Instantiate(made);
    EXPECT_EQ(copy.GetComponent<EventTrigger>()->onPointerDown.at(0).target.Get(),
              copy.FindChild("Label"));
    // References to outside objects stay.
    GameObject& canvasCopy = engine.Instantiate(*engine.Find("Canvas"));
    EXPECT_EQ(&canvasCopy.GetComponent<Canvas>()->worldCamera->Object(),
              engine.Find("Main Camera"));
    // Bindings are remapped like fields: ShowPanel's target lies inside the copied Canvas, so it
    // becomes the copy's Panel, while the camera above lies outside and stays shared.
    EXPECT_EQ(canvasCopy.FindChild("ShowPanel")->GetComponent<Button>()->onClick.at(0).target.Get(),
              canvasCopy.FindChild("Panel"));

    EXPECT_THROW(engine.Instantiate(TemplateRef{"Ghost"}), ContentError);
}

// A use that sets a reference field again points it where the use says, in the use's own
// terms: paths from the scene's roots, not the template's.
TEST(TemplateOverrides, ReferenceFieldsSetAgainResolveInTheUsersScope) {
    // Toy's own fields say Part, a path inside the template, while Duck's say Shelf and Duck/Part,
    // paths from the scene's roots. The second, plain use of Toy is there to show that the
    // template's own references still work beside the overridden ones.
    TempContent dir(
        {{"build.json", R"({"scenes": ["S"]})"},
         {"templates/Toy.json", R"({"name": "Toy",
                        "components": [{"type": "Probe", "other": "Part", "count": 2},
                                       {"type": "Button", "onClick": [{"target": "Part", "call": "Probe.Bump"}]}],
                        "children": [{"name": "Part", "components": [{"type": "Probe"}]}]})"},
         {"scenes/S.json", Scene(R"({"name": "Shelf", "components": [{"type": "Probe"}]},
                        {"use": "Toy", "name": "Duck",
                         "components": [{"type": "Probe", "other": "Shelf"},
                                        {"type": "Button", "onClick": [{"target": "Shelf", "call": "Probe.Add", "arg": 2},
                                                                       {"target": "Duck/Part", "call": "Probe.Bump"}]}]},
                        {"use": "Toy"})")}});
    auto content = Content::Open(dir.Root());
    // The paths must pass the check as well as the load, so both have to resolve them in the same
    // scope.
    ASSERT_THAT(content->CheckAll(), ::testing::IsEmpty());
    Engine engine;
    engine.GetSceneManager().SetContent(content.get());
    ASSERT_TRUE(engine.GetSceneManager().LoadNow("S"));
    GameObject* shelf = engine.Find("Shelf");
    GameObject* duck = engine.Find("Duck");
    GameObject* toy = engine.Find("Toy");
    EXPECT_EQ(duck->GetComponent<Probe>()->other.Get(), shelf);
    EXPECT_EQ(duck->GetComponent<Probe>()->count, 2);  // what the use left alone stays
    // A component entry in a use is merged into the template's component of that type; a second
    // Probe would mean it was added instead.
    EXPECT_EQ(duck->GetComponents<Probe>().size(), 1u);
    EXPECT_EQ(toy->GetComponent<Probe>()->other.Get(), toy->FindChild("Part"));
    // Runs both of Duck's bindings: Add 2 on Shelf and Bump on Duck's Part. The use's list
    // replaces the template's, as otherwise the template's own Bump would hit Part a second time.
    duck->GetComponent<Button>()->Press();
    EXPECT_EQ(shelf->GetComponent<Probe>()->count, 2);
    EXPECT_EQ(duck->FindChild("Part")->GetComponent<Probe>()->count, 1);
}

TEST(TemplateInstances, ABrokenTemplateLeavesNothingUnderItsParent) {
    // The bad reference sits in child C, below a valid B, so the failure comes from inside the
    // tree and not from its root.
    TempContent dir({{"build.json", R"({"scenes": []})"},
                     {"templates/Broken.json",
                      R"({"name": "B", "components": [{"type": "Probe"}],
                          "children": [{"name": "C", "components": [{"type": "Probe", "other": "Nowhere"}]}]})"}});
    auto content = Content::Open(dir.Root());
    Engine engine;
    engine.GetSceneManager().SetContent(content.get());
    GameObject& holder = engine.CreateObject("Holder");
    // The journal is shared by the Probes and outlives a single test, so it has to be emptied
    // first.
    Probe::Journal().clear();
    EXPECT_THROW(engine.Instantiate(TemplateRef{"Broken"}, &holder), ContentError);
    // Gives anything left behind a frame in which to start, so that it would show in the journal.
    engine.Frame();
    EXPECT_EQ(holder.ChildCount(), 0u);
    EXPECT_THAT(Probe::Journal(), ::testing::IsEmpty());
}

// A scene whose file turns out bad keeps the player where they were, with nothing half made.
TEST(SceneLoadFailure, KeepsTheCurrentSceneAndLeavesNothingBehind) {
    // Half is valid and stands before the faulty X, so the scene is bad only in its second object;
    // the first must not appear either.
    TempContent dir(
        {{"build.json", R"({"scenes": ["Good", "Bad"]})"},
         {"scenes/Good.json", Scene(R"({"name": "Keep", "components": [{"type": "Probe"}]})")},
         {"scenes/Bad.json",
          Scene(
              R"({"name": "Half", "components": [{"type": "Probe"}]}, {"name": "X", "components": [{"type": "Probe", "other": "Nowhere"}]})")}});
    auto content = Content::Open(dir.Root());
    Engine engine;
    engine.GetSceneManager().SetContent(content.get());
    ASSERT_TRUE(engine.GetSceneManager().LoadNow("Good"));
    // Cleared after LoadNow but before the first Frame, which is when Keep's Start runs and is
    // recorded.
    Probe::Journal().clear();
    LogCapture log;
    EXPECT_TRUE(engine.GetSceneManager().LoadScene("Bad"));  // known; the file fails at the load
    // The load happens in a frame, not in LoadScene; the second frame shows that the old scene is
    // still there afterwards.
    engine.Frame();
    engine.Frame();
    EXPECT_EQ(engine.ActiveScene()->Name(), "Good");
    EXPECT_NE(engine.Find("Keep"), nullptr);
    EXPECT_EQ(engine.Find("Half"), nullptr);
    EXPECT_TRUE(
        log.Contains("Scene 'Bad' cannot be loaded: scenes/Bad.json: object 'X': Probe.other: no "
                     "object at path 'Nowhere'"));
    // Exactly one entry: Keep started once in Good, was not restarted by the failed load, and
    // nothing from Half or X was recorded.
    EXPECT_THAT(Probe::Journal(), ::testing::ElementsAre("Keep:Start@Good"));
}

}  // namespace
}  // namespace lullwick::test
