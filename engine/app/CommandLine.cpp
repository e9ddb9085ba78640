/*
 * Matches program arguments against a table of registered options and hands their values to the
 * handlers, which do the storing. Parse works from left to right and stops at the first error or
 * at --help, so handlers of earlier arguments have already run by then. The static parsers are
 * strict helpers for those handlers: they return nothing unless the whole text is valid.
 */
#include "engine/app/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace stackora {

void CommandLine::Add(std::string name, std::vector<std::string> valueNames, std::string help, Handler handler,
                      std::string expected) {
    options_.push_back({std::move(name), std::move(valueNames), std::move(help), std::move(handler), std::move(expected)});
}

std::string CommandLine::Usage() const {
    std::ostringstream out;
    out << "usage: " << programName_ << " [options]\n\noptions:\n";
    out << "  --help                     show this help and exit\n";
    for (const auto& o : options_) {
        std::string left = "  --" + o.name;
        for (const auto& v : o.valueNames) left += " " + v;
        // Help texts start at column 29: "  --size WxH" has 12 characters and gets 17 spaces. A
        // longer left side is followed by two spaces instead.
        if (left.size() < 29) left.resize(29, ' ');
        else left += "  ";
        out << left << o.help << "\n";
    }
    return out.str();
}

CommandLine::Result CommandLine::Parse(int argc, char** argv, std::string& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            out = Usage();
            return Result::ExitOk;
        }
        // An argument without the leading dashes gets an empty name, which matches no option, so
        // stray words are refused as unknown.
        std::string name = arg.rfind("--", 0) == 0 ? arg.substr(2) : "";
        std::vector<std::string> inlineValue;
        // Splits at the first '=' only, so a value may itself contain one.
        if (auto eq = name.find('='); eq != std::string::npos) {
            inlineValue.push_back(name.substr(eq + 1));
            name = name.substr(0, eq);
        }
        const Option* option = nullptr;
        // The search goes on after a match, so of two options with the same name the one added
        // last wins.
        for (const auto& o : options_)
            if (!name.empty() && o.name == name) option = &o;
        if (!option) {
            error = programName_ + ": unknown option '" + arg + "' (see --help)";
            return Result::ExitError;
        }
        std::vector<std::string> values = inlineValue;
        // "[CODE]": the value may be left out (the next argument is not taken if it is an option).
        bool optional = option->valueNames.size() == 1 && option->valueNames[0].front() == '[';
        if (optional && values.empty()) {
            if (i + 1 < argc && std::string(argv[i + 1]).rfind("--", 0) != 0) values.push_back(argv[++i]);
            else values.push_back("");
        }
        // An inline value counts as the first: "--screenshot-every=10 shots" gives "10" and
        // "shots". Required values are taken as they come, even when they begin with dashes.
        while (values.size() < option->valueNames.size()) {
            if (i + 1 >= argc) {
                error = programName_ + ": option --" + option->name + " needs a value: " + option->valueNames[values.size()];
                return Result::ExitError;
            }
            values.push_back(argv[++i]);
        }
        // The count is tested first, so handlers can index their values without checking. It also
        // refuses "--headless=1", one value for an option that takes none.
        if (values.size() != option->valueNames.size() || !option->handler(values)) {
            std::string given;
            for (const auto& v : values) given += (given.empty() ? "" : " ") + v;
            std::string expected = option->expected;
            if (expected.empty())
                for (const auto& v : option->valueNames) expected += (expected.empty() ? "" : " ") + v;
            error = programName_ + ": bad value for --" + option->name + ": '" + given + "' (expected " +
                    (expected.empty() ? "no value" : expected) + ")";
            return Result::ExitError;
        }
    }
    return Result::Run;
}

std::optional<long long> CommandLine::ParseInteger(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    // strtoll reports overflow through errno but doesn't clear it on success, so an old error
    // would look like a new one.
    errno = 0;
    long long v = std::strtoll(text.c_str(), &end, 10);
    // The end test refuses trailing text such as "12px", and text with no digits at all.
    if (errno != 0 || end != text.c_str() + text.size()) return std::nullopt;
    return v;
}

std::optional<long long> CommandLine::ParseInteger(const std::string& text, long long min, long long max) {
    auto v = ParseInteger(text);
    if (!v || *v < min || *v > max) return std::nullopt;
    return v;
}

std::optional<std::pair<int, int>> CommandLine::ParseSize(const std::string& text) {
    auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    // For "540x960x2" the split at the first 'x' leaves "960x2" as the height, which is not an
    // integer, so the text is refused.
    auto w = ParseInteger(text.substr(0, x));
    auto h = ParseInteger(text.substr(x + 1));
    if (!w || !h || *w < 16 || *h < 16 || *w > 16384 || *h > 16384) return std::nullopt;
    return std::make_pair(static_cast<int>(*w), static_cast<int>(*h));
}

std::optional<std::vector<float>> CommandLine::ParseFloatList(const std::string& text) {
    std::vector<float> values;
    // getline yields no empty item after a final comma, so "1,2," would otherwise pass as two
    // numbers. The empty item in "1,,2" is caught in the loop.
    if (!text.empty() && text.back() == ',') return std::nullopt;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        if (item.empty()) return std::nullopt;
        char* end = nullptr;
        errno = 0;
        float v = std::strtof(item.c_str(), &end);
        // strtof accepts "inf" and "nan" without an error, hence the separate finite test.
        if (errno != 0 || end != item.c_str() + item.size() || !std::isfinite(v)) return std::nullopt;
        values.push_back(v);
    }
    if (values.empty()) return std::nullopt;
    return values;
}

}  // namespace stackora
