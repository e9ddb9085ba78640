// libFuzzer entry point: any text as a language's string file must read into texts (or
// be refused as no table), and every text must then lay out in the game's real fonts
// and go back out as JSON (--list-strings), never crash, hang or throw.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/AssetPaths.h"
#include "engine/text/FontSystem.h"
#include "game/text_sound/StringTable.h"

namespace {
std::unique_ptr<stackora::AssetPaths> g_paths;
std::unique_ptr<stackora::FontSystem> g_fonts;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    stackora::Log::SetSink([](stackora::LogLevel, std::string_view) {});
    g_paths = std::make_unique<stackora::AssetPaths>(stackora::AssetPaths::BuiltInDirs());
    g_fonts = std::make_unique<stackora::FontSystem>(*g_paths);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto texts = stackora::StringTable::ReadDictionary(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!texts) return 0;
    // Each input in the Chinese and the Japanese faces by turns, as the language picks them.
    g_fonts->SetLanguage(size % 2 ? "ja" : "zh-Hant");
    nlohmann::ordered_json listed = nlohmann::ordered_json::object();
    for (const auto& [key, text] : *texts) {
        const stackora::TextLayout layout = g_fonts->Layout("main", text);
        if (layout.lineWidths.empty() || !(layout.width >= 0)) std::abort();
        for (const stackora::TextRun& run : layout.runs)
            if (run.line < 0 || static_cast<size_t>(run.line) >= layout.lineWidths.size()) std::abort();
        listed[key] = text;
    }
    (void)listed.dump(2);
    return 0;
}
