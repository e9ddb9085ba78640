#include "game/frame/Script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace stackora {

namespace {

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

std::optional<int> Count(std::string_view word) {
    int value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value < 0) return std::nullopt;
    return value;
}

std::string Lower(std::string_view word) {
    std::string out(word);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::optional<Key> KeyNamed(std::string_view word) {
    std::string name = Lower(word);
    if (name == "escape") return Key::Escape;
    if (name == "space") return Key::Space;
    if (name == "return") return Key::Return;
    if (name == "f11") return Key::F11;
    // Letters are their lower-case character codes, as the window reports them.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return static_cast<Key>(name[0]);
    return std::nullopt;
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() > end.size() && text.substr(text.size() - end.size()) == end;
}

struct Verb {
    const char* name;
    ScriptVerb verb;
    const char* usage;  // what the arguments must be, for error lines
};
constexpr Verb VERBS[] = {
    {"wait", ScriptVerb::Wait, "wait N (frames, 0 or more)"},
    {"tap", ScriptVerb::Tap, "tap X Y (pixels, 0 or more)"},
    {"drag", ScriptVerb::Drag, "drag X1 Y1 X2 Y2 N (pixels, and 1 or more frames)"},
    {"press", ScriptVerb::Press, "press NAME"},
    {"key", ScriptVerb::Key, "key Escape|Space|F11|Return|A-Z"},
    {"screenshot", ScriptVerb::Screenshot, "screenshot FILE.png"},
    {"dump", ScriptVerb::Dump, "dump FILE.json"},
    {"expect-state", ScriptVerb::ExpectState, "expect-state NAME"},
    {"quit", ScriptVerb::Quit, "quit"},
};

// Fills the command's arguments from the words after the verb; false when they are bad.
bool ReadArguments(ScriptCommand& command, const std::vector<std::string_view>& args) {
    std::vector<int> numbers;
    for (std::string_view word : args) {
        auto n = Count(word);
        numbers.push_back(n.value_or(-1));
    }
    auto allCounts = [&numbers] { return std::all_of(numbers.begin(), numbers.end(), [](int n) { return n >= 0; }); };
    switch (command.verb) {
        case ScriptVerb::Wait:
            if (args.size() != 1 || !allCounts()) return false;
            command.frames = numbers[0];
            return true;
        case ScriptVerb::Tap:
            if (args.size() != 2 || !allCounts()) return false;
            command.from = {float(numbers[0]), float(numbers[1])};
            return true;
        case ScriptVerb::Drag:
            if (args.size() != 5 || !allCounts() || numbers[4] < 1) return false;
            command.from = {float(numbers[0]), float(numbers[1])};
            command.to = {float(numbers[2]), float(numbers[3])};
            command.frames = numbers[4];
            return true;
        case ScriptVerb::Key: {
            auto key = args.size() == 1 ? KeyNamed(args[0]) : std::nullopt;
            if (!key) return false;
            command.key = *key;
            command.argument = std::string(args[0]);
            return true;
        }
        case ScriptVerb::Screenshot:
            if (args.size() != 1 || !EndsWith(args[0], ".png")) return false;
            command.argument = std::string(args[0]);
            return true;
        case ScriptVerb::Press:
        case ScriptVerb::Dump:
        case ScriptVerb::ExpectState:
            if (args.size() != 1) return false;
            command.argument = std::string(args[0]);
            return true;
        case ScriptVerb::Quit: return args.empty();
    }
    return false;
}

}  // namespace

std::string ScriptError::Describe(const std::string& file) const {
    return file + (line > 0 ? ":" + std::to_string(line) : "") + ": " + message;
}

bool Script::TakesScreenshots() const {
    return std::any_of(commands.begin(), commands.end(),
                       [](const ScriptCommand& c) { return c.verb == ScriptVerb::Screenshot; });
}

Script ParseScript(std::string_view text) {
    Script script;
    int lineNumber = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        std::vector<std::string_view> words = Words(line);
        if (words.empty()) continue;

        const Verb* verb = nullptr;
        for (const Verb& v : VERBS)
            if (words[0] == v.name) verb = &v;
        if (!verb) {
            script.commands.clear();
            std::string known;
            for (const Verb& v : VERBS) known += (known.empty() ? "" : ", ") + std::string(v.name);
            std::string message = "unknown command \"" + std::string(words[0]) + "\" (known: " + known + ")";
            script.error = ScriptError{lineNumber, message};
            return script;
        }
        ScriptCommand command;
        command.verb = verb->verb;
        command.line = lineNumber;
        if (!ReadArguments(command, {words.begin() + 1, words.end()})) {
            script.commands.clear();
            script.error = ScriptError{lineNumber, "bad arguments: expected " + std::string(verb->usage)};
            return script;
        }
        script.commands.push_back(std::move(command));
    }
    return script;
}

Script LoadScript(const std::string& path) {
    std::error_code ec;
    std::ifstream file;
    if (std::filesystem::is_regular_file(path, ec)) file.open(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!file.is_open() || file.bad()) {
        Script script;
        script.error = ScriptError{0, "can't read the script"};
        return script;
    }
    return ParseScript(text);
}

}  // namespace stackora
