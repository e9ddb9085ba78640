/*
 * Shows the booster stocks over a run and turns a touch into a delayed close. InitData wires the
 * buttons and fills the labels. The touch handlers check the stock and pass a play-state call to
 * RunBooster, which hides the screen, pops it after HIDE_TIME and then runs the call. A touch
 * outside the buttons takes the same path with an empty call.
 */
#include "game/gameplay/BoostersState.h"

#include <memory>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/tween/ComponentTweens.h"
#include "game/frame/WKStateManager.h"
#include "game/frame/WKTimer.h"
#include "game/frame/WKUtils.h"
#include "game/gameplay/PlayState.h"
#include "game/gui/WKButtonUpDownIcon.h"
#include "game/menus/StatisticsEvents.h"
#include "game/menus/StatisticsManager.h"
#include "game/progression/ChallengeBase.h"
#include "game/progression/GameData.h"

namespace stackora {

STACKORA_COMPONENT(BoostersState, WKGameState, FIELD(buttonBoosterRainbow), FIELD(buttonBoosterDrop),
                   FIELD(buttonBoosterRotate), FIELD(rainbowText), FIELD(dropText), FIELD(rotateText),
                   FIELD(rotateMark));

namespace {
void ShowStock(TextLabel* label, int stock) {
    if (!label) return;
    label->SetText(std::to_string(stock));
    WKUtils::FitText(*label);
}

// The booster, applied on the play state of the moment (if there still is one).
std::function<void()> OnPlayState(void (PlayState::*booster)()) {
    return [booster] {
        if (PlayState* play = PlayState::GetInstance()) (play->*booster)();
    };
}
}  // namespace

void BoostersState::InitData(ChallengeBase* challenge) {
    // The buttons belong to this screen's tree and go with it.
    if (WKGuiObject* b = buttonBoosterRainbow.Get()) b->SetHandler([this] { OnRainbowTouch(); });
    if (WKGuiObject* b = buttonBoosterDrop.Get()) b->SetHandler([this] { OnDropTouch(); });
    if (WKButtonUpDownIcon* b = buttonBoosterRotate.Get()) b->SetHandler([this] { OnRotateTouch(); });
    if (challenge && challenge->IsUnstableFigures()) {
        if (WKButtonUpDownIcon* b = buttonBoosterRotate.Get()) {
            // The handler set above is taken off again, so a touch on the locked button can't
            // start the booster.
            b->SetHandler({});
            b->LockButton();
        }
        if (SpriteRenderer* mark = rotateMark.Get()) {
            // Finishing a running tween first keeps it from writing another alpha over the 0 set
            // next.
            Tweens().Complete(*mark);
            SetAlpha(*mark, 0);
        }
        if (TextLabel* text = rotateText.Get()) {
            Tweens().Complete(*text);
            SetAlpha(*text, 0);
        }
    }
    const GameData& data = GameData::GetInstance();
    ShowStock(rainbowText.Get(), data.GetRainbowBoosters());
    ShowStock(dropText.Get(), data.GetDropBoosters());
    ShowStock(rotateText.Get(), data.GetRotateBoosters());
}

void BoostersState::OnRainbowTouch() {
    // With no stock the touch does nothing and the screen stays open. The stock is only checked
    // here, not lowered.
    if (GameData::GetInstance().GetRainbowBoosters() <= 0) return;
    RunBooster(OnPlayState(&PlayState::RunRainbowBooster));
    StatisticsManager::GetInstance().Report(StatisticsEvents::BOOSTER_RAINBOW);
}

void BoostersState::OnDropTouch() {
    if (GameData::GetInstance().GetDropBoosters() <= 0) return;
    RunBooster(OnPlayState(&PlayState::RunDropBooster));
    StatisticsManager::GetInstance().Report(StatisticsEvents::BOOSTER_DROP);
}

void BoostersState::OnRotateTouch() {
    if (GameData::GetInstance().GetRotateBoosters() <= 0) return;
    RunBooster(OnPlayState(&PlayState::RunRotateBooster));
    StatisticsManager::GetInstance().Report(StatisticsEvents::BOOSTER_ROTATE);
}

void BoostersState::RunBooster(std::function<void()> booster) {
    // A second touch during the hide must not queue another pop or booster.
    if (closing) return;
    closing = true;
    RunHideGuiTweens();
    Ref<BoostersState> self(this);
    AddUpdatable(std::make_shared<WKTimer>(
        [self, booster] {
            WKStateManager* manager = WKStateManager::GetInstance();
            // The screen may be gone or no longer on top when this fires, and popping then would
            // remove some other state. The booster is dropped too, as the timer fires just once.
            if (!self || !manager || manager->GetTopState() != self.Get()) return;
            // Popping first puts the play state back on top for the booster. WKTimer runs a copy
            // of this callback, so the captured booster outlives a pop that drops the timer.
            manager->PopState();
            if (booster) booster();
        },
        HIDE_TIME, 1));
}

bool BoostersState::OnMouseDown(Vec2 pos) {
    if (WKGameState::OnMouseDown(pos)) return true;
    RunBooster({});
    return false;
}

}  // namespace stackora
