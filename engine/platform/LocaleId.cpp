/*
 * Reads a locale identifier into language, script and region, and writes it back in a short form.
 * Parse cuts off the POSIX suffix, splits the rest at '-' and '_', and takes the parts strictly in
 * order: a required language, an optional script, an optional region, then only variants. One part
 * that fits nowhere rejects the whole text.
 */
#include "engine/platform/LocaleId.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace stackora {

namespace {

// Takes unsigned char because the cctype tests are undefined for negative values. An empty string
// passes, so callers check the length too.
bool All(std::string_view s, int (*test)(int)) {
    return std::all_of(s.begin(), s.end(), [test](unsigned char c) { return test(c) != 0; });
}

std::string Cased(std::string_view s, bool upperFirst, bool upperRest) {
    std::string out(s);
    for (size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        out[i] = static_cast<char>((i == 0 ? upperFirst : upperRest) ? std::toupper(c) : std::tolower(c));
    }
    return out;
}

// A variant subtag ("valencia", "1901"): its meaning does not matter here.
bool IsVariant(std::string_view s) {
    if (!All(s, std::isalnum)) return false;
    return (s.size() >= 5 && s.size() <= 8) || (s.size() == 4 && std::isdigit(static_cast<unsigned char>(s[0])));
}

}  // namespace

std::optional<LocaleId> LocaleId::Parse(std::string_view text) {
    // A POSIX codeset or modifier says nothing about the language.
    text = text.substr(0, text.find_first_of(".@"));
    std::vector<std::string_view> parts;
    // Empty parts are kept: "en_" gives "en" and "", and the empty one later fails as a variant.
    for (size_t start = 0;;) {
        size_t end = text.find_first_of("-_", start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }

    LocaleId id;
    size_t i = 0;
    // The length test also turns away the POSIX names "C" and "POSIX".
    if (parts[i].size() < 2 || parts[i].size() > 3 || !All(parts[i], std::isalpha)) return std::nullopt;
    id.language = Cased(parts[i++], false, false);
    if (i < parts.size() && parts[i].size() == 4 && All(parts[i], std::isalpha)) id.script = Cased(parts[i++], true, false);
    if (i < parts.size() && ((parts[i].size() == 2 && All(parts[i], std::isalpha)) ||
                             (parts[i].size() == 3 && All(parts[i], std::isdigit))))
        id.region = Cased(parts[i++], true, true);
    for (; i < parts.size(); ++i)
        if (!IsVariant(parts[i])) return std::nullopt;
    return id;
}

// The script is dropped: "zh-Hant-HK" gives "zh_HK".
std::string LocaleId::Precise() const { return region.empty() ? language : language + "_" + region; }

}  // namespace stackora
