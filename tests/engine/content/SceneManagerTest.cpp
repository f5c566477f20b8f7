/*
 * Runs scene loads through a real Engine and checks at which frame each one takes effect. The
 * fixture opens a build list of three scenes as content and starts every test with Splash active.
 * A test then asks the scene manager for a change and steps engine.Frame() until it should have
 * happened. Outcomes are read from the active scene's name, from object lookups and from the
 * journal that the Probe components share.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/ContentFixture.h"
#include "engine/base/Log.h"

namespace lullwick::test {
namespace {

using ::testing::ElementsAre;

class SceneFlow : public ::testing::Test {
  protected:
    SceneFlow()
        : dir({{"build.json", R"({"scenes": ["Splash", "Menu", "Play"]})"},
               {"scenes/Splash.json",
                R"({"objects": [{"name": "Logo", "components": [{"type": "Probe"}]}]})"},
               {"scenes/Menu.json",
                R"({"objects": [{"name": "Title", "components": [{"type": "Probe"}]}, {"name": "Play", "components": [{"type": "Probe"}]}]})"},
               {"scenes/Play.json", R"({"objects": [{"name": "Ball"}]})"}}),
          content(Content::Open(dir.Root())) {
        engine.GetSceneManager().SetContent(content.get());
        scenes().LoadNow("Splash");
        // Loading Splash has already woken Logo's Probe, and the journal is static, so it is
        // emptied to keep setup entries and those of earlier tests out of the checks.
        Probe::Journal().clear();
    }
    SceneManager& scenes() { return engine.GetSceneManager(); }
    std::string Active() { return engine.ActiveScene() ? engine.ActiveScene()->Name() : ""; }

    // Declaration order matters: members are destroyed in reverse, so the engine goes first, while
    // the content it holds by raw pointer still exists.
    TempContent dir;
    std::unique_ptr<Content> content;
    Engine engine;
};

// The old scene's last hooks run before the new one's first, with the new scene already active;
// objects kept alive stay; listeners hear the change.
TEST_F(SceneFlow, LoadReplacesTheSceneAtTheEndOfTheFrame) {
    GameObject& keeper = engine.CreateObject("Keeper");
    keeper.AddComponent<Probe>();
    engine.DontDestroyOnLoad(keeper);
    std::vector<std::string> changes;
    scenes().AddSceneChangedListener([&](const std::string& before, Scene& now) {
        changes.push_back(before + ">" + now.Name());
    });
    engine.Frame();  // Logo and Keeper start
    Probe::Journal().clear();

    // Indexes count from 0 in the order of build.json, so 1 is Menu.
    ASSERT_TRUE(scenes().LoadScene(1));
    EXPECT_EQ(Active(), "Splash");  // not before the frame ends
    engine.Frame();
    EXPECT_EQ(Active(), "Menu");
    EXPECT_EQ(engine.ActiveScene()->BuildIndex(), 1);
    // Keeper carries a Probe too, so its absence here shows it was neither destroyed nor woken
    // again.
    EXPECT_THAT(Probe::Journal(),
                ElementsAre("Logo:OnDestroy@Menu", "Title:Awake@Menu", "Play:Awake@Menu"));
    EXPECT_EQ(engine.Find("Logo"), nullptr);
    EXPECT_NE(engine.Find("Keeper"), nullptr);
    EXPECT_THAT(changes, ElementsAre("Splash>Menu"));
    // Start comes a frame after Awake. The journal was not cleared, so the first three entries
    // appear again.
    engine.Frame();
    EXPECT_THAT(Probe::Journal(),
                ElementsAre("Logo:OnDestroy@Menu", "Title:Awake@Menu", "Play:Awake@Menu",
                            "Title:Start@Menu", "Play:Start@Menu"));
}

TEST_F(SceneFlow, AsyncLoadHoldsAtNinetyPercentUntilReleased) {
    auto load = scenes().LoadSceneAsync("Play");
    load->allowSceneActivation = false;
    EXPECT_FLOAT_EQ(load->Progress(), 0);
    // Far more frames than a load needs (the next test finishes in two), so 0.9 here means held,
    // not still loading.
    for (int i = 0; i < 30; ++i) engine.Frame();
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(Active(), "Splash");
    EXPECT_EQ(engine.Find("Ball"), nullptr);

    load->allowSceneActivation = true;
    engine.Frame();
    EXPECT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 1);
    EXPECT_EQ(Active(), "Play");
    EXPECT_NE(engine.Find("Ball"), nullptr);
}

TEST_F(SceneFlow, AsyncLoadAllowedFromTheStartTakesAFrameAtNinetyPercent) {
    auto load = scenes().LoadSceneAsync(2);
    engine.Frame();
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_EQ(Active(), "Splash");
    engine.Frame();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(Active(), "Play");
}

TEST_F(SceneFlow, UnknownScenesFailWithoutMovingAndAreLogged) {
    LogCapture log;
    EXPECT_FALSE(scenes().LoadScene("Nowhere"));
    EXPECT_FALSE(scenes().LoadScene(7));
    auto load = scenes().LoadSceneAsync("Nowhere");
    for (int i = 0; i < 5; ++i) engine.Frame();
    // A failed load never counts as done, so code waiting on one must check Failed() as well as
    // IsDone().
    EXPECT_TRUE(load->Failed());
    EXPECT_FALSE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 0);
    EXPECT_EQ(Active(), "Splash");
    EXPECT_TRUE(log.Contains("Scene 'Nowhere' cannot be loaded: it is not in the build list"));
    EXPECT_TRUE(log.Contains("Scene 7 cannot be loaded: the build list has 3 scenes"));
}

TEST_F(SceneFlow, AdditiveLoadAndUnloadByName) {
    ASSERT_TRUE(scenes().LoadScene("Play", LoadMode::Additive));
    engine.Frame();
    EXPECT_EQ(Active(), "Splash");  // an additive load keeps the active scene
    EXPECT_NE(engine.Find("Ball"), nullptr);
    EXPECT_NE(engine.Find("Logo"), nullptr);
    EXPECT_TRUE(scenes().UnloadScene("Play"));
    // The first call already claimed the scene, so a repeat is refused even before the frame ends.
    EXPECT_FALSE(scenes().UnloadScene("Play"));
    engine.Frame();
    EXPECT_EQ(engine.Find("Ball"), nullptr);
    EXPECT_EQ(scenes().GetSceneByName("Play"), nullptr);
    EXPECT_NE(engine.Find("Logo"), nullptr);
}

}  // namespace
}  // namespace lullwick::test
