// The software renderer at 1280 x 720, as a headless screenshot or a phone without a GPU draws.
// Run the release build:
//   build/release/bench/render_bench
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include "AllocationCounter.h"
#include "activities/bath/BabyBathSceneManager.h"
#include "activities/crib/CribDecorationManage.h"
#include "activities/cleaning/RoomCleaningManager.h"
#include "activities/feeding/BabyEatingManager.h"
#include "activities/hair/HairCollider.h"
#include "activities/hair/HairStyleManager.h"
#include "activities/sleeping/SleepingManager.h"
#include "activities/teeth/TeathCleaningManager.h"
#include "activities/pet/BathroomManager.h"
#include "activities/pet/PetTriggers.h"
#include "engine/physics/Physics2D.h"
#include "activities/bath/BathTriggers.h"
#include "activities/coloring/logic/ColoringState.h"
#include "activities/coloring/logic/GameManager.h"
#include "activities/coloring/logic/DrawingContents.h"
#include "activities/coloring/logic/History.h"
#include "activities/coloring/logic/Line.h"
#include "activities/coloring/logic/ShapePart.h"
#include "activities/coloring/logic/StrokeBaker.h"
#include "activities/coloring/logic/Tools.h"
#include "activities/decoration/SpawnGiftManager.h"
#include "Modules.h"
#include "game/ads/AdsManager.h"
#include "game/ads/SelfCrossPromotionHandler.h"
#include "game/controls/PopUpHandler.h"
#include "game/frame/SelectionManager.h"
#include "engine/content/Content.h"
#include "engine/base/Math.h"
#include "engine/Engine.h"
#include "engine/EngineTypes.h"
#include "engine/base/Log.h"
#include "engine/content/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/object/Services.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/store/StoredSettings.h"
#include "engine/ui/Ui.h"
#include "backend/sdl/Screen.h"
#include "game/controls/ActivityKit.h"

namespace lullwick {
using namespace lullwick::bath;
using namespace lullwick::pet;
using namespace lullwick::teeth;
using namespace lullwick::hair;
using namespace lullwick::sleeping;
using namespace lullwick::feeding;
namespace {

const std::filesystem::path kContent = LULLWICK_GAME_CONTENT_DIR;

void DrawFrames(benchmark::State& state, Engine& engine) {
    auto screen = sdl::HeadlessScreen::Create({1280, 720}, kContent, nullptr);
    sdl::Renderer& r = screen->GetRenderer();
    r.Draw(engine);  // pictures and texts load on the first frame
    SDL_RenderFlush(r.Sdl());
    uint64_t allocations = bench::Allocations();
    for (auto _ : state) {
        r.Draw(engine);
        SDL_RenderFlush(r.Sdl());  // the software renderer draws its batch here
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::Allocations() - allocations) / std::max<double>(1, double(state.iterations()));
}

// The limit a dimmed screen is measured against: one see-through fill over the whole 1280 x 720
// software screen (what a dimming layer costs at the least), in ms, timed in the same run.
double FullScreenBlendMs() {
    auto screen = sdl::HeadlessScreen::Create({1280, 720}, kContent, nullptr);
    SDL_Renderer* sdl = screen->GetRenderer().Sdl();
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl, 13, 26, 51, 191);
    SDL_FRect all{0, 0, 1280, 720};
    constexpr int kRounds = 50;
    std::vector<double> ms;
    for (int i = 0; i < kRounds; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        SDL_RenderFillRectF(sdl, &all);
        SDL_RenderFlush(sdl);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::nth_element(ms.begin(), ms.begin() + kRounds / 2, ms.end());
    return ms[kRounds / 2];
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

// The main menu on a first launch: the privacy panel (its card, texts and two buttons) over
// the menu dimmed by the panel's see-through backdrop. Beside it, a bare full-screen blend.
void BM_RenderMainMenuFirstLaunch(benchmark::State& state) {
    RunScene(state, "MainMenu", 1, nullptr, [](benchmark::State& st, Engine& engine) {
        GameObject* panel = engine.Find("PolicyPanel");
        if (panel == nullptr || !panel->ActiveInHierarchy()) {
            st.SkipWithError("the privacy panel is not shown");
            return;
        }
        DrawFrames(st, engine);
        st.counters["blend_ms"] = FullScreenBlendMs();
    });
}
BENCHMARK(BM_RenderMainMenuFirstLaunch)->Unit(benchmark::kMillisecond);

// The selection screen as it settles: the tiles of the first page, the coins, the locks.
void BM_RenderSelection(benchmark::State& state) {
    RenderScene(state, "SelectionScene", 1.5);
}
BENCHMARK(BM_RenderSelection)->Unit(benchmark::kMillisecond);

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

// The open mouth mid-brushing: the paste squeezed onto the brush, every other foam spot shown
// over the stained teeth, the candies and the germs on the tongue, the brush's hint bobbing.
void MidBrushing(Engine& engine) {
    engine.Advance(3.2);  // the mouth opens and the paste waits for the tube
    TeathCleaningManager::Current(engine)->_StartPasting = true;
    int n = 0;
    for (GameObject* spot : engine.FindAllWithTag("SoapBubble"))
        if (n++ % 2 == 0) spot->Require<SpriteRenderer>().SetEnabled(true);
}
void BM_RenderTeethMidBrushing(benchmark::State& state) {
    RenderScene(state, "TeethCleaning", 4.5, MidBrushing);
}
BENCHMARK(BM_RenderTeethMidBrushing)->Unit(benchmark::kMillisecond);

// The decorated room: thirty stickers over the board and thirty toys over the floor, each
// made as a press makes it (a Drag, its bounce), with the toy grid open.
void SixtyItems(Engine& engine) {
    using decoration::SpawnGiftManager;
    SpawnGiftManager* spawner = SpawnGiftManager::Current(engine);
    for (int i = 0; i < 30; ++i) {
        spawner->InstantiateSticker({4.0f + (i % 6) * 0.5f, 0.95f + (i / 6) * 0.4f, 0}, spawner->_StikerPrefebs);
        spawner->InstantiateSticker({-0.8f + (i % 10) * 0.9f, -1.2f - (i / 10) * 0.8f, 0}, spawner->_ToyPrefebs);
    }
}
void BM_RenderRoomWith60Items(benchmark::State& state) {
    RenderScene(state, "RoomDecoration", 1.5, SixtyItems);
}
BENCHMARK(BM_RenderRoomWith60Items)->Unit(benchmark::kMillisecond);

// The room's game logic while the child carries one of those sixty toys back and forth over
// the floor (its bin shown).
void BM_LogicRoomDraggingAToy(benchmark::State& state) {
    RunScene(state, "RoomDecoration", 1.5, SixtyItems, [](benchmark::State& st, Engine& engine) {
        auto screen = [&](Vec3 w) {
            Vec3 p = Camera::WorldToScreen(engine, w);
            return Vec2{p.x, p.y};
        };
        const Vec3 toy = engine.FindWithTag("Toy")->Position();
        engine.GetInput().TouchDown(0, screen(toy));
        engine.Frame();
        int i = 0;
        for (auto _ : st) {
            const float dx = static_cast<float>(i++ % 60) / 30.0f;
            engine.GetInput().TouchMove(0, screen(toy + Vec3{dx < 1 ? dx : 2 - dx, 0, 0}));
            engine.Frame();
        }
    });
}
BENCHMARK(BM_LogicRoomDraggingAToy)->Unit(benchmark::kMicrosecond);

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
        // The physics phase's allocations: from the end of the input phase (this system runs
        // last there) to the physics systems (the bodies, FixedUpdate and the contact step with
        // the news it delivers).
        uint64_t mark = 0, physicsAllocations = 0;
        engine.AddSystem(Phase::Input, [&] { mark = bench::Allocations(); });
        engine.AddSystem(Phase::Physics, [&] { physicsAllocations += bench::Allocations() - mark; });
        int frame = 0;
        uint64_t allocations = bench::Allocations();
        physicsAllocations = 0;
        uint64_t versions = engine.HierarchyVersion();
        for (auto _ : st) {
            float t = static_cast<float>(frame++) / 60;
            soap.SetPosition({0.6f + 1.3f * std::sin(t * 7), 0.05f + 1.1f * std::sin(t * 2.3f), 0});
            if (counter._CountSoapBubble > 60) {
                counter._CountSoapBubble = 0;
                SetBoxesWithTag(engine, "soapBubble");
            }
            engine.Frame();
        }
        double frames = static_cast<double>(st.iterations());
        st.counters["allocs_per_frame"] = static_cast<double>(bench::Allocations() - allocations) / frames;
        st.counters["physics_allocs_per_frame"] = static_cast<double>(physicsAllocations) / frames;
        st.counters["hierarchy_changes_per_frame"] =
            static_cast<double>(engine.HierarchyVersion() - versions) / frames;
    });
}
BENCHMARK(BM_LogicBathRubbing)->Unit(benchmark::kMicrosecond);

// The pet bathroom mid-soap: the tub filled, the soap in, two thirds of the puppy's spots
// foamed, the drops half soaked up, the dirt fading.
void SoapyPuppy(Engine& engine) {
    BathroomManager* m = BathroomManager::Current(engine);
    m->AvtiveTub();
    m->_CurrentItem = 4;
    m->MoveInSoap();
    int n = 0;
    for (GameObject* spot : engine.FindAllWithTag("SoapBubble")) {
        if (n++ < 45) spot->RequireChild(0).SetLocalScale({1, 1, 1});
    }
    for (GameObject* drop : engine.FindAllWithTag("WaterDrop")) drop->Require<SpriteRenderer>().color.a = 0.4f;
    for (GameObject* dust : engine.FindAllWithTag("dust")) dust->Require<SpriteRenderer>().color.a = 0.35f;
}
void BM_RenderSoapyPuppy(benchmark::State& state) {
    RenderScene(state, "PetBathroomScene", 2.5, SoapyPuppy);
}
BENCHMARK(BM_RenderSoapyPuppy)->Unit(benchmark::kMillisecond);

// The pet bathroom's game logic while the soap rubs the puppy: each spot it meets fades all 28
// drops and the dirt; the spots are switched on again before the count completes.
void BringPetSoap(Engine& engine) {
    BathroomManager* m = BathroomManager::Current(engine);
    m->_CurrentItem = 4;
    m->MoveInSoap();
}
void BM_LogicPetSoapRubbing(benchmark::State& state) {
    RunScene(state, "PetBathroomScene", 2.5, BringPetSoap, [](benchmark::State& st, Engine& engine) {
        GameObject& soap = *engine.Find("soap_Hand");
        auto& counter = soap.Require<SoapCollider>();
        int frame = 0;
        for (auto _ : st) {
            float t = static_cast<float>(frame++) / 60;
            soap.SetPosition({-0.85f + 1.9f * std::sin(t * 7), 0.15f + 1.2f * std::sin(t * 2.3f), 0});
            if (counter._CountTrigger > 60) {
                counter._CountTrigger = 0;
                for (GameObject* spot : engine.FindAllWithTag("SoapBubble")) {
                    spot->GetComponent<Collider2D>()->SetEnabled(true);
                    spot->RequireChild(0).RemoveComponent<SoapBubbleEffect>();
                }
            }
            engine.Frame();
        }
    });
}
BENCHMARK(BM_LogicPetSoapRubbing)->Unit(benchmark::kMicrosecond);

// The baby's room just after the intro: the room, the shelf with its nine hidden spots, the
// nine toys askew, the dust, the webs, the door, the hand over a toy and the kit's HUD.
void BM_RenderRoomAfterIntro(benchmark::State& state) {
    RenderScene(state, "RoomCleaning", 6.5);
}
BENCHMARK(BM_RenderRoomAfterIntro)->Unit(benchmark::kMillisecond);

// The room's game logic while the vacuum sweeps: the toys away, the vacuum in and held over the
// floor, its trigger crossing both dust patches; a finished patch is made dusty again before
// the second one would send the vacuum away.
void BringVacuum(Engine& engine) {
    using cleaning::RoomCleaningManager;
    RoomCleaningManager* m = RoomCleaningManager::Current(engine);
    for (GameObject* toy : engine.FindAllWithTag("PicToy")) engine.Destroy(*toy);
    m->Steps().JumpTo(RoomCleaningManager::kVacuumRow);
    m->MoveInVacumeCleaner();
}
void BM_LogicRoomVacuuming(benchmark::State& state) {
    RunScene(state, "RoomCleaning", 2, BringVacuum, [](benchmark::State& st, Engine& engine) {
        GameObject& vacuum = *engine.Find("vacumeCleaner");
        std::vector<GameObject*> dust;
        engine.ForEachObject([&](GameObject& o) {
            if (o.Name() == "FloorDust") dust.push_back(&o);
        });
        int frame = 0;
        for (auto _ : st) {
            float t = static_cast<float>(frame++) / 60;
            vacuum.SetPosition({-0.1f + 3.2f * std::sin(t * 5), -2.45f + 0.5f * std::sin(t * 2.3f), 0});
            for (GameObject* d : dust) {
                auto& sprite = d->Require<SpriteRenderer>();
                if (sprite.color.a < 0.15f) {
                    sprite.color.a = 1;
                    d->GetComponent<Collider2D>()->SetEnabled(true);
                }
            }
            engine.Frame();
        }
    });
}
BENCHMARK(BM_LogicRoomVacuuming)->Unit(benchmark::kMicrosecond);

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

// The hair styling: a full-screen background and a 512 x 512 hairdo drawn outside 331 small
// masks, which a comb switches off a few at a time. Its pictures are made in a scratch
// content folder beside the background and the fonts.
struct HairScene {
    HairScene() {
        root = std::filesystem::temp_directory_path() / ("lullwick-hair-" + std::to_string(getpid()));
        std::filesystem::create_directories(root / "art");
        std::filesystem::copy_file(kContent / "art/bathroom.png", root / "art/bathroom.png",
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::create_directory_symlink(kContent / "fonts", root / "fonts");
        PngImage hair{512, 512, {}};
        for (uint32_t y = 0; y < 512; ++y)
            for (uint32_t x = 0; x < 512; ++x)
                hair.rgba.insert(hair.rgba.end(), {uint8_t(120 + x % 64), uint8_t(60 + y % 32),
                                                   30, uint8_t((x + y) % 7 ? 255 : 200)});
        WritePng(root / "art/hairdo.png", hair);
        PngImage strand{24, 48, std::vector<uint8_t>(24 * 48 * 4, 0)};
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 24; ++x)
                if (std::abs(x - 12) * 2 + std::max(0, std::abs(y - 24) - 12) < 24)
                    for (int c = 0; c < 4; ++c) strand.rgba[(size_t(y) * 24 + x) * 4 + c] = 255;
        WritePng(root / "art/strand.png", strand);

        auto& bg = engine.CreateObject("Background").AddComponent<SpriteRenderer>();
        bg.sprite = "bathroom.png";
        bg.sortingOrder = -1;
        bg.Object().SetLocalScale({1.39f, 1.39f, 1});
        auto& hairdo = engine.CreateObject("Hairdo").AddComponent<SpriteRenderer>();
        hairdo.sprite = "hairdo.png";
        hairdo.maskInteraction = MaskInteraction::VisibleOutsideMask;
        for (int i = 0; i < 331; ++i) {  // a jittered grid of 19 x 18 over the hairdo
            auto& m = engine.CreateObject("Strand").AddComponent<SpriteMask>();
            m.sprite = "strand.png";
            m.Object().SetLocalPosition({float(i % 19) * 0.27f - 2.43f + float(i % 3) * 0.03f,
                                         float(i / 19) * 0.28f - 2.38f});
            m.Object().SetLocalEulerAngles({0, 0, float(i * 37 % 30) - 15});
            masks.push_back(&m);
        }
        engine.Frame();
        screen = sdl::HeadlessScreen::Create({1280, 720}, root, nullptr);
        Draw();  // pictures load and the hairdo is composed whole
    }
    ~HairScene() {
        screen.reset();
        std::filesystem::remove_all(root);
    }
    void Draw() {
        screen->GetRenderer().Draw(engine);
        SDL_RenderFlush(screen->GetRenderer().Sdl());
    }
    std::filesystem::path root;
    Engine engine;
    std::vector<SpriteMask*> masks;
    std::unique_ptr<sdl::HeadlessScreen> screen;
};

void BM_RenderMasksStill(benchmark::State& state) {
    Log::SetEnabled(false);
    HairScene hair;
    for (auto _ : state) hair.Draw();
}
BENCHMARK(BM_RenderMasksStill)->Unit(benchmark::kMillisecond);

// The comb passing: three masks switched per frame (off, and on again on the way back).
void BM_RenderMasksThreeSwitched(benchmark::State& state) {
    Log::SetEnabled(false);
    HairScene hair;
    size_t next = 0;
    for (auto _ : state) {
        for (int k = 0; k < 3; ++k, next = (next + 1) % hair.masks.size())
            hair.masks[next]->SetEnabled(!hair.masks[next]->Enabled());
        hair.Draw();
    }
}
BENCHMARK(BM_RenderMasksThreeSwitched)->Unit(benchmark::kMillisecond);

// A new hairdo: all 331 masks switched on in one frame.
void BM_RenderMasksAllSwitchedOn(benchmark::State& state) {
    Log::SetEnabled(false);
    HairScene hair;
    for (auto _ : state) {
        state.PauseTiming();
        for (SpriteMask* m : hair.masks) m->SetEnabled(false);
        hair.Draw();
        state.ResumeTiming();
        for (SpriteMask* m : hair.masks) m->SetEnabled(true);
        hair.Draw();
    }
}
BENCHMARK(BM_RenderMasksAllSwitchedOn)->Unit(benchmark::kMillisecond);

// The real hair salon mid-styling: the comb has done every third strip, so the straight style
// shows through the tousled hair in patches ("NewHair" outside the masks, "OldHair" inside).
void HalfCombed(Engine& engine) {
    HairCollider& comb = engine.Find("CombTrigger")->Require<HairCollider>();
    int n = 0;
    for (GameObject* strip : engine.FindAllWithTag("T2"))
        if (n++ % 3 == 0) comb.OnTriggerEnter(*strip->GetComponent<Collider2D>());
}
struct HairSalon {
    explicit HairSalon(void (*setUp)(Engine&) = HalfCombed) {
        Log::SetEnabled(false);
        content = Content::Open(kContent);
        settings = StoredSettings::InMemory();
        SetUpEngine(engine, settings.get(), content.get(), 1);
        engine.GetSceneManager().LoadNow("HairStyle");
        engine.Frame();
        if (setUp) setUp(engine);
        engine.Advance(2);
        for (GameObject* strip : engine.FindAllWithTag("T2")) masks.push_back(&strip->Require<SpriteMask>());
        screen = sdl::HeadlessScreen::Create({1280, 720}, kContent, nullptr);
        Draw();  // pictures load and both hair pictures are composed whole
    }
    void Draw() {
        screen->GetRenderer().Draw(engine);
        SDL_RenderFlush(screen->GetRenderer().Sdl());
    }
    std::unique_ptr<Content> content;
    std::unique_ptr<StoredSettings> settings;
    Engine engine;
    std::vector<SpriteMask*> masks;
    std::unique_ptr<sdl::HeadlessScreen> screen;
};

void BM_RenderHairStill(benchmark::State& state) {
    HairSalon salon;
    for (auto _ : state) salon.Draw();
}
BENCHMARK(BM_RenderHairStill)->Unit(benchmark::kMillisecond);

// The comb passing over the real hair: three strips' masks switched a frame.
void BM_RenderHairThreeSwitched(benchmark::State& state) {
    HairSalon salon;
    size_t next = 0;
    for (auto _ : state) {
        for (int k = 0; k < 3; ++k, next = (next + 7) % salon.masks.size())
            salon.masks[next]->SetEnabled(!salon.masks[next]->Enabled());
        salon.Draw();
    }
}
BENCHMARK(BM_RenderHairThreeSwitched)->Unit(benchmark::kMillisecond);

// The frame DestroyDrag starts in: the styling is done ("NewHair" hidden, "OldHair" the new
// style, every mask off) and all 331 masks come on at once.
void CombedWhole(Engine& engine) {
    HairCollider& comb = engine.Find("CombTrigger")->Require<HairCollider>();
    std::vector<GameObject*> strips = engine.FindAllWithTag("T2");
    for (size_t i = 0; i + 1 < strips.size(); ++i) comb.OnTriggerEnter(*strips[i]->GetComponent<Collider2D>());
    comb.ResetHair();
}
void BM_RenderHairAllSwitchedOn(benchmark::State& state) {
    HairSalon salon(CombedWhole);
    for (auto _ : state) {
        state.PauseTiming();
        for (SpriteMask* m : salon.masks) m->SetEnabled(false);
        salon.Draw();
        state.ResumeTiming();
        for (SpriteMask* m : salon.masks) m->SetEnabled(true);
        salon.Draw();
    }
}
BENCHMARK(BM_RenderHairAllSwitchedOn)->Unit(benchmark::kMillisecond);

// The salon's game logic while the comb's tip sweeps the hair with every strip live: the tool
// moves over the hair each frame, its tip meets strips (boxes and masks off, the counters, the
// pairs), and the strips are switched on again before the styling would end.
void BM_LogicHairStyling(benchmark::State& state) {
    RunScene(state, "HairStyle", 2, nullptr, [](benchmark::State& st, Engine& engine) {
        GameObject& comb = *engine.Find("Comb");
        auto& tip = engine.Find("CombTrigger")->Require<HairCollider>();
        int frame = 0;
        int styled = 0;
        uint64_t allocations = bench::Allocations();
        for (auto _ : st) {
            float t = static_cast<float>(frame++) / 60;
            comb.SetPosition({-0.5f + 2.4f * std::sin(t * 5), 0.4f + 2.8f * std::sin(t * 1.7f), 0});
            if (tip._CountHairTrigger > HairCollider::kStrips - 40) {
                styled += tip._CountHairTrigger;
                tip._CountHairTrigger = 0;
                SetBoxesWithTag(engine, "T2");
                for (GameObject* strip : engine.FindAllWithTag("T2")) strip->Require<SpriteMask>().SetEnabled(true);
            }
            engine.Frame();
        }
        const double frames = static_cast<double>(st.iterations());
        st.counters["allocs_per_frame"] = static_cast<double>(bench::Allocations() - allocations) / frames;
        st.counters["strips_per_frame"] = static_cast<double>(styled + tip._CountHairTrigger) / frames;
    });
}
BENCHMARK(BM_LogicHairStyling)->Unit(benchmark::kMicrosecond);

// A colouring page: a 768 x 768 picture cut into 15 parts (5 columns, 3 rows), each a sprite
// cropped from it, on a layer only the zoomable drawing camera draws, with a collider of three
// outlines (a wavy edge of 300 points, a hole of 100, an island of 150). A part is coloured by
// tinting its own sprite.
struct ColoringPage {
    static constexpr int kSide = 768, kLayer = 8;
    ColoringPage() {
        Log::SetEnabled(false);
        RegisterEngineTypes();
        PngImage picture{kSide, kSide, {}};
        picture.rgba.reserve(size_t(kSide) * kSide * 4);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                bool line = x % 154 < 3 || y % 256 < 3 || (x * 7 + y * 3) % 97 < 2;
                uint8_t v = line ? 40 : 255;
                picture.rgba.insert(picture.rgba.end(), {v, v, v, uint8_t(line ? 255 : 230)});
            }
        texture = Texture2D::FromImage(picture);

        GameObject& main = engine.CreateObject("Main Camera");
        main.SetTag("MainCamera");
        main.SetPosition({0, 0, -10});
        main.AddComponent<Camera>().cullingMask = ~(1 << kLayer);
        GameObject& drawing = engine.CreateObject("Drawing Camera");
        drawing.SetPosition({0.5f, 0.3f, -10});
        zoom = &drawing.AddComponent<Camera>();
        zoom->orthographicSize = 3.2f;
        zoom->depth = 1;
        zoom->clearFlags = CameraClear::DepthOnly;
        zoom->cullingMask = 1 << kLayer;
        auto& back = engine.CreateObject("Background").AddComponent<SpriteRenderer>();
        back.color = {1, 1, 1, 1};
        const float unit = 100, half = kSide / 2.0f / unit;
        for (int i = 0; i < 15; ++i) {
            int column = i % 5, row = i / 5;
            PixelRect cell{column * 154, row * 256, i % 5 == 4 ? kSide - 4 * 154 : 154, 256};
            GameObject& part = engine.CreateObject("Part" + std::to_string(i));
            part.SetLayer(kLayer);
            float w = cell.width / unit, h = cell.height / unit;
            part.SetPosition({cell.x / unit + w / 2 - half, cell.y / unit + h / 2 - half, 0});
            auto& sr = part.AddComponent<SpriteRenderer>();
            sr.runtimeSprite = Sprite::Create(texture, cell);
            sr.color = {0.9f, 0.5f + 0.03f * float(i), 0.3f, 1};
            auto wavy = [](int n, float rx, float ry, float cx, float cy, float wobble) {
                std::vector<Vec2> out;
                for (int k = 0; k < n; ++k) {
                    float a = 6.2831853f * float(k) / float(n);
                    float r = 1 + wobble * std::sin(a * 9);
                    out.push_back({cx + rx * r * std::cos(a), cy + ry * r * std::sin(a)});
                }
                return out;
            };
            auto& collider = part.AddComponent<PolygonCollider2D>();
            collider.paths = {wavy(300, w * 0.45f, h * 0.45f, 0, 0, 0.05f),
                              wavy(100, w * 0.12f, h * 0.1f, 0, h * 0.2f, 0.1f),
                              wavy(150, w * 0.2f, h * 0.08f, 0, -h * 0.62f, 0.1f)};
            parts.push_back(&sr);
        }
        engine.Frame();
        // A tap inside part 7's wavy edge, off its hole, where the drawing camera shows it.
        Vec3 at = parts[7]->Object().Position();
        Vec3 screen = zoom->WorldToScreenPoint({at.x + 0.3f, at.y - 0.2f, 0});
        tap = {screen.x, screen.y};
    }
    Engine engine;
    std::shared_ptr<Texture2D> texture;
    Camera* zoom;
    std::vector<SpriteRenderer*> parts;
    Vec2 tap;
};

// The press lookup of a tap on the page: the cameras from the drawing camera down, the screen
// point converted, the topmost collider of the camera's layers (three outlines each).
void BM_ColoringTapLookup(benchmark::State& state) {
    ColoringPage page;
    Physics2D& physics = page.engine.Physics();
    for (auto _ : state) {
        Collider2D* hit = nullptr;
        for (Camera* cam : Camera::PressOrder(page.engine)) {
            Vec3 w = cam->ScreenToWorldPoint({page.tap.x, page.tap.y, 0});
            hit = physics.OverlapPoint({w.x, w.y}, cam->cullingMask);
            if (hit) break;
        }
        if (hit == nullptr || hit->Object().Name() != "Part7") state.SkipWithError("missed part 7");
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_ColoringTapLookup)->Unit(benchmark::kMicrosecond);

// The whole frame in which the tap lands and the one it lifts in, and the tint it makes.
void BM_ColoringTapFrames(benchmark::State& state) {
    ColoringPage page;
    Input& input = page.engine.GetInput();
    for (auto _ : state) {
        input.TouchDown(0, page.tap);
        page.engine.Frame();
        input.TouchUp(0, page.tap);
        page.engine.Frame();
    }
    state.counters["per_frame"] = benchmark::Counter(
        2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ColoringTapFrames)->Unit(benchmark::kMicrosecond);

// The page's 15 tinted sprites drawn through a still drawing camera, and through one whose size
// changes every frame (a zoom with the wheel or two fingers).
void BM_RenderColoringPage(benchmark::State& state) {
    ColoringPage page;
    bool zooming = state.range(0) != 0;
    auto screen = sdl::HeadlessScreen::Create({1280, 720}, kContent, nullptr);
    sdl::Renderer& r = screen->GetRenderer();
    r.Draw(page.engine);
    SDL_RenderFlush(r.Sdl());
    int frame = 0;
    for (auto _ : state) {
        if (zooming) page.zoom->orthographicSize = 3.2f - 0.8f * std::sin(float(frame++) * 0.05f);
        r.Draw(page.engine);
        SDL_RenderFlush(r.Sdl());
    }
}
BENCHMARK(BM_RenderColoringPage)->ArgName("zooming")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// The baby's meal with the spoon in hand: the baby in the chair behind the tray, the bowl on
// it with one portion cut out of its masked food (composed on the CPU), the spoonful held
// next to her mouth.
void MealWithTheSpoonInHand(Engine& engine) {
    BabyEatingManager* m = engine.FindObjectOfType<BabyEatingManager>();
    GameObject& baby = *engine.Find("CharacterHandler");
    baby.SetPosition(engine.Find("Chair")->Position());
    baby.SetLocalScale({1, 1, 1});
    m->_Chair_Front->SetLocalPosition(m->_ChairFrontSeat);
    m->_BowlObj->SetLocalPosition({0, 0, 0});
    m->OnClickFoodGrid(2);
    m->EnableMask();
    engine.Tweens().Stop(*m->_Spoone);
    m->_Spoone->SetPosition({0.5f, 0.9f, 0});
}
void BM_RenderBabyMeal(benchmark::State& state) {
    RenderScene(state, "BabyFeeding", 2, MealWithTheSpoonInHand);
}
BENCHMARK(BM_RenderBabyMeal)->Unit(benchmark::kMillisecond);
// The crib restyled: a new look in each of its six parts, the pillow grid in, the hand
// pointing at its first item, the baby happy beside the crib.
void RestyledCribWithAGridOut(Engine& engine) {
    auto* m = engine.FindObjectOfType<crib::CribDecorationManage>();
    m->OnClick_CribBack_GridBtn(4);
    m->OnClick_CribDimondBack_GridBtn(3);
    m->OnClick_CribBottom_GridBtn(3);
    m->OnClick_CribForm_GridBtn(2);
    m->OnClick_CribPillow_GridBtn(5);
    m->OnClick_CribFrontDimond_GridBtn(3);
    m->ParentClickHolder(5);
}
void BM_RenderRestyledCrib(benchmark::State& state) {
    RenderScene(state, "CribDecoration", 2.5, RestyledCribWithAGridOut);
}
BENCHMARK(BM_RenderRestyledCrib)->Unit(benchmark::kMillisecond);

// The gift shelf with every gift ready (ready:1): eight wrapped boxes, each over its spinning
// rays (a turned picture, the software renderer's slow path), the cabinet, the playroom, the
// baby, the hand over the first gift and the kit's HUD; with ready:0 every gift is padlocked
// and no rays turn. The stars are stored before the scene starts.
void EveryGiftReady(Engine& engine) {
    engine.Settings().SetInt("SkillStarCount", 20);
    engine.GetSceneManager().LoadNow("GiftScene");
    engine.Frame();
}
void BM_RenderGiftShelf(benchmark::State& state) {
    RenderScene(state, "GiftScene", 2.3, state.range(0) ? EveryGiftReady : nullptr);
}
BENCHMARK(BM_RenderGiftShelf)->ArgName("ready")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The colouring book's page with the jigsaw done and the tools in, three parts filled: the
// first picture (the car with seed 1).
void ColouredCar(Engine& engine) {
    using namespace coloring::logic;
    GameManager* manager = GameManager::Current(engine);
    manager->MoveInDrawTool();
    GameObject* parts = manager->CurrentParts();
    for (size_t i = 0; i < 3 && i < parts->ChildCount(); ++i)
        parts->Child(i)->Require<SpriteRenderer>().color = {0.9f, 0.3f, 0.2f, 1};
}
void BM_RenderColoringGame(benchmark::State& state) {
    RenderScene(state, "Game", 2, ColouredCar);
}
BENCHMARK(BM_RenderColoringGame)->Unit(benchmark::kMillisecond);

// The logic of "Game" frames while the child fills: a press on a part and its lift, each a
// frame, with another colour picked before every press so each is a fill, a history entry and
// a fade; all twenty pictures made.
void BM_LogicColoringFilling(benchmark::State& state) {
    RunScene(state, "Game", 2, ColouredCar, [](benchmark::State& st, Engine& engine) {
        using namespace coloring::logic;
        GameManager* manager = GameManager::Current(engine);
        Vec3 p = manager->CurrentParts()->Child(0)->FindChild("Home")->Position();
        Vec3 s = Camera::WorldToScreen(engine, p);
        std::vector<GameObject*> colours;
        for (auto& c : manager->currentTool->contents) colours.push_back(c.Get());
        size_t k = 0;
        Input& input = engine.GetInput();
        for (auto _ : st) {
            colours[k++ % colours.size()]->Require<Button>().Press();
            input.TouchDown(0, {s.x, s.y});
            engine.Frame();
            input.TouchUp(0, {s.x, s.y});
            engine.Frame();
        }
        st.counters["per_frame"] = benchmark::Counter(
            2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    });
}
BENCHMARK(BM_LogicColoringFilling)->Unit(benchmark::kMicrosecond);

// One point added to a stroke of 10, 100, 1,000 or 5,000 points (the line's own test of the
// distance, the smoother's append and the display's vertices rewritten from where they
// changed): the cost must not grow with the stroke.
void BM_LineAddPoint(benchmark::State& state) {
    using namespace coloring::logic;
    Log::SetEnabled(false);
    auto content = Content::Open(kContent);
    auto settings = StoredSettings::InMemory();
    Engine engine;
    SetUpEngine(engine, settings.get(), content.get(), 1);
    int n = int(state.range(0));
    auto point = [](int i) {
        float t = float(i) * 0.07f;
        return Vec3{std::cos(t * 0.31f) * 1.5f + t * 0.01f, std::sin(t) * 1.2f, 0};
    };
    constexpr int kBatch = 64;
    for (auto _ : state) {
        state.PauseTiming();
        GameObject& o = engine.CreateObject("Line");
        o.AddComponent<LineRenderer>();
        Line& line = o.AddComponent<Line>();
        for (int i = 0; i < n; ++i) line.AddPoint(point(i));
        state.ResumeTiming();
        for (int i = n; i < n + kBatch; ++i) line.AddPoint(point(i));
        state.PauseTiming();
        engine.Destroy(o);
        engine.Frame();
        state.ResumeTiming();
    }
    state.counters["per_point"] = benchmark::Counter(
        double(kBatch), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LineAddPoint)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The frame logic of a page with 3,000 drips still running down (0) or settled (1).
void BM_LogicDrips(benchmark::State& state) {
    using namespace coloring::logic;
    Log::SetEnabled(false);
    Engine engine;
    GameObject& line = engine.CreateObject("Line");
    for (int i = 0; i < 3000; ++i) {
        GameObject& d = engine.CreateObject("PaintLine", &line);
        d.AddComponent<LineRenderer>();
        PaintLine& drip = d.AddComponent<PaintLine>();
        Vec3 p{float(i % 60) * 0.1f - 3, float(i / 60) * 0.1f - 2.5f, 0};
        drip.SetWidthDetails(0.08f, 0.03f);
        drip.SetPointsDetails(p, {p.x, p.y - 0.8f, 0});
        drip.SetMoveLerpSpeed(state.range(0) ? 6.0f : 0.0001f);
        drip.SetWidthLerpSpeed(state.range(0) ? 6.0f : 0.0001f);
        drip.Begin();
    }
    engine.Frame();
    if (state.range(0)) engine.Advance(30);
    for (auto _ : state) engine.Frame();
}
BENCHMARK(BM_LogicDrips)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// The real page drawn on: `strokes` finished crayon strokes of `points` points (every tenth a
// pattern pen), with `fills` fills, `stamps` stamps and stickers spread between them, the way a
// child mixes them. Strokes go in through the manager, as the finger would draw them.
void DrawOnThePage(Engine& engine, int strokes, int points, int fills, int stamps) {
    using namespace coloring::logic;
    GameManager* m = GameManager::Current(engine);
    m->MoveInDrawTool();
    engine.Advance(2);
    auto tool = [&](const char* name) {
        engine.Find(name)->Require<Button>().Press();
        engine.Frame();
    };
    uint32_t seed = 7;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1u << 24) - 0.5f;
    };
    GameObject* parts = m->CurrentParts();
    int events = strokes + fills + stamps;
    int made[3] = {0, 0, 0};
    for (int e = 0; e < events; ++e) {
        // Spread evenly: whichever kind is furthest behind its share goes next.
        double share[3] = {double(made[0]) / std::max(1, strokes), double(made[1]) / std::max(1, fills),
                           double(made[2]) / std::max(1, stamps)};
        int kind = 0;
        for (int k = 1; k < 3; ++k)
            if ((k == 1 ? fills : stamps) > made[k] && (made[kind] >= (kind == 0 ? strokes : kind == 1 ? fills : stamps) || share[k] < share[kind]))
                kind = k;
        ++made[kind];
        if (kind == 0) {
            tool(made[0] % 10 == 0 ? "PatternPenTool" : "CrayonTool");
            m->LineFeatureOnClickBegan();
            Vec3 at{next() * 3, next() * 3, 0};
            for (int i = 0; i < points; ++i) {
                at = at + Vec3{next() * 0.12f, next() * 0.12f, 0};
                m->currentLine->AddPoint(at);
            }
            m->LineFeatureOnClickReleased();
        } else if (kind == 1) {
            GameObject& part = *parts->Child(size_t(made[1]) % parts->ChildCount());
            DrawingContents& contents = *m->CurrentContents();
            int order = contents.NextPartOrder(part.Name());
            part.Require<SpriteRenderer>().sortingOrder = order;
            part.Require<ShapePart>().SetColor({next() + 0.5f, 0.5f, next() + 0.5f, 1});
            m->CurrentHistory()->AddToPool({EType::Color, part.Ref(), Color::White(), order});
        } else {
            tool(made[2] % 2 ? "StampTool" : "StickerTool");
            if (made[2] % 2) m->StampFeatureOnClickBegan(); else m->StickerFeatureOnClickBegan();
        }
        engine.Frame();
    }
    engine.Advance(1);
}

// The real page with 200 finished strokes of 24 points, painted into the page, drawn: alone
// (0), and with a 256 x 256 lens camera over it drawing the strokes themselves (1).
void BM_RenderDrawnPage(benchmark::State& state) {
    RunScene(state, "Game", 2, nullptr, [](benchmark::State& st, Engine& engine) {
        DrawOnThePage(engine, 200, 24, 0, 20);
        if (st.range(0) >= 1) {
            auto& lens = engine.CreateObject("Lens Camera").AddComponent<Camera>();
            lens.Object().SetLocalPosition({0.3f, 0.4f, -10});
            lens.orthographicSize = 0.9f;
            lens.targetSize = {256, 256};
            lens.cullingMask = st.range(0) == 2 ? (1 << 8)
                                                : (1 << 8) | (1 << coloring::logic::StrokeBaker::kLensLayer);
            GameObject& canvas = engine.CreateObject("Canvas");
            canvas.AddComponent<Canvas>();
            GameObject& glass = engine.CreateObject("Lens", &canvas);
            glass.AddComponent<RectTransform>().sizeDelta = {256, 256};
            glass.SetLocalPosition({-450, 180, 0});
            glass.AddComponent<RawImage>().camera = lens.RefAs<Camera>();
        }
        engine.Frame();
        DrawFrames(st, engine);
    });
}
BENCHMARK(BM_RenderDrawnPage)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// What the history of one picture holds after 1,000 strokes of 300 points, 300 stamps and
// stickers and 500 fills mixed: bytes per entry (the entry and what it keeps alive: the drawn
// objects, their lines and the painted pictures) and the process's peak memory.
void BM_HistoryMemory(benchmark::State& state) {
    using namespace coloring::logic;
    for (auto _ : state) {
        Log::SetEnabled(false);
        auto content = Content::Open(kContent);
        auto settings = StoredSettings::InMemory();
        Engine engine;
        SetUpEngine(engine, settings.get(), content.get(), 1);
        engine.GetSceneManager().LoadNow("Game");
        engine.Frame();
        engine.Advance(2);
        size_t before = mallinfo2().uordblks;
        DrawOnThePage(engine, 1000, 300, 500, 300);
        size_t after = mallinfo2().uordblks;
        History& h = *GameManager::Current(engine)->CurrentHistory();
        state.counters["entries"] = h.GetPoolSize();
        state.counters["bytes_per_entry"] = double(after - before) / h.GetPoolSize();
        struct rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024;
    }
}
BENCHMARK(BM_HistoryMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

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
BENCHMARK_CAPTURE(BM_SwitchIntoPreloaded, MomEating, "MomEating")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchIntoPreloaded, TeethCleaning, "TeethCleaning")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchIntoPreloaded, PetBathroomScene, "PetBathroomScene")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchIntoPreloaded, BabyFeeding, "BabyFeeding")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchIntoPreloaded, HairStyle, "HairStyle")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchIntoPreloaded, GiftScene, "GiftScene")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchIntoPreloaded, CribDecoration, "CribDecoration")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchIntoPreloaded, RoomDecoration, "RoomDecoration")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchIntoPreloaded, RoomCleaning, "RoomCleaning")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchIntoPreloaded, Main, "Main")->Unit(benchmark::kMillisecond);
// The first visit: the twenty pictures and their drawing contents are made here.
BENCHMARK_CAPTURE(BM_SwitchIntoPreloaded, Game, "Game")->Unit(benchmark::kMillisecond);

// The same switch into the menu with the promotion tile: the ad service kept from the splash,
// a full cache of three 256 x 256 icons (the tests' fixtures), offline, so the tile shows at
// once: the descriptor read and checked, each icon's header read, the picked one decoded, its
// corners rounded and drawn.
void BM_SwitchIntoMenuWithPromotion(benchmark::State& state) {
    Log::SetEnabled(false);
    auto content = Content::Open(kContent);
    const std::filesystem::path fixtures = kContent.parent_path() / "tests/game/ads/promo";
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("lullwick-bench-promo-" + std::to_string(getpid()));
    std::filesystem::create_directories(data);
    {
        std::string text;
        std::ifstream in(fixtures / "descriptor-v1.json");
        std::getline(in, text, '\0');
        std::ofstream(data / "SelfCrossPromo.json") << text;
        const char* icons[] = {"icon-moon.png", "icon-star.png", "icon-heart.png"};
        for (int i = 0; i < 3; ++i)
            std::filesystem::copy_file(fixtures / icons[i], data / ("SelfCrossPromo_" + std::to_string(i) + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
    }
    bool shown = true;
    for (auto _ : state) {
        state.PauseTiming();
        auto settings = StoredSettings::InMemory();
        settings->SetInt("PrivacyPolicy", 1);
        settings->SetString("showAds", "true");
        auto engine = std::make_unique<Engine>();
        SetUpEngine(*engine, settings.get(), content.get(), 1);
        engine->GetServices().SetFolders(data.string(), "");
        engine->GetServices().ForceReachability(false);
        engine->GetServices().SetGameSetting("CrossPromoUrl", "https://example.org/apps.json");
        engine->GetSceneManager().LoadNow("SelectionScene");
        GameObject& ads = engine->CreateObject("AdService");
        ads.AddComponent<AdsManager>();
        engine->DontDestroyOnLoad(ads);
        engine->Frame();
        auto load = engine->GetSceneManager().LoadSceneAsync("MainMenu");
        load->allowSceneActivation = false;
        while (load->Progress() < 0.9f) engine->Frame();
        auto screen = sdl::HeadlessScreen::Create({1280, 720}, kContent, nullptr);
        sdl::Renderer& r = screen->GetRenderer();
        r.Draw(*engine);
        SDL_RenderFlush(r.Sdl());
        state.ResumeTiming();

        load->allowSceneActivation = true;
        engine->Frame();
        engine->Frame();
        r.Draw(*engine);
        SDL_RenderFlush(r.Sdl());

        state.PauseTiming();
        auto* tile = engine->FindObjectOfType<SelfCrossPromotionHandler>();
        shown = shown && tile != nullptr && tile->Showing();
        screen.reset();
        engine.reset();
        state.ResumeTiming();
    }
    if (!shown) state.SkipWithError("the promotion tile did not show");
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_SwitchIntoMenuWithPromotion)->Unit(benchmark::kMillisecond);

// A page painted at run time: a sprite of a 1024 x 1024 texture, drawn after a change of
// none (0), one 64 x 64 dab (1), a 600 x 64 swipe (2) or the whole texture (3). The time is
// the frame's, upload included; upload_us is the upload alone (the renderer's texture brought
// up to date before the frame draws it), timed apart because the drawing's own cost moves by
// more than a small upload costs.
void BM_RenderPaintedPageUpload(benchmark::State& state) {
    Log::SetEnabled(false);
    Engine engine;
    auto page = std::make_shared<Texture2D>(1024, 1024);
    page->Fill({250, 245, 235, 255});
    page->Apply();
    auto& sr = engine.CreateObject("Page").AddComponent<SpriteRenderer>();
    sr.runtimeSprite = Sprite::Create(page, {});
    sr.Object().SetLocalScale({0.9f, 0.9f, 1});
    engine.Frame();
    auto screen = sdl::HeadlessScreen::Create({1280, 720}, kContent, nullptr);
    sdl::Renderer& r = screen->GetRenderer();
    r.Draw(engine);
    SDL_RenderFlush(r.Sdl());
    const PixelRect changes[] = {{}, {480, 480, 64, 64}, {200, 480, 600, 64}, {0, 0, 1024, 1024}};
    PixelRect change = changes[state.range(0)];
    uint8_t shade = 0;
    double upload = 0;
    for (auto _ : state) {
        if (!change.Empty()) {
            PixelView v = page->Edit(change);
            ++shade;
            for (int y = v.Rect().y; y < v.Rect().y + v.Rect().height; ++y) v.Row(y)[0].r = shade;
            page->Apply();
        }
        auto start = std::chrono::steady_clock::now();
        r.RuntimeTexture(*sr.runtimeSprite);
        upload += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        r.Draw(engine);
        SDL_RenderFlush(r.Sdl());
    }
    state.counters["upload_us"] = upload * 1e6 / double(state.iterations());
}
BENCHMARK(BM_RenderPaintedPageUpload)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// A magnifier over a busy page: 20 sprites and 200 strokes (every tenth a tiled pattern pen),
// and with the lens (1) a 256 x 256 camera into a texture looking at a part of them and its
// raw image on screen; without it (0) the same page alone.
void BM_RenderMagnifier(benchmark::State& state) {
    Log::SetEnabled(false);
    Engine engine;
    auto& main = engine.CreateObject("Main Camera").AddComponent<Camera>();
    main.Object().SetLocalPosition({0, 0, -10});
    main.Object().SetTag("MainCamera");
    const char* art[] = {"duck.png", "bubbles.png", "soap.png", "sponge.png", "star.png"};
    for (int i = 0; i < 20; ++i) {
        auto& sr = engine.CreateObject("S" + std::to_string(i)).AddComponent<SpriteRenderer>();
        sr.sprite = art[i % 5];
        sr.Object().SetLocalPosition({float(i % 5) * 3.4f - 6.8f, float(i / 5) * 2.3f - 3.4f});
        sr.Object().SetLocalScale({0.7f, 0.7f, 1});
    }
    uint32_t seed = 3;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1u << 24) - 0.5f;
    };
    for (int i = 0; i < 200; ++i) {
        auto& line = engine.CreateObject("Stroke").AddComponent<LineRenderer>();
        Vec3 at{next() * 16, next() * 9, 0};
        for (int k = 0; k < 24; ++k) {
            at = at + Vec3{next() * 0.4f, next() * 0.4f, 0};
            line.positions.push_back(at);
        }
        line.startWidth = line.endWidth = 0.15f;
        line.numCapVertices = 4;
        line.startColor = line.endColor = {next() + 0.5f, 0.4f, next() + 0.5f, 1};
        line.sortingOrder = 1;
        if (i % 10 == 0) {
            line.material = Material::FromArt("star.png");
            line.textureMode = LineTextureMode::Tile;
            line.material.mainTextureScale = {4, 1};
            line.numCapVertices = 0;
        }
    }
    if (state.range(0) == 1) {
        auto& lens = engine.CreateObject("Lens Camera").AddComponent<Camera>();
        lens.Object().SetLocalPosition({2, 1, -10});
        lens.orthographicSize = 1.2f;
        lens.targetSize = {256, 256};
        GameObject& canvas = engine.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& glass = engine.CreateObject("Lens", &canvas);
        glass.AddComponent<RectTransform>().sizeDelta = {256, 256};
        glass.SetLocalPosition({-450, 180, 0});
        glass.AddComponent<RawImage>().camera = lens.RefAs<Camera>();
    }
    engine.Frame();
    DrawFrames(state, engine);
}
BENCHMARK(BM_RenderMagnifier)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lullwick

BENCHMARK_MAIN();
