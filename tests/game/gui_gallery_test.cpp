// Every button kind in its looks (up and pressed, on and off, checked, selected),
// drawn headless by day and by night through the real pictures and written as
// build/gui_gallery_day.png and build/gui_gallery_night.png to be looked at. The
// colours at chosen points say that each look shows and differs where it must.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render_support.h"
#include "engine/resources/Resources.h"
#include "game/frame/SceneWalk.h"
#include "game/frame/WKConstants.h"
#include "game/gui/WKButtonLight.h"
#include "game/gui/WKButtonSound.h"
#include "game/gui/WKButtonText.h"
#include "game/gui/WKButtonUpDownColoredSprite.h"
#include "game/gui/WKButtonUpDownContainer.h"
#include "game/gui/WKButtonUpDownIcon.h"
#include "game/gui/WKButtonUpDownText.h"
#include "game/gui/WKButtonVibration.h"
#include "game/gui/WKCheckBox.h"
#include "game/gui/WKFadeButton.h"
#include "game/progression/GameData.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

const Color PURPLE{0x91 / 255.0f, 0x75 / 255.0f, 0xD9 / 255.0f};
const Color BLUE{0x33 / 255.0f, 0xB5 / 255.0f, 0xF0 / 255.0f};

class GuiGallery {
public:
    explicit GuiGallery(bool night) : night_(night) {
        GameData::ResetInstance();
        EngineConfig config;
        config.video = VideoMode::Offscreen;
        config.width = 1080;
        config.height = 1920;
        config.assetDirs = AssetPaths::BuiltInDirs();
        config.assetDirs.push_back(STACKORA_TEST_ASSETS_DIR);
        engine_ = std::make_unique<Engine>(config);
        // Built in the mode, so the templates' night-mode painters and sprite changers
        // give every picture and text its look as on a real screen; then the gallery's
        // clear camera takes the background.
        GameData::GetInstance().data.nightMode = night;
        LogCapture log;
        root_ = engine_->GetResources().Instantiate("prefabs/gui_gallery");
        EXPECT_EQ(log.Joined(), "") << "the gallery and the button templates build without a complaint";
        GameData::GetInstance().SetNightMode(night);
        ForEachDescendant<WKGuiObject>(*root_, [](WKGuiObject& button) { button.Init(); });
        ShowEveryLook();
    }
    ~GuiGallery() { GameData::ResetInstance(); }

    // Draws the gallery and reads the picture back from its file.
    std::unique_ptr<Picture> Shoot() {
        engine_->RunFrame(1.0f / 60);
        std::string path = std::string(STACKORA_BUILD_DIR) + "/gui_gallery_" + (night_ ? "night" : "day") + ".png";
        EXPECT_TRUE(engine_->GetRenderer().SaveScreenshot(path));
        camera_ = engine_->GetScene().Find("GalleryCamera")->GetComponent<Camera>();
        return std::make_unique<Picture>(path);
    }
    Vec2 PixelOf(Vec2 world) const { return camera_->WorldToPixel(world); }

private:
    template <class T>
    T& Button(const char* name) {
        T* button = engine_->GetScene().Find(name)->GetComponent<T>();
        EXPECT_NE(button, nullptr) << name;
        return *button;
    }

    // The left copy of each kind keeps its normal look; the right one shows the other.
    void ShowEveryLook() {
        Button<WKButtonUpDownIcon>("icon_down").Select(true);
        Button<WKButtonUpDownContainer>("container_down").Select(true);
        Button<WKButtonUpDownColoredSprite>("colored_down").Select(true);
        Button<WKButtonUpDownText>("text_down").Select(true);
        Button<WKFadeButton>("fade_down").Select(true);
        Button<WKCheckBox>("checkbox_on").SetChecked(true);
        auto& other = Button<WKButtonLight>("light_other");
        for (SpriteRenderer* icon : {other.iconDayMode.Get(), other.iconNightMode.Get()})
            icon->Object().SetActive(!icon->Object().ActiveSelf());
        for (const char* name : {"line_plain", "line_selected"}) Button<WKButtonText>(name).InitAllData();
        Button<WKButtonText>("line_selected").SetSelectedMode(true);

        // The switches show the setting as it is when they update.
        GameData& data = GameData::GetInstance();
        Button<WKButtonSound>("sound_on_down").Select(true);
        Button<WKButtonVibration>("vibration_on_down").Select(true);
        data.SetSound(false);
        data.SetVibrationEnabled(false);
        Button<WKButtonSound>("sound_off_up").UpdateStates();
        Button<WKButtonSound>("sound_off_down").Select(true);
        Button<WKButtonVibration>("vibration_off_up").UpdateStates();
        Button<WKButtonVibration>("vibration_off_down").Select(true);
        data.SetSound(true);
        data.SetVibrationEnabled(true);
    }

    bool night_;
    std::unique_ptr<Engine> engine_;
    SceneObject* root_ = nullptr;
    Camera* camera_ = nullptr;
};

float Brightness(Color c) { return (c.r + c.g + c.b) / 3; }
// 0 for greys.
float Saturation(Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }

// Mostly the hue of `tint`: the colour divided by the tint is nearly grey.
bool TintedBy(Color c, Color tint) {
    float kr = c.r / tint.r, kg = c.g / tint.g, kb = c.b / tint.b;
    return std::max({kr, kg, kb}) - std::min({kr, kg, kb}) < 0.12f && kr > 0.6f;
}

class GuiGalleryTest : public ::testing::TestWithParam<bool> {};

}  // namespace

TEST_P(GuiGalleryTest, EveryKindShowsItsLooks) {
    bool night = GetParam();
    GuiGallery gallery(night);
    auto shot = gallery.Shoot();
    ASSERT_TRUE(shot->Loaded());
    auto at = [&](Vec2 world) { return shot->At(gallery.PixelOf(world)); };
    Color background = night ? WKConstants::NIGHT_COLOR : Color::White();

    EXPECT_TRUE(Near(at({0, 520}), background)) << Describe(at({0, 520}));

    // Up/down kinds: the pressed face is darker, same hue; icons stay white.
    struct Pair {
        const char* what;
        Vec2 up, down;
        Color tint;
    };
    for (const Pair& p : {Pair{"icon", {-340, 715}, {-90, 715}, PURPLE},  //
                          Pair{"container", {160, 715}, {410, 715}, BLUE},
                          Pair{"wide text", {-360, -600}, {100, -600}, PURPLE}}) {
        SCOPED_TRACE(p.what);
        Color up = at(p.up), down = at(p.down);
        EXPECT_TRUE(TintedBy(up, p.tint)) << Describe(up);
        EXPECT_TRUE(TintedBy(down, p.tint)) << Describe(down);
        EXPECT_LT(Brightness(down), Brightness(up) - 0.03f) << Describe(up) << " " << Describe(down);
    }
    EXPECT_TRUE(Near(at({-375, 753.5f}), Color::White(), 0.1f)) << "the gear " << Describe(at({-375, 753.5f}));

    // The coloured sprite takes its two colours whole.
    Color red = at({-340, 490});
    EXPECT_TRUE(Near(red, Color(0xF7 / 255.0f, 0x5F / 255.0f, 0x6F / 255.0f), 0.12f)) << Describe(red);
    EXPECT_LT(Brightness(at({-90, 490})), Brightness(red) - 0.05f);

    // The light button shows the day look by day and the night look by night; the other
    // copy the opposite.
    Color sky = at({160, 490}), other = at({410, 490});
    EXPECT_EQ(sky.b > sky.r + 0.3f && sky.g > 0.55f, !night) << Describe(sky);
    EXPECT_EQ(other.b > other.r + 0.3f && other.g > 0.55f, night) << Describe(other);

    // Sound and vibration: coloured while on, grey while off, darker when pressed.
    for (float y : {300.0f, 80.0f}) {
        Color onUp = at({-340, y - 30}), onDown = at({-90, y - 30});
        Color offUp = at({160, y - 30}), offDown = at({410, y - 30});
        EXPECT_GT(Saturation(onUp), 0.3f) << Describe(onUp);
        EXPECT_LT(Saturation(offUp), 0.1f) << Describe(offUp);
        EXPECT_LT(Brightness(onDown), Brightness(onUp));
        EXPECT_LT(Brightness(offDown), Brightness(offUp));
    }

    // The check box: its frame suits the background; the mark is purple.
    Color frame = at({-375, -140});
    EXPECT_EQ(Brightness(frame) > 0.8f, !night) << Describe(frame);
    EXPECT_FALSE(Near(frame, background, 0.02f)) << "the frame stands out from the background";
    EXPECT_TRUE(TintedBy(at({-150, -165}), PURPLE)) << Describe(at({-150, -165}));

    // Flat round and flat buttons, the fade button greyed while pressed.
    EXPECT_GT(at({125, -185}).g, 0.6f) << Describe(at({125, -185}));
    EXPECT_GT(at({410, -170}).r, 0.8f) << Describe(at({410, -170}));
    Color fadeUp = at({-360, -380}), fadeDown = at({100, -380});
    EXPECT_TRUE(TintedBy(fadeUp, BLUE)) << Describe(fadeUp);
    EXPECT_NEAR(Brightness(fadeDown), Brightness(fadeUp) * 0.5f, 0.05f) << Describe(fadeDown);

    // The text button's selector underlines only the selected line.
    Color underline = at({250, -827});
    EXPECT_TRUE(TintedBy(underline, night ? Color(0xAF / 255.0f, 0x9B / 255.0f, 0xF5 / 255.0f) : PURPLE))
        << Describe(underline);
    EXPECT_TRUE(Near(at({-250, -827}), background)) << Describe(at({-250, -827}));
}

INSTANTIATE_TEST_SUITE_P(DayAndNight, GuiGalleryTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Night" : "Day"; });
