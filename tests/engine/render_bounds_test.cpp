// World bounds, picture sizes, camera mapping and picking: everything that must hold
// without any pixels (null video mode).

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/ImageCache.h"
#include "engine/render/PictureSize.h"
#include "render_support.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

void ExpectRect(const Rect& got, const Rect& expected, float tolerance = 0.01f) {
    EXPECT_NEAR(got.xMin, expected.xMin, tolerance);
    EXPECT_NEAR(got.yMin, expected.yMin, tolerance);
    EXPECT_NEAR(got.xMax, expected.xMax, tolerance);
    EXPECT_NEAR(got.yMax, expected.yMax, tolerance);
}

// A small PNG written for the test: its pixel size is its size in units.
std::string WritePngAssets() {
    // A folder per process: CTest runs the tests of this file at the same time.
    std::string dir = std::string(STACKORA_BUILD_DIR) + "/render_test_assets_" + std::to_string(::getpid());
    std::filesystem::create_directories(dir + "/sprites/test");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 37, 21, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 30, 30, 255));
    IMG_SavePNG(s, (dir + "/sprites/test/brick.png").c_str());
    SDL_FreeSurface(s);
    return dir;
}

class NullRenderTest : public ::testing::Test {
protected:
    Engine engine{RenderConfig(VideoMode::Null)};
    Scene& scene = engine.GetScene();
};

}  // namespace

TEST(PictureSizeTest, ReadsSvgRootSize) {
    struct Case {
        const char* svg;
        std::optional<Vec2> size;
    };
    const Case cases[] = {
        {R"(<svg width="120" height="40">)", Vec2{120, 40}},
        {R"(<?xml version="1.0"?><svg xmlns="x" width='50px' height="20px" viewBox="0 0 5 2">)", Vec2{50, 20}},
        {R"(<svg viewBox="0 0 300 80">)", Vec2{300, 80}},
        {R"(<svg width="100%" height="100%" viewBox="0,0,30,60">)", Vec2{30, 60}},
        {R"(<svg width="90" viewBox="0 0 30 60">)", Vec2{90, 180}},
        {R"(<svg stroke-width="3" viewBox="0 0 10 10">)", Vec2{10, 10}},
        {R"(<svg width="10mm" height="4mm">)", std::nullopt},
        {R"(<svg>)", std::nullopt},
        {"not a picture", std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<Vec2> got = ReadSvgSize(c.svg);
        ASSERT_EQ(got.has_value(), c.size.has_value()) << c.svg;
        if (got) {
            EXPECT_EQ(*got, *c.size) << c.svg;
        }
    }
    EXPECT_FALSE(ReadPngSize("\x89PNG\r\n\x1a\n short"));
}

TEST_F(NullRenderTest, PictureSizesComeFromFilesAndMissingOnesFallBack) {
    AssetPaths paths({STACKORA_TEST_ASSETS_DIR, WritePngAssets()});
    ImageCache images(paths);
    EXPECT_EQ(images.PictureSize("test/badge"), (Vec2{120, 120}));
    EXPECT_EQ(images.PictureSize("sprites/test/wide"), (Vec2{300, 80}));
    EXPECT_EQ(images.PictureSize("test/brick"), (Vec2{37, 21}));

    LogCapture log;
    EXPECT_FALSE(images.PictureSize("test/nothing_here"));
    EXPECT_FALSE(images.PictureSize("test/nothing_here"));
    EXPECT_EQ(log.Count("missing picture sprites/test/nothing_here"), 1);

    SpriteRenderer* missing = AddSprite(scene, "missing", "test/nothing_here", {10, 20, 0});
    ExpectRect(missing->GetBounds(), {-40, -30, 60, 70});
}

TEST_F(NullRenderTest, BoundsFollowRotatedScaledParents) {
    SceneObject* parent = scene.CreateObject("parent");
    parent->transform.SetLocalPosition({100, 50, 0});
    parent->transform.SetLocalRotation(90);
    parent->transform.SetLocalScale({2, 2, 1});
    SpriteRenderer* sprite = AddSprite(scene, "child", "test/wide", {10, 0, 0}, Color::White(), parent);
    sprite->GetTransform().SetLocalScale({1, 0.5f, 1});
    // 300 x 80 picture, halved in y, doubled, turned a quarter: 80 wide and 600 tall around (100, 70).
    ExpectRect(sprite->GetBounds(), {60, -230, 140, 370});

    // Moving the parent moves the cached bounds with it.
    parent->transform.SetLocalPosition({0, 0, 0});
    parent->transform.SetLocalRotation(45);
    float half = (300 + 40) * 0.70710678f;  // both half-extents (300 and 40) projected on each axis
    Vec2 centre{20 * 0.70710678f, 20 * 0.70710678f};
    ExpectRect(sprite->GetBounds(), {centre.x - half, centre.y - half, centre.x + half, centre.y + half}, 0.05f);

    // A mesh's bounds are its points, transformed.
    SceneObject* meshObject = scene.CreateObject("mesh");
    meshObject->transform.SetLocalPosition({-10, 5, 0});
    auto* mesh = meshObject->AddComponent<SpriteRenderer>();
    mesh->SetMesh({{0, 0}, {40, 0}, {40, 10}, {10, 10}, {10, 30}, {0, 30}});
    ExpectRect(mesh->GetBounds(), {-10, 5, 30, 35});
}

TEST_F(NullRenderTest, CameraMapsWorldToPixels) {
    Camera* camera = AddCamera(scene, "camera", Camera::ALL_LAYERS, 0);
    CameraView view = camera->View(SCREEN_W, SCREEN_H);
    EXPECT_FLOAT_EQ(view.pixelsPerUnit, 0.54f);
    ExpectRect(view.visibleWorld, {-500, -ORTHO_SIZE, 500, ORTHO_SIZE});

    // Moved up and turned a quarter to the left: the camera's right is world up.
    camera->GetTransform().SetLocalPosition({0, 300, -10});
    camera->GetTransform().SetLocalRotation(90);
    struct Case {
        Vec2 world, pixel;
    };
    const Case cases[] = {
        {{0, 300}, {270, 480}},
        {{0, 400}, {270 + 54, 480}},
        {{-100, 300}, {270, 480 - 54}},
    };
    for (const Case& c : cases) {
        Vec2 p = camera->WorldToPixel(c.world);
        EXPECT_NEAR(p.x, c.pixel.x, 0.01f);
        EXPECT_NEAR(p.y, c.pixel.y, 0.01f);
        Vec2 back = camera->PixelToWorld(p);
        EXPECT_NEAR(back.x, c.world.x, 0.01f);
        EXPECT_NEAR(back.y, c.world.y, 0.01f);
    }
    // Turned, the view's box is the screen's height wide.
    ExpectRect(camera->VisibleWorldRect(), {-ORTHO_SIZE, 300 - 500, ORTHO_SIZE, 300 + 500}, 0.05f);
}

TEST_F(NullRenderTest, RenderersAtListsNearestFirst) {
    SpriteRenderer* back = AddSprite(scene, "back", "test/square", {0, 0, 5});
    SpriteRenderer* front = AddSprite(scene, "front", "test/square", {20, 0, -1});
    SpriteRenderer* same = AddSprite(scene, "same_depth_later", "test/square", {0, 20, 5});
    SceneObject* labelObject = scene.CreateObject("label");
    auto* label = labelObject->AddComponent<TextLabel>();
    label->SetText("Play");
    label->SetSize(60);
    AddSprite(scene, "other_layer", "test/square", {0, 0, -3}, Color::White(), nullptr, 8);
    AddSprite(scene, "inactive", "test/square", {0, 0, -4})->Object().SetActive(false);
    AddSprite(scene, "far_away", "test/square", {400, 0, -4});
    // A picture that only decorates does not count for the query.
    AddSprite(scene, "decoration", "test/square", {0, 0, -5})->SetPointerTarget(false);

    std::vector<Renderable*> hits = engine.GetRenderer().RenderersAt(scene, {10, 10}, Camera::LayerBit(0));
    EXPECT_EQ(hits, (std::vector<Renderable*>{front, label, same, back}));
    EXPECT_TRUE(engine.GetRenderer().RenderersAt(scene, {10, 10}, Camera::LayerBit(3)).empty());

    // Changes since the last look show at once, without a frame in between.
    front->Object().SetActive(false);
    label->SetEnabled(false);
    hits = engine.GetRenderer().RenderersAt(scene, {10, 10}, Camera::LayerBit(0));
    EXPECT_EQ(hits, (std::vector<Renderable*>{same, back}));
}
