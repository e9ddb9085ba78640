#include "game/menus/AdsManager.h"

#include <utility>

#include "engine/app/Engine.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/services/Services.h"
#include "game/frame/WKConstants.h"

// The ad service's application key is a deployment setting, given to the build
// (cmake -DSTACKORA_ADS_APP_KEY=...), never written in the code.
#ifndef STACKORA_ADS_APP_KEY
#define STACKORA_ADS_APP_KEY ""
#endif

namespace stackora {

STACKORA_COMPONENT(AdsManager, Component);

namespace {
IRewardedVideo& Service() { return *Engine::Current().GetServices().rewardedVideo; }
}  // namespace

void AdsManager::Awake() { g_instance = this; }

void AdsManager::Start() {
    Service().Initialize(STACKORA_ADS_APP_KEY, WKConstants::DEBUG_MODE);
    Service().SetListener(this);
}

void AdsManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
    if (Engine::HasCurrent()) Service().SetListener(nullptr);
}

bool AdsManager::CanShowRewardedVideoAds() const { return runsInEditorOnWindows || Service().IsLoaded(); }

void AdsManager::ShowRewardedVideo(Action on_success, Action on_fail) {
    if (runsInEditorOnWindows) {
        if (on_success) on_success();
        onRewardedAdsSuccess = nullptr;
        onRewardedAdsFail = nullptr;
        return;
    }
    onRewardedAdsSuccess = std::move(on_success);
    onRewardedAdsFail = std::move(on_fail);
    Service().Show();
}

void AdsManager::Test() { Service().ShowTestScreen(); }

void AdsManager::Finish(bool success) {
    // A copy: the action may replace the stored ones while it runs.
    Action chosen = success ? onRewardedAdsSuccess : onRewardedAdsFail;
    if (chosen) chosen();
    // Also when nothing ran: a later answer about the same video finds nothing to run.
    onRewardedAdsSuccess = nullptr;
    onRewardedAdsFail = nullptr;
}

void AdsManager::onRewardedVideoLoaded(bool) {}
void AdsManager::onRewardedVideoFailedToLoad() { Finish(false); }
void AdsManager::onRewardedVideoShowFailed() { Finish(false); }
void AdsManager::onRewardedVideoShown() {}
// The reward's amount and name are the service's; the requester knows its reward.
void AdsManager::onRewardedVideoFinished(double, const std::string&) { Finish(true); }
void AdsManager::onRewardedVideoClosed(bool finished) { Finish(finished); }
void AdsManager::onRewardedVideoExpired() {}
void AdsManager::onRewardedVideoClicked() {}

}  // namespace stackora
