/*
 * Turns script text into a list of commands, or into one error with its line number. LoadScript
 * reads the file and hands the text to ParseScript, which cuts it into lines, drops comments,
 * splits each line into words, finds the verb in a table and lets ReadArguments check and store
 * the rest. Parsing stops at the first bad line and returns no commands at all, so a script is
 * never half accepted. Nothing is executed here.
 */
#include "game/frame/Script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

namespace stackora {

namespace {

// The words are views into the caller's text and are valid only as long as it is. Anything kept in
// a command is copied into a string first.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        // Trailing blanks leave start at the end of the line, and this test keeps them from adding
        // an empty word.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

std::optional<int> Count(std::string_view word) {
    int value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The number must fill the whole word, so "12px" is refused, as are "-3" and a value too large
    // for an int.
    if (error != std::errc() || end != word.data() + word.size() || value < 0) return std::nullopt;
    return value;
}

std::string Lower(std::string_view word) {
    std::string out(word);
    // The cast to unsigned char matters: tolower is undefined for negative values, which plain
    // char can hold for bytes above 127.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::optional<Key> KeyNamed(std::string_view word) {
    // Key names match in any case, unlike verbs, which must be written exactly as in the table.
    std::string name = Lower(word);
    if (name == "escape") return Key::Escape;
    if (name == "space") return Key::Space;
    if (name == "return") return Key::Return;
    if (name == "f11") return Key::F11;
    if (name == "tab") return Key::Tab;
    if (name == "left") return Key::Left;
    if (name == "right") return Key::Right;
    if (name == "up") return Key::Up;
    if (name == "down") return Key::Down;
    // Letters are their lower-case character codes, as the window reports them.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return static_cast<Key>(name[0]);
    return std::nullopt;
}

bool EndsWith(std::string_view text, std::string_view end) {
    // Strictly longer, so a bare ".png" with no name before it is refused.
    return text.size() > end.size() && text.substr(text.size() - end.size()) == end;
}

struct Verb {
    const char* name;
    ScriptVerb verb;
    const char* usage;  // what the arguments must be, for error lines
};
// A new verb needs a row here and a case in ReadArguments. The order of the rows is the order in
// which an unknown command's error lists them.
constexpr Verb VERBS[] = {
    {"wait", ScriptVerb::Wait, "wait N (frames, 0 or more)"},
    {"tap", ScriptVerb::Tap, "tap X Y (pixels, 0 or more)"},
    {"drag", ScriptVerb::Drag, "drag X1 Y1 X2 Y2 N (pixels, and 1 or more frames)"},
    {"press", ScriptVerb::Press, "press NAME"},
    {"key", ScriptVerb::Key, "key Escape|Space|F11|Return|Tab|Left|Right|Up|Down|A-Z"},
    {"screenshot", ScriptVerb::Screenshot, "screenshot FILE.png"},
    {"dump", ScriptVerb::Dump, "dump FILE.json"},
    {"expect-state", ScriptVerb::ExpectState, "expect-state NAME"},
    {"push", ScriptVerb::Push, "push PATH"},
    {"quit", ScriptVerb::Quit, "quit"},
};

// The words as counts (whole numbers, 0 or more), when there are exactly `n` of them.
std::optional<std::vector<int>> Counts(const std::vector<std::string_view>& words, size_t n) {
    // Too many words fail just as too few do, so extra arguments are reported and not ignored.
    if (words.size() != n) return std::nullopt;
    std::vector<int> counts;
    for (std::string_view word : words) {
        auto count = Count(word);
        if (!count) return std::nullopt;
        counts.push_back(*count);
    }
    return counts;
}

// Fills the command's arguments from the words after the verb; false when they are bad.
bool ReadArguments(ScriptCommand& command, const std::vector<std::string_view>& args) {
    // Which fields of the command are filled depends on the verb; the others keep their defaults.
    switch (command.verb) {
        case ScriptVerb::Wait: {
            auto n = Counts(args, 1);
            if (n) command.frames = (*n)[0];
            return n.has_value();
        }
        case ScriptVerb::Tap: {
            auto n = Counts(args, 2);
            if (n) command.from = {float((*n)[0]), float((*n)[1])};
            return n.has_value();
        }
        case ScriptVerb::Drag: {
            auto n = Counts(args, 5);
            // The count check comes first, as the fifth number exists only when it passed. A drag
            // of 0 frames is an error, while "wait 0" is accepted.
            if (!n || (*n)[4] < 1) return false;
            command.from = {float((*n)[0]), float((*n)[1])};
            command.to = {float((*n)[2]), float((*n)[3])};
            command.frames = (*n)[4];
            return true;
        }
        case ScriptVerb::Key: {
            auto key = args.size() == 1 ? KeyNamed(args[0]) : std::nullopt;
            if (!key) return false;
            command.key = *key;
            // The word is kept as written, next to the key it stands for.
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
        case ScriptVerb::Push:
            if (args.size() != 1) return false;
            // One word only: names and paths can't contain spaces, as there is no quoting.
            command.argument = std::string(args[0]);
            return true;
        case ScriptVerb::Quit: return args.empty();
    }
    return false;
}

// The result carries the error and an empty command list, dropping whatever was parsed before it.
Script Failure(int line, std::string message) {
    Script script;
    script.error = ScriptError{line, std::move(message)};
    return script;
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
    // The start goes one past the end after the last line, which ends the loop. Empty text is read
    // as a single blank line and gives a script with no commands and no error.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // Everything from the first # is cut, even in the middle of a word, so no argument can
        // contain one. Blank and comment lines still count, which keeps the reported numbers in
        // step with the file.
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        std::vector<std::string_view> words = Words(line);
        if (words.empty()) continue;

        const Verb* verb = nullptr;
        for (const Verb& v : VERBS)
            if (words[0] == v.name) verb = &v;
        if (!verb) {
            std::string known;
            for (const Verb& v : VERBS) known += (known.empty() ? "" : ", ") + std::string(v.name);
            return Failure(lineNumber, "unknown command \"" + std::string(words[0]) + "\" (known: " + known + ")");
        }
        ScriptCommand command;
        command.verb = verb->verb;
        command.line = lineNumber;
        if (!ReadArguments(command, {words.begin() + 1, words.end()}))
            return Failure(lineNumber, "bad arguments: expected " + std::string(verb->usage));
        script.commands.push_back(std::move(command));
    }
    return script;
}

Script LoadScript(const std::string& path) {
    std::error_code ec;
    std::ifstream file;
    // Directories and missing paths are never opened, and with ec passed the check reports trouble
    // without throwing. Binary mode leaves line ends alone; a carriage return counts as a blank in
    // Words and drops out.
    if (std::filesystem::is_regular_file(path, ec)) file.open(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // An unopened file yields empty text, which would parse as a valid empty script, so the stream
    // is tested before parsing.
    if (!file.is_open() || file.bad()) return Failure(0, "can't read the script");
    return ParseScript(text);
}

}  // namespace stackora
