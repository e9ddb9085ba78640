// Locale identifiers as devices and --lang give them.

#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/platform/LocaleId.h"

using namespace stackora;

// Runs a table of texts through LocaleId::Parse and compares the parts with the expected ones.
// Whatever case or separator comes in, the language ends up lower case, the region upper case and
// the joined form uses an underscore. The second test sends similar texts through the command line
// of an App, where a refusal must become a readable error.
TEST(LocaleId, ReadsThePosixFormAndLanguageTags) {
    struct Case {
        const char* text;
        const char* language;
        const char* script;
        const char* region;
        const char* precise;
    };
    const Case cases[] = {
        {"pt_BR", "pt", "", "BR", "pt_BR"},
        {"pt-br", "pt", "", "BR", "pt_BR"},
        {"ko", "ko", "", "", "ko"},
        {"EN-us", "en", "", "US", "en_US"},
        {"zh_TW", "zh", "", "TW", "zh_TW"},
        {"zh-Hant-HK", "zh", "Hant", "HK", "zh_HK"},
        {"zh_hans", "zh", "Hans", "", "zh"},
        {"es-419", "es", "", "419", "es_419"},
        {"de_DE.UTF-8", "de", "", "DE", "de_DE"},
        {"ca_ES@valencia", "ca", "", "ES", "ca_ES"},
        {"sl-IT-rozaj", "sl", "", "IT", "sl_IT"},
        {"fil", "fil", "", "", "fil"},
    };
    for (const Case& c : cases) {
        std::optional<LocaleId> id = LocaleId::Parse(c.text);
        // Stops the test on a refused text, because the lines below dereference the optional.
        ASSERT_TRUE(id) << c.text;
        EXPECT_EQ(id->language, c.language) << c.text;
        EXPECT_EQ(id->script, c.script) << c.text;
        EXPECT_EQ(id->region, c.region) << c.text;
        // The joined form leaves the script out: "zh-Hant-HK" gives "zh_HK", and "zh_hans", with
        // no region, gives just "zh".
        EXPECT_EQ(id->Precise(), c.precise) << c.text;
    }
    for (const char* text : {"", "p", "portuguese", "pt_", "pt__BR", "pt_BRA_", "12", "pt_B", "zh-Hant-HK-x", "en US",
                             "日本語", "pt_BR_extra!"})
        EXPECT_FALSE(LocaleId::Parse(text)) << text;
}

TEST(LocaleId, LangOptionTakesAnyLocaleAndNamesTheFormsWhenRefusing) {
    auto parse = [](std::string value, std::string& error) {
        // A new App for each value, so no parse sees options left by an earlier one.
        App app;
        std::string program = "stackora", option = "--lang", out;
        // argv needs writable characters, so it points into local strings, which live until Parse
        // returns.
        char* argv[] = {program.data(), option.data(), value.data()};
        return app.Options().Parse(3, argv, out, error);
    };
    std::string error;
    for (const char* ok : {"pt_BR", "ko", "nl", "en-US", "zh_TW", "zh-Hant-HK", "ja_JP.UTF-8"})
        EXPECT_EQ(parse(ok, error), CommandLine::Result::Run) << ok << ": " << error;
    EXPECT_EQ(parse("brazil!", error), CommandLine::Result::ExitError);
    EXPECT_EQ(error, "stackora: bad value for --lang: 'brazil!' (expected " + std::string(LocaleId::ACCEPTED_FORMS) + ")");
    EXPECT_NE(error.find("language[_REGION]"), std::string::npos);
}
