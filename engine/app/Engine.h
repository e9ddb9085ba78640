#pragma once
// The engine: every subsystem the game stands on, and one frame of the main loop.
// One engine exists at a time; components reach it through Engine::Current().

#include <memory>
#include <string>
#include <vector>

#include "engine/app/EngineConfig.h"
#include "engine/app/MainThreadQueue.h"
#include "engine/app/Time.h"
#include "engine/core/Random.h"
#include "engine/resources/AssetPaths.h"

namespace stackora {

class Scene;
class PhysicsWorld;
class TweenManager;
class Input;
class AudioSystem;
class Resources;
class Renderer;
class FontSystem;
class PreferencesStore;
class Platform;
class IHaptics;
class Overlay;
struct Services;

class Engine {
public:
    explicit Engine(const EngineConfig& config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    const EngineConfig& Config() const { return config_; }
    Time& GetTime() { return time_; }
    Random& GetRandom() { return Random::Global(); }
    Scene& GetScene() { return *scene_; }
    PhysicsWorld& Physics() { return *physics_; }
    TweenManager& Tweens() { return *tweens_; }
    Input& GetInput() { return *input_; }
    AudioSystem& Audio() { return *audio_; }
    Resources& GetResources() { return *resources_; }
    Renderer& GetRenderer() { return *renderer_; }
    FontSystem& Fonts() { return *fonts_; }
    PreferencesStore& Prefs() { return *prefs_; }
    Platform& GetPlatform() { return *platform_; }
    const AssetPaths& Assets() const { return assets_; }
    IHaptics& Haptics() { return *haptics_; }
    // Callbacks for a later frame on the main thread (see MainThreadQueue.h for when).
    MainThreadQueue& MainThread() { return mainThread_; }
    // The layer above every screen that takes the pointer while it shows something.
    Overlay& GetOverlay() { return *overlay_; }
    // The outside services: rewarded video, analytics, leaderboard, review, notifications.
    Services& GetServices() { return *services_; }

    // Saves this frame's picture as a PNG once the frame is drawn; the frame is drawn
    // for it even when RunFrame was told not to draw. A failed save is logged.
    void SaveScreenshotOfThisFrame(std::string path) { screenshots_.push_back(std::move(path)); }

    // The window's picture is now `width` x `height` pixels, of the same aspect ratio
    // (see Renderer::Resize); the pointer maps onto the new size.
    void SetPixelSize(int width, int height);

    // One frame of `dt` real seconds: input (the overlay's touches first), main-thread
    // callbacks, the services' clocks, fixed physics steps, updates, tweens, late
    // updates, deferred destroys after every phase, and (when `draw` or a screenshot of
    // it was asked for) the picture. Physics, updates and tweens see dt times the time
    // scale (see Time.h).
    void RunFrame(float dt, bool draw = true);
    // 1 plays at normal speed, 0.5 at half speed, 0 stops the game; a negative or
    // non-number value is refused with a log line and the scale stays as it was.
    void SetTimeScale(float scale);
    float GetTimeScale() const { return time_.timeScale; }

private:
    EngineConfig config_;
    Time time_;
    float accumulator_ = 0;
    AssetPaths assets_;
    // Declared in construction order; the scene goes first on destruction.
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<IHaptics> haptics_;
    std::unique_ptr<PreferencesStore> prefs_;
    std::unique_ptr<FontSystem> fonts_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Overlay> overlay_;
    // Outlives the scene: components still talk to the services while they are destroyed.
    std::unique_ptr<Services> services_;
    MainThreadQueue mainThread_;
    std::vector<std::string> screenshots_;  // asked for during this frame
};

}  // namespace stackora
