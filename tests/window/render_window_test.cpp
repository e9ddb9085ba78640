// The window video mode on a virtual display: it opens, draws, reads its last frame
// back as PNG and switches full screen without losing its portrait picture.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/Time.h"
#include "engine/input/Input.h"
#include "engine/render/ImageCache.h"
#include "../engine/render_support.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

// Draws a badge and a line of text, then reads the frame back and checks its colours.
void DrawAndCheck(Engine& engine, Camera* camera) {
    Renderer& renderer = engine.GetRenderer();
    for (int i = 0; i < 3; ++i) engine.RunFrame(1.0f / 60);
    std::string path = std::string(STACKORA_BUILD_DIR) + "/render_window.png";
    ASSERT_TRUE(renderer.SaveScreenshot(path));
    Picture shot(path);
    ASSERT_TRUE(shot.Loaded());
    // Full screen letterboxes the same portrait picture; sample through its proportions.
    auto at = [&](Vec2 world) {
        Vec2 p = camera->WorldToPixel(world);
        return shot.At(static_cast<int>(p.x * shot.Width() / SCREEN_W), static_cast<int>(p.y * shot.Height() / SCREEN_H));
    };
    EXPECT_TRUE(Near(at({0, 0}), {0xF5 / 255.0f, 0xA6 / 255.0f, 0x23 / 255.0f})) << Describe(at({0, 0}));
    EXPECT_TRUE(Near(at({100, 0}), {0x2F / 255.0f, 0x6F / 255.0f, 0xD8 / 255.0f})) << Describe(at({100, 0}));
    EXPECT_TRUE(Near(at({0, -400}), {1, 1, 1})) << Describe(at({0, -400}));
}

Camera* BuildScene(Scene& scene) {
    Camera* camera = AddCamera(scene, "camera", Camera::ALL_LAYERS, 0);
    camera->SetClears(true);
    camera->SetBackgroundColor({1, 1, 1});
    AddSprite(scene, "badge", "test/badge", {0, 0, 0})->GetTransform().SetLocalScale({2, 2, 1});
    auto* label = scene.CreateObject("label")->AddComponent<TextLabel>();
    label->SetText("Stackora");
    label->SetSize(100);
    label->SetColor(Color::Black());
    label->GetTransform().SetLocalPosition({0, 500, 0});
    return camera;
}

}  // namespace

TEST(WindowTest, DrawsAndSavesItsLastFrame) {
    Engine engine(RenderConfig(VideoMode::Window));
    Renderer& renderer = engine.GetRenderer();
    ASSERT_EQ(renderer.Mode(), VideoMode::Window);
    EXPECT_TRUE(renderer.HasWindow());
    EXPECT_EQ(renderer.PixelWidth(), SCREEN_W);
    EXPECT_EQ(renderer.PixelHeight(), SCREEN_H);
    DrawAndCheck(engine, BuildScene(engine.GetScene()));
    EXPECT_GT(renderer.Images().RasterizeCount(), 0);
}

// On the virtual display only the software renderer follows a window that changes size,
// so this one asks for it (which also covers the fallback renderer).
TEST(WindowTest, FullScreenKeepsThePortraitPicture) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    Engine engine(RenderConfig(VideoMode::Window));
    Renderer& renderer = engine.GetRenderer();
    ASSERT_TRUE(renderer.HasWindow());
    Camera* camera = BuildScene(engine.GetScene());
    renderer.ToggleFullscreen();
    EXPECT_TRUE(renderer.IsFullscreen());
    DrawAndCheck(engine, camera);
    renderer.ToggleFullscreen();
    EXPECT_FALSE(renderer.IsFullscreen());
    DrawAndCheck(engine, camera);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
}

// A window made larger keeps the portrait picture, centred between black bars, and
// draws it for its real pixels: pictures are rasterised anew at the larger scale, and
// the pointer maps through the bars onto the game's screen.
TEST(WindowTest, AResizedWindowLetterboxesThePictureAtItsRealPixels) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    Engine engine(RenderConfig(VideoMode::Window));
    Renderer& renderer = engine.GetRenderer();
    ASSERT_TRUE(renderer.HasWindow());
    Camera* camera = BuildScene(engine.GetScene());
    for (int i = 0; i < 3; ++i) engine.RunFrame(1.0f / 60);
    int rasterisedBefore = renderer.Images().RasterizeCount();

    SDL_SetWindowSize(renderer.Window(), SCREEN_W * 2, SCREEN_H * 3 / 2);  // wider than portrait
    DrawAndCheck(engine, camera);
    EXPECT_FLOAT_EQ(renderer.PixelScale(), 1.5f);
    EXPECT_GT(renderer.Images().RasterizeCount(), rasterisedBefore) << "drawn anew for the larger scale";
    Picture shot(std::string(STACKORA_BUILD_DIR) + "/render_window.png");
    EXPECT_EQ(shot.Width(), SCREEN_W * 3 / 2) << "the picture alone, at its real pixels";
    EXPECT_EQ(shot.Height(), SCREEN_H * 3 / 2);
    // The game's screen stays its own size; the window's middle is the screen's middle.
    EXPECT_EQ(renderer.PixelWidth(), SCREEN_W);
    Vec2 middle = renderer.WindowToScreen({SCREEN_W, SCREEN_H * 3 / 4.0f});
    EXPECT_NEAR(middle.x, SCREEN_W / 2.0f, 0.5f);
    EXPECT_NEAR(middle.y, SCREEN_H / 2.0f, 0.5f);
    EXPECT_LT(renderer.WindowToScreen({10, 10}).x, 0) << "a bar is beside the screen";
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
}

// A screenshot asked for in a frame shows that frame as the window drew it, not a later one.
TEST(WindowTest, AScreenshotOfThisFrameShowsThisFrame) {
    Engine engine(RenderConfig(VideoMode::Window));
    ASSERT_TRUE(engine.GetRenderer().HasWindow());
    Camera* camera = AddCamera(engine.GetScene(), "camera", Camera::ALL_LAYERS, 0);
    camera->SetClears(true);
    SpriteRenderer* square = AddSprite(engine.GetScene(), "square", "test/square", {0, 0, 0}, {1, 0, 0});
    std::string path = std::string(STACKORA_BUILD_DIR) + "/render_window_this_frame.png";
    engine.RunFrame(1.0f / 60);
    square->SetColor({0, 0, 1});
    engine.SaveScreenshotOfThisFrame(path);
    engine.RunFrame(1.0f / 60);
    square->SetColor({0, 1, 0});
    engine.RunFrame(1.0f / 60);
    Picture shot(path);
    ASSERT_TRUE(shot.Loaded());
    Color centre = shot.At(SCREEN_W / 2, SCREEN_H / 2);
    EXPECT_TRUE(Near(centre, {0, 0, 1})) << Describe(centre);
}

// A window's frames count the time that really passed; --fixed-frames makes each one
// 1/60 s, as headless frames are, so a seeded script in a window (or a page) plays as
// the headless run does, however slowly the frames come.
TEST(WindowTest, FixedFramesCountASixtiethOfASecondEachInAWindow) {
    struct DeltaRecorder : Component {
        std::vector<float>* seen = nullptr;  // owned by the test, which outlives the run
        void Update(float dt) override {
            seen->push_back(dt);
            SDL_Delay(30);  // a slow frame
        }
    };
    const std::string dataDir = std::string(STACKORA_BUILD_DIR) + "/window_fixed_frames";
    std::vector<std::string> args{"stackora", "--fixed-frames", "--frames", "4", "--data-dir", dataDir};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<float> seen;
    App app;
    const int status = app.Run(static_cast<int>(args.size()), argv.data(), [&](Engine& engine) {
        ASSERT_TRUE(engine.GetRenderer().HasWindow());
        engine.GetScene().CreateObject("recorder")->AddComponent<DeltaRecorder>()->seen = &seen;
    });
    EXPECT_EQ(status, 0);
    ASSERT_EQ(seen.size(), 4u);
    for (float dt : seen) EXPECT_EQ(dt, Time::HEADLESS_FRAME);
    std::filesystem::remove_all(dataDir);
}
