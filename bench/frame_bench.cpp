// Whole frames and physics steps of a scene like a long run: a static tower of N
// pieces (200 or 10), one shape falling onto it again and again, 300 sprites on the
// screen, a few components updating and tweens running, drawn with the null backend.
//
// Goals: the 200-piece frame costs at most 1.3 times the 10-piece frame, and our
// physics step at most 1.5 times raw Box2D stepping the same world.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/app/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/PhysicsScenes.h"

using namespace stackora;
namespace ps = stackora::physics_scenes;

namespace {

constexpr int PLAY_LAYER = 8;
constexpr float STEP = 0.02f;
constexpr int RESPAWN_EVERY = 50;  // steps between drops of the falling shape
constexpr Vec2 PIECE{160, 90};
constexpr float PEDESTAL_TOP = -300;

float TowerTop(int pieces) { return PEDESTAL_TOP + pieces * PIECE.y; }
Vec2 DropPoint(int pieces) { return {20, TowerTop(pieces) + 600}; }

// Drops its shape from above the tower every RESPAWN_EVERY physics steps.
struct Dropper : Component {
    Rigidbody2D* body = nullptr;
    Vec2 from;
    int steps = 0;
    void FixedUpdate(float) override {
        if (++steps % RESPAWN_EVERY != 0) return;
        GetTransform().SetPosition(Vec3(from));
        GetTransform().SetRotation(0);
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
};

// A little per-frame work, like the game's labels and effects.
struct Spinner : Component {
    void Update(float dt) override { GetTransform().SetLocalRotation(GetTransform().GetLocalRotation() + 90 * dt); }
};

void AddPieceSprite(SceneObject& object, Vec2 size) {
    object.SetLayer(PLAY_LAYER);
    object.AddComponent<SpriteRenderer>()->SetMesh(ps::RectPath(size));
}

void Pulse(TweenManager& tweens, Transform& target) {
    tweens.ScaleLocal(target, target.GetLocalScale().x > 1 ? 1.0f : 1.2f, 0.5f).OnComplete([&tweens, &target] {
        Pulse(tweens, target);
    });
}

// The scene of the benchmarks in `engine`.
void BuildRunScene(Engine& engine, int pieces) {
    Scene& scene = engine.GetScene();
    ps::UseGameSettings(engine.Physics());
    auto* gui = scene.CreateObject("GuiCamera")->AddComponent<Camera>();
    gui->SetOrthographicSize(888.9f);
    gui->SetCullingMask(Camera::LayerBit(0));
    gui->SetDepth(1);
    auto* play = scene.CreateObject("GameCamera")->AddComponent<Camera>();
    play->SetOrthographicSize(888.9f);
    play->SetCullingMask(Camera::LayerBit(PLAY_LAYER));
    play->GetTransform().SetLocalPosition({0, TowerTop(pieces) + 150, 0});

    ps::BuildTower(scene, pieces, 0);
    scene.ForEachObject([](SceneObject& o) {
        if (o.Name() == "pedestal") AddPieceSprite(o, {500, 200});
        if (o.Name().rfind("landed", 0) == 0) AddPieceSprite(o, PIECE);
    });
    SceneObject* falling = ps::MakeBox(scene, "falling", DropPoint(pieces), PIECE);
    AddPieceSprite(*falling, PIECE);
    auto* dropper = falling->AddComponent<Dropper>();
    dropper->body = falling->GetComponent<Rigidbody2D>();
    dropper->from = DropPoint(pieces);

    // 300 sprites on screen, some spinning, some pulsing.
    for (int i = 0; i < 300; ++i) {
        SceneObject* s = scene.CreateObject("sprite" + std::to_string(i));
        s->transform.SetLocalPosition({(i % 15) * 60.0f - 420, (i / 15) * 80.0f - 760, 0.001f * i});
        s->AddComponent<SpriteRenderer>()->SetMesh(ps::RectPath({40, 40}));
        if (i % 15 == 0) s->AddComponent<Spinner>();
        if (i % 30 == 7) Pulse(engine.Tweens(), s->transform);
    }
}

void BM_Frame(benchmark::State& state) {
    Engine engine;  // null video, null audio
    BuildRunScene(engine, static_cast<int>(state.range(0)));
    for (int i = 0; i < 10; ++i) engine.RunFrame(STEP);  // settle starts and caches
    for (auto _ : state) engine.RunFrame(STEP);  // one physics step per frame
}
BENCHMARK(BM_Frame)->Arg(10)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStep(benchmark::State& state) {
    Engine engine;
    BuildRunScene(engine, static_cast<int>(state.range(0)));
    for (int i = 0; i < 10; ++i) engine.RunFrame(STEP);
    Dropper* dropper = engine.GetScene().Find("falling")->GetComponent<Dropper>();
    for (auto _ : state) {
        dropper->FixedUpdate(STEP);  // the same drops as in a frame
        engine.Physics().Step(STEP);
    }
}
BENCHMARK(BM_PhysicsStep)->Arg(10)->Arg(200)->Unit(benchmark::kMicrosecond);

// The same world built straight on Box2D, in metres.
void BM_RawBox2DStep(benchmark::State& state) {
    const int pieces = static_cast<int>(state.range(0));
    constexpr float M = 1.0f / UNITS_PER_METRE;
    b2World world(b2Vec2(ps::GAME_GRAVITY.x * M, ps::GAME_GRAVITY.y * M));
    auto addBox = [&](Vec2 centre, Vec2 size, b2BodyType type) {
        b2BodyDef def;
        def.type = type;
        def.position.Set(centre.x * M, centre.y * M);
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(size.x * 0.5f * M, size.y * 0.5f * M);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.density = 1;
        fixture.friction = 0.4f;
        body->CreateFixture(&fixture);
        return body;
    };
    addBox({0, -400}, {500, 200}, b2_staticBody);
    float y = PEDESTAL_TOP + PIECE.y / 2;
    for (int i = 0; i < pieces; ++i, y += PIECE.y) addBox({(i % 5 - 2) * 12.0f, y}, PIECE, b2_staticBody);
    b2Body* falling = addBox(DropPoint(pieces), PIECE, b2_dynamicBody);
    Vec2 drop = DropPoint(pieces);
    int steps = 0;
    for (auto _ : state) {
        if (++steps % RESPAWN_EVERY == 0) {
            falling->SetTransform(b2Vec2(drop.x * M, drop.y * M), 0);
            falling->SetLinearVelocity(b2Vec2(0, 0));
            falling->SetAngularVelocity(0);
            falling->SetAwake(true);
        }
        world.Step(STEP, 10, 10);
    }
}
BENCHMARK(BM_RawBox2DStep)->Arg(10)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
