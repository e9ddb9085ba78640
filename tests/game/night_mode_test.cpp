// Night mode's pieces on their own: the painter's colours on each kind of target, the
// sprite changer's pictures, what a screen built by day or by night comes up with, and
// the clear camera's background from the saved setting at start-up.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/PrefabRef.h"
#include "game/frame/States.h"
#include "game/gui/WKBitmapText.h"
#include "game/progression/GameDataKeys.h"
#include "game/progression/PreferenceCodec.h"
#include "game/scene/NightModePainter.h"
#include "game/scene/NightModeSpriteChanger.h"
#include "game_fixture.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

namespace keys = game_data_keys;

class NightModeTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }

    // Builds an object in the scene from a JSON description. Its components take their look while
    // it is built, so the mode has to be set before the call; the tests destroy the object
    // themselves.
    SceneObject& Build(const char* description) {
        SceneObject* object = engine->GetResources().Instantiate(PrefabRef::Inline(nlohmann::json::parse(description)));
        EXPECT_NE(object, nullptr);
        return *object;
    }
    // Every colour the object shows: its sprite's, its text's, each glyph's.
    static std::vector<Color> ColoursOf(const SceneObject& o) {
        // A component the object lacks adds nothing, so the length of the list tells how many
        // targets were found.
        std::vector<Color> colours;
        if (auto* sprite = o.GetComponent<SpriteRenderer>()) colours.push_back(sprite->GetColor());
        if (auto* label = o.GetComponent<TextLabel>()) colours.push_back(label->GetColor());
        if (auto* glyphs = o.GetComponent<WKBitmapText>())
            for (const auto& letter : glyphs->letterObjects) colours.push_back(letter->GetColor());
        return colours;
    }
    Color ClearColour() { return engine->GetScene().Find("ClearCamera")->GetComponent<Camera>()->GetBackgroundColor(); }
};

TEST_F(NightModeTest, APainterGivesEveryTargetOfItsObjectTheColourOfTheModeWholeAtBuildAndOnRun) {
    // The same numbers stand in the JSON of the second case and must be changed together. The two
    // alphas differ, 1 and 0.5, so a painter that set only red, green and blue would be caught.
    const Color gold{1, 0.72f, 0.11f, 1}, darkGold{0.6f, 0.4f, 0, 0.5f};
    struct Case {
        const char* what;
        const char* description;
        size_t targets;
        Color night, day;
    };
    // Colours given in a description, such as the red #FF0000 of the third case, must not show
    // through: the painter replaces them rather than tinting them.
    const Case cases[] = {
        {"a sprite, the defaults",
         R"({ "sprite": { "picture": "ui/coin" }, "components": [ { "type": "NightModePainter" } ] })", 1, Color::White(),
         WKConstants::DAY_GRAY_COLOR},
        {"a text, the resource's colours, alpha and all",
         R"({ "text": { "text": "+1", "color": "#123456" },
              "components": [ { "type": "NightModePainter", "nightColor": [1, 0.72, 0.11, 1], "dayColor": [0.6, 0.4, 0, 0.5] } ] })",
         1, gold, darkGold},
        {"a sprite and a text on one object",
         R"({ "sprite": { "picture": "ui/coin", "color": "#FF0000" }, "text": { "text": "7" },
              "components": [ { "type": "NightModePainter" } ] })", 2, Color::White(), WKConstants::DAY_GRAY_COLOR},
        {"picture glyphs, each of them",
         R"({ "components": [ { "type": "WKBitmapText", "charactersCodes": "01", "charactersSprites": ["digits/0", "digits/1"],
                                "maxDigits": 3, "text": "10" },
                              { "type": "NightModePainter" } ] })", 3, Color::White(), WKConstants::DAY_GRAY_COLOR},
    };
    for (const Case& c : cases) {
        for (bool builtByNight : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (builtByNight ? ", built by night" : ", built by day"));
            GameData::GetInstance().SetNightMode(builtByNight);
            SceneObject& object = Build(c.description);
            std::vector<Color> built = ColoursOf(object);
            // The loops over the colours would pass on an empty list, so the count is settled
            // first. The glyph case expects 3 for the text "10": maxDigits, not the length of the
            // text, sets the number.
            ASSERT_EQ(built.size(), c.targets);
            for (Color colour : built) EXPECT_EQ(colour, builtByNight ? c.night : c.day);

            // A switch and a run give the other look; a second one the first again.
            for (bool night : {!builtByNight, builtByNight}) {
                // Run() applies the current setting to an object that already stands. Built by
                // day, the object goes to c.night in the first pass and back to c.day in the
                // second; built by night, it goes the other way round.
                GameData::GetInstance().SetNightMode(night);
                object.GetComponent<NightModePainter>()->Run();
                for (Color colour : ColoursOf(object)) EXPECT_EQ(colour, night ? c.night : c.day) << "night " << night;
            }
            engine->GetScene().Destroy(&object);
        }
    }
}

TEST_F(NightModeTest, ASpriteChangerShowsThePictureOfTheModeAtBuildAndOnRun) {
    // The sprite's own picture is the daytime one, so it is the build by night that shows the
    // changer acting without a Run().
    const char* description = R"({ "sprite": { "picture": "ui/checkbox" },
        "components": [ { "type": "NightModeSpriteChanger", "nightSprite": "ui/checkbox_night", "daySprite": "ui/checkbox" } ] })";
    for (bool builtByNight : {false, true}) {
        SCOPED_TRACE(builtByNight ? "built by night" : "built by day");
        GameData::GetInstance().SetNightMode(builtByNight);
        SceneObject& object = Build(description);
        // One reference serves all the checks: the changer swaps the picture on this component,
        // which lives until the object is destroyed.
        SpriteRenderer& sprite = *object.GetComponent<SpriteRenderer>();
        EXPECT_EQ(sprite.GetPicture(), builtByNight ? "ui/checkbox_night" : "ui/checkbox");
        for (bool night : {!builtByNight, builtByNight}) {
            GameData::GetInstance().SetNightMode(night);
            object.GetComponent<NightModeSpriteChanger>()->Run();
            EXPECT_EQ(sprite.GetPicture(), night ? "ui/checkbox_night" : "ui/checkbox");
        }
        engine->GetScene().Destroy(&object);
    }
}

// No switch involved: a screen, and a play state, built after the setting changed read it.
TEST_F(NightModeTest, ScreensBuiltLaterComeUpInTheLookOfTheSetting) {
    // The second day pass follows a night one, so a look left over from the pass before would
    // show.
    for (bool night : {false, true, false}) {
        SCOPED_TRACE(night ? "night" : "day");
        GameData::GetInstance().SetNightMode(night);
        Color text = night ? Color::White() : WKConstants::DAY_GRAY_COLOR;
        // ChangeState() starts the stack again with a new play state and the quit dialog goes on
        // top, so one pass checks both: Play() reaches the lower screen, GetTopState() the upper
        // one.
        Manager().ChangeState(States::PLAY_STATE);
        Manager().PushState(States::QUIT_STATE);
        Frames(40);
        PlayState& play = Play();
        EXPECT_EQ(play.coinsText->GetColor(), text);
        // Hidden means alpha 0 here; red, green and blue must already be those of the mode, so
        // that raising the alpha is enough to show the label in the right colour.
        EXPECT_EQ(play.scoreLabel->GetColor(), text.WithAlpha(0)) << "hidden until a run";
        EXPECT_EQ(play.nextFigureFrame->GetPicture(), night ? "ui/next_frame_night" : "ui/next_frame");
        SceneObject* question = Manager().GetTopState()->Object().FindChild("panel/question");
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->GetComponent<TextLabel>()->GetColor(), text);
        EXPECT_EQ(ClearColour(), night ? WKConstants::NIGHT_COLOR : Color::White());
    }
}

// The shops and the character screens: texts on the background and the description's
// card, built by day and by night.
TEST_F(NightModeTest, TheShopsAndTheCharacterScreensComeUpInTheLookOfTheSetting) {
    struct Case {
        const char* screen;
        bool full;  // a full screen replacing the stack, else pushed over the play state
        std::vector<const char*> texts;
    };
    // The description screen must stay last: the checks after the inner loop use whatever is on
    // top by then. It lists no texts because its card is checked there.
    const std::vector<Case> cases = {
        {States::COINS_SHOP_STATE, true, {"top/coins_panel/coins_text"}},
        {States::BOOSTERS_SHOP_STATE, true, {"top/coins_panel/coins_text"}},
        {States::SELECT_CHARACTER_STATE, true, {"header/coins/coins_text", "header/counter"}},
        {States::CHARACTER_DESCRIPTION_STATE, false, {}},
    };
    for (bool night : {false, true}) {
        GameData::GetInstance().SetNightMode(night);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.screen) + (night ? " by night" : " by day"));
            // A screen that is pushed gets a play state beneath it, built anew under the current
            // setting; a full screen becomes the whole stack.
            Manager().ChangeState(c.full ? c.screen : States::PLAY_STATE);
            if (!c.full) Manager().PushState(c.screen);
            Frames(40);
            SceneObject& screen = Manager().GetTopState()->Object();
            for (const char* path : c.texts) {
                SceneObject* text = screen.FindChild(path);
                ASSERT_NE(text, nullptr) << path;
                EXPECT_EQ(text->GetComponent<TextLabel>()->GetColor(),
                          night ? Color::White() : WKConstants::DAY_GRAY_COLOR)
                    << path;
            }
        }
        SceneObject* card = Manager().GetTopState()->Object().FindChild("panel");
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->GetComponent<SpriteRenderer>()->GetPicture(),
                  night ? "characters/card_night" : "characters/card");
        // Only the red channel is compared: 0xF2 / 255 is about 0.95 by night, 0x5A / 255 about
        // 0.35 by day.
        EXPECT_EQ(card->FindChild("description")->GetComponent<TextLabel>()->GetColor().r, night ? 0xF2 / 255.f : 0x5A / 255.f);
    }
}

TEST_F(NightModeTest, TheStartUpGivesTheClearCameraTheBackgroundOfTheSavedSetting) {
    for (bool night : {false, true}) {
        SCOPED_TRACE(night ? "saved night" : "saved day");
        // SetUp() has already started a game, so that one is taken down before a start with saved
        // entries.
        TearDown();
        StartGame(1, [&] {
            // The entries go into the preferences of the engine being started. SetNightMode() is
            // not called in this test, so the night look has to come from the saved value.
            PreferenceEntries prefs(engine->Prefs());
            prefs.SetBool(keys::PLAYER_PREFS, true);
            prefs.SetBool(keys::NIGHT_MODE, night);
        });
        EXPECT_EQ(ClearColour(), night ? WKConstants::NIGHT_COLOR : Color::White());
        EXPECT_EQ(Play().coinsText->GetColor(), night ? Color::White() : WKConstants::DAY_GRAY_COLOR);
    }
}

}  // namespace
