#pragma once
// The second chance, over a lost run: for five seconds a round window offers a
// rewarded video that continues the run, while a ring around it empties. A touch on
// the window accepts; the time running out, the back key or a touch outside the
// window (the screen's modal) declines. The first of them wins; the screen then
// closes, leaves the stack, and only after that runs the play state's answer.

#include <functional>

#include "engine/scene/Ref.h"
#include "game/frame/WKConstants.h"
#include "game/frame/WKGameState.h"

namespace stackora {

class SceneObject;
class WKFlatRoundButton;

class ContinueForAdsState : public WKGameState {
public:
    using Action = std::function<void()>;

    // What to run after the screen has gone: the video was watched (`func_ads`), or
    // declined, failed or closed early (`func_lose`). Copies, kept until then.
    void SetCallBack(Action func_ads, Action func_lose);
    void OnAdsTouch();
    void OnCloseTouch();

    void Init() override;
    void UpdateLogic(float dt) override;
    void OnAndroidBackTouch() override { OnCloseTouch(); }

    Ref<WKFlatRoundButton> window;
    Ref<SceneObject> panel;
    // Its renderer draws the time left as a ring through "_Progress" (1 full, 0 empty).
    Ref<SceneObject> progressCircle;
    Action adsCallback, loseCallback;
    float timerValue = WKConstants::CONTINUE_WITH_ADS_TIMER;  // seconds left
    float hideTime = 0;
    bool hidding = false;

private:
    void SetProgress(float progress);
    // The first way out wins: false when the screen is already closing. Otherwise it
    // starts closing (hide animators, buttons off) and reports `event`.
    bool StartClosing(const char* event);
    // Takes the screen off the stack, then runs `action`.
    void PopThen(Action action);
};

}  // namespace stackora
