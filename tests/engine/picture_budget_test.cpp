// The picture cache as a window uses it: a zoom or a scale tween draws a cached step
// instead of rasterising every frame, a step that stays in use is made in a later
// frame, stretched pictures are made once, and queued pictures are ready before their
// first use. Drawn offscreen with the window's way of making pictures.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ImageCache.h"
#include "engine/resources/PrefabPictures.h"
#include "engine/resources/Resources.h"
#include "render_support.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

constexpr float FRAME = 1.0f / 60;

class PictureBudgetTest : public ::testing::Test {
protected:
    PictureBudgetTest() {
        images.SetMode(ImageCache::Mode::Budgeted);
        camera = AddCamera(engine.GetScene(), "camera", Camera::ALL_LAYERS, 0);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(FRAME);
    }
    // Frames until the queued pictures are made (off the frame) and uploaded.
    void Settle() {
        for (int i = 0; i < 2000 && images.Busy(); ++i) {
            SDL_Delay(1);
            engine.RunFrame(FRAME);
        }
        EXPECT_FALSE(images.Busy());
    }

    // Pixel width of the picture the last frame drew (the only one in these scenes).
    int DrawnPictureWidth() {
        for (const DrawCommand& command : engine.GetRenderer().LastDrawList().Commands()) {
            int width = 0, height = 0;
            if (command.texture && SDL_QueryTexture(command.texture, nullptr, nullptr, &width, &height) == 0)
                return width;
        }
        return 0;
    }

    Engine engine{RenderConfig(VideoMode::Offscreen)};
    ImageCache& images = engine.GetRenderer().Images();
    Camera* camera;
};

TEST_F(PictureBudgetTest, AZoomOutDrawsTheCachedPictureUntilItSettles) {
    AddSprite(engine.GetScene(), "badge", "test/badge", {0, 0, 0});
    AddSprite(engine.GetScene(), "disc", "test/disc", {0, 300, 0});
    Frames(2);
    EXPECT_EQ(images.RasterizeCount(), 2);

    // The camera zooms out over a second: every frame a new scale, no new picture.
    for (int i = 1; i <= 60; ++i) {
        camera->SetOrthographicSize(ORTHO_SIZE * (1 + 2.0f * i / 60));
        engine.RunFrame(FRAME);
    }
    EXPECT_EQ(images.RasterizeCount(), 2);

    // Settled, the pictures of the new scale are made, once.
    Frames(1);
    Settle();
    EXPECT_EQ(images.RasterizeCount(), 4);
    Frames(30);
    EXPECT_EQ(images.RasterizeCount(), 4);
    EXPECT_FALSE(images.Busy());
}

TEST_F(PictureBudgetTest, AScaleInDrawsALargerPictureAfterTheFirstFrame) {
    SpriteRenderer* badge = AddSprite(engine.GetScene(), "badge", "test/badge", {0, 0, 0});
    Transform& t = badge->GetTransform();
    // Growing from 0.7 to 1, as each new shape does.
    auto scaleIn = [&] {
        for (int i = 0; i <= 18; ++i) {
            float s = 0.7f + 0.3f * i / 18;
            t.SetLocalScale({s, s, 1});
            engine.RunFrame(FRAME);
        }
        Settle();
        return images.RasterizeCount();
    };
    // The first frame's small picture, then one ahead of the growth that serves the sizes
    // after it (and, when that comes late, one more ahead): never one a step.
    int first = scaleIn();
    EXPECT_LE(first, 3);
    EXPECT_EQ(scaleIn(), first) << "the next spawn finds its pictures made";
}

TEST_F(PictureBudgetTest, AStretchedPictureIsMadeOnceForEveryWidth) {
    SpriteRenderer* band = AddSprite(engine.GetScene(), "band", "test/wide", {0, 0, 0});
    Transform& t = band->GetTransform();
    for (int width = 0; width < 40; ++width) {
        t.SetLocalScale({2.5f + width * 0.1f, 2.3f, 1});
        Frames(2);
    }
    EXPECT_EQ(images.RasterizeCount(), 1);
}

TEST_F(PictureBudgetTest, PrefetchedPicturesAreReadyBeforeTheScreenShows) {
    for (const PrefabPicture& picture : PicturesOfPrefab(engine.GetResources(), "sample_scene"))
        images.Prefetch(picture.name, images.BaseScale() * picture.scale);
    EXPECT_TRUE(images.Busy());
    Settle();
    int made = images.RasterizeCount();

    engine.GetResources().Instantiate("prefabs/sample_scene");
    Frames(2);
    EXPECT_EQ(images.RasterizeCount(), made) << "every picture of the screen was made ahead";
}

TEST_F(PictureBudgetTest, APictureOnTheScreenGoesAheadOfThePrefetchedOnes) {
    // A start-up's worth of pictures queued for later screens...
    for (const char* name : {"test/disc", "test/square"})
        for (int i = 0; i < 50; ++i) images.Prefetch(name, images.BaseScale() * 0.05f * std::exp2(i / 8.0f));
    // ...and a button growing in from nothing, as a screen's show does.
    SpriteRenderer* badge = AddSprite(engine.GetScene(), "badge", "test/badge", {0, 0, 0});
    Transform& t = badge->GetTransform();
    for (int i = 1; i <= 18; ++i) {
        float s = i / 18.0f;
        t.SetLocalScale({s, s, 1});
        engine.RunFrame(FRAME);
    }
    // Frame by frame until everything is made: which picture is drawn, and what still waits.
    std::vector<std::pair<int, size_t>> frames;
    for (int i = 0; i < 2000 && images.Busy(); ++i) {
        SDL_Delay(1);
        engine.RunFrame(FRAME);
        frames.push_back({DrawnPictureWidth(), images.QueuedCount()});
    }
    ASSERT_FALSE(images.Busy());
    int ownSize = DrawnPictureWidth();
    auto first = std::find_if(frames.begin(), frames.end(), [&](const auto& f) { return f.first == ownSize; });
    ASSERT_NE(first, frames.end());
    EXPECT_GT(first->second, 0u) << "the button was drawn at its own size only once every later screen's picture was made";
}

TEST(PrefabPictures, ScalesMultiplyDownTheTreeAndNamedPicturesCount) {
    Engine engine{RenderConfig(VideoMode::Null)};
    std::vector<PrefabPicture> pictures = PicturesOfPrefab(engine.GetResources(), "sample_scene");
    auto scaleOf = [&](const std::string& name) {
        std::vector<float> scales;
        for (const PrefabPicture& p : pictures)
            if (p.name == name) scales.push_back(p.scale);
        return scales;
    };
    EXPECT_EQ(scaleOf("test/badge"), (std::vector<float>{1, 2.5f}));
    EXPECT_EQ(scaleOf("test/disc"), (std::vector<float>{2}));
    EXPECT_EQ(scaleOf("test/square").front(), 1.5f);
    EXPECT_TRUE(PicturesOfPrefab(engine.GetResources(), "no_such_prefab").empty());
}

}  // namespace
