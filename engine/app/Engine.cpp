/*
 * Builds the subsystems in dependency order, steps them through one frame at a time and tears them
 * down in an explicit order. The constructor passes earlier subsystems to later ones by reference,
 * so moving a line there can hand out something not yet built. RunFrame sets the frame's clock
 * first, then lets input, callbacks, services, physics, updates, tweens and sound act on it, and
 * draws last. Code holding no reference finds the engine through g_current, which is set before
 * the first subsystem is built and cleared after the last is gone.
 */
#include "engine/app/Engine.h"

#include <cassert>
#include <cmath>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/overlay/Overlay.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/prefs/SqlitePreferencesStore.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/services/Haptics.h"
#include "engine/services/Services.h"
#include "engine/text/FontSystem.h"
#include "engine/tween/TweenManager.h"

namespace stackora {

namespace {
Engine* g_current = nullptr;
constexpr int MAX_STEPS_PER_FRAME = 8;  // a long stall must not snowball into more stalls
}  // namespace

Engine::Engine(const EngineConfig& config) : config_(config), assets_(config.assetDirs) {
    assert(!g_current && "one engine at a time");
    g_current = this;
    Random::Global().Seed(config.seed);
    platform_ = std::make_unique<Platform>(config_);
    haptics_ = std::make_unique<DesktopHaptics>();
    // A data folder that is not writable was told once (Platform); what it holds is
    // still loaded from a read-only one, and nothing goes near it otherwise.
    const DataDirectoryAccess access = platform_->DataAccess();
    if (config_.persistentPreferences && access != DataDirectoryAccess::Unusable)
        prefs_ = std::make_unique<SqlitePreferencesStore>(platform_->DataDirectory() + "/preferences.sqlite",
                                                          access == DataDirectoryAccess::ReadOnly
                                                              ? SqlitePreferencesStore::Access::ReadOnly
                                                              : SqlitePreferencesStore::Access::ReadWrite);
    else
        prefs_ = std::make_unique<MemoryPreferencesStore>();
    fonts_ = std::make_unique<FontSystem>(assets_);
    renderer_ = std::make_unique<Renderer>(config_, *fonts_, assets_);
    audio_ = std::make_unique<AudioSystem>(config_, assets_);
    resources_ = std::make_unique<Resources>(assets_);
    input_ = std::make_unique<Input>(*platform_);
    input_->SetScreenSize(renderer_->PixelWidth(), renderer_->PixelHeight());
    // The raw renderer pointer stays valid because the destructor resets input_ before renderer_.
    input_->SetWindowToScreen([renderer = renderer_.get()](Vec2 p) { return renderer->WindowToScreen(p); });
    tweens_ = std::make_unique<TweenManager>();
    physics_ = std::make_unique<PhysicsWorld>();
    scene_ = std::make_unique<Scene>();
    scene_->SetEngine(this);
    overlay_ = std::make_unique<Overlay>(*scene_, *renderer_);
    // The float factor comes first, so the division is not an integer one: 540 x 960 pixels give
    // 500 * 960 / 540, about 888.9.
    float halfHeight = 500.0f * renderer_->PixelHeight() / renderer_->PixelWidth();
    EngineConfig servicesConfig = config_;
    // Stricter than the test for prefs_ above: with a read-only folder the preferences are still
    // loaded from disk, but the services are told not to persist.
    servicesConfig.persistentPreferences = config_.persistentPreferences && access == DataDirectoryAccess::Writable;
    services_ =
        Services::Desktop(servicesConfig, platform_->DataDirectory(), *scene_, *overlay_, mainThread_, halfHeight);
}

Engine::~Engine() {
    // Callbacks never run now; what they hold goes while the scene still stands.
    mainThread_.Clear();
    // The overlay was built on references to the scene and the renderer, so it goes before both.
    overlay_.reset();
    // The scene goes first: its components still talk to physics, tweens and audio.
    scene_.reset();
    services_.reset();
    physics_.reset();
    tweens_.reset();
    input_.reset();
    resources_.reset();
    audio_.reset();
    renderer_.reset();
    fonts_.reset();
    prefs_.reset();
    haptics_.reset();
    platform_.reset();
    g_current = nullptr;
}

Engine& Engine::Current() {
    assert(g_current && "no engine");
    return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::SetTimeScale(float scale) {
    // The negated comparison also refuses NaN, which compares false with everything; infinity
    // would pass it and has its own test.
    if (!(scale >= 0) || std::isinf(scale)) {
        Log::Warning("time scale " + std::to_string(scale) + " refused; it stays " + std::to_string(time_.timeScale));
        return;
    }
    time_.timeScale = scale;
}

void Engine::SetPixelSize(int width, int height) {
    if (renderer_->Resize(width, height)) input_->SetScreenSize(renderer_->PixelWidth(), renderer_->PixelHeight());
}

void Engine::RunFrame(float unscaledDt, bool draw) {
    // The scale is read once here, so a SetTimeScale call made during the frame takes effect in
    // the next one.
    float dt = unscaledDt * time_.timeScale;
    time_.deltaTime = dt;
    time_.unscaledDeltaTime = unscaledDt;
    time_.frameCount += 1;

    input_->BeginFrame(renderer_->HasWindow());
    overlay_->DispatchInput(*input_);
    mainThread_.RunPending();
    services_->Update(dt);
    scene_->FlushDestroyed();

    // Time short of a whole step is carried over: with 0.02 s steps, a 0.05 s frame runs two steps
    // and leaves 0.01 s for the next frame.
    accumulator_ += dt;
    int steps = 0;
    // A small tolerance keeps float error from dropping a step at exact multiples.
    while (accumulator_ >= time_.fixedDeltaTime - 1e-6f) {
        accumulator_ -= time_.fixedDeltaTime;
        // Past the limit the loop goes on subtracting without simulating, so the backlog is
        // dropped rather than carried over. A 0.5 s frame holds 25 steps of 0.02 s: 8 run and 17
        // are discarded.
        if (steps == MAX_STEPS_PER_FRAME) continue;
        ++steps;
        scene_->RunFixedUpdate(time_.fixedDeltaTime);
        scene_->FlushDestroyed();
        physics_->Step(time_.fixedDeltaTime);
        scene_->FlushDestroyed();
    }
    // The tolerance can let the last step take slightly more than was there; the tiny negative
    // rest is not carried over.
    if (accumulator_ < 0) accumulator_ = 0;
    time_.physicsStepsThisFrame = steps;

    scene_->RunUpdate(dt);
    scene_->FlushDestroyed();
    tweens_->Update(dt);
    scene_->FlushDestroyed();
    scene_->RunLateUpdate(dt);
    scene_->FlushDestroyed();
    audio_->Update(unscaledDt);
    // The totals grow only here, so code run earlier in the frame sees the time at which the frame
    // began, while frameCount already includes this frame.
    time_.time += dt;
    time_.unscaledTime += unscaledDt;

    if (draw || !screenshots_.empty()) renderer_->Render(*scene_);
    for (const std::string& path : screenshots_) renderer_->SaveScreenshot(path);
    screenshots_.clear();
}

}  // namespace stackora
