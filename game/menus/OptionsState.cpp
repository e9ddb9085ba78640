/*
 * Both ways of closing go through OnBackTouch, which starts the hide animation and leaves the pop
 * to a timer, with `hidding` shutting out repeats in between. A touch is offered to the controls
 * through the base class first, and only an unclaimed one closes the screen and turns the gear. In
 * debug mode the three controls also act on the game data: a reset, an upgrade, or coins in place
 * of the tutorial.
 */
#include "game/menus/OptionsState.h"

#include <memory>

#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ComponentTweens.h"
#include "game/frame/WKConstants.h"
#include "game/frame/WKStateManager.h"
#include "game/frame/WKTimer.h"
#include "game/gui/WKButtonSound.h"
#include "game/gui/WKButtonVibration.h"
#include "game/progression/GameData.h"

namespace stackora {

STACKORA_COMPONENT(OptionsState, WKGameState, FIELD(buttonSound), FIELD(buttonVibration));

namespace {
// Longer than the gear's turn, which the same touch starts, so the 0.5 second turn is over before
// the screen is popped at 0.75.
constexpr float HIDE_TIME = 0.75f;
constexpr float GEAR_TURN_TIME = 0.5f;
constexpr int DEBUG_COINS = 1000;
}  // namespace

void OptionsState::Init() {
    if (buttonSound) buttonSound->SetHandler([this] { OnSoundTouch(); });
    if (buttonVibration) buttonVibration->SetHandler([this] { OnVibrationTouch(); });
    SetHandler("tutorial", [this] { OnTutorialTouch(); });
}

void OptionsState::OnSoundTouch() {
    if (WKConstants::DEBUG_MODE) GameData::GetInstance().ResetAll();
}

void OptionsState::OnVibrationTouch() {
    GameData& data = GameData::GetInstance();
    if (WKConstants::DEBUG_MODE && data.CanBuyUpgrade()) data.BuyUpgrade();
}

void OptionsState::OnTutorialTouch() {
    GameData& data = GameData::GetInstance();
    if (WKConstants::DEBUG_MODE) {
        data.AddCoins(DEBUG_COINS);
        return;
    }
    // The flag is set before the transition is pushed, so it is already there for the new run.
    data.SetNeedShowTutorial();
    if (WKStateManager* manager = WKStateManager::GetInstance()) manager->PushStateOfType(replayTutorialTransition);
}

void OptionsState::OnBackTouch() {
    if (hidding) return;
    RunHideGuiTweens();
    AddUpdatable(std::make_shared<WKTimer>(
        [] {
            if (WKStateManager* manager = WKStateManager::GetInstance()) manager->PopState();
        },
        HIDE_TIME, 1));
    hidding = true;
}

bool OptionsState::OnMouseDown(Vec2 pos) {
    if (WKGameState::OnMouseDown(pos)) return true;
    // OnBackTouch ignores a repeat by itself, but TurnGearBack does not: without this check a
    // second touch while hiding would turn the gear another 90 degrees.
    if (hidding) return false;
    OnBackTouch();
    TurnGearBack();
    return false;
}

void OptionsState::TurnGearBack() {
    SceneObject* gear = menuOptionsButton ? menuOptionsButton() : nullptr;
    if (!gear) return;
    // The menu owns the gear and may go before the turn ends, so the callback holds a Ref and
    // tests it.
    Ref<SceneObject> button(gear);
    // A touch soon after opening would otherwise turn back from part-way through the
    // opening quarter turn, which then ends at its own angle: the gear would stay askew.
    Tweens().Complete(gear->transform);
    Tweens().RotateLocal(gear->transform, 90, GEAR_TURN_TIME).SetRelative().OnComplete([button] {
        // It came 1 unit nearer to stay above this screen; now it goes back.
        if (!button) return;
        Vec3 p = button->transform.GetLocalPosition();
        button->transform.SetLocalPosition({p.x, p.y, p.z + 1});
    });
}

}  // namespace stackora
