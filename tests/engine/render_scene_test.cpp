// The sample scene drawn offscreen: pictures at two scales, a concave mesh, additive
// blending, a half ring, draw order by depth, tree order and camera, and a line of
// mixed scripts. Colours are read back from the written PNG.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ImageCache.h"
#include "engine/resources/Resources.h"
#include "engine/text/FontSystem.h"
#include "engine/text/Utf8.h"
#include "render_support.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

constexpr int PLAY_LAYER = 8;
const Color BACKGROUND{1, 1, 1};
const Color RED{0.9f, 0.1f, 0.1f};
const Color GREEN{0.1f, 0.7f, 0.2f};
const Color BLUE{0.1f, 0.2f, 0.9f};
const Color YELLOW{0.95f, 0.85f, 0.1f};
const Color PURPLE{0.55f, 0.2f, 0.75f};
const Color ORANGE{1.0f, 0.5f, 0.0f};
const Color BADGE_BLUE{0x2F / 255.0f, 0x6F / 255.0f, 0xD8 / 255.0f};
const std::string MIXED_LINE = "x4 完美！ Привет";

struct SampleScene {
    SpriteRenderer* badgeSmall;
    SpriteRenderer* badgeLarge;
    TextLabel* line;
};

// Everything the screenshot shows comes from one prefab (tests/assets/prefabs/sample_scene.json).
SampleScene BuildSampleScene(Engine& engine) {
    LogCapture log;
    SceneObject* root = engine.GetResources().Instantiate("prefabs/sample_scene");
    EXPECT_NE(root, nullptr);
    EXPECT_EQ(log.Joined(), "") << "the sample prefab builds without a complaint";
    Scene& scene = engine.GetScene();
    return {scene.Find("badge_small")->GetComponent<SpriteRenderer>(),
            scene.Find("badge_large")->GetComponent<SpriteRenderer>(), scene.Find("line")->GetComponent<TextLabel>()};
}

class SampleSceneTest : public ::testing::Test {
protected:
    Engine engine{RenderConfig(VideoMode::Offscreen)};
    SampleScene scene = BuildSampleScene(engine);
    // One file per test: CTest runs them at the same time. The first is the one to look at.
    std::string path = std::string(STACKORA_BUILD_DIR) + "/render_sample_scene" + Suffix() + ".png";
    static std::string Suffix() {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        return name == "ScreenshotShowsEveryFeature" ? "" : "_" + name;
    }

    Vec2 PixelOf(Vec2 world) { return engine.GetScene().Find("GuiCamera")->GetComponent<Camera>()->WorldToPixel(world); }
};

// Pixels across a circle's left edge that are neither background nor fill.
int EdgeBlendWidth(const Picture& shot, Vec2 centrePixel, float radiusPixels, Color fill) {
    int y = static_cast<int>(centrePixel.y);
    int from = static_cast<int>(centrePixel.x - radiusPixels) - 6, to = from + 12;
    int blended = 0;
    for (int x = from; x <= to; ++x) {
        Color c = shot.At(x, y);
        if (!Near(c, BACKGROUND, 0.1f) && !Near(c, fill, 0.1f)) ++blended;
    }
    return blended;
}

}  // namespace

TEST_F(SampleSceneTest, ScreenshotShowsEveryFeature) {
    engine.RunFrame(1.0f / 60);
    ASSERT_EQ(engine.GetRenderer().Mode(), VideoMode::Offscreen);
    ASSERT_TRUE(engine.GetRenderer().SaveScreenshot(path));
    Picture shot(path);
    ASSERT_TRUE(shot.Loaded());
    ASSERT_EQ(shot.Width(), SCREEN_W);
    ASSERT_EQ(shot.Height(), SCREEN_H);

    struct Sample {
        const char* what;
        Vec2 world;
        Color expected;
    };
    const Sample samples[] = {
        {"background", {0, 250}, BACKGROUND},
        {"badge small, circle", {-300 + 45, 420}, BADGE_BLUE},
        {"badge small, inner square", {-300, 420}, {0xF5 / 255.0f, 0xA6 / 255.0f, 0x23 / 255.0f}},
        {"badge large, circle", {150 + 120, 420}, BADGE_BLUE},
        {"badge large, inner square", {150 + 40, 420 + 40}, {0xF5 / 255.0f, 0xA6 / 255.0f, 0x23 / 255.0f}},
        {"u mesh, left arm", {-425, 100}, GREEN},
        {"u mesh, right arm", {-275, 100}, GREEN},
        {"u mesh, bottom", {-350, -75}, GREEN},
        {"u mesh, notch", {-350, 100}, BACKGROUND},
        {"blue alone", {-80, 0}, {0, 0, 1}},
        {"red added onto blue", {30, 0}, {1, 0, 1}},
        {"ring, right half", {380, 0}, ORANGE},
        {"ring, top", {300, 80}, ORANGE},
        {"ring, lower right", {360, -55}, ORANGE},
        {"ring, left half", {220, 0}, BACKGROUND},
        {"ring, lower left", {240, -55}, BACKGROUND},
        {"ring, hole", {300, 0}, BACKGROUND},
        {"nearer green over red", {-260, -400}, GREEN},
        {"red alone", {-350, -400}, RED},
        {"child over parent", {190, -400}, YELLOW},
        {"parent alone", {100, -400}, BLUE},
        {"sibling over child", {265, -400}, PURPLE},
        {"gui camera over play camera", {30, -650}, {0.4f, 0.4f, 0.4f}},
        {"play sprite alone", {120, -650}, {0, 0.8f, 0.8f}},
        {"inactive object", {-350, -650}, BACKGROUND},
        {"disabled renderer", {-200, -650}, BACKGROUND},
    };
    for (const Sample& s : samples) {
        Color got = shot.At(PixelOf(s.world));
        EXPECT_TRUE(Near(got, s.expected)) << s.what << ": got " << Describe(got) << ", expected " << Describe(s.expected);
    }

    // Both badges are rasterised at the scale they are drawn at, so their edges stay crisp.
    float ppu = SCREEN_H / (2 * ORTHO_SIZE);
    EXPECT_LE(EdgeBlendWidth(shot, PixelOf({-300, 420}), 60 * ppu, BADGE_BLUE), 2);
    EXPECT_LE(EdgeBlendWidth(shot, PixelOf({150, 420}), 150 * ppu, BADGE_BLUE), 2);
}

TEST_F(SampleSceneTest, MixedScriptLineShowsWhole) {
    FontSystem& fonts = engine.Fonts();
    for (char32_t cp : DecodeUtf8(MIXED_LINE))
        EXPECT_TRUE(fonts.HasGlyph("main", cp)) << "no glyph for U+" << std::hex << static_cast<unsigned>(cp);

    const TextLayout& layout = scene.line->GetLayout();
    ASSERT_TRUE(layout.drawable);
    // Latin and Cyrillic in the display face, the Chinese from the fallback.
    std::vector<std::string> runs;
    for (const TextRun& run : layout.runs) runs.push_back(run.text);
    EXPECT_EQ(runs, (std::vector<std::string>{"x4 ", "完美！", " Привет"}));
    const std::vector<Font*>& chain = fonts.Chain("main");
    EXPECT_EQ(layout.runs[0].font, chain[0]);
    EXPECT_EQ(layout.runs[1].font, chain[2]);
    EXPECT_EQ(layout.runs[2].font, chain[0]);

    engine.RunFrame(1.0f / 60);
    ASSERT_TRUE(engine.GetRenderer().SaveScreenshot(path));
    Picture shot(path);
    ASSERT_TRUE(shot.Loaded());

    // Every run leaves ink inside its own stretch of the line.
    float left = -scene.line->GetPreferredWidth() / 2, size = scene.line->GetSize();
    for (const TextRun& run : layout.runs) {
        Vec2 a = PixelOf({left + run.x * size, 720 + size / 2});
        Vec2 b = PixelOf({left + (run.x + run.width) * size, 720 - size / 2});
        int ink = 0;
        for (int y = static_cast<int>(a.y); y <= static_cast<int>(b.y); ++y)
            for (int x = static_cast<int>(a.x); x <= static_cast<int>(b.x); ++x)
                if (shot.At(x, y).r < 0.5f) ++ink;
        EXPECT_GT(ink, 40) << "run \"" << run.text << "\" left no ink";
    }

    // The ink spans the measured width: what is measured is what is drawn.
    Rect box = scene.line->GetBounds();
    Vec2 topLeft = PixelOf({box.xMin, box.yMax}), bottomRight = PixelOf({box.xMax, box.yMin});
    int inkLeft = SCREEN_W, inkRight = -1;
    for (int y = static_cast<int>(topLeft.y) - 10; y <= static_cast<int>(bottomRight.y) + 10; ++y)
        for (int x = 0; x < SCREEN_W; ++x)
            if (shot.At(x, y).r < 0.5f) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
            }
    EXPECT_GE(inkLeft, topLeft.x - 1);
    EXPECT_LE(inkRight, bottomRight.x + 1);
    EXPECT_GT(inkRight - inkLeft, 0.9f * (bottomRight.x - topLeft.x));
}

TEST_F(SampleSceneTest, PicturesAreRasterisedOncePerScale) {
    ImageCache& images = engine.GetRenderer().Images();
    engine.RunFrame(1.0f / 60);
    // badge x1 and x2.5, square x1.5 (the squares at x1 are not drawn), disc x2.
    EXPECT_EQ(images.RasterizeCount(), 4);
    engine.RunFrame(1.0f / 60);
    EXPECT_EQ(images.RasterizeCount(), 4);

    // A scale growing smoothly over a second re-rasterises only at a few steps.
    Transform& t = scene.badgeLarge->GetTransform();
    for (int i = 0; i <= 60; ++i) {
        float s = 1 + i / 60.0f;
        t.SetLocalScale({s, s, 1});
        engine.RunFrame(1.0f / 60);
    }
    EXPECT_LE(images.RasterizeCount(), 4 + 9);
}
