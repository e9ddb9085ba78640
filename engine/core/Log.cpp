/*
 * Filters each message by a process-wide minimum level, then hands it to the installed sink or,
 * without one, to stderr. LogCapture takes over both globals while it lives and puts them back at
 * the end, so nested captures must end in reverse order.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace stackora {

namespace {
LogLevel g_minLevel = LogLevel::Info;
Log::Sink g_sink;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (level < g_minLevel) return;
    if (g_sink) {
        g_sink(level, message);
        return;
    }
    // A string_view need not end in a null byte, so its length goes in as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

void Log::SetMinLevel(LogLevel level) { g_minLevel = level; }
LogLevel Log::MinLevel() { return g_minLevel; }

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(g_sink);
    g_sink = std::move(sink);
    return previous;
}

LogCapture::LogCapture() : previousLevel_(Log::MinLevel()) {
    Log::SetMinLevel(LogLevel::Debug);
    // The sink holds `this`, so it must be uninstalled before the object dies; the destructor does
    // that.
    previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
    Log::SetMinLevel(previousLevel_);
}

// A line counts once however often it contains the fragment.
int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

std::string LogCapture::Joined() const {
    std::string out;
    for (const auto& line : lines_) {
        out += line.text;
        out += '\n';
    }
    return out;
}

}  // namespace stackora
