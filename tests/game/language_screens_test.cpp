// A sample of the string table drawn in every language (the play screen's words and a
// long line), written as build/strings_NAME.png to be looked at. Every character
// must be in our fonts. The languages written with Han characters add a line of
// characters they share but draw in their own regional forms.

#include <gtest/gtest.h>

#include <set>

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
#include "game/text_sound/WKStringManager.h"

using namespace stackora;

namespace {
// Shared by Chinese and Japanese, drawn differently in each.
const char* SHARED_HAN = "直 骨 今 説 角 写";
}  // namespace

TEST(LanguageScreens, EveryLanguageShowsWhole) {
    const char* sample[] = {Strings::TAP_TO_PLAY,        Strings::TAP_TO_CONTINUE,    Strings::TAP_TO_RESTART,
                            Strings::PERFECT_1,          Strings::PERFECT_2,          Strings::PERFECT_3,
                            Strings::PERFECT_4,          Strings::NEW_BEST_SCORE,     Strings::SETTINGS,
                            Strings::CHALLENGE_COMPLETED, Strings::CHALLENGE_FAILED,  Strings::CONTINUE_FOR_AD,
                            Strings::QUIT,               Strings::CHALLENGE_REACH_GOAL,
                            Strings::CHALLENGE_CONDITION_PERFECT_LANDINGS, Strings::SHARE_NEW_BEST_MESSAGE,
                            Strings::RATE_TEXT};
    const std::set<std::string> smallLines = {Strings::CHALLENGE_CONDITION_PERFECT_LANDINGS,
                                              Strings::SHARE_NEW_BEST_MESSAGE, Strings::RATE_TEXT};
    for (Language language : StringTable::AllLanguages()) {
        SCOPED_TRACE(StringTable::Name(language));
        EngineConfig config;
        config.video = VideoMode::Offscreen;
        config.languageOverride = StringTable::Code(language);
        Engine engine(config);
        WKStringManager manager;
        manager.SelectLanguage();  // the fonts take the language's faces
        ASSERT_EQ(manager.CurrentLanguage(), language);
        Scene& scene = engine.GetScene();
        auto* camera = scene.CreateObject("camera")->AddComponent<Camera>();
        camera->SetOrthographicSize(500.0f * config.height / config.width);
        camera->SetClears(true);
        camera->SetBackgroundColor(WKConstants::NIGHT_COLOR);

        float y = 800;
        for (const char* key : sample) {
            std::string text = StringTable::Get().Of(language).at(key);
            if (auto mark = text.find('%'); mark != std::string::npos && text.compare(mark, 2, "%@") != 0)
                text.replace(mark, 1, "25");
            SceneObject* line = scene.CreateObject(key);
            line->transform.SetLocalPosition({0, y, 0});
            auto* label = line->AddComponent<TextLabel>();
            label->SetSize(smallLines.contains(key) ? 34 : 56);
            label->SetText(text);
            // Long lines shrink to the screen's width, as the game's labels do.
            float width = label->GetPreferredWidth();
            if (width > 960) line->transform.SetLocalScale({960 / width, 960 / width, 1});
            for (char32_t c : DecodeUtf8(text)) EXPECT_TRUE(engine.Fonts().HasGlyph("main", c)) << key << " U+" << std::hex << uint32_t(c);
            y -= 95;
        }
        if (language == Language::jp || language == Language::ch_simple || language == Language::ch_traditional) {
            auto* shared = scene.CreateObject("shared")->AddComponent<TextLabel>();
            shared->GetTransform().SetLocalPosition({0, y - 15, 0});
            shared->SetSize(90);
            shared->SetText(SHARED_HAN);
        }
        engine.RunFrame(1.0f / 60);
        std::string path = std::string(STACKORA_BUILD_DIR) + "/strings_" + StringTable::Name(language) + ".png";
        EXPECT_TRUE(engine.GetRenderer().SaveScreenshot(path));
    }
}
