// A sample of the string table drawn in every language (the play screen's words and a
// long line), written as build/strings_NAME.png to be looked at. Every character
// must be in our fonts.

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Scene.h"
#include "engine/text/FontSystem.h"
#include "engine/text/Utf8.h"
#include "game/frame/WKConstants.h"
#include "game/text_sound/StringTable.h"
#include "game/text_sound/Strings.h"

using namespace stackora;

TEST(LanguageScreens, EveryLanguageShowsWhole) {
    const char* sample[] = {Strings::TAP_TO_PLAY,        Strings::PERFECT_1,          Strings::PERFECT_2,
                            Strings::PERFECT_3,          Strings::PERFECT_4,          Strings::NEW_BEST_SCORE,
                            Strings::CHALLENGE_COMPLETED, Strings::CHALLENGE_FAILED,  Strings::CONTINUE_FOR_AD,
                            Strings::CHALLENGE_REACH_GOAL, Strings::SHARE_NEW_BEST_MESSAGE, Strings::RATE_TEXT};
    for (Language language : StringTable::AllLanguages()) {
        SCOPED_TRACE(StringTable::Name(language));
        EngineConfig config;
        config.video = VideoMode::Offscreen;
        Engine engine(config);
        Scene& scene = engine.GetScene();
        auto* camera = scene.CreateObject("camera")->AddComponent<Camera>();
        camera->SetOrthographicSize(500.0f * config.height / config.width);
        camera->SetClears(true);
        camera->SetBackgroundColor(WKConstants::NIGHT_COLOR);

        float y = 760;
        for (const char* key : sample) {
            std::string text = StringTable::Get().Of(language).at(key);
            if (auto mark = text.find('%'); mark != std::string::npos && text.compare(mark, 2, "%@") != 0)
                text.replace(mark, 1, "25");
            SceneObject* line = scene.CreateObject(key);
            line->transform.SetLocalPosition({0, y, 0});
            auto* label = line->AddComponent<TextLabel>();
            label->SetSize(std::string(key) == Strings::RATE_TEXT || std::string(key) == Strings::SHARE_NEW_BEST_MESSAGE ? 34 : 56);
            label->SetText(text);
            // Long lines shrink to the screen's width, as the game's labels do.
            float width = label->GetPreferredWidth();
            if (width > 960) line->transform.SetLocalScale({960 / width, 960 / width, 1});
            for (char32_t c : DecodeUtf8(text)) EXPECT_TRUE(engine.Fonts().HasGlyph("main", c)) << key << " U+" << std::hex << uint32_t(c);
            y -= 130;
        }
        engine.RunFrame(1.0f / 60);
        std::string path = std::string(STACKORA_BUILD_DIR) + "/strings_" + StringTable::Name(language) + ".png";
        EXPECT_TRUE(engine.GetRenderer().SaveScreenshot(path));
    }
}
