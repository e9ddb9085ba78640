#pragma once
// A whole game, headless: the real start-up scene, play state and physics on the
// null video and audio backends with in-memory preferences and fixed 1/60 s frames.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "game/frame/WKUtils.h"
#include "game/frame/WKConstants.h"
#include "game/frame/WKStateManager.h"
#include "game/gameplay/PlayState.h"
#include "game/gameplay/ShapeController.h"
#include "game/menus/MyPurchaseDelegate.h"
#include "game/menus/TutorialAnimationState.h"
#include "game/progression/GameData.h"

namespace stackora::testing {

inline EngineConfig GameConfig(uint64_t seed = 1) {
    EngineConfig config;
    config.width = 540;
    config.height = 960;
    config.seed = seed;
    config.assetDirs = AssetPaths::BuiltInDirs();
    config.assetDirs.push_back(STACKORA_TEST_ASSETS_DIR);
    return config;
}

class GameTest : public ::testing::Test {
protected:
    // Builds the engine and the start-up scene; `prepare` runs before the first frame.
    void StartGame(uint64_t seed = 1, const std::function<void()>& prepare = {}) {
        GameData::ResetInstance();
        MyPurchaseDelegate::ResetInstance();
        EngineConfig config = GameConfig(seed);
        config.video = video;
        if (!dataDir.empty()) {
            config.dataDir = dataDir;
            config.persistentPreferences = true;
        }
        if (adjustConfig) adjustConfig(config);
        engine = std::make_unique<Engine>(config);
        if (prepare) prepare();
        ASSERT_NE(engine->GetResources().Instantiate("prefabs/startup"), nullptr);
        Frame();  // start-up runs in the first frame
    }
    // The tutorial that a first run shows holds every touch for its first seconds; it
    // goes as a touch below the middle would take it off (its shapes stay in the run).
    void TakeOffTutorial() {
        WKStateManager* manager = WKStateManager::GetInstance();
        if (manager && dynamic_cast<TutorialAnimationState*>(manager->GetTopState())) manager->PopState();
    }
    // Taps the play area of the main menu, as a player starts a run, and waits until the
    // run's first shape is on its way into the hand with the play state on top (the menu
    // gone, and the first-run tutorial too unless `keepTutorial`: then it is on top).
    void TapToPlay() {
        Down({0, 0});
        Frame();
        Up({0, 0});
        ASSERT_TRUE(RunUntil(
            [this] {
                if (!keepTutorial) TakeOffTutorial();
                PlayState* play = PlayState::GetInstance();
                WKGameState* top = Manager().GetTopState();
                bool onTop = top == play || (keepTutorial && dynamic_cast<TutorialAnimationState*>(top));
                return play && play->spawnedShape && onTop;
            },
            120));
    }
    // StartGame, then a run started from the menu.
    void StartRun(uint64_t seed = 1, const std::function<void()>& prepare = {}) {
        StartGame(seed, prepare);
        TapToPlay();
    }
    void TearDown() override {
        engine.reset();
        GameData::ResetInstance();
        MyPurchaseDelegate::ResetInstance();
    }

    void Frame(float dt = 1.0f / 60) { engine->RunFrame(dt, false); }
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    // One frame of exactly one physics step.
    void Step() { Frame(0.02f); }
    // Runs frames until `done` or `limit` frames passed; true when done.
    bool RunUntil(const std::function<bool()>& done, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    PlayState& Play() { return *PlayState::GetInstance(); }
    WKStateManager& Manager() { return *WKStateManager::GetInstance(); }

    // Pointer events in the virtual screen, applied at the next frame.
    Vec2 Pixels(Vec2 v) const {
        float w = static_cast<float>(engine->GetRenderer().PixelWidth());
        float h = static_cast<float>(engine->GetRenderer().PixelHeight());
        return {(v.x + 500) * w / 1000, (v.y + WKConstants::SCREEN_HEIGHT / 2) * h / WKConstants::SCREEN_HEIGHT};
    }
    void Down(Vec2 v) { engine->GetInput().InjectMouseDown(Pixels(v)); }
    void Move(Vec2 v) { engine->GetInput().InjectMouseMove(Pixels(v)); }
    void Up(Vec2 v) { engine->GetInput().InjectMouseUp(Pixels(v)); }
    // Down at (0, 0), drag to (x, 0), release: one frame each.
    void Drop(float x) {
        Down({0, 0});
        Frame();
        Move({x, 0});
        Frame();
        Up({x, 0});
        Frame();
    }

    std::unique_ptr<Engine> engine;
    // Set before StartRun (or TapToPlay) to keep the tutorial over a first run.
    bool keepTutorial = false;
    // Set before StartGame to keep the preferences in DIR/preferences.sqlite.
    std::string dataDir;
    // Set before StartGame for pictures (VideoMode::Offscreen).
    VideoMode video = VideoMode::Null;
    // Set before StartGame for any other setting (the ads' mode, a data folder on disk).
    std::function<void(EngineConfig&)> adjustConfig;
};

}  // namespace stackora::testing
