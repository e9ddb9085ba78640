// libFuzzer entry point: any text given as a --script must parse into commands or one
// error naming a line of the text, never crash or hang.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/frame/Script.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const stackora::Script script = stackora::ParseScript(text);
    int lines = 1;
    for (char c : text) lines += c == '\n';
    if (script.error) {
        if (!script.commands.empty() || script.error->line < 1 || script.error->line > lines ||
            script.error->message.empty() || script.error->Describe("s").empty())
            std::abort();
        return 0;
    }
    int previous = 0;
    for (const stackora::ScriptCommand& command : script.commands) {
        // One command a line, in the order of the text.
        if (command.line <= previous || command.line > lines || command.frames < 0) std::abort();
        previous = command.line;
    }
    return 0;
}
