#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/TextLabel.h"
#include "engine/text/FontSystem.h"
#include "game/text_sound/StringTable.h"
#include "game/text_sound/Strings.h"
#include "game/text_sound/WKLocalizator.h"
#include "game/text_sound/WKStringManager.h"
#include "game_fixture.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

TEST(StringTable, EveryLanguageHasEveryKeyAndKeepsThePlaceholders) {
    const auto& english = StringTable::Get().Of(Language::eng);
    EXPECT_EQ(english.size(), std::size(Strings::ALL_KEYS));
    for (Language language : StringTable::AllLanguages()) {
        const auto& texts = StringTable::Get().Of(language);
        SCOPED_TRACE(StringTable::Name(language));
        EXPECT_EQ(texts.size(), english.size());
        for (const char* key : Strings::ALL_KEYS) {
            auto it = texts.find(key);
            ASSERT_NE(it, texts.end()) << key;
            const std::string& text = it->second;
            const std::string& en = english.at(key);
            // "%@" is the game's name; a lone "%" a number.
            EXPECT_EQ(Count(text, "%@"), Count(en, "%@")) << key << ": " << text;
            EXPECT_EQ(Count(text, "%") - Count(text, "%@"), Count(en, "%") - Count(en, "%@")) << key << ": " << text;
            EXPECT_LE(Count(text, "%"), 1) << key;
            if (std::string(key) != "REWARD" && std::string(key) != "") {
                EXPECT_FALSE(text.empty()) << key;
            }
        }
    }
}

TEST(StringTable, FrenchPutsANoBreakSpaceBeforeExclamationAndQuestionMarks) {
    const std::string NBSP = "\u00A0";
    for (const auto& [key, text] : StringTable::Get().Of(Language::fr)) {
        for (size_t at = 0; at < text.size(); ++at) {
            if (text[at] != '!' && text[at] != '?') continue;
            std::string before = text.substr(0, at);
            if (key == "PERFECT_4") {
                EXPECT_EQ(text, "Super !");
                continue;
            }
            EXPECT_TRUE(before.size() >= NBSP.size() && before.substr(before.size() - NBSP.size()) == NBSP)
                << key << ": " << text;
        }
    }
}

TEST(StringTable, TheFixedRowsStandAsWritten) {
    const auto& table = StringTable::Get();
    EXPECT_EQ(table.Of(Language::ch_traditional).at("TAP_TO_PLAY"), "點一下以開始玩");
    EXPECT_EQ(table.Of(Language::fr).at("PERFECT_2"), "Parfait\u00A0!");
    EXPECT_EQ(table.Of(Language::es).at("PERFECT_2"), "¡Perfecto!");
    EXPECT_EQ(table.Of(Language::ch_simple).at("CHALLENGE_REACH_GOAL"), "高度达到%");
    EXPECT_EQ(table.Of(Language::de).at("RATE_YES"), "%@ bewerten");
    EXPECT_EQ(table.Of(Language::rus).at("DAILY_REWARD"), "ЕЖЕДНЕВНАЯ НАГРАДА");
    for (Language language : StringTable::AllLanguages()) {
        if (language == Language::rus) continue;
        EXPECT_EQ(table.Of(language).at("DAILY_REWARD"), "DAILY REWARD");
        EXPECT_EQ(table.Of(language).at("COINS_SHOP_HEADER"), "STARS");
        if (language != Language::eng) {
            EXPECT_EQ(table.Of(language).at("REWARD"), "");
        }
    }
    for (Language language : {Language::ch_simple, Language::ch_traditional, Language::jp, Language::fr})
        EXPECT_EQ(table.Of(language).at("BOOSTERS_SHOP_HEADER"), "BOOSTERS");
}

TEST(StringLookup, EmptyMissingAndEmptyTexts) {
    WKStringManager manager;
    EXPECT_EQ(manager.GetString(""), " ");
    EXPECT_EQ(manager.GetString("TAP_TO_PLAY"), "Tap to play");
    EXPECT_EQ(manager.GetString(Strings::BOOSTERS_HEADER), "[BOOSTERS_HEADER]");
    EXPECT_EQ(manager.GetString("NO_SUCH_KEY"), "[NO_SUCH_KEY]");
    manager.curLangDict = &StringTable::Get().Of(Language::fr);
    EXPECT_EQ(manager.GetString(Strings::REWARD), "");
    // A number fills the one mark in every language.
    for (Language language : StringTable::AllLanguages()) {
        std::string text = StringTable::Get().Of(language).at(Strings::CHALLENGE_REACH_GOAL);
        text.replace(text.find('%'), 1, "25");
        EXPECT_EQ(Count(text, "25"), 1);
        EXPECT_EQ(Count(text, "%"), 0);
    }
}

TEST(StringLookup, TheLanguageComesFromTheDeviceAndBrazilAlwaysGetsPortuguese) {
    struct Case {
        SystemLanguage language;
        const char* locale;
        Language expected;
    };
    for (const Case& c : std::vector<Case>{{SystemLanguage::French, "fr_CA", Language::fr},
                                           {SystemLanguage::German, "de_DE", Language::de},
                                           {SystemLanguage::Italian, "it_IT", Language::it},
                                           {SystemLanguage::Japanese, "ja_JP", Language::jp},
                                           {SystemLanguage::Russian, "ru_RU", Language::rus},
                                           {SystemLanguage::Spanish, "es_MX", Language::es},
                                           {SystemLanguage::ChineseSimplified, "zh_CN", Language::ch_simple},
                                           {SystemLanguage::ChineseTraditional, "zh_TW", Language::ch_traditional},
                                           {SystemLanguage::Chinese, "zh", Language::eng},
                                           {SystemLanguage::Portuguese, "pt_PT", Language::pt},
                                           {SystemLanguage::English, "pt_BR", Language::pt},
                                           {SystemLanguage::Other, "pt_BR", Language::pt},
                                           {SystemLanguage::Other, "ko_KR", Language::eng},
                                           {SystemLanguage::Other, "nl_NL", Language::eng},
                                           {SystemLanguage::Unknown, "", Language::eng}})
        EXPECT_EQ(WKStringManager::LanguageFor(c.language, c.locale), c.expected) << c.locale;
    // And from the platform's reading of a locale text, as --lang passes it.
    for (const char* code : {"pt_BR", "pt-BR"})
        EXPECT_EQ(WKStringManager::LanguageFor(Platform::LanguageFromLocale(code), Platform::PreciseLocaleFrom(code)),
                  Language::pt);
    EXPECT_EQ(WKStringManager::LanguageFor(Platform::LanguageFromLocale("zh-Hant"), "zh_Hant"), Language::ch_traditional);
}

TEST(StringFonts, OurFontsHaveEveryCharacterOfEveryLanguage) {
    EngineConfig config;
    Engine engine(config);
    LogCapture log;
    Strings::PrintAllStrings(engine.Fonts(), "main");
    EXPECT_EQ(log.Count("missing characters"), 0) << log.Joined();
}

class LocalizatorTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }
};

TEST_F(LocalizatorTest, FillsItsLabelAndShrinksItToFit) {
    SceneObject* o = engine->GetScene().CreateObject("label");
    auto* label = o->AddComponent<TextLabel>();
    label->SetSize(60);
    auto* filler = o->AddComponent<WKLocalizator>();
    filler->textID = Strings::CHALLENGE_COMPLETED;
    filler->Run();
    EXPECT_EQ(label->GetText(), "Challenge completed!");
    EXPECT_EQ(o->transform.GetLocalScale().x, 1) << "fits within the default 10000";
    float width = label->GetPreferredWidth();
    filler->maxWidth = width * 2 / 3;
    filler->Run();
    EXPECT_NEAR(o->transform.GetLocalScale().x, 2.0f / 3, 1e-4);
    EXPECT_NEAR(o->transform.GetLocalScale().y, 2.0f / 3, 1e-4);

    SceneObject* bare = engine->GetScene().CreateObject("bare");
    LogCapture log;
    bare->AddComponent<WKLocalizator>()->Run();
    EXPECT_EQ(log.Count("object has no text component"), 1);
}

}  // namespace
