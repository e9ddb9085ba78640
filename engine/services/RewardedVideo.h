#pragma once
// Rewarded videos from an ad service. The game shows one, the player watches it (or
// not), and the service tells a listener what happened. Answers come on a later frame
// through the engine's main-thread queue, never inside the call that asked, in the
// order an ad service gives them: a finished video reports finished and then closed.

#include <string>

namespace stackora {

// Named as the ad service's listener names them.
class IRewardedVideoListener {
public:
    virtual ~IRewardedVideoListener() = default;
    virtual void onRewardedVideoLoaded(bool isPrecache) = 0;
    virtual void onRewardedVideoFailedToLoad() = 0;
    virtual void onRewardedVideoShowFailed() = 0;
    virtual void onRewardedVideoShown() = 0;
    virtual void onRewardedVideoFinished(double amount, const std::string& name) = 0;
    virtual void onRewardedVideoClosed(bool finished) = 0;
    virtual void onRewardedVideoExpired() = 0;
    virtual void onRewardedVideoClicked() = 0;
};

class IRewardedVideo {
public:
    virtual ~IRewardedVideo() = default;

    // Starts the service (it begins loading a video). The key is the application's
    // account key with the service, a deployment setting; test mode asks for test
    // videos and verbose logging.
    virtual void Initialize(const std::string& applicationKey, bool testMode) = 0;
    // The one listener; not owned. It must be replaced or set to null before it dies:
    // answers already queued look the listener up when they run, so they then go nowhere.
    virtual void SetListener(IRewardedVideoListener* listener) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows the loaded video; without one, the listener hears that showing failed.
    virtual void Show() = 0;
    // The service's own screen for checking the integration (development builds).
    virtual void ShowTestScreen() = 0;
    // Called by the engine once a frame, after the main-thread callbacks.
    virtual void Update(float /*dt*/) {}
};

}  // namespace stackora
