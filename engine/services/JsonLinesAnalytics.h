#pragma once
// Analytics on the desktop: every event is appended to a file as one line of JSON
// (see AnalyticsJson.h), written out at once so a crash loses nothing sent before it.
// A file that can't be written is logged once; events are then dropped until writing
// works again, and play goes on.

#include <fstream>
#include <string>

#include "engine/services/Analytics.h"

namespace stackora {

class JsonLinesAnalytics : public IAnalytics {
public:
    explicit JsonLinesAnalytics(std::string path) : path_(std::move(path)) {}

    void Initialize() override;
    void SendDesignEvent(const DesignEvent& event) override;
    void SendProgressionEvent(const ProgressionEvent& event) override;

    const std::string& Path() const { return path_; }

private:
    void Append(const std::string& line);
    bool Open();

    std::string path_;
    std::ofstream out_;
    bool failureLogged_ = false;
};

}  // namespace stackora
