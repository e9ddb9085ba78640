#pragma once
// The program's options: each one has a name, an optional value, a help line and
// a handler that accepts or refuses the value. Unknown options and bad values are
// reported in one line; the caller exits with status 2.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace stackora {

class CommandLine {
public:
    // Returns false when the value is not acceptable.
    using Handler = std::function<bool(const std::vector<std::string>& values)>;

    explicit CommandLine(std::string programName) : programName_(std::move(programName)) {}

    // `valueNames` lists the values the option takes, e.g. {"WxH"} or {"N", "DIR"}; one
    // name in brackets, {"[CODE]"}, is a value that may be left out (the handler gets "").
    // `expected` replaces them in the error line when a value is refused.
    void Add(std::string name, std::vector<std::string> valueNames, std::string help, Handler handler,
             std::string expected = "");

    enum class Result { Run, ExitOk, ExitError };
    // Parses argv; on an error prints one line to `error` and returns ExitError.
    // --help prints the usage to `out` and returns ExitOk.
    Result Parse(int argc, char** argv, std::string& out, std::string& error);
    std::string Usage() const;

    // Value parsers shared by the options.
    static std::optional<long long> ParseInteger(const std::string& text);
    // Refuses numbers outside [min, max] too, so a value never wraps when narrowed.
    static std::optional<long long> ParseInteger(const std::string& text, long long min, long long max);
    static std::optional<std::pair<int, int>> ParseSize(const std::string& text);
    static std::optional<std::vector<float>> ParseFloatList(const std::string& text);

private:
    struct Option {
        std::string name;
        std::vector<std::string> valueNames;
        std::string help;
        Handler handler;
        std::string expected;
    };
    std::string programName_;
    std::vector<Option> options_;
};

}  // namespace stackora
