/*
 * Plays a rewarded video as a state machine driven by Update: Loading counts down to Loaded or
 * NoVideo, Show moves Loaded to Playing, and Close starts Loading again. Listener calls are posted
 * to the main-thread queue, each holding the shared listener cell. Initialize must come first:
 * before it Update does nothing and Show reports a failure.
 */
#include "engine/services/DesktopRewardedVideo.h"

#include "engine/app/MainThreadQueue.h"
#include "engine/core/Log.h"
#include "engine/overlay/Overlay.h"
#include "engine/scene/Scene.h"
#include "engine/services/RewardedVideoStandIn.h"

namespace stackora {

namespace {
// Frame times summed in floats fall a hair short of whole seconds.
constexpr float TIME_EPSILON = 1e-4f;
}  // namespace

DesktopRewardedVideo::DesktopRewardedVideo(RewardedVideoMode mode, Scene& scene, Overlay& overlay,
                                           MainThreadQueue& mainThread, float halfHeight)
    : mode_(mode), scene_(scene), overlay_(overlay), mainThread_(mainThread), halfHeight_(halfHeight) {}

// Queued answers share this cell and may run after the destructor; finding it null, they do
// nothing.
DesktopRewardedVideo::~DesktopRewardedVideo() { *listener_ = nullptr; }

void DesktopRewardedVideo::Post(std::function<void(IRewardedVideoListener&)> answer) {
    // Captures the cell and not `this`, so a late answer touches no member of a destroyed service.
    mainThread_.Post([listener = listener_, answer = std::move(answer)] {
        if (*listener) answer(**listener);
    });
}

void DesktopRewardedVideo::Initialize(const std::string&, bool testMode) {
    // A second call is ignored, so it can't restart a load or cut off a playing video.
    if (phase_ != Phase::NotStarted) return;
    // The stand-in needs no account, so the key is not looked at (nor logged).
    Log::Debug(std::string("rewarded video: desktop stand-in") + (testMode ? ", test mode" : ""));
    StartLoading();
}

void DesktopRewardedVideo::StartLoading() {
    phase_ = Phase::Loading;
    loadTimeLeft_ = LOAD_SECONDS;
}

void DesktopRewardedVideo::Show() {
    // ShowFails loads as usual and the phase stays Loaded here, so IsLoaded remains true and the
    // next Show fails too.
    if (phase_ != Phase::Loaded || mode_ == RewardedVideoMode::ShowFails) {
        Log::Debug("rewarded video: can't show (nothing loaded, or showing fails)");
        Post([](IRewardedVideoListener& l) { l.onRewardedVideoShowFailed(); });
        return;
    }
    phase_ = Phase::Playing;
    videoTimeLeft_ = VIDEO_SECONDS;
    finished_ = false;
    RewardedVideoStandIn* standIn = RewardedVideoStandIn::Create(scene_, halfHeight_);
    standIn->ShowRemaining(videoTimeLeft_, VIDEO_SECONDS);
    overlay_.Show(standIn->Object());
    standIn_ = standIn;
    Log::Debug("rewarded video: playing");
    Post([](IRewardedVideoListener& l) { l.onRewardedVideoShown(); });
}

void DesktopRewardedVideo::ShowTestScreen() {
    Log::Info("rewarded video: the desktop stand-in has no test screen; use --ads none or --ads fail");
}

void DesktopRewardedVideo::Update(float dt) {
    if (phase_ == Phase::Loading) {
        loadTimeLeft_ -= dt;
        if (loadTimeLeft_ > TIME_EPSILON) return;
        if (mode_ == RewardedVideoMode::NeverLoads) {
            // Nothing leaves this phase: Update acts on Loading and Playing, and Initialize on
            // NotStarted.
            phase_ = Phase::NoVideo;
            Log::Debug("rewarded video: no video to load");
            Post([](IRewardedVideoListener& l) { l.onRewardedVideoFailedToLoad(); });
        } else {
            phase_ = Phase::Loaded;
            Log::Debug("rewarded video: loaded");
            Post([](IRewardedVideoListener& l) { l.onRewardedVideoLoaded(false); });
        }
    } else if (phase_ == Phase::Playing) {
        UpdatePlaying(dt);
    }
}

void DesktopRewardedVideo::UpdatePlaying(float dt) {
    RewardedVideoStandIn* standIn = standIn_.Get();
    if (!standIn || standIn->Object().IsBeingDestroyed()) {
        // Taken away by someone else: the player saw it go without its end.
        Close(false);
        return;
    }
    if (standIn->TakeVideoTap()) Post([](IRewardedVideoListener& l) { l.onRewardedVideoClicked(); });
    if (!finished_) {
        videoTimeLeft_ -= dt;
        // Snapped to exactly 0 so that the comparison below can be exact: with 0.00006 s left, the
        // video ends on this frame.
        if (videoTimeLeft_ <= TIME_EPSILON) videoTimeLeft_ = 0;
        standIn->ShowRemaining(videoTimeLeft_, VIDEO_SECONDS);
        if (videoTimeLeft_ == 0) {
            finished_ = true;
            Log::Debug("rewarded video: finished");
            Post([](IRewardedVideoListener& l) { l.onRewardedVideoFinished(1, "reward"); });
        }
    }
    // Read after the countdown, so a close tap on the frame the video ends counts as watched, and
    // the finish is posted before the close.
    if (standIn->TakeCloseTap()) Close(finished_);
}

void DesktopRewardedVideo::Close(bool finished) {
    if (RewardedVideoStandIn* standIn = standIn_.Get()) scene_.Destroy(&standIn->Object());
    standIn_.Reset();
    Log::Debug(finished ? "rewarded video: closed after its end" : "rewarded video: closed before its end");
    Post([finished](IRewardedVideoListener& l) { l.onRewardedVideoClosed(finished); });
    StartLoading();
}

}  // namespace stackora
