#pragma once
// A rewarded-video service for tests: it records what the game asked, reports loaded
// when told to, and lets the test play the service's part by calling the registered
// listener's callbacks itself.

#include <string>

#include "engine/services/RewardedVideo.h"

namespace stackora {

class RecordingRewardedVideo : public IRewardedVideo {
public:
    void Initialize(const std::string& applicationKey, bool testMode) override {
        ++initializeCount;
        this->applicationKey = applicationKey;
        this->testMode = testMode;
    }
    void SetListener(IRewardedVideoListener* l) override { listener = l; }
    bool IsLoaded() const override { return loaded; }
    void Show() override { ++showCount; }
    void ShowTestScreen() override { ++testScreenCount; }

    bool loaded = false;
    IRewardedVideoListener* listener = nullptr;
    int initializeCount = 0;
    std::string applicationKey;
    bool testMode = false;
    int showCount = 0;
    int testScreenCount = 0;
};

}  // namespace stackora
