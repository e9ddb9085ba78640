#pragma once
// An analytics service with design events (a name and perhaps a number) and
// progression events (how a level went). Sending has no result: a failed delivery is
// the service's own concern, and play goes on.

#include <optional>
#include <string>

namespace stackora {

struct DesignEvent {
    std::string name;
    std::optional<double> value;
};

enum class ProgressionStatus { Start, Complete, Fail };
const char* ProgressionStatusName(ProgressionStatus status);  // "start", "complete", "fail"

// A first progression name and, optionally, either a second name or a score.
struct ProgressionEvent {
    ProgressionStatus status = ProgressionStatus::Start;
    std::string progression;
    std::optional<std::string> subProgression;
    std::optional<int> score;
};

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void Initialize() = 0;
    virtual void SendDesignEvent(const DesignEvent& event) = 0;
    virtual void SendProgressionEvent(const ProgressionEvent& event) = 0;
};

}  // namespace stackora
