// Cost of one frame's draw list in the null video mode: a tall tower of which only
// the top few pieces are in view, as in a long run.

#include <benchmark/benchmark.h>

#include "engine/app/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Scene.h"

using namespace stackora;

static void BM_TowerFrame(benchmark::State& state) {
    Engine engine;  // null video
    Scene& scene = engine.GetScene();
    auto* camera = scene.CreateObject("camera")->AddComponent<Camera>();
    camera->SetOrthographicSize(888.9f);
    SceneObject* tower = scene.CreateObject("tower");
    const int pieces = static_cast<int>(state.range(0));
    for (int i = 0; i < pieces; ++i) {
        SceneObject* piece = scene.CreateObject("piece", tower);
        piece->transform.SetLocalPosition({(i % 5) * 40.0f - 80, i * 60.0f, 0});
        piece->transform.SetLocalRotation(static_cast<float>(i * 7 % 40) - 20);
        piece->AddComponent<SpriteRenderer>()->SetMesh({{-60, -30}, {60, -30}, {60, 30}, {0, 50}, {-60, 30}});
    }
    auto* score = scene.CreateObject("score")->AddComponent<TextLabel>();
    score->SetText("128");
    camera->GetTransform().SetLocalPosition({0, pieces * 60.0f - 400, 0});
    for (auto _ : state) engine.GetRenderer().Render(scene);
    state.counters["drawn"] = engine.GetRenderer().LastFrame().drawn;
}
BENCHMARK(BM_TowerFrame)->Arg(200)->Arg(1000);

BENCHMARK_MAIN();
