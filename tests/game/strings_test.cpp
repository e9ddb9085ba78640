/*
 * Checks the game's texts from the table of languages down to the glyphs on a label. The table
 * tests compare every language with English for keys and number marks, and pin chosen rows word
 * for word. The lookup tests follow a key through the string manager and a device locale to a
 * language, and on to the font face that draws its characters. The last ones lay out all strings
 * to find missing glyphs and run the component that fills a label and shrinks it to its width.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/TextLabel.h"
#include "engine/text/Font.h"
#include "engine/text/FontSystem.h"
#include "game/text_sound/StringTable.h"
#include "game/text_sound/Strings.h"
#include "game/text_sound/WKLocalizator.h"
#include "game/text_sound/WKStringManager.h"
#include "game_fixture.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

// Counts matches that do not overlap, moving on by the length of `what` after each. `what` must
// not be empty, or the search would never advance.
int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

TEST(StringTable, EveryLanguageHasEveryKeyAndKeepsThePlaceholders) {
    const auto& english = StringTable::Get().Of(Language::eng);
    // Equal sizes here, together with the search for each key below, mean that a language has
    // neither a missing key nor an extra one.
    EXPECT_EQ(english.size(), std::size(Strings::ALL_KEYS));
    for (Language language : StringTable::AllLanguages()) {
        const auto& texts = StringTable::Get().Of(language);
        SCOPED_TRACE(StringTable::Name(language));
        EXPECT_EQ(texts.size(), english.size());
        for (const char* key : Strings::ALL_KEYS) {
            auto it = texts.find(key);
            // Stops the test before the iterator is used, since reading through end() would be
            // undefined.
            ASSERT_NE(it, texts.end()) << key;
            const std::string& text = it->second;
            const std::string& en = english.at(key);
            // "%@" is the game's name; a lone "%" a number.
            EXPECT_EQ(Count(text, "%@"), Count(en, "%@")) << key << ": " << text;
            // Counting "%" also finds the one inside "%@", so those are subtracted. "Rate %@"
            // gives 1 - 1 = 0 number marks, "Reach the height of %." gives 1 - 0 = 1.
            EXPECT_EQ(Count(text, "%") - Count(text, "%@"), Count(en, "%") - Count(en, "%@")) << key << ": " << text;
            // One mark of either kind at most, so code that fills the first "%" it finds can't
            // pick the wrong one.
            EXPECT_LE(Count(text, "%"), 1) << key;
            // REWARD is left empty in most languages, so it is excused here; its texts are pinned
            // in the fixed rows below.
            if (std::string(key) != "REWARD" && std::string(key) != "") {
                EXPECT_FALSE(text.empty()) << key;
            }
        }
    }
}

TEST(StringTable, FrenchPutsANoBreakSpaceBeforeExclamationAndQuestionMarks) {
    // This character takes two bytes in UTF-8, so the check below compares the last two bytes
    // before the mark.
    const std::string NBSP = "\u00A0";
    for (const auto& [key, text] : StringTable::Get().Of(Language::fr)) {
        for (size_t at = 0; at < text.size(); ++at) {
            // Looking at single bytes is enough: in UTF-8 an ASCII byte never occurs inside a
            // longer character.
            if (text[at] != '!' && text[at] != '?') continue;
            std::string before = text.substr(0, at);
            // The one row excused from the rule; its exact text is required instead, so a change
            // to it still shows up.
            if (key == "PERFECT_4") {
                EXPECT_EQ(text, "Super !");
                continue;
            }
            // The length is tested first because the subtraction is unsigned: with a mark in the
            // first two bytes it would wrap around to a huge position.
            EXPECT_TRUE(before.size() >= NBSP.size() && before.substr(before.size() - NBSP.size()) == NBSP)
                << key << ": " << text;
        }
    }
}

TEST(StringTable, TheFixedRowsStandAsWritten) {
    const auto& table = StringTable::Get();
    // In table order: eng rus ch_simple fr de it jp pt es ch_traditional.
    struct Row {
        const char* key;
        std::vector<std::string> texts;
    };
    const Row rows[] = {
        {"TAP_TO_PLAY", {"Tap to play", "Коснитесь, чтобы играть", "点击开始游戏", "Tapoter pour jouer", "Tippen zum Spielen",
                         "Tocca per giocare", "タップしてプレイします", "Toca para jogar", "Toca para jugar", "點一下以開始玩"}},
        {"PERFECT_2", {"Perfect!", "Отлично!", "完美！", "Parfait\u00A0!", "Perfekt!", "Perfetto!", "パーフェクト！",
                       "Perfeito!", "¡Perfecto!", "完美！"}},
        {"CHALLENGE_REACH_GOAL", {"Reach the height of %.", "Достигните высоты %.", "高度达到%", "Atteint la hauteur de %.",
                                  "Erreiche eine Höhe von %.", "Raggiungi l'altezza di %.", "高さ%に達する。",
                                  "Chega a uma altura de %.", "Alcanza la altura de %.", "達到%的高度"}},
        {"SHARE_NEW_BEST_MESSAGE",
         {"I just scored % points in #Stackora!", "Я набрал % очков в #Stackora!", "我刚刚在#Stackora中获得了高分%！",
          "Je viens de marquer % points dans #Stackora\u00A0!", "Ich habe gerade % Punkte in #Stackora erreicht!",
          "Ho appena messo a segno % punti in #Stackora!", "たった今、#Stackoraで%ポイントをスコアしました！",
          "Marquei % pontos no #Stackora!", "¡Acabo de lograr % puntos en #Stackora!", "我剛剛在 #Stackora 獲得 % 分！"}},
        {"RATE_YES", {"Rate %@", "Оценить %@", "评价%@", "Donne une note à %@", "%@ bewerten", "Valuta %@", "%@を評価する",
                      "Avalia o %@", "Califica a %@", "給予%@評價"}},
        {"DAILY_REWARD", {"DAILY REWARD", "ЕЖЕДНЕВНАЯ НАГРАДА", "DAILY REWARD", "DAILY REWARD", "DAILY REWARD",
                          "DAILY REWARD", "DAILY REWARD", "DAILY REWARD", "DAILY REWARD", "DAILY REWARD"}},
        {"REWARD", {"Reward", "Награда", "", "", "", "", "", "", "", ""}},
    };
    // The texts of a row are matched to languages by position alone, so this list must keep the
    // column order given above. A row with too few texts makes at() throw instead of passing
    // unnoticed.
    const auto& languages = StringTable::AllLanguages();
    for (const Row& row : rows)
        for (size_t i = 0; i < languages.size(); ++i)
            EXPECT_EQ(table.Of(languages[i]).at(row.key), row.texts.at(i)) << row.key << " " << StringTable::Name(languages[i]);
    // These rows hold the English words in every language but Russian, and the test pins them that
    // way.
    for (Language language : languages) {
        if (language != Language::rus) {
            EXPECT_EQ(table.Of(language).at("COINS_SHOP_HEADER"), "STARS");
            EXPECT_EQ(table.Of(language).at("NEXT_DAILY_REWARD"), "next reward in:");
        }
    }
    for (Language language : {Language::ch_simple, Language::ch_traditional, Language::jp}) {
        EXPECT_EQ(table.Of(language).at("DAY"), "day");
        EXPECT_EQ(table.Of(language).at("BOOSTERS_SHOP_HEADER"), "BOOSTERS");
    }
    EXPECT_EQ(table.Of(Language::fr).at("BOOSTERS_SHOP_HEADER"), "BOOSTERS");
}

TEST(StringLookup, EmptyMissingAndEmptyTexts) {
    // No language has been chosen yet, so the lookups below read the English table.
    WKStringManager manager;
    // An empty key gives a single space, not an empty string.
    EXPECT_EQ(manager.GetString(""), " ");
    EXPECT_EQ(manager.GetString("TAP_TO_PLAY"), "Tap to play");
    // A key with no row comes back in square brackets, so it can be spotted on the screen. This
    // holds for a declared constant as well as for an unknown name.
    EXPECT_EQ(manager.GetString(Strings::BOOSTERS_HEADER), "[BOOSTERS_HEADER]");
    EXPECT_EQ(manager.GetString("NO_SUCH_KEY"), "[NO_SUCH_KEY]");
    manager.curLangDict = &StringTable::Get().Of(Language::fr);
    // The key exists in French with an empty text. That counts as found, so the result is empty
    // and not "[REWARD]".
    EXPECT_EQ(manager.GetString(Strings::REWARD), "");
    // A number fills the one mark in every language.
    for (Language language : StringTable::AllLanguages()) {
        // A copy is taken, so filling in the number leaves the shared table as it was.
        std::string text = StringTable::Get().Of(language).at(Strings::CHALLENGE_REACH_GOAL);
        // English becomes "Reach the height of 25." If the text had no mark, find would return
        // npos and replace would throw, failing the test.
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
    // The locale counts only where it names Brazil: an English or unknown device with "pt_BR"
    // still gets Portuguese. Plain Chinese says nothing about the script and falls back to
    // English, as do languages without a table, such as Korean and Dutch.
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
}

TEST(StringLookup, ALocaleIdentifierChoosesTheLanguageAndItsFontFaces) {
    struct Case {
        const char* locale;  // as the device or --lang gives it
        Language language;
        const char* face;  // the face that draws 直
    };
    // The spellings vary on purpose: underscore or hyphen, language alone, an encoding or "@"
    // suffix, a numeric region, a script subtag. "zh-HK" alone means traditional, while
    // "zh-Hans-HK" is simplified although the region is the same.
    const Case cases[] = {
        {"pt_BR", Language::pt, "Noto Sans CJK SC"},
        {"pt-BR", Language::pt, "Noto Sans CJK SC"},
        {"pt_PT", Language::pt, "Noto Sans CJK SC"},
        {"ko", Language::eng, "Noto Sans CJK SC"},
        {"ko_KR", Language::eng, "Noto Sans CJK SC"},
        {"nl", Language::eng, "Noto Sans CJK SC"},
        {"en-US", Language::eng, "Noto Sans CJK SC"},
        {"de_DE@euro", Language::de, "Noto Sans CJK SC"},
        {"fr_CA.UTF-8", Language::fr, "Noto Sans CJK SC"},
        {"es-419", Language::es, "Noto Sans CJK SC"},
        {"ru", Language::rus, "Noto Sans CJK SC"},
        {"it_IT", Language::it, "Noto Sans CJK SC"},
        {"ja", Language::jp, "Noto Sans CJK JP"},
        {"ja_JP", Language::jp, "Noto Sans CJK JP"},
        {"zh_CN", Language::ch_simple, "Noto Sans CJK SC"},
        {"zh-Hans", Language::ch_simple, "Noto Sans CJK SC"},
        {"zh_TW", Language::ch_traditional, "Noto Sans CJK TC"},
        {"zh-HK", Language::ch_traditional, "Noto Sans CJK TC"},
        {"zh-Hant-HK", Language::ch_traditional, "Noto Sans CJK TC"},
        {"zh-Hans-HK", Language::ch_simple, "Noto Sans CJK SC"},  // the script decides
        {"zh", Language::eng, "Noto Sans CJK SC"},                 // Chinese, but which?
    };
    for (const Case& c : cases) {
        // The override is part of the engine's configuration, so every locale gets a new engine,
        // and the manager picks its language only after that engine exists.
        EngineConfig config;
        config.languageOverride = c.locale;
        Engine engine(config);
        WKStringManager manager;
        manager.SelectLanguage();
        // Names are compared instead of enum values so that a failure prints readable text. One
        // side is made a std::string, because two plain character pointers would be compared by
        // address.
        EXPECT_EQ(StringTable::Name(manager.CurrentLanguage()), std::string(StringTable::Name(c.language))) << c.locale;
        // Chinese and Japanese share one code point for this character but draw it differently, so
        // the face has to follow the locale. The text table can't settle it: "zh" has English
        // texts and still needs a Chinese face.
        TextLayout layout = engine.Fonts().Layout("main", "直");
        // One character must give one run; the assertion also guards the access to runs[0] below.
        ASSERT_EQ(layout.runs.size(), 1u) << c.locale;
        EXPECT_EQ(layout.runs[0].font->FamilyName(), c.face) << c.locale;
    }
}

TEST(StringTable, NativeSpeakersFixesStand) {
    const auto& table = StringTable::Get();
    struct Row {
        Language language;
        const char* key;
        const char* text;
    };
    const Row rows[] = {
        {Language::pt, Strings::SETTINGS, "CONFIGURAÇÕES"},
        {Language::pt, Strings::QUIT, "Tem certeza de que quer sair?"},
        {Language::pt, Strings::CHALLENGE_CONDITION_PERFECT_LANDINGS, "- Faz pelo menos % aterrissagens perfeitas."},
        {Language::de, Strings::SPECIAL_CHALLENGES, "speziell"},
        {Language::de, Strings::TRY_CHALLENGES, "HERAUSFORDERUNGEN AUSPROBIEREN"},
        {Language::jp, Strings::SHAPES, "ブロック"},
        {Language::jp, Strings::TAP_TO_CONTINUE, "タップして続ける"},
        {Language::jp, Strings::TAP_TO_RESTART, "タップでリスタート"},
        {Language::jp, Strings::CHALLENGE_CONDITION_MIN_FIGURES, "- ブロックを%個以上使う。"},
        {Language::jp, Strings::CHARACTER_CHALLENGE_CHALLENGES, "チャレンジを%個クリアする。"},
        {Language::jp, Strings::CHARACTER_CHALLENGE_UPGRADES, "アップグレードを%個購入する。"},
    };
    // at() throws for a missing key, so a row that vanished from the table fails here as surely as
    // a changed text.
    for (const Row& row : rows) EXPECT_EQ(table.Of(row.language).at(row.key), row.text) << row.key;

    // Words a player of that language would stumble over, in any text. Brazilian
    // Portuguese, whose devices all get the Portuguese table, has none of the forms only
    // Portugal uses.
    struct Avoided {
        Language language;
        std::vector<std::string> words;
    };
    // The words are found anywhere in a text and with exact case, so "Gostas" and "gostas" are
    // both listed. A fragment such as "aterragem" also catches longer words that contain it, while
    // the space after "Tens " limits it to the separate word.
    const Avoided avoided[] = {
        {Language::pt, {"aterragem", "aterragens", "DEFINIÇÕES", "Tens ", "queres", "Gostas", "gostas", "importas",
                        "-nos", "falhado", "POTENCIADORES", "oportunidade", "ecrã", "telemóvel"}},
        {Language::jp, {"シェイプ", "%回クリア", "%回購入"}},
    };
    for (const Avoided& a : avoided)
        for (const auto& [key, text] : table.Of(a.language))
            for (const std::string& word : a.words)
                EXPECT_EQ(text.find(word), std::string::npos) << StringTable::Name(a.language) << " " << key << ": " << text;
}

TEST(StringFonts, OurFontsHaveEveryCharacterOfEveryLanguage) {
    EngineConfig config;
    Engine engine(config);
    // Opened after the engine is built, so messages from its start-up are not captured.
    LogCapture log;
    // Passes the strings through the engine's fonts. A glyph that no face can supply shows up only
    // as a log line, so the log is what gets checked.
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
    // The component holds a key, not the text itself; Run looks the key up and writes the result
    // into the label on the same object.
    filler->textID = Strings::CHALLENGE_COMPLETED;
    filler->Run();
    EXPECT_EQ(label->GetText(), "Challenge completed!");
    EXPECT_EQ(o->transform.GetLocalScale().x, 1) << "fits within the default 10000";
    float width = label->GetPreferredWidth();
    // The limit is now below the text's width, so the scale becomes limit / width. A text 600 wide
    // would get a limit of 400 and a scale of 0.667.
    filler->maxWidth = width * 2 / 3;
    filler->Run();
    EXPECT_NEAR(o->transform.GetLocalScale().x, 2.0f / 3, 1e-4);
    // Height shrinks by the same factor as width, which keeps the letters in proportion.
    EXPECT_NEAR(o->transform.GetLocalScale().y, 2.0f / 3, 1e-4);

    SceneObject* bare = engine->GetScene().CreateObject("bare");
    LogCapture log;
    // With no label on the object, Run logs one line and returns instead of failing.
    bare->AddComponent<WKLocalizator>()->Run();
    EXPECT_EQ(log.Count("object has no text component"), 1);
}

}  // namespace
