// The game played headless by the bot: how much faster than real time it runs, the
// cost of a frame over a fixed tower of 10, 200 and 1000 landed shapes (the bot off),
// a frame with all the scene upgrades against the bare scene, the landing sequence on a
// tall tower, and a full save of the record to its SQLite file. Drawn with pixels (a
// software renderer, pictures made as a window makes them): a frame over a tall tower,
// the frames of the zoom-out after a lost run over it, and a shape's spawn and scale-in.
//
// Goals: the 1000-piece frame at most 1.3 times the 10-piece frame; a zoom-out frame at
// most 1.5 times a drawn frame over the same tower; the busiest scene's frame at most 1.5
// times the bare scene's; headless play at least 1000 times real time.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "engine/app/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "game/frame/ScriptedPlay.h"
#include "game/frame/States.h"
#include "game/frame/WKStateManager.h"
#include "game/gameplay/PlayState.h"
#include "game/gameplay/ShapeController.h"
#include "game/progression/GameData.h"

using namespace stackora;

namespace {

constexpr float FRAME = 1.0f / 60;

std::unique_ptr<Engine> StartAutoplay(EngineConfig config = {}) {
    GameData::ResetInstance();
    auto engine = std::make_unique<Engine>(config);
    engine->GetScene().CreateObject("ScriptedPlay")->AddComponent<ScriptedPlay>()->autoplay = true;
    engine->GetResources().Instantiate("prefabs/startup");
    engine->RunFrame(FRAME);
    // The bot taps the main menu; the run begins once the menu has gone.
    for (int i = 0; i < 120; ++i) {
        if (PlayState* play = PlayState::GetInstance(); play && play->spawnedShape) break;
        engine->RunFrame(FRAME);
    }
    return engine;
}

// Stacks `pieces` landed shapes on the pedestal the way a long run leaves them.
void BuildLandedTower(PlayState& play, int pieces) {
    float y = play.towerOffsetY;
    for (int i = 0; i < pieces; ++i) {
        play.shapesCount = 2 * i;  // even counts: the easy shapes, which stack flat
        SceneObject* shape = play.SpawnNewShape();
        shape->SetActive(true);
        auto* controller = shape->GetComponent<ShapeController>();
        float h = controller->Picture()->GetBounds().Height();
        shape->transform.SetLocalPosition({static_cast<float>(i % 3 - 1) * 10, y + h / 2, -0.01f});
        shape->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
        controller->MarkFrozen();
        play.allObjects.push_back(Ref<SceneObject>(shape));
        y += h;
    }
    play.shapesCount = pieces;
    play.towerOffsetY = y;
    play.GetGameCamera()->GetTransform().SetLocalPosition({0, y + 150, 0});
    play.DisableHiddenStaticBodies();
    // The shape in hand comes in above the new top.
    if (ShapeController* hand = play.spawnedShape.Get())
        hand->GetTransform().SetLocalPosition({0, y + 713, -0.01f});
}

void BM_HeadlessPlay(benchmark::State& state) {
    auto engine = StartAutoplay();
    for (auto _ : state) engine->RunFrame(FRAME, false);
    // How many times faster than the game's own clock (60 frames a second).
    state.counters["x_real_time"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * FRAME, benchmark::Counter::kIsRate);
    engine.reset();
    GameData::ResetInstance();
}
BENCHMARK(BM_HeadlessPlay)->Unit(benchmark::kMicrosecond);

// The bot stops, so the tower stays as built and the shape waits in the hand.
void StopBot(Engine& engine) {
    if (SceneObject* bot = engine.GetScene().Find("ScriptedPlay")) bot->SetActive(false);
}

void BM_GameFrame(benchmark::State& state) {
    auto engine = StartAutoplay();
    StopBot(*engine);
    BuildLandedTower(*PlayState::GetInstance(), static_cast<int>(state.range(0)));
    for (int i = 0; i < 30; ++i) engine->RunFrame(FRAME);
    for (auto _ : state) engine->RunFrame(FRAME, true);  // drawn with the null backend
    engine.reset();
    GameData::ResetInstance();
}
BENCHMARK(BM_GameFrame)->Arg(10)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

// An engine that draws pixels, offscreen, making its pictures the way a window does.
std::unique_ptr<Engine> StartDrawn() {
    EngineConfig config;
    config.video = VideoMode::Offscreen;
    auto engine = StartAutoplay(config);
    engine->GetRenderer().Images().SetMode(ImageCache::Mode::Budgeted);
    StopBot(*engine);
    return engine;
}

void ReportPictures(benchmark::State& state, Engine& engine, int before, double frames) {
    state.counters["pictures_per_frame"] = (engine.GetRenderer().Images().RasterizeCount() - before) / frames;
}

void BM_DrawnFrame(benchmark::State& state) {
    auto engine = StartDrawn();
    BuildLandedTower(*PlayState::GetInstance(), static_cast<int>(state.range(0)));
    for (int i = 0; i < 120; ++i) engine->RunFrame(FRAME);
    int before = engine->GetRenderer().Images().RasterizeCount();
    for (auto _ : state) engine->RunFrame(FRAME);
    ReportPictures(state, *engine, before, static_cast<double>(state.iterations()));
    engine.reset();
    GameData::ResetInstance();
}
BENCHMARK(BM_DrawnFrame)->Arg(200)->Unit(benchmark::kMicrosecond);

// Every frame of the camera's zoom-out after a lost run, over and over; its 0.6 s
// start and the restarts are not timed.
void BM_LoseZoomOut(benchmark::State& state) {
    auto engine = StartDrawn();
    PlayState& play = *PlayState::GetInstance();
    BuildLandedTower(play, static_cast<int>(state.range(0)));
    for (int i = 0; i < 120; ++i) engine->RunFrame(FRAME);
    Camera& camera = *play.GetGameCamera();
    Vec3 cameraAt = camera.GetTransform().GetLocalPosition();
    float cameraSize = camera.GetOrthographicSize();
    int left = 0, zooms = 0;
    int before = engine->GetRenderer().Images().RasterizeCount();
    for (auto _ : state) {
        if (left == 0) {
            state.PauseTiming();
            engine->Tweens().Kill(camera.GetTransform());
            engine->Tweens().Kill(camera);
            camera.GetTransform().SetLocalPosition(cameraAt);
            camera.SetOrthographicSize(cameraSize);
            play.ShowLoseAnimation();
            for (int i = 0; i < 36; ++i) engine->RunFrame(FRAME);
            // Stops short of the end, where the lose screen would follow.
            left = static_cast<int>(play.loseAnimationTime * 60) - 2;
            ++zooms;
            state.ResumeTiming();
        }
        engine->RunFrame(FRAME);
        --left;
    }
    ReportPictures(state, *engine, before, static_cast<double>(state.iterations()));
    state.counters["zooms"] = zooms;
    engine.reset();
    GameData::ResetInstance();
}
BENCHMARK(BM_LoseZoomOut)->Arg(200)->Unit(benchmark::kMicrosecond);

// A new shape comes into the hand and scales in; 20 frames each, drawn.
void BM_SpawnWithScaleIn(benchmark::State& state) {
    auto engine = StartDrawn();
    PlayState& play = *PlayState::GetInstance();
    BuildLandedTower(play, 10);
    for (int i = 0; i < 120; ++i) engine->RunFrame(FRAME);
    int before = engine->GetRenderer().Images().RasterizeCount();
    for (auto _ : state) {
        state.PauseTiming();
        if (ShapeController* hand = play.spawnedShape.Get()) engine->GetScene().Destroy(&hand->Object());
        play.spawnedShape = nullptr;
        engine->GetScene().FlushDestroyed();
        state.ResumeTiming();
        play.MoveShapeFromNextToHand(true);
        for (int i = 0; i < 20; ++i) engine->RunFrame(FRAME);
    }
    state.counters["pictures_per_spawn"] =
        (engine->GetRenderer().Images().RasterizeCount() - before) / static_cast<double>(state.iterations());
    engine.reset();
    GameData::ResetInstance();
}
BENCHMARK(BM_SpawnWithScaleIn)->Unit(benchmark::kMillisecond);

// A frame over a 10-piece tower in the bare scene (0) and with all 24 scene upgrades and
// their actors (24). Goal: the scenery costs at most half a bare frame more. The bot is
// off, so both measure the same moment of a run (a shape waiting in the hand) however
// many frames the library asks for; only the actors move.
void BM_GameFrameWithUpgrades(benchmark::State& state) {
    auto engine = StartAutoplay();
    engine->GetScene().Find("ScriptedPlay")->SetActive(false);
    GameData::GetInstance().data.upgradesPurchased = static_cast<int>(state.range(0));
    WKStateManager::GetInstance()->ChangeState(States::PLAY_STATE);
    PlayState::GetInstance()->RunGame();
    BuildLandedTower(*PlayState::GetInstance(), 10);
    for (int i = 0; i < 30; ++i) engine->RunFrame(FRAME);
    for (auto _ : state) engine->RunFrame(FRAME, true);  // drawn with the null backend
    // What the scenery adds: renderers drawn, and those outside the view.
    state.counters["drawn"] = engine->GetRenderer().LastFrame().drawn;
    state.counters["culled"] = engine->GetRenderer().LastFrame().culled;
    engine.reset();
    GameData::ResetInstance();
}
BENCHMARK(BM_GameFrameWithUpgrades)->Arg(0)->Arg(24)->Unit(benchmark::kMicrosecond);

// The busiest scene against the bare one over the same 200-piece tower: all 24 scene
// upgrades with their actors, a perfect landing's effect and confetti started every
// second and a collision's debris every half second (1), against no upgrades and no
// effects (0). Goal: the busiest frame at most 1.5 times the bare frame.
void BM_BusiestFrame(benchmark::State& state) {
    bool busiest = state.range(0) != 0;
    auto engine = StartAutoplay();
    engine->GetScene().Find("ScriptedPlay")->SetActive(false);
    GameData::GetInstance().data.upgradesPurchased = busiest ? 24 : 0;
    WKStateManager::GetInstance()->ChangeState(States::PLAY_STATE);
    PlayState& play = *PlayState::GetInstance();
    play.RunGame();
    BuildLandedTower(play, 200);
    for (int i = 0; i < 30; ++i) engine->RunFrame(FRAME);
    ShapeController& top = *play.allObjects.back()->GetComponent<ShapeController>();
    Vec2 topAt = top.GetTransform().GetPosition().XY();
    int frame = 0;
    for (auto _ : state) {
        if (busiest && frame % 60 == 0) {
            play.ShowPerfectEffect(top);
            play.ShowSuperPappersEffect();
        }
        if (busiest && frame % 30 == 0) play.OnCollisionAt(topAt, top.GetColor());
        ++frame;
        engine->RunFrame(FRAME, true);  // drawn with the null backend
    }
    state.counters["drawn"] = engine->GetRenderer().LastFrame().drawn;
    engine.reset();
    GameData::ResetInstance();
}
BENCHMARK(BM_BusiestFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LandingWithATallTower(benchmark::State& state) {
    auto engine = StartAutoplay();
    engine->GetScene().Find("ScriptedPlay")->SetActive(false);
    PlayState& play = *PlayState::GetInstance();
    BuildLandedTower(play, static_cast<int>(state.range(0)));
    ShapeController& landed = *play.allObjects.back()->GetComponent<ShapeController>();
    for (auto _ : state) {
        // Measures the tower, scores, moves the camera and brings the next shape.
        play.OnShapeSleep(landed, true);
        state.PauseTiming();
        if (ShapeController* hand = play.spawnedShape.Get()) engine->GetScene().Destroy(&hand->Object());
        play.spawnedShape = nullptr;
        engine->GetScene().FlushDestroyed();
        state.ResumeTiming();
    }
    engine.reset();
    GameData::ResetInstance();
}
BENCHMARK(BM_LandingWithATallTower)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_SaveTheRecord(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / ("stackora_save_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    GameData::ResetInstance();
    {
        EngineConfig config;
        config.dataDir = dir.string();
        config.persistentPreferences = true;
        Engine engine(config);
        GameData& data = GameData::GetInstance();
        data.Init();
        data.Load();
        // A player of some months: visits, challenges, characters.
        for (int i = 0; i < 120; ++i) data.OnVisitGame();
        for (int i = 0; i < 40; ++i) data.data.challengesCompleted.push_back(i);
        data.data.unlockedFigures = {0, 1, 2, 3, 4, 5, 6, 7};
        for (auto _ : state) data.Save();  // every entry, one transaction, synchronous
    }
    GameData::ResetInstance();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveTheRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
