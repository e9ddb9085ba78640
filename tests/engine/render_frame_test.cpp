// One frame's draw list: what is drawn, in which order, and what it costs, checked
// in the null video mode (same list, no pixels) unless pixels are the point.

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/overlay/Overlay.h"
#include "engine/render/Canvas.h"
#include "engine/render/ImageCache.h"
#include "engine/render/TrailRenderer.h"
#include "render_support.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

constexpr float FRAME = 1.0f / 60;

class FrameTest : public ::testing::Test {
protected:
    explicit FrameTest(VideoMode mode = VideoMode::Null) : engine(RenderConfig(mode)) {}
    Engine engine;
    Scene& scene = engine.GetScene();
    Renderer& renderer = engine.GetRenderer();

    // The red channel of each shape's first vertex, in drawing order: tests mark sprites by it.
    std::vector<int> DrawnMarks() const {
        std::vector<int> marks;
        const DrawList& list = renderer.LastDrawList();
        for (const DrawCommand& c : list.Commands())
            if (!c.clear) marks.push_back(list.Vertices()[list.Indices()[c.firstIndex]].color.r);
        return marks;
    }
    static Color Mark(int red) { return {red / 255.0f, 0, 0}; }
};

class OffscreenFrameTest : public FrameTest {
protected:
    OffscreenFrameTest() : FrameTest(VideoMode::Offscreen) {}
};

}  // namespace

TEST_F(FrameTest, TallTowerDrawsOnlyWhatTheCameraSees) {
    Camera* camera = AddCamera(scene, "camera", Camera::ALL_LAYERS, 0);
    SceneObject* tower = scene.CreateObject("tower");
    for (int i = 0; i < 200; ++i) AddSprite(scene, "piece", "test/square", {0, i * 100.0f, 0}, Color::White(), tower);

    engine.RunFrame(FRAME);
    // Pieces reaching into y in [-888.9, 888.9]: centres 0 to 900 (the one at 900 reaches down to 850).
    EXPECT_EQ(renderer.LastFrame().drawn, 10);
    EXPECT_EQ(renderer.LastFrame().culled, 190);
    EXPECT_EQ(renderer.LastFrame().drawCalls, 10);

    camera->GetTransform().SetLocalPosition({0, 10000, 0});
    engine.RunFrame(FRAME);
    EXPECT_EQ(renderer.LastFrame().drawn, 19);  // centres 9200 to 10800
}

TEST_F(FrameTest, CullingFollowsMovesLayersCreationsAndRemovalsAsAFullScanWould) {
    Camera* camera = AddCamera(scene, "camera", Camera::LayerBit(0) | Camera::LayerBit(8), 0);
    std::vector<SpriteRenderer*> sprites;
    SceneObject* tower = scene.CreateObject("tower");
    for (int i = 0; i < 120; ++i)
        sprites.push_back(AddSprite(scene, "piece", "test/square", {0, i * 150.0f, 0}, Color::White(), tower));
    // Every renderer on the camera's layers whose bounds meet its view, counted the slow way.
    auto expectFullScan = [&] {
        Rect view = camera->View(renderer.PixelWidth(), renderer.PixelHeight()).visibleWorld;
        int seen = 0, onLayers = 0;
        for (SpriteRenderer* s : sprites) {
            if (!s->IsActiveAndEnabled() || !camera->DrawsLayer(s->Object().Layer())) continue;
            ++onLayers;
            if (s->GetBounds().Overlaps(view)) ++seen;
        }
        EXPECT_EQ(renderer.LastFrame().drawn, seen);
        EXPECT_EQ(renderer.LastFrame().culled, onLayers - seen);
    };
    engine.RunFrame(FRAME);
    expectFullScan();
    uint32_t state = 12345;
    auto next = [&] { return state = state * 1103515245u + 12345u, static_cast<int>((state >> 8) % 1000); };
    for (int frame = 0; frame < 60; ++frame) {
        for (int k = 0; k < 6; ++k) {
            size_t pick = next() % sprites.size();
            SpriteRenderer* s = sprites[pick];
            switch (next() % 8) {
                case 0: s->GetTransform().SetLocalPosition({0, next() * 20.0f - 2000, 0}); break;
                case 1: s->Object().SetLayer(next() % 2 ? 8 : 3); break;      // 3: no camera draws it
                case 2: s->SetEnabled(next() % 2 == 0); break;
                case 3: s->GetTransform().SetLocalScale({1, next() * 0.2f + 0.1f, 1}); break;  // up to 20 bands tall
                case 4: tower->transform.SetLocalPosition({0, next() - 500.0f, 0}); break;
                case 5:  // new pieces in the tower and outside it, far above and below too
                    sprites.push_back(AddSprite(scene, "new", "test/square", {0, next() * 60.0f - 30000, 0},
                                                Color::White(), next() % 2 ? tower : nullptr));
                    break;
                case 6:
                case 7:
                    if (sprites.size() < 20) break;
                    scene.Destroy(&s->Object());
                    sprites.erase(sprites.begin() + static_cast<std::ptrdiff_t>(pick));
                    break;
            }
        }
        camera->GetTransform().SetLocalPosition({0, next() * 18.0f, 0});
        engine.RunFrame(FRAME);
        expectFullScan();
    }
}

TEST_F(FrameTest, NullModeBuildsTheListWithoutPixels) {
    AddCamera(scene, "camera", Camera::ALL_LAYERS, 0);
    AddSprite(scene, "badge", "test/badge", {0, 0, 0});
    AddSprite(scene, "scaled", "test/disc", {0, 200, 0})->GetTransform().SetLocalScale({3, 3, 1});
    SceneObject* text = scene.CreateObject("text");
    auto* label = text->AddComponent<TextLabel>();
    label->SetText("x4 完美！");

    for (int i = 0; i < 3; ++i) engine.RunFrame(FRAME);
    EXPECT_EQ(renderer.Images().RasterizeCount(), 0);
    EXPECT_EQ(renderer.LastFrame().drawCalls, 4);  // two pictures, two runs of text
    for (const DrawCommand& c : renderer.LastDrawList().Commands()) EXPECT_EQ(c.texture, nullptr);
    LogCapture log;
    EXPECT_FALSE(renderer.SaveScreenshot(std::string(STACKORA_BUILD_DIR) + "/null_mode.png"));
    EXPECT_TRUE(log.Contains("no screenshot in the null video mode"));
}

TEST_F(FrameTest, OrderIsDepthThenTreeAndCamerasByDepth) {
    Camera* gui = AddCamera(scene, "gui", ~Camera::LayerBit(8), 1);
    AddCamera(scene, "play", Camera::LayerBit(8), 0);
    AddSprite(scene, "near", "test/square", {0, 0, -2}, Mark(1));
    SpriteRenderer* parent = AddSprite(scene, "parent", "test/square", {0, 0, 0}, Mark(2));
    AddSprite(scene, "child", "test/square", {0, 0, 0}, Mark(3), &parent->Object());
    AddSprite(scene, "sibling", "test/square", {0, 0, 0}, Mark(4));
    AddSprite(scene, "far", "test/square", {0, 0, 3}, Mark(5));
    AddSprite(scene, "play_layer", "test/square", {0, 0, -50}, Mark(6), nullptr, 8);

    engine.RunFrame(FRAME);
    EXPECT_EQ(DrawnMarks(), (std::vector<int>{6, 5, 2, 3, 4, 1}));

    // Re-ordering siblings re-orders equal depths; the play camera now draws last.
    scene.Find("sibling")->transform.SetSiblingIndex(0);
    gui->SetDepth(-1);
    engine.RunFrame(FRAME);
    EXPECT_EQ(DrawnMarks(), (std::vector<int>{5, 4, 2, 3, 1, 6}));
}

TEST_F(FrameTest, NewerCanvasDrawsOverOlder) {
    Camera* camera = AddCamera(scene, "camera", Camera::ALL_LAYERS, 0);
    camera->GetTransform().SetLocalPosition({0, 0, -10});
    // The newer screen is first in the tree, but its canvas stands nearer the camera.
    SceneObject* newer = scene.CreateObject("newer");
    auto* newerCanvas = newer->AddComponent<Canvas>();
    newerCanvas->SetWorldCamera(camera);
    newerCanvas->SetPlaneDistance(17);
    AddSprite(scene, "newer_back", "test/square", {0, 0, 0.5f}, Mark(1), newer);
    AddSprite(scene, "newer_front", "test/square", {0, 0, 0}, Mark(2), newer);
    SceneObject* older = scene.CreateObject("older");
    older->transform.SetLocalPosition({0, 0, -30});  // its own depth does not matter under a canvas
    auto* olderCanvas = older->AddComponent<Canvas>();
    olderCanvas->SetWorldCamera(camera);
    olderCanvas->SetPlaneDistance(19);
    AddSprite(scene, "older_piece", "test/square", {0, 0, 0}, Mark(3), older);

    engine.RunFrame(FRAME);
    EXPECT_EQ(DrawnMarks(), (std::vector<int>{3, 1, 2}));

    olderCanvas->SetPlaneDistance(16);
    engine.RunFrame(FRAME);
    EXPECT_EQ(DrawnMarks(), (std::vector<int>{1, 2, 3}));
}

TEST_F(FrameTest, TreeChangesBetweenFramesKeepTheOrder) {
    AddCamera(scene, "gui", ~Camera::LayerBit(8), 1);
    Camera* play = AddCamera(scene, "play", Camera::LayerBit(8), 0);
    SpriteRenderer* a = AddSprite(scene, "a", "test/square", {0, 0, 0}, Mark(1));
    SpriteRenderer* b = AddSprite(scene, "b", "test/square", {0, 0, 0}, Mark(2));
    SpriteRenderer* c = AddSprite(scene, "c", "test/square", {0, 0, 0}, Mark(3));
    engine.RunFrame(FRAME);
    EXPECT_EQ(DrawnMarks(), (std::vector<int>{1, 2, 3}));

    // Equal depths throughout, so every list below is the tree order of that frame.
    SpriteRenderer* child = AddSprite(scene, "child", "test/square", {0, 0, 0}, Mark(4), &a->Object());
    engine.RunFrame(FRAME);
    EXPECT_EQ(DrawnMarks(), (std::vector<int>{1, 4, 2, 3}));

    child->GetTransform().SetParent(&c->GetTransform());
    engine.RunFrame(FRAME);
    EXPECT_EQ(DrawnMarks(), (std::vector<int>{1, 2, 3, 4}));

    c->Object().SetActive(false);
    engine.RunFrame(FRAME);
    EXPECT_EQ(DrawnMarks(), (std::vector<int>{1, 2}));
    c->Object().SetActive(true);
    b->SetEnabled(false);
    engine.RunFrame(FRAME);
    EXPECT_EQ(DrawnMarks(), (std::vector<int>{1, 3, 4}));
    b->SetEnabled(true);
    c->Object().transform.SetSiblingIndex(0);
    engine.RunFrame(FRAME);
    EXPECT_EQ(DrawnMarks(), (std::vector<int>{3, 4, 1, 2}));

    // Destroyed: not drawn even before it is freed, nor after.
    scene.Destroy(&a->Object());
    renderer.Render(scene);
    EXPECT_EQ(DrawnMarks(), (std::vector<int>{3, 4, 2}));
    engine.RunFrame(FRAME);
    EXPECT_EQ(DrawnMarks(), (std::vector<int>{3, 4, 2}));
    scene.Destroy(child);
    engine.RunFrame(FRAME);
    EXPECT_EQ(DrawnMarks(), (std::vector<int>{3, 2}));

    // A new layer moves a renderer to the play camera, which draws first; cameras come and go too.
    b->Object().SetLayer(8);
    engine.RunFrame(FRAME);
    EXPECT_EQ(DrawnMarks(), (std::vector<int>{2, 3}));
    play->SetEnabled(false);
    engine.RunFrame(FRAME);
    EXPECT_EQ(DrawnMarks(), (std::vector<int>{3}));
    play->SetEnabled(true);
    AddCamera(scene, "late", Camera::LayerBit(8), 2);
    engine.RunFrame(FRAME);
    EXPECT_EQ(DrawnMarks(), (std::vector<int>{2, 3, 2}));
    EXPECT_EQ(renderer.LastFrame().cameras, 3);
}

TEST_F(FrameTest, CanvasWithoutItsCameraFallsBackToTheOuterOne) {
    Camera* camera = AddCamera(scene, "camera", Camera::ALL_LAYERS, 0);
    camera->GetTransform().SetLocalPosition({0, 0, -10});
    Camera* overlay = AddCamera(scene, "overlay", 0, 5);  // draws nothing, only places a canvas
    overlay->GetTransform().SetLocalPosition({0, 0, -10});
    SceneObject* outer = scene.CreateObject("outer");
    auto* outerCanvas = outer->AddComponent<Canvas>();
    outerCanvas->SetWorldCamera(camera);
    outerCanvas->SetPlaneDistance(5);  // depth -5
    AddSprite(scene, "outer_piece", "test/square", {0, 0, 0}, Mark(1), outer);
    SceneObject* inner = scene.CreateObject("inner", outer);
    auto* innerCanvas = inner->AddComponent<Canvas>();
    innerCanvas->SetWorldCamera(overlay);
    innerCanvas->SetPlaneDistance(15);  // depth 5
    AddSprite(scene, "inner_piece", "test/square", {0, 0, 0}, Mark(2), inner);
    AddSprite(scene, "loose", "test/square", {0, 0, 0}, Mark(3));

    engine.RunFrame(FRAME);
    EXPECT_EQ(DrawnMarks(), (std::vector<int>{2, 3, 1}));

    // The inner canvas's camera goes: its pieces stand at the outer canvas, after it in the tree.
    scene.Destroy(&overlay->Object());
    engine.RunFrame(FRAME);
    EXPECT_EQ(DrawnMarks(), (std::vector<int>{3, 1, 2}));

    // The outer canvas switched off leaves everything at its own depth.
    outerCanvas->SetEnabled(false);
    engine.RunFrame(FRAME);
    EXPECT_EQ(DrawnMarks(), (std::vector<int>{1, 2, 3}));

    // A plane moved between frames needs no change in the tree to show.
    outerCanvas->SetEnabled(true);
    innerCanvas->SetWorldCamera(camera);
    innerCanvas->SetPlaneDistance(30);
    engine.RunFrame(FRAME);
    EXPECT_EQ(DrawnMarks(), (std::vector<int>{2, 3, 1}));
}

TEST_F(FrameTest, TrailFollowsAndFades) {
    AddCamera(scene, "camera", Camera::ALL_LAYERS, 0);
    SceneObject* mover = scene.CreateObject("mover");
    auto* trail = mover->AddComponent<TrailRenderer>();
    trail->SetTime(0.5f);
    trail->SetStartWidth(40);
    trail->SetEndWidth(10);
    trail->SetMinVertexDistance(10);
    trail->SetMaterialColor({1, 1, 1, 0.8f});

    // 4 units a frame: a new point every third frame.
    for (int i = 0; i < 15; ++i) {
        mover->transform.SetLocalPosition({i * 4.0f, 0, 0});
        engine.RunFrame(FRAME);
    }
    EXPECT_EQ(trail->PointCount(), 6);  // x = 0, 12, 24, 36, 48 laid, and the head at 56
    const DrawList& list = renderer.LastDrawList();
    ASSERT_EQ(renderer.LastFrame().drawCalls, 1);
    const std::vector<SDL_Vertex>& v = list.Vertices();
    ASSERT_EQ(v.size(), 12u);
    // The head is full width and colour; the old end is narrower and fainter.
    auto widthAt = [&](int point) { return std::fabs(v[2 * point].position.y - v[2 * point + 1].position.y) / 0.54f; };
    EXPECT_NEAR(widthAt(5), 40, 0.01f);
    EXPECT_EQ(v[10].color.a, 204);
    // The oldest point is 14 frames old, nearly half the trail's time.
    EXPECT_NEAR(widthAt(0), Lerp(40, 10, 14 / 30.0f), 0.05f);
    EXPECT_NEAR(v[0].color.a, 204 * (1 - 14 / 30.0f), 1.0f);
    EXPECT_GE(trail->GetBounds().xMax, 56 + 20);

    // Standing still, the old points die out within the trail's time.
    for (int i = 0; i < 31; ++i) engine.RunFrame(FRAME);
    EXPECT_EQ(trail->PointCount(), 1);
    EXPECT_EQ(renderer.LastFrame().drawCalls, 0);
}

TEST_F(OffscreenFrameTest, MissingPictureDrawsNothingAndLogsOnce) {
    LogCapture log;
    AddCamera(scene, "camera", Camera::ALL_LAYERS, 0);
    AddSprite(scene, "a", "ui/not_drawn_yet", {0, 0, 0});
    AddSprite(scene, "b", "ui/not_drawn_yet", {100, 0, 0});
    engine.RunFrame(FRAME);
    engine.RunFrame(FRAME);
    EXPECT_EQ(renderer.LastFrame().drawn, 2);
    EXPECT_EQ(renderer.LastFrame().drawCalls, 0);
    EXPECT_EQ(log.Count("missing picture sprites/ui/not_drawn_yet"), 1);
}

TEST_F(OffscreenFrameTest, RingFollowsItsProgress) {
    AddCamera(scene, "camera", Camera::ALL_LAYERS, 0);
    SpriteRenderer* ring = AddSprite(scene, "ring", "test/disc", {0, 0, 0});
    ring->SetDrawMode(SpriteDrawMode::Ring);
    struct Case {
        float progress;
        int drawCalls;
    };
    for (Case c : {Case{0, 0}, Case{0.25f, 1}, Case{1, 1}, Case{1.3f, 1}}) {
        ring->SetFloat(SpriteRenderer::PROGRESS, c.progress);
        engine.RunFrame(FRAME);
        EXPECT_EQ(renderer.LastFrame().drawCalls, c.drawCalls) << c.progress;
    }
}

// The overlay's camera draws after every game camera, whatever their depths and the
// pieces' z; the GUI camera leaves the overlay's layer to it.
TEST_F(FrameTest, TheOverlayDrawsAboveEveryScreen) {
    AddCamera(scene, "gui", ~(Camera::LayerBit(8) | Camera::LayerBit(Overlay::LAYER)), 10);
    AddCamera(scene, "play", Camera::LayerBit(8), 0);
    AddSprite(scene, "screen", "test/square", {0, 0, -100}, Mark(1));
    AddSprite(scene, "tower", "test/square", {0, 0, -100}, Mark(2), nullptr, 8);
    SpriteRenderer* panel = AddSprite(scene, "panel", "test/square", {0, 0, 50}, Mark(3));
    engine.GetOverlay().Show(panel->Object());

    engine.RunFrame(FRAME);
    EXPECT_EQ(DrawnMarks(), (std::vector<int>{2, 1, 3}));
    engine.GetOverlay().Hide(panel->Object());
    engine.RunFrame(FRAME);
    EXPECT_EQ(DrawnMarks(), (std::vector<int>{2, 1}));
}

// A screenshot asked for during a frame shows that frame, drawn for it even when the
// caller did not ask for a picture (headless).
TEST_F(OffscreenFrameTest, AScreenshotOfThisFrameShowsThisFrame) {
    AddCamera(scene, "camera", Camera::ALL_LAYERS, 0)->SetClears(true);
    SpriteRenderer* square = AddSprite(scene, "square", "test/square", {0, 0, 0}, Mark(10));
    std::string path = std::string(STACKORA_BUILD_DIR) + "/render_this_frame.png";
    std::remove(path.c_str());
    engine.RunFrame(FRAME, false);
    square->SetColor({0, 0, 1});  // as a script command in this frame's update would
    engine.SaveScreenshotOfThisFrame(path);
    engine.RunFrame(FRAME, false);
    square->SetColor({0, 1, 0});
    engine.RunFrame(FRAME, false);
    Picture shot(path);
    ASSERT_TRUE(shot.Loaded());
    EXPECT_TRUE(Near(shot.At(SCREEN_W / 2, SCREEN_H / 2), {0, 0, 1})) << Describe(shot.At(SCREEN_W / 2, SCREEN_H / 2));
}
