// Fonts, fallback chains and text measuring.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/text/FontSystem.h"
#include "engine/text/Utf8.h"
#include "render_support.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

// Absolute paths, compared as they are with Font::Path, so these tests need the fonts installed in
// exactly these places.
const char* COMFORTAA = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
const char* DROID = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
const char* NOTO_CJK = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

// An asset folder whose fonts.json is the given text.
std::string FontsFolder(const std::string& name, const std::string& json) {
    // The name keeps the folders of different tests apart. A fonts.json from an earlier run is
    // overwritten.
    std::string dir = std::string(STACKORA_BUILD_DIR) + "/text_test_" + name;
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the text is on disk before an
    // engine looks for it.
    std::ofstream(dir + "/fonts.json") << json;
    return dir;
}

TextLabel* AddLabel(Scene& scene, const std::string& text, float size, const char* role = "main") {
    // All labels share one object name, so tests should keep the returned pointer instead of
    // searching by name.
    auto* label = scene.CreateObject("label")->AddComponent<TextLabel>();
    label->SetText(text);
    label->SetSize(size);
    label->SetFont(role);
    return label;
}

}  // namespace

TEST(Utf8Test, DecodesAndReplacesBrokenBytes) {
    struct Case {
        std::string text;
        std::u32string codepoints;
    };
    // In the broken cases each bad byte yields its own replacement character: the two bytes of the
    // overlong slash give two, the three of the surrogate give three. The literal with the stray
    // byte is split because a following b would be read as another hex digit.
    const Case cases[] = {
        {"x4", U"x4"},
        {"Привет", U"Привет"},
        {"完美！", U"完美！"},
        {"\xF0\x9F\x8E\x89", U"\U0001F389"},
        {"a\xFF" "b", U"a\uFFFDb"},              // a stray byte
        {"\xC3", U"\uFFFD"},                      // cut short at the end
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong '/'
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
    };
    for (const Case& c : cases) {
        std::vector<char32_t> got = DecodeUtf8(c.text);
        EXPECT_EQ(std::u32string(got.begin(), got.end()), c.codepoints) << c.text;
        // Replaced text cannot make the round trip: U+FFFD is written as its own three bytes, so
        // the single byte C3 would come back as three.
        if (c.codepoints.find(REPLACEMENT_CHARACTER) != std::u32string::npos) continue;
        std::string back;
        for (char32_t cp : got) AppendUtf8(back, cp);
        EXPECT_EQ(back, c.text);
    }
}

TEST(FontChainTest, EachFontAndTheWholeChainKnowTheirCharacters) {
    // Null video mode is enough here, as glyph lookups and layout need no drawing.
    Engine engine(RenderConfig(VideoMode::Null));
    FontSystem& fonts = engine.Fonts();
    const std::vector<Font*>& chain = fonts.Chain("main");
    // Has to stop the test on failure, since fixed positions in the chain are read below.
    ASSERT_EQ(chain.size(), 4u);
    EXPECT_EQ(chain[0]->Path(), COMFORTAA);
    EXPECT_EQ(chain[2]->Path(), NOTO_CJK);
    EXPECT_EQ(chain[3]->Path(), DROID);

    struct Case {
        char32_t cp;
        // Expected answers of the first font, of the collection at position 2, and of the chain as
        // a whole, which knows a character as soon as one of its fonts does.
        bool display, cjk, chain;
    };
    const Case cases[] = {
        {U'x', true, true, true},
        {U'Ж', true, true, true},
        {U'完', false, true, true},
        {U'説', false, true, true},
        {U'€', true, true, true},
        {U'\U0001F389', false, false, false},  // no font here has emoji
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chain[0]->HasGlyph(c.cp), c.display) << static_cast<unsigned>(c.cp);
        EXPECT_EQ(chain[2]->HasGlyph(c.cp), c.cjk) << static_cast<unsigned>(c.cp);
        EXPECT_EQ(fonts.HasGlyph("main", c.cp), c.chain) << static_cast<unsigned>(c.cp);
    }

    LogCapture log;
    // Compares addresses: an unknown role must give the very same chain as main, not an equal
    // copy.
    EXPECT_EQ(&fonts.Chain("no_such_role"), &chain);
    fonts.Chain("no_such_role");
    // The role was asked for twice, so a count of 1 shows that the warning is not repeated.
    EXPECT_EQ(log.Count("unknown font role no_such_role"), 1);
}

TEST(FontChainTest, TheCollectionGivesEachLanguageItsOwnFace) {
    Engine engine(RenderConfig(VideoMode::Null));
    FontSystem& fonts = engine.Fonts();
    struct Case {
        const char* language;
        const char* face;
    };
    // The empty language and en both expect the SC face. Japanese comes again at the end, after
    // other languages, to show that switching back works within one engine.
    const Case cases[] = {
        {"", "Noto Sans CJK SC"},   {"ja", "Noto Sans CJK JP"}, {"zh-Hans", "Noto Sans CJK SC"},
        {"zh-Hant", "Noto Sans CJK TC"}, {"en", "Noto Sans CJK SC"}, {"ja", "Noto Sans CJK JP"},
    };
    for (const Case& c : cases) {
        // The engine is kept between cases, so a face chosen for the previous language must not
        // stick.
        fonts.SetLanguage(c.language);
        for (const char* role : {"main", "regular"}) {
            TextLayout layout = fonts.Layout(role, "x 直説");
            // The text splits by font: "x " stays with the first font that has it, and the two
            // characters it lacks form the second run.
            ASSERT_EQ(layout.runs.size(), 2u) << c.language << " " << role;
            EXPECT_EQ(layout.runs[1].text, "直説");
            EXPECT_EQ(layout.runs[1].font->FamilyName(), c.face) << c.language << " " << role;
        }
    }
}

// In the first case the collection file does not exist, so the Chinese characters fall through to
// the next font in the chain. In the second the file exists but the named face does not, so its
// first face is used instead.
TEST(FontChainTest, AMissingCollectionOrFaceFallsBack) {
    struct Case {
        const char* name;
        std::string entry;
        const char* logged;        // once
        const char* face;          // of the run of "直説", or its file
    };
    const Case cases[] = {
        {"no_collection", R"({"file": "/nowhere/NotoSansCJK-Bold.ttc", "faces": {"ja": "Noto Sans CJK JP", "*": "Noto Sans CJK SC"}})",
         "missing font /nowhere/NotoSansCJK-Bold.ttc", DROID},
        {"no_such_face", std::string(R"({"file": ")") + NOTO_CJK + R"(", "faces": {"ja": "Noto Sans CJK XX"}})",
         "has no face \"Noto Sans CJK XX\"; using its first face", "Noto Sans CJK JP"},
    };
    for (const Case& c : cases) {
        // The entry under test sits between a font without these characters and one that can take
        // over, which makes it visible in the layout who drew them.
        std::string dir = FontsFolder(c.name, std::string(R"({"roles": {"main": [")") + COMFORTAA + "\", " + c.entry +
                                                  ", \"" + DROID + "\"]}}");
        EngineConfig config = RenderConfig(VideoMode::Offscreen);
        config.assetDirs.insert(config.assetDirs.begin(), dir);
        // Made before the engine, so messages logged while the engine is being built are counted
        // too.
        LogCapture log;
        Engine engine(config);
        engine.Fonts().SetLanguage("ja");
        AddCamera(engine.GetScene(), "camera", Camera::ALL_LAYERS, 0);
        TextLabel* label = AddLabel(engine.GetScene(), "x 直説", 100);
        engine.RunFrame(1.0f / 60);
        // The second frame would log the message again if it were not held to one.
        engine.RunFrame(1.0f / 60);
        ASSERT_EQ(label->GetLayout().runs.size(), 2u) << c.name;
        Font& font = *label->GetLayout().runs[1].font;
        // One column serves both cases: the first gives a file path, the second a family name.
        EXPECT_TRUE(font.Path() == c.face || font.FamilyName() == c.face) << c.name << ": " << font.Path();
        EXPECT_EQ(log.Count(c.logged), 1) << c.name << "\n" << log.Joined();
        // One draw call for each of the two runs, which use different fonts.
        EXPECT_EQ(engine.GetRenderer().LastFrame().drawCalls, 2) << c.name;
    }

    // A collection with no face for the language and no "*" face is left out.
    std::string dir = FontsFolder("no_face_for_language", std::string(R"({"roles": {"main": [")") + COMFORTAA +
                                                               R"(", {"file": ")" + NOTO_CJK +
                                                               R"(", "faces": {"ja": "Noto Sans CJK JP"}}]}})");
    EngineConfig config = RenderConfig(VideoMode::Null);
    config.assetDirs.insert(config.assetDirs.begin(), dir);
    Engine engine(config);
    // Without a language only the first font remains. Choosing ja must then bring the collection
    // into the chain of the same engine.
    EXPECT_EQ(engine.Fonts().Chain("main").size(), 1u);
    engine.Fonts().SetLanguage("ja");
    EXPECT_EQ(engine.Fonts().Chain("main").size(), 2u);
}

TEST(TextMeasureTest, PreferredWidthIsTheSameWithAndWithoutPixels) {
    struct Case {
        const char* text;
        float size;
        const char* role;
    };
    // The empty text has to stay last, because its zero width is checked through back() at the
    // end.
    const Case cases[] = {
        {"x4 完美！", 80, "main"}, {"Привет", 140, "main"}, {"NEW BEST SCORE!", 37.5f, "regular"},
        {"1234567890", 200, "main"}, {"", 50, "main"},
    };
    // Index 0 holds the widths from Null mode and 1 those from Offscreen, chosen below by using
    // the comparison as an index.
    std::vector<float> widths[2];
    for (VideoMode mode : {VideoMode::Null, VideoMode::Offscreen}) {
        Engine engine(RenderConfig(mode));
        AddCamera(engine.GetScene(), "camera", Camera::ALL_LAYERS, 0);
        for (const Case& c : cases) AddLabel(engine.GetScene(), c.text, c.size, c.role);
        engine.RunFrame(1.0f / 60);
        // Widths are matched to cases by position, so the labels must be visited in the order they
        // were created. The camera's object has no label and adds nothing.
        engine.GetScene().ForEachObject([&](SceneObject& o) {
            if (auto* label = o.GetComponent<TextLabel>()) widths[mode == VideoMode::Offscreen].push_back(label->GetPreferredWidth());
        });
    }
    ASSERT_EQ(widths[0].size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_FLOAT_EQ(widths[0][i], widths[1][i]) << cases[i].text;
        if (*cases[i].text) {
            // Guards against both modes agreeing on a useless value such as 0: each of these texts
            // is wider than its own font size.
            EXPECT_GT(widths[0][i], cases[i].size) << cases[i].text;
        }
    }
    EXPECT_EQ(widths[0].back(), 0);
}

TEST(TextMeasureTest, LinesAlignmentAndBounds) {
    Engine engine(RenderConfig(VideoMode::Null));
    TextLabel* one = AddLabel(engine.GetScene(), "Score", 100);
    TextLabel* two = AddLabel(engine.GetScene(), "Score\nBest Score", 100);
    TextLabel* longLine = AddLabel(engine.GetScene(), "Best Score", 100);
    // The longest line sets the width, and the height is the number of lines times the size, here
    // 2 times 100.
    EXPECT_FLOAT_EQ(two->GetPreferredWidth(), longLine->GetPreferredWidth());
    EXPECT_FLOAT_EQ(two->GetPreferredHeight(), 200);
    // Twice the size is twice as wide.
    TextLabel* big = AddLabel(engine.GetScene(), "Score", 200);
    EXPECT_NEAR(big->GetPreferredWidth(), 2 * one->GetPreferredWidth(), 1e-3f);

    float w = one->GetPreferredWidth();
    one->GetTransform().SetLocalPosition({10, 20, 0});
    struct Case {
        TextAlignment alignment;
        float left;
    };
    // The label's position is its left edge, middle or right edge. If w were 240, Center would
    // span from -110 to 130 and Right from -230 to 10.
    for (Case c : {Case{TextAlignment::Left, 10}, Case{TextAlignment::Center, 10 - w / 2}, Case{TextAlignment::Right, 10 - w}}) {
        one->SetAlignment(c.alignment);
        // No frame is run in this test, so the bounds must follow a new alignment or position at
        // once.
        Rect b = one->GetBounds();
        EXPECT_NEAR(b.xMin, c.left, 1e-3f);
        EXPECT_NEAR(b.xMax, c.left + w, 1e-3f);
        // Vertically the line is centred on the position whatever the alignment: half of its
        // height of 100 on each side of 20.
        EXPECT_NEAR(b.yMin, 20 - 50, 1e-3f);
        EXPECT_NEAR(b.yMax, 20 + 50, 1e-3f);
    }
}

// The chain must go on to its next font when the first file is not found, and name the missing
// file once, not once per frame.
TEST(FontChainTest, MissingFontFileIsSkipped) {
    std::string dir = FontsFolder("missing_first", std::string(R"({"roles": {"main": ["fonts/not_here.ttf", ")") +
                                                       COMFORTAA + "\"]}}");
    EngineConfig config = RenderConfig(VideoMode::Offscreen);
    config.assetDirs.insert(config.assetDirs.begin(), dir);
    LogCapture log;
    Engine engine(config);
    AddCamera(engine.GetScene(), "camera", Camera::ALL_LAYERS, 0);
    TextLabel* label = AddLabel(engine.GetScene(), "Привет", 100);
    engine.RunFrame(1.0f / 60);
    engine.RunFrame(1.0f / 60);
    EXPECT_EQ(log.Count("missing font fonts/not_here.ttf"), 1);
    EXPECT_TRUE(label->GetLayout().drawable);
    // Uses at() so that an empty layout throws and fails the test instead of reading past the end.
    EXPECT_EQ(label->GetLayout().runs.at(0).font->Path(), COMFORTAA);
    EXPECT_EQ(engine.GetRenderer().LastFrame().drawCalls, 1);
}

TEST(FontChainTest, WithoutAnyFontTextIsEstimatedAndNotDrawn) {
    struct Case {
        const char* name;
        const char* json;
    };
    const Case cases[] = {
        {"none_found", R"({"roles": {"main": ["/nowhere/a.ttf", "/nowhere/b.ttf"]}})"},
        {"broken_json", R"({"roles": {"main": [)"},
        {"wrong_shape", R"({"roles": ["main"]})"},
    };
    for (const Case& c : cases) {
        EngineConfig config = RenderConfig(VideoMode::Offscreen);
        // Replaces the whole list instead of adding to it, so the regular asset folder cannot
        // supply a working fonts.json.
        config.assetDirs = {FontsFolder(c.name, c.json), STACKORA_TEST_ASSETS_DIR};
        LogCapture log;
        Engine engine(config);
        AddCamera(engine.GetScene(), "camera", Camera::ALL_LAYERS, 0);
        TextLabel* label = AddLabel(engine.GetScene(), "Привет!", 100);
        engine.RunFrame(1.0f / 60);
        engine.RunFrame(1.0f / 60);
        // Seven characters at the estimated advance and size 100. The text takes 13 bytes in
        // UTF-8, so the estimate has to count code points and not bytes.
        EXPECT_FLOAT_EQ(label->GetPreferredWidth(), 7 * FontSystem::APPROXIMATE_ADVANCE * 100) << c.name;
        EXPECT_EQ(engine.GetRenderer().LastFrame().drawCalls, 0) << c.name;
        // The message differs from case to case, so only its presence is checked. The note about
        // approximate measuring may appear at most once over the two frames.
        EXPECT_GE(log.Lines().size(), 1u) << c.name;
        EXPECT_LE(log.Count("measured approximately"), 1) << c.name;
    }
}
