#pragma once
// Rewarded videos for the screens: the coins shop, the lose screen's double reward and
// the second chance. A component on an object of the start-up scene, so it exists
// before any screen. Each request carries a success and a failure action; exactly one
// of them runs, at most once, on the frame the ad service's answer arrives. A new
// request replaces the actions of one still waiting, which then never run.

#include <functional>

#include "engine/scene/Component.h"
#include "engine/services/RewardedVideo.h"

namespace stackora {

class AdsManager : public Component, public IRewardedVideoListener {
public:
    using Action = std::function<void()>;

    // The instance of the start-up scene; null before it is created and after it is gone.
    static AdsManager* GetInstance() { return g_instance; }

    AdsManager() = default;
    // One instance holds the pending request; copies would answer it twice.
    AdsManager(const AdsManager&) = delete;

    void Awake() override;
    // Starts the ad service and becomes its listener.
    void Start() override;
    void OnDestroy() override;

    bool CanShowRewardedVideoAds() const;
    // Either action may be empty. An action must not ask for another video itself:
    // the stored actions are cleared once it returns, that new request's with them.
    void ShowRewardedVideo(Action on_success, Action on_fail);
    // The ad service's test screen (debug builds).
    void Test();

    void onRewardedVideoLoaded(bool isPrecache) override;
    void onRewardedVideoFailedToLoad() override;
    void onRewardedVideoShowFailed() override;
    void onRewardedVideoShown() override;
    void onRewardedVideoFinished(double amount, const std::string& name) override;
    void onRewardedVideoClosed(bool finished) override;
    void onRewardedVideoExpired() override;
    void onRewardedVideoClicked() override;

    Action onRewardedAdsSuccess;
    Action onRewardedAdsFail;
    // Running inside an engine editor on Windows: videos are granted without being
    // shown. Our engine has no editor, so it stays false in every build; tests set it.
    bool runsInEditorOnWindows = false;

private:
    // Runs the stored success or failure action (if any), then clears both.
    void Finish(bool success);

    static inline AdsManager* g_instance = nullptr;
};

}  // namespace stackora
