#pragma once
// Analytics kept in memory (tests, and runs without saved data on disk). Each event is
// recorded as a short line: "design end game 42", "design booster_drop",
// "progression complete game_in_endless_mode score 42",
// "progression start game_in_challenge_mode 12".

#include <string>
#include <vector>

#include "engine/services/Analytics.h"

namespace stackora {

class RecordingAnalytics : public IAnalytics {
public:
    void Initialize() override { ++initializeCount_; }
    void SendDesignEvent(const DesignEvent& event) override;
    void SendProgressionEvent(const ProgressionEvent& event) override;

    int InitializeCount() const { return initializeCount_; }
    const std::vector<std::string>& Events() const { return events_; }
    void Clear() { events_.clear(); }

private:
    int initializeCount_ = 0;
    std::vector<std::string> events_;
};

}  // namespace stackora
