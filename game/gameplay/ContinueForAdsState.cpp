/*
 * Runs a countdown shown as a ring and turns its outcome into one of two callbacks. A touch on the
 * window and the end of the time both pass through StartClosing, whose flag lets only the first of
 * them through. From there the answer, whether from a video, a short timer or a missing ads
 * manager, reaches PopThen, which removes the screen before the callback runs. SetCallBack has to
 * come before that, or the screen just closes.
 */
#include "game/gameplay/ContinueForAdsState.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/frame/WKConstants.h"
#include "game/frame/WKStateManager.h"
#include "game/frame/WKTimer.h"
#include "game/gui/WKFlatRoundButton.h"
#include "game/menus/AdsManager.h"
#include "game/menus/StatisticsEvents.h"
#include "game/menus/StatisticsManager.h"

namespace stackora {

STACKORA_COMPONENT(ContinueForAdsState, WKGameState, FIELD(window), FIELD(panel), FIELD(progressCircle));

namespace {
constexpr float TOTAL = WKConstants::CONTINUE_WITH_ADS_TIMER;
// After a decline the screen closes this long before the run ends.
constexpr float CLOSE_DELAY = 0.4f;
}  // namespace

void ContinueForAdsState::SetCallBack(Action func_ads, Action func_lose) {
    adsCallback = std::move(func_ads);
    loseCallback = std::move(func_lose);
}

void ContinueForAdsState::Init() {
    if (window) window->SetHandler([this] { OnAdsTouch(); });
    SetProgress(1);
}

void ContinueForAdsState::UpdateLogic(float dt) {
    WKGameState::UpdateLogic(dt);
    if (hidding) {
        // The ring empties within a quarter of a second.
        hideTime += dt;
        // The ring goes on from where the countdown stopped, losing 4 per second: stopped at half,
        // it is empty after 0.125 s.
        SetProgress(std::max(0.0f, timerValue / TOTAL - 4 * hideTime));
        return;
    }
    if (SceneObject* p = panel.Get()) {
        float scale = 0.85f + 0.032f * std::sin(7 * liveTime);
        p->transform.SetLocalScale({scale, scale, scale});
    }
    timerValue -= dt;
    // OnCloseTouch sets the closing flag, so later frames take the branch above and the time
    // cannot run out twice.
    if (timerValue <= 0) {
        timerValue = 0;
        OnCloseTouch();
    }
    SetProgress(timerValue / TOTAL);
}

void ContinueForAdsState::SetProgress(float progress) {
    if (SceneObject* ring = progressCircle.Get())
        if (auto* renderer = ring->GetComponent<Renderable>()) renderer->SetFloat(SpriteRenderer::PROGRESS, progress);
}

bool ContinueForAdsState::StartClosing(const char* event) {
    if (hidding) return false;
    hidding = true;
    RunHideGuiTweens();
    StatisticsManager::GetInstance().Report(event);
    return true;
}

void ContinueForAdsState::OnAdsTouch() {
    if (!StartClosing(StatisticsEvents::RESURRECT_TOUCH)) return;
    // A weak handle, because the video may answer after this screen has been destroyed; then
    // neither callback runs.
    Ref<ContinueForAdsState> self(this);
    auto answer = [self](bool watched) {
        if (self) self->PopThen(watched ? self->adsCallback : self->loseCallback);
    };
    if (AdsManager* ads = AdsManager::GetInstance())
        ads->ShowRewardedVideo([answer] { answer(true); }, [answer] { answer(false); });
    else
        PopThen(loseCallback);
}

void ContinueForAdsState::OnCloseTouch() {
    if (!StartClosing(StatisticsEvents::CLOSE_RESURRECTION_TOUCH)) return;
    Ref<ContinueForAdsState> self(this);
    AddUpdatable(std::make_shared<WKTimer>(
        [self] {
            if (self) self->PopThen(self->loseCallback);
        },
        CLOSE_DELAY, 1));
}

// The action is a copy, so it outlives the callback members even if popping destroys this state.
// The state is popped only from the top, so a screen pushed over it is not removed by mistake; the
// action runs in either case.
void ContinueForAdsState::PopThen(Action action) {
    WKStateManager* manager = WKStateManager::GetInstance();
    if (manager && manager->GetTopState() == this) manager->PopState();
    if (action) action();
}

}  // namespace stackora
