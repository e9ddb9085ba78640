#include "engine/services/JsonLinesAnalytics.h"

#include <cerrno>
#include <system_error>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/DataDirectoryAccess.h"
#include "engine/platform/BrowserPage.h"
#include "engine/services/AnalyticsJson.h"

namespace stackora {

namespace {

// Whether the file ends in the middle of a line (a write cut off by a crash).
bool EndsMidLine(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in || in.tellg() <= 0) return false;
    in.seekg(-1, std::ios::end);
    return in.get() != '\n';
}

}  // namespace

void JsonLinesAnalytics::Initialize() { Log::Debug("analytics: events go to " + path_); }

void JsonLinesAnalytics::SendDesignEvent(const DesignEvent& event) { Append(ToJson(event, Clock::Now()).dump()); }

void JsonLinesAnalytics::SendProgressionEvent(const ProgressionEvent& event) {
    Append(ToJson(event, Clock::Now()).dump());
}

bool JsonLinesAnalytics::Open() {
    if (out_.is_open()) return true;
    bool endsMidLine = EndsMidLine(path_);
    out_.open(path_, std::ios::binary | std::ios::app);
    // A line cut short stays as it is, alone on its line, and the next one starts clean.
    if (out_ && endsMidLine) out_ << '\n';
    return static_cast<bool>(out_);
}

void JsonLinesAnalytics::Append(const std::string& line) {
    errno = 0;
    if (Open()) {
        out_ << line << '\n';
        out_.flush();
        if (out_) {
            BrowserPage::SavedDataChanged();  // a page writes the file through
            return;
        }
    }
    // The system's reason, where the stream library left one.
    std::string reason = errno != 0 ? std::generic_category().message(errno) : "write failed";
    out_.close();
    out_.clear();
    if (failureLogged_) return;
    failureLogged_ = true;
    if (errno == ENOSPC) {
        ReportDataFolderFull(path_);
        return;
    }
    Log::Warning("analytics: can't write " + path_ + " (" + reason + "); events are not recorded");
}

}  // namespace stackora
