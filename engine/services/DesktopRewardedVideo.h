#pragma once
// Rewarded videos on the desktop, behaving as an ad service does: a video is ready a
// few seconds after Initialize; Show puts a full-screen stand-in on the overlay that
// counts the video down. Watching to the end reports finished, and closing then
// reports closed with the reward; closing early reports closed without it. After a
// close the next video loads. Modes (--ads) run the other paths: no video ever loads,
// or showing fails. Every answer reaches the listener on a later frame through the
// main-thread queue.

#include <functional>
#include <memory>

#include "engine/app/EngineConfig.h"
#include "engine/scene/Ref.h"
#include "engine/services/RewardedVideo.h"

namespace stackora {

class MainThreadQueue;
class Overlay;
class Scene;
class RewardedVideoStandIn;

class DesktopRewardedVideo : public IRewardedVideo {
public:
    static constexpr float LOAD_SECONDS = 3;
    static constexpr float VIDEO_SECONDS = 5;

    // All four must outlive this service (the engine owns them); `halfHeight` is half
    // the screen's height in virtual units, for the stand-in's layout.
    DesktopRewardedVideo(RewardedVideoMode mode, Scene& scene, Overlay& overlay, MainThreadQueue& mainThread,
                         float halfHeight);
    ~DesktopRewardedVideo() override;

    void Initialize(const std::string& applicationKey, bool testMode) override;
    void SetListener(IRewardedVideoListener* listener) override { *listener_ = listener; }
    bool IsLoaded() const override { return phase_ == Phase::Loaded; }
    void Show() override;
    void ShowTestScreen() override;
    void Update(float dt) override;

    // The stand-in while a video plays; null otherwise.
    RewardedVideoStandIn* StandIn() const { return standIn_.Get(); }

private:
    enum class Phase { NotStarted, Loading, Loaded, Playing, NoVideo };

    void Post(std::function<void(IRewardedVideoListener&)> answer);
    void StartLoading();
    void UpdatePlaying(float dt);
    void Close(bool finished);

    RewardedVideoMode mode_;
    Scene& scene_;
    Overlay& overlay_;
    MainThreadQueue& mainThread_;
    float halfHeight_;
    // Shared with queued answers, which find the listener of the moment they run.
    std::shared_ptr<IRewardedVideoListener*> listener_ = std::make_shared<IRewardedVideoListener*>(nullptr);
    Phase phase_ = Phase::NotStarted;
    float loadTimeLeft_ = 0;
    float videoTimeLeft_ = 0;
    bool finished_ = false;
    Ref<RewardedVideoStandIn> standIn_;
};

}  // namespace stackora
