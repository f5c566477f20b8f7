// The software renderer at 1280 x 720, as a headless screenshot or a phone without a GPU draws.
// Run the release build:
//   build/release/bench/render_bench
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>

#include "activities/bath/BabyBathSceneManager.h"
#include "activities/sleeping/SleepingManager.h"
#include "activities/bath/BathTriggers.h"
#include "Modules.h"
#include "game/controls/PopUpHandler.h"
#include "game/frame/SelectionManager.h"
#include "engine/content/Content.h"
#include "engine/base/Math.h"
#include "engine/Engine.h"
#include "engine/EngineTypes.h"
#include "engine/base/Log.h"
#include "engine/content/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/StoredSettings.h"
#include "backend/sdl/Screen.h"

namespace lullwick {
namespace {

const std::filesystem::path kContent = LULLWICK_GAME_CONTENT_DIR;

void DrawFrames(benchmark::State& state, Engine& engine) {
    auto screen = sdl::HeadlessScreen::Create({1280, 720}, kContent, nullptr);
    sdl::Renderer& r = screen->GetRenderer();
    r.Draw(engine);  // pictures and texts load on the first frame
    SDL_RenderFlush(r.Sdl());
    for (auto _ : state) {
        r.Draw(engine);
        SDL_RenderFlush(r.Sdl());  // the software renderer draws its batch here
    }
}

// Every display component: sprites, masks, a line, particles, an animator, texts, fills.
void BM_RenderGallery(benchmark::State& state) {
    Log::SetEnabled(false);
    RegisterEngineTypes();
    auto content = Content::Open(kContent);
    Engine engine;
    engine.GetRandom().Seed(1);
    engine.GetSceneManager().SetContent(content.get());
    engine.GetSceneManager().LoadNow("Gallery");
    engine.Advance(2);
    DrawFrames(state, engine);
}
BENCHMARK(BM_RenderGallery)->Unit(benchmark::kMillisecond);

// A game scene some seconds in, with its behaviours running: `setUp` may drive it further.
// `frame` is what one benchmark iteration does with it.
void RunScene(benchmark::State& state, const char* scene, double seconds,
              void (*setUp)(Engine&), void (*frame)(benchmark::State&, Engine&)) {
    Log::SetEnabled(false);
    auto content = Content::Open(kContent);
    auto settings = StoredSettings::InMemory();
    Engine engine;
    SetUpEngine(engine, settings.get(), content.get(), 1);
    engine.GetSceneManager().LoadNow(scene);
    engine.Frame();
    if (setUp) setUp(engine);
    engine.Advance(seconds);
    frame(state, engine);
}

void RenderScene(benchmark::State& state, const char* scene, double seconds,
                 void (*setUp)(Engine&) = nullptr) {
    RunScene(state, scene, seconds, setUp, DrawFrames);
}

// The studio logo at its end: a world canvas of images and two breathing texts.
void BM_RenderSplash(benchmark::State& state) {
    RenderScene(state, "SplashScene", 6.8);
}
BENCHMARK(BM_RenderSplash)->Unit(benchmark::kMillisecond);

// The loading screen over the selection screen, its bar half full.
void BM_RenderLoadingScreen(benchmark::State& state) {
    RenderScene(state, "SelectionScene", 1.7, [](Engine& engine) {
        engine.FindObjectOfType<SelectionManager>()->OpenScene("Playground");
    });
}
BENCHMARK(BM_RenderLoadingScreen)->Unit(benchmark::kMillisecond);

// The bath toys' level completion: the activity kit's glow turning, confetti, the rain coins
// idling, the HUD and the bath behind the blocker.
void StartRain(Engine& engine) {
    PopUpHandler::Current(engine)->Active_LevelComplete_CoinPopUp();
}
void BM_RenderLevelComplete(benchmark::State& state) {
    RenderScene(state, "Playground", 2.5, StartRain);
}
BENCHMARK(BM_RenderLevelComplete)->Unit(benchmark::kMillisecond);

// The game logic of one frame of that scene (updates, sequences, tweens, particles, physics),
// without drawing.
void BM_LogicLevelComplete(benchmark::State& state) {
    RunScene(state, "Playground", 2.5, StartRain, [](benchmark::State& st, Engine& engine) {
        for (auto _ : st) engine.Frame();
    });
}
BENCHMARK(BM_LogicLevelComplete)->Unit(benchmark::kMicrosecond);

// The nursery at night: the lit room switched off, the dream shown, the blanket down.
void NightInTheNursery(Engine& engine) {
    SleepingManager* m = engine.FindObjectOfType<SleepingManager>();
    m->OnClickLamp();
    m->OnClickHeartBtn();
    m->OnClickBlankit();
}
void BM_RenderNurseryAtNight(benchmark::State& state) {
    RenderScene(state, "SleepingScene", 2, NightInTheNursery);
}
BENCHMARK(BM_RenderNurseryAtNight)->Unit(benchmark::kMillisecond);

// The same night with the level-complete pop-up open and the rain coins idling.
void BM_RenderNurseryLevelComplete(benchmark::State& state) {
    RenderScene(state, "SleepingScene", 2.5, [](Engine& engine) {
        NightInTheNursery(engine);
        StartRain(engine);
    });
}
BENCHMARK(BM_RenderNurseryLevelComplete)->Unit(benchmark::kMillisecond);

// The bath's game logic while the soap scrubs the baby: the soap sweeps over the eighty bubble
// spots with every spot live (they are switched on again before the count completes), the
// drops and the hose live, the floating bubbles rising.
void BringSoap(Engine& engine) {
    BabyBathSceneManager::Current(engine)->MoveBackShower();
}
void BM_LogicBathRubbing(benchmark::State& state) {
    RunScene(state, "BabyBath", 3.5, BringSoap, [](benchmark::State& st, Engine& engine) {
        GameObject& soap = *engine.Find("SoapHandler");
        auto& counter = soap.Require<BathCollider>();
        int frame = 0;
        for (auto _ : st) {
            float t = static_cast<float>(frame++) / 60;
            soap.SetPosition({0.6f + 1.3f * std::sin(t * 7), 0.05f + 1.1f * std::sin(t * 2.3f), 0});
            if (counter._CountSoapBubble > 60) {
                counter._CountSoapBubble = 0;
                EnableTriggersWithTag(engine, "soapBubble");
            }
            engine.Frame();
        }
    });
}
BENCHMARK(BM_LogicBathRubbing)->Unit(benchmark::kMicrosecond);

// A full background and 500 emoji sprites, a third of them turned, over the whole screen.
void BM_Render500Sprites(benchmark::State& state) {
    Log::SetEnabled(false);
    Engine engine;
    auto& bg = engine.CreateObject("Background").AddComponent<SpriteRenderer>();
    bg.sprite = "bathroom.png";
    bg.sortingOrder = -1;
    bg.Object().SetLocalScale({1.39f, 1.39f, 1});
    const char* art[] = {"duck.png", "bubbles.png", "soap.png", "sponge.png", "star.png"};
    for (int i = 0; i < 500; ++i) {
        auto& sr = engine.CreateObject("S" + std::to_string(i)).AddComponent<SpriteRenderer>();
        sr.sprite = art[i % 5];
        sr.sortingOrder = i % 7;
        sr.Object().SetLocalPosition({float(i % 25) * 0.7f - 8.4f, float(i / 25) * 0.5f - 4.8f});
        sr.Object().SetLocalScale({0.6f, 0.6f, 1});
        if (i % 3 == 0) sr.Object().SetLocalEulerAngles({0, 0, float(i * 7 % 360)});
    }
    engine.Frame();
    DrawFrames(state, engine);
}
BENCHMARK(BM_Render500Sprites)->Unit(benchmark::kMillisecond);

// Switching from the selection screen into a scene whose file was read ahead (an asynchronous
// load held at 0.9): the activation, the new scene's first frame with its Start hooks, and
// its first drawing, which decodes every picture it shows (a fresh renderer: none is cached).
void BM_SwitchIntoPreloaded(benchmark::State& state, const char* scene) {
    Log::SetEnabled(false);
    auto content = Content::Open(kContent);
    for (auto _ : state) {
        state.PauseTiming();
        auto settings = StoredSettings::InMemory();
        auto engine = std::make_unique<Engine>();
        SetUpEngine(*engine, settings.get(), content.get(), 1);
        engine->GetSceneManager().LoadNow("SelectionScene");
        engine->Frame();
        auto load = engine->GetSceneManager().LoadSceneAsync(scene);
        load->allowSceneActivation = false;
        while (load->Progress() < 0.9f) engine->Frame();
        auto screen = sdl::HeadlessScreen::Create({1280, 720}, kContent, nullptr);
        sdl::Renderer& r = screen->GetRenderer();
        r.Draw(*engine);
        SDL_RenderFlush(r.Sdl());
        state.ResumeTiming();

        load->allowSceneActivation = true;
        engine->Frame();  // activated at the end of this frame
        engine->Frame();  // the new scene's first frame
        r.Draw(*engine);
        SDL_RenderFlush(r.Sdl());

        state.PauseTiming();
        if (!load->IsDone()) state.SkipWithError("the scene did not load");
        screen.reset();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_SwitchIntoPreloaded, MainMenu, "MainMenu")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchIntoPreloaded, BabyBath, "BabyBath")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchIntoPreloaded, Dressing, "Dressing")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchIntoPreloaded, Playground, "Playground")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchIntoPreloaded, SleepingScene, "SleepingScene")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lullwick

BENCHMARK_MAIN();
