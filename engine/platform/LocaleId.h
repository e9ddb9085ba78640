#pragma once
// A locale identifier as platforms write them: the POSIX form ("pt_BR", "pt_BR.UTF-8",
// "de_DE@euro") or a language tag ("en-US", "zh-Hant-HK", "es-419"), with '-' and '_'
// taken alike. Only the language, script and region matter to the game.

#include <optional>
#include <string>
#include <string_view>

namespace stackora {

struct LocaleId {
    std::string language;  // 2 or 3 letters, lower case
    std::string script;    // 4 letters, title case ("Hant"), or empty
    std::string region;    // 2 letters upper case, or 3 digits ("419"), or empty

    // Empty when the text is not a locale identifier.
    static std::optional<LocaleId> Parse(std::string_view text);
    // "language_REGION", or "language" when no region is given.
    std::string Precise() const;

    // The forms Parse accepts, for error lines.
    static constexpr std::string_view ACCEPTED_FORMS =
        "a locale: language[_REGION] or language[-Script][-REGION], e.g. ko, pt_BR, en-US, zh_TW, zh-Hant-HK";
};

}  // namespace stackora
